#include <gtest/gtest.h>

#include "units/exchanged_files.h"
#include "zonefile/zone_file_fields.h"

namespace zone_file_fields_test {

using namespace zonefile;

TEST(ZoneFileFields, ShownTextsBecomeFields) {
  struct Case { QString got, want; };
  const Case cases[] = {
      {free_text_field(""), "~~~"},
      {free_text_field(" "), " "},
      {free_text_field("Office, 2nd floor"), "Office; 2nd floor"},
      {two_decimal_field("0.5  (Light Color)"), "0.50"},
      {two_decimal_field("0.75 (Positive Ventilation)"), "0.75"},
      {two_decimal_field("1.0   (No Attic Fan)"), "1.00"},
      {two_decimal_field("User Input"), "0.00"},
      {two_decimal_field(""), "0.00"},
      {two_decimal_field("13.735"), "13.74"},
      {whole_field("2.5"), "3"},
      {whole_field("49"), "49"},
      {whole_field(""), "0"},
      {shade_code("Yes"), "y"},
      {shade_code("No"), "n"},
      {shade_code("yes"), ""},
      {construction_code("Medium"), "m"},
      {construction_code("Heavy"), "h"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.want.toStdString();
  EXPECT_EQ(value_triple("1,0,area,SI,32.00,7"), QStringList({"area", "SI", "32.00"}));
}

// Every choice comes back from its code, and only an exact code names one.
TEST(ZoneFileFields, LightingTotalFitsTheFileInBothSystems) {
  const QString e18 = "1" + QString(18, '0'), e20 = "1" + QString(20, '0');
  struct Case { const char* application; QString density, area, tag; const char* system; bool fits; };
  const Case cases[] = {
      {"Office", "21.53", "32.00", "1,0,area,SI,32", "SI", true},
      {"Office", e20, e20, "1,0,area,SI,1E+20", "SI", false},      // 1E+40 W: never written
      {"Office", e18, e20, "1,0,area,SI,1E+20", "SI", true},       // 1E+38 W in SI and in I-P
      {"Office", e20, e20, "1,0,area,IP,9.290304E+18", "IP", false},
      {"Office", "3" + QString(19, '0'), e18 + "0", "1,0,area,SI,1E+19", "SI", true},  // 3E+38
      {"Office", "4" + QString(19, '0'), e18 + "0", "1,0,area,SI,1E+19", "SI", false}, // 4E+38
      {"User Input", e20, e20, "1,0,area,SI,1E+20", "SI", true},  // the total is the number shown
      {"User Input", "4" + QString(38, '0'), "32.00", "1,0,area,SI,32", "SI", false},
      {"Office", "0.00", e20, "1,0,area,SI,1E+20", "SI", true},
      // 3E+38 W/sq.ft. is 3.2E+39 W/sq.m., more than SI can show again.
      {"Office", "3" + QString(38, '0'), "0.06", "1,0,area,IP,.005574182", "IP", false},
      {"Office", "3" + QString(37, '0'), "0.06", "1,0,area,IP,.005574182", "IP", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lighting_total_fits(c.application, c.density, c.area, false, c.tag, parse_unit_system(c.system)), c.fits)
        << c.application << " " << c.density.toStdString() << " x " << c.area.toStdString();
  for (const char* n : {"1.5", " 2 ", "-3", "1E+38", "340282300000000000000000000000000000000.00"})
    EXPECT_TRUE(is_file_number(n)) << n;
  for (const char* n : {"", ".", "1.5x", "Inf", "nan", "1E+39", "340282400000000000000000000000000000000.00"})
    EXPECT_FALSE(is_file_number(n)) << n;
}

TEST(ZoneFileFields, ChoiceCodesReadBack) {
  for (const char* shown : {"Yes", "No"}) EXPECT_EQ(shade_shown(shade_code(shown)), QString(shown));
  for (const char* shown : {"Light", "Medium", "Heavy"})
    EXPECT_EQ(construction_shown(construction_code(shown)), QString(shown));
  for (const char* code : {"Y", "", "l"}) EXPECT_EQ(shade_shown(code), std::nullopt) << code;
  for (const char* code : {"H", "", "y"}) EXPECT_EQ(construction_shown(code), std::nullopt) << code;
}

TEST(ZoneFileFields, FanMotorWritesItemOrKeptHeat) {
  const QStringList items = {"Automatic", "0.50 hp/0.37 kW", "User Input "};
  EXPECT_EQ(fan_motor_field("Automatic", items, 0), "Automatic");
  EXPECT_EQ(fan_motor_field("0.50 hp/0.37 kW ", items, 0), "0.50 hp/0.37 kW");
  EXPECT_EQ(fan_motor_field("1,500.00", items, 5117.708), "5117.71");
  EXPECT_EQ(fan_motor_field("User Input ", items, 0), "0.00");
}

// The snapshots are known by their own paths; a zone file named alike is checked
// by its reader like any other, and moves the progress bar as a zone file.
TEST(ZoneFileFields, SnapshotsAreKnownByTheirPaths) {
  for (const char* path : {"/p/check_1", "/p/check_2", "/p/./check_1", "/p/project/../check_2"})
    EXPECT_TRUE(is_snapshot_path("/p", path)) << path;
  for (const char* path : {"/p/checkout.zon", "/p/Check_B.zon", "/p/project/check_1", "/p/CHECK_1", "/p/check_10",
                           "/q/check_1", "check_1"})
    EXPECT_FALSE(is_snapshot_path("/p", path)) << path;
  EXPECT_FALSE(is_snapshot_path("", "/check_1"));
  EXPECT_EQ(writer_progress_values(false), QList<int>({15, 20, 25, 30, 35, 40, 45}));
  EXPECT_EQ(writer_progress_values(true), QList<int>({55, 60, 65, 70, 75, 80, 85}));
}

// The lighting total comes from the floor area as kept, and the density the reader
// shows for it gives the same total again, however the floor area shows rounded.
TEST(ZoneFileFields, LightingTotalFollowsTheKeptFloorArea) {
  struct Case {
    const char* application;
    const char* lighting;
    QString area_tag;
    const char* total;
    const char* shown;
  };
  const Case cases[] = {
      {"Office", "10.76", "1,0,area,SI,32.005", "344.37", "10.76"},   // shows 32.01: 344.43 from the text
      {"Office", "10.76", "1,0,area,SI,92.903", "999.64", "10.76"},   // shows 92.90: 999.60
      {"Office", "10.76", "1,0,area,SI,32", "344.32", "10.76"},
      {"Office", "10.76", "1,0,area,SI,1E+20", "1076000021563980000000.00", "10.76"},
      {"Office", "1.00", "1,0,area,IP,32.005", "344.51", "1.00"},     // 344.5102 sq.ft.
      {"Office", "10.765", "1,0,area,SI,32", "344.64", "10.77"},      // the field holds two decimals
      {"Office", "10.77", "1,0,area,SI,.5", "5.39", "10.78"},         // small areas: a density that gives it again
      {" User Input ", "1500", "1,0,area,SI,32.005", "1500.00", "1500.00"},
      {"User Input", "1e20", "1,0,area,SI,32", "100000000000000000000.00", "100000000000000000000.00"},
  };
  for (const Case& c : cases) {
    const QString total = lighting_total_field(c.application, c.lighting, c.area_tag);
    EXPECT_EQ(total, c.total) << c.area_tag.toStdString();
    const units::KeptText shown = lighting_shown_for_total(c.application, total, c.area_tag);
    EXPECT_EQ(shown.text, c.shown) << c.area_tag.toStdString();
    EXPECT_EQ(lighting_total_field(c.application, shown.text, c.area_tag), total) << c.area_tag.toStdString();
    EXPECT_EQ(lighting_total_field(c.application, shown.text, c.area_tag, shown.record), total);
  }
}

// A file's total is written again as the file holds it, while the floor area is the
// one read with it: totals of earlier builds, made of the shown texts, and totals
// written by hand. A new floor area takes the density the total stands for (the
// total over the floor area read with it), not the density's two decimals.
TEST(ZoneFileFields, AFilesLightingTotalStaysWhileItsFloorAreaDoes) {
  struct Case {
    const char* total;
    QString area_tag;
    const char* shown;
    QString new_area_tag;
    const char* new_total;
  };
  const Case cases[] = {
      {"344.43", "1,0,area,SI,32.005", "10.76", "1,0,area,SI,64.01", "688.86"},  // 10.7617 W/m2 shows 10.76
      {"999.60", "1,0,area,SI,92.903", "10.76", "1,0,area,IP,92.903", "999.60"},  // shown in I-P: the same area
      {"174240.05", "1,0,area,IP,1500.5", "10.79", "1,0,area,IP,3001", "348480.10"},
      {"132.9", "1,0,area,SI,12.35", "10.76", "1,0,area,SI,12.35", "132.9"},
      {"1076000021563980000000.00", "1,0,area,SI,1E+20", "10.76", "1,0,area,SI,1E+20",
       "1076000021563980000000.00"},
  };
  for (const Case& c : cases) {
    const units::KeptText shown = lighting_shown_for_total("Office", c.total, c.area_tag);
    EXPECT_EQ(shown.text, c.shown) << c.total;
    EXPECT_EQ(lighting_total_field("Office", shown.text, c.area_tag, shown.record), c.total);
    EXPECT_EQ(lighting_total_field("Office", shown.text, c.new_area_tag, shown.record), c.new_total) << c.total;
  }
}

// The inputs the file holds as shown read back as numbers; only the rate may be empty.
TEST(ZoneFileFields, ShownTextFieldsHoldNumbers) {
  const ShownTextField* rate = shown_text_field("Combo38");
  const ShownTextField* units = shown_text_field("Text5");
  ASSERT_TRUE(rate && units);
  EXPECT_EQ(shown_text_field(17, 3), rate);
  EXPECT_EQ(shown_text_field(15, 2), units);
  EXPECT_EQ(shown_text_field("Text1"), nullptr);
  EXPECT_TRUE(holds_shown_text(*rate, ""));
  EXPECT_FALSE(holds_shown_text(*units, ""));
  for (const ShownTextField* f : {rate, units}) {
    EXPECT_TRUE(holds_shown_text(*f, "7.08"));
    EXPECT_FALSE(holds_shown_text(*f, "."));
    EXPECT_FALSE(holds_shown_text(*f, "1E+39"));
  }
}

}  // namespace zone_file_fields_test
