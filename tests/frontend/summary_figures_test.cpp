/*
 * Tests summary_figures and printable_lines. summary_figures turns the Viewtxt.out lines, the zone
 * inputs and the 14-entry unit settings into numbered rows with optional captions. printable_lines
 * writes them as 46 label\value lines. The helpers build a 31-line summary of zeros and an all-IP
 * settings string, so each case changes only what it tests. The cases show which settings entry
 * drives each row's unit, and that conversions use the kept numbers when they are set. They also
 * show that a row stays empty when its input is missing, zero or in an unknown unit.
 */
#include <gtest/gtest.h>

#include "results/printable_file.h"
#include "results/summary_values.h"

namespace summary_figures_test {

// Viewtxt.out with every line 0 but the ones given.
QStringList viewtxt(std::initializer_list<std::pair<int, QString>> lines) {
  QStringList v;
  for (int i = 0; i < 31; ++i) v << " 0";
  // Line numbers are 1-based, so n must be 1 to 31, and a later pair for the same line wins.
  for (const auto& [n, text] : lines) v[n - 1] = text;
  return v;
}

// Unit settings "IP" everywhere but the entries given.
QString units(std::initializer_list<std::pair<int, const char*>> entries) {
  // Makes 14 copies of "IP", and index i is the 0-based settings entry being overridden.
  QStringList u(14, "IP");
  for (const auto& [i, e] : entries) u[i] = e;
  return u.join(',');
}

// The kept numbers stay at their defaults here. The later cases show that the figures are then
// read from these texts, for example a floor area of 538.2 becoming 50.00.
SummaryInputs inputs(QStringList v, QString u) {
  SummaryInputs in;
  in.viewtxt = std::move(v);
  in.zone.unit_settings = std::move(u);
  in.zone.floor_area = "100.00";
  in.zone.height = "3.00";
  in.zone.outside_db = "95.00";
  in.zone.outside_wb = "78.00";
  in.zone.db_range = "12.78";
  in.zone.inside_db = "75.00";
  in.zone.inside_rh = "50";
  in.zone.latitude = "14";
  in.zone.people = "10";
  in.zone.vent_rate = "7.50";
  in.zone.vent_basis = "L/s/Person";
  in.zone.area_type = "Office";
  in.zone_name = "room3.zon";
  return in;
}

TEST(SummaryFigures, RowsFollowTheOutputUnits) {
  struct Case {
    const char* what;
    QStringList v;
    QString u;
    int row;
    const char* value;
    const char* caption;   // nullptr: caption not set
  };
  const Case cases[] = {
      {"load in W", viewtxt({{1, " 900"}}), units({{8, "SI"}}), 0, "264", "  Total Cooling Load (W)"},
      {"load in Btu/h", viewtxt({{1, " 900"}}), units({}), 0, "900", "  Total Cooling Load (Btu/h)"},
      {"grouping", viewtxt({{1, " 60671"}}), units({}), 0, "60,671", "  Total Cooling Load (Btu/h)"},
      {"W per sq.ft.", viewtxt({{4, " 400"}}), units({{8, "SI"}, {12, "IP"}}), 3, "11", "  Total  Watt/ft."},
      {"Btu/h per sq.m.", viewtxt({{8, " 400"}}), units({{12, "SI"}}), 7, "400", "  Loss & Safety  Btu/h/sq.m."},
      {"L/s per kW", viewtxt({{10, " 400"}}), units({{9, "SI"}}), 9, "54", "  L/s/kW"},
      {"ratio", viewtxt({{2, " 0.8567"}}), units({}), 1, "0.86", nullptr},
      {"peak hour", viewtxt({{3, " 15"}}), units({}), 2, "15", nullptr},
      {"E-notation", viewtxt({{11, " 1.5E3"}}), units({}), 13, "1,500", nullptr},
      {"duct losses", viewtxt({{26, " 500"}}), units({{8, "SI"}}), 28, "147", nullptr},
  };
  for (const Case& c : cases) {
    const SummaryFigures f = summary_figures(inputs(c.v, c.u));
    // The ASSERT stops a case whose row is empty before it is dereferenced.
    ASSERT_TRUE(f.values[c.row]) << c.what;
    EXPECT_EQ(*f.values[c.row], c.value) << c.what;
    if (c.caption) EXPECT_EQ(f.captions.at(c.row), c.caption) << c.what;
    else EXPECT_FALSE(f.captions.count(c.row)) << c.what;
  }
}

TEST(SummaryFigures, InputsRepeatedInOutputUnits) {
  SummaryInputs in = inputs(viewtxt({{9, " 500"}}), units({{10, "SI"}, {6, "SI"}}));
  SummaryFigures f = summary_figures(in);
  // The 95 F outside dry bulb is shown as 35.0 once entry 10 is SI.
  EXPECT_EQ(*f.values[36], "35.0");
  EXPECT_EQ(f.captions.at(36), "  Outside DB (C)");
  EXPECT_EQ(*f.values[35], "7.1");   // a difference: no offset
  EXPECT_EQ(*f.values[40], "100.00");
  EXPECT_EQ(*f.values[43], "159");   // 10 people x 7.5 L/s in cfm
  EXPECT_EQ(f.captions.at(43), "  Max. Ventilation Rate (cfm)");
  EXPECT_EQ(*f.values[10], "5.0");   // 500 cfm over 100 sq.ft.
  EXPECT_EQ(f.captions.at(10), "  Cfm/sq.ft.");
  EXPECT_EQ(*f.values[11], "room3.zon");
  EXPECT_EQ(*f.values[12], "Office");

  // With entries 11 and 12 SI, 538.2 sq.ft. shows as 50.00 sq.m., and the 3.00 height shows as
  // 0.91 in row 41.
  in.zone.unit_settings = units({{11, "SI"}, {12, "SI"}});
  in.zone.floor_area = "538.2";
  f = summary_figures(in);
  EXPECT_EQ(*f.values[40], "50.00");
  EXPECT_EQ(f.captions.at(40), "  Floor Area (sq.m.)");
  EXPECT_EQ(*f.values[41], "0.91");

  // A ventilation basis that matches none of the known texts gives a rate of "0", not an empty
  // row.
  in.zone.vent_basis = "per something";
  EXPECT_EQ(*summary_figures(in).values[43], "0");
}

// Converted and derived figures come from the numbers kept behind the shown texts,
// not from their two-decimal forms.
TEST(SummaryFigures, FiguresFromTheKeptNumbers) {
  // Each kept number differs from its two-decimal text, so each expected value below can only come
  // from the kept one.
  SummaryInputs in = inputs(viewtxt({{9, " 500"}}), units({{0, "SI"}, {2, "SI"}, {6, "SI"}, {11, "IP"}, {13, "SI"}}));
  in.zone.floor_area = "32.01";
  in.zone.kept.floor_area = 32.005;
  in.zone.height = "5.76";
  in.zone.kept.height = 5.7629;
  in.zone.outside_db = "35.00";
  in.zone.kept.outside_db = 35.04;
  in.zone.vent_basis = "L/s/sq.m.";
  in.zone.vent_rate = "12.49";
  in.zone.kept.vent_rate = 12.485;
  const SummaryFigures f = summary_figures(in);
  EXPECT_EQ(*f.values[40], "344.51");  // 32.005 m2, not 32.01
  EXPECT_EQ(*f.values[41], "18.91");   // 5.7629 m
  EXPECT_EQ(*f.values[36], "95.1");    // 35.04 C
  EXPECT_EQ(*f.values[43], "400");     // 12.485 L/s per m2 on 32.005 m2
  EXPECT_EQ(*f.values[10], "1.5");     // 500 cfm over 344.51 sq.ft.
  // For the L/s/sq.m. basis the total is the kept rate times the kept floor area.
  EXPECT_NEAR(ventilation_total(in), 12.485 * 32.005, 1e-9);
}

// For air changes the total starts from volume times rate, 100 x 3 x 2 = 600. Entries 2 and 6 then
// choose the scaling: SI with SI divides by 3.6, and IP with IP divides by 60.
TEST(SummaryFigures, AirChangesGiveTheRoomVolumeRate) {
  SummaryInputs in = inputs(viewtxt({}), {});
  in.zone.vent_basis = "air change";
  in.zone.vent_rate = "2";
  in.zone.floor_area = "100";
  in.zone.height = "3";
  struct Case { const char* e2; const char* e6; double t; };
  const Case cases[] = {{"SI", "SI", 600 / 3.6}, {"SI", "IP", 600 * 0.5886},
                        {"IP", "IP", 600.0 / 60}, {"IP", "SI", 600.0 / 60 * 0.4719}};
  for (const Case& c : cases) {
    in.zone.unit_settings = units({{2, c.e2}, {6, c.e6}});
    EXPECT_NEAR(ventilation_total(in), c.t, 1e-9) << c.e2 << c.e6;
  }
}

TEST(SummaryFigures, UnknownLoadUnitLeavesRowsAndCaptionsAsDesigned) {
  // Entry 8 "XX" is neither system. Rows 0, 3, 7, 13 and 33 and caption 0 stay unset and command5
  // stays false, while rows 1 and 8 are still filled.
  const SummaryFigures f = summary_figures(inputs(viewtxt({{1, "900"}}), units({{8, "XX"}})));
  for (int row : {0, 3, 7, 13, 33}) EXPECT_FALSE(f.values[row]) << row;
  EXPECT_FALSE(f.captions.count(0));
  EXPECT_FALSE(f.command5);
  EXPECT_TRUE(f.values[1]);
  EXPECT_TRUE(f.values[8]);
}

TEST(SummaryFigures, ZeroFloorAreaAndShortFileLeaveRowsBlank) {
  SummaryInputs in = inputs(viewtxt({{9, "500"}}), units({}));
  // A zero floor area leaves row 10 empty instead of dividing by zero.
  in.zone.floor_area = "0.00";
  EXPECT_FALSE(summary_figures(in).values[10]);
  in = inputs(QStringList{" 900", " 0.8"}, units({}));
  const SummaryFigures f = summary_figures(in);
  EXPECT_EQ(*f.values[0], "900");
  EXPECT_FALSE(f.values[2]);
  EXPECT_FALSE(f.values[33]);
  EXPECT_TRUE(f.values[43]);
}

TEST(PrintableFile, LinesCarryLabelsAndConvertedValues) {
  SummaryInputs in = inputs(viewtxt({{1, " 900"}, {4, " 400"}, {8, " 400"}, {10, " 400"}, {11, " 500"}}),
                            units({{8, "SI"}, {12, "IP"}, {9, "SI"}, {10, "SI"}}));
  // Check ok() before reading lines, because a short summary makes it false.
  PrintableText p = printable_lines(in);
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.lines.size(), 46);
  EXPECT_EQ(p.lines[0], "Total Cooling Load (W)\\264");
  EXPECT_EQ(p.lines[3], "Total  Watt/ft.\\11");
  EXPECT_EQ(p.lines[9], "L/s/kW\\54");
  EXPECT_EQ(p.lines[10], "Room Filename\\room3.zon");
  EXPECT_EQ(p.lines[12], "Load Component in Watt");
  EXPECT_EQ(p.lines[13], "147");
  EXPECT_EQ(p.lines[29], "Total Load Component in Watt");
  EXPECT_EQ(p.lines[37], "Outside DB (C)\\35.0");
  EXPECT_EQ(p.lines[36], "DB Range (C)\\7.1");
  EXPECT_EQ(p.lines[40], "Inside RH %\\50");

  in.zone.unit_settings = units({{12, "SI"}});
  p = printable_lines(in);
  EXPECT_EQ(p.lines[7], "Loss & Safety Btu/h/sq.m.\\400");
  EXPECT_EQ(p.lines[6], "Outdoor Air  Btu/h/sq.m.\\0");
  EXPECT_EQ(p.lines[9], "Cfm/Ton\\400");
  EXPECT_EQ(p.lines[45], "Cfm/sq.m.\\0.0");
}

TEST(PrintableFile, SupplyAirPerAreaUsesTheUnroundedArea) {
  SummaryInputs in = inputs(viewtxt({{9, " 530"}}), units({{11, "SI"}, {12, "SI"}, {9, "SI"}}));
  in.zone.floor_area = "538.2";
  const PrintableText p = printable_lines(in);
  EXPECT_EQ(p.lines[41], "Floor Area (sq.m.)\\50.00");
  EXPECT_EQ(p.lines[45], "L/s/sq.m.\\5.0");
  in.zone.unit_settings = units({{11, "SI"}, {2, "SI"}});
  in.zone.floor_area = "120.00";
  EXPECT_EQ(printable_lines(in).lines[41], "Floor Area (sq.m.)\\120.00");
  in.zone.floor_area = "0";
  EXPECT_EQ(printable_lines(in).lines[45], "Cfm/sq.ft.\\");
}

TEST(PrintableFile, ShortSummaryFileIsRefused) {
  SummaryInputs in = inputs(viewtxt({}), units({}));
  // Thirty lines are too few, so ok() is false.
  in.viewtxt.removeLast();
  EXPECT_FALSE(printable_lines(in).ok());
  // An empty latitude gives its label followed by an empty value.
  in.zone.latitude.clear();
  in.viewtxt << " 1" << " 2";   // extra lines are ignored
  const PrintableText p = printable_lines(in);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.lines[35], "Latitude (Degree-N)\\");
}

}  // namespace summary_figures_test
