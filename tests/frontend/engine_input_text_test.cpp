/*
 * Builds engine input text from a snapshot of the zone form and checks it against what the
 * calculation engine reads. small_zone() fills the inputs of a small SI zone, and build() passes
 * it to build_engine_input_text with a lookup that resolves only chosen file names in the folder
 * "/P". The result is CRLF lines in 20 bracketed sections. On failure the text is empty and the
 * refusal names the input by its place on the form. Further tests fit numbers to the engine's
 * fixed field widths and work out the outdoor-air conversion factor.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "form/control_defs.h"
#include "units/outdoor_air_rate.h"
#include "zonefile/engine_input_fields.h"
#include "zonefile/engine_input_text.h"
#include "zonefile/zone_file_text.h"

namespace engine_input_text_test {

// One caption per catalogue item of the fan selector. kFanTag carries five design fields, then one
// heat gain per item in the same order, so Automatic maps to -1000 and the last item, User Input,
// to 0.
const QStringList kFanItems = {"Automatic",       "0.05 hp/0.04 kW", "0.08 hp/0.06 kW", "0.125 hp/0.09 kW",
                               "0.16 hp/0.12 kW", "0.25 hp/0.19 kW", "0.33 hp/0.25 kW", "0.50 hp/0.37 kW",
                               "0.75 hp/0.56 kW", "1.00 hp/0.75 kW", "1.50 hp/1.10 kW", "2.00 hp/1.50 kW",
                               "3.00 hp/2.20 kW", "5.00 hp/3.70 kW", "User Input "};
const QString kFanTag = "1,0,heat,SI,0,-1000,360,580,900,1160,1180,1500,2120,2650,3390,4960,6440,9430,15500,0";

// A five-field tag: 1, 0, the unit kind, SI, then the value the builder takes for unit-bearing
// inputs.
QString si_tag(const QString& kind, const QString& value) { return "1,0," + kind + ",SI," + value; }

// A small zone in SI units: one roof, two walls, two glass rows (the second
// unshaded with a shading file that is not there), one partition, no ceiling
// or floor, one equipment row.
FormSnapshot small_zone() {
  FormSnapshot f;
  // The main area's tag gives the unit system of each unit group; all are SI here.
  f.set("main_area", "", "SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI");
  f.set("Text23", "Office");
  f.set("Text24", "14-12-2026", "0,0,0,0,0");
  f.set("Text26", "Eng");
  f.set("Text25", "Room 1");
  f.set("Combo46", "13.73");
  f.set("Text9", "7.10", si_tag("temperature", "7.1"));
  f.set("Text3", "35.70", si_tag("temperature", "35.7"));
  f.set("Text4", "26.40", si_tag("temperature", "26.4"));
  f.set("Text10", "23.80", si_tag("temperature", "23.8"));
  f.set("Text11", "50");
  // Blanks around library file names are trimmed before the lookup, as the resolved default.uta in
  // the expected text shows.
  f.set("Text12", " default.uta ");
  f.set("Text1", "32.00", si_tag("area", "32"));
  f.set("Text2", "2.70", si_tag("length", "2.7"));
  f.set("Combo10", "1");
  f.set("Combo1_0", "1.0  (Dark Color)");
  f.set("Combo2_0", "0.75 (Positive Ventilation)");
  f.set("Combo5_0", "U-Roof1");
  f.set("Combo6_0", "32.00", si_tag("area", "32"));
  f.set("Combo9", "2");
  f.set("Combo3_0", "1.0");
  f.set("Combo4_0", "NE");
  f.set("Combo7_0", "U-Wall1");
  f.set("Combo8_0", "10.00", si_tag("area", "10"));
  f.set("Combo3_1", "0.65");
  f.set("Combo4_1", "S");
  f.set("Combo7_1", "U-Wall2");
  f.set("Combo8_1", "12.50", si_tag("area", "12.5"));
  f.set("Combo51", "2");
  f.set("Combo52_0", "U-Glass1");
  f.set("Combo22_0", "4.00", si_tag("area", "4"));
  f.set("Combo20_0", "Yes");
  f.set("Combo21_0", "E");
  f.set("Combo23_0", "0.83 (Pattern, No Venetian Blinds)");
  f.set("Combo24_0", "No");
  f.set("Combo25_0", "Medium");
  f.set("Combo26_0", "default.win");
  f.set("Combo52_1", "U-Glass2");
  f.set("Combo22_1", "2.50", si_tag("area", "2.5"));
  f.set("Combo20_1", "No");
  f.set("Combo21_1", "W");
  f.set("Combo23_1", "0.5");
  f.set("Combo24_1", "Yes");
  f.set("Combo25_1", "Heavy");
  // This file is not in the lookup, yet the build passes because the row's external shading is No,
  // and gone.win is written trimmed. Setting the row to Yes makes the build refuse with this name.
  f.set("Combo26_1", " gone.win ");
  f.set("Combo48", "1");
  f.set("Combo11_0", "U-Partition1");
  f.set("Combo12_0", "9.00", si_tag("area", "9"));
  f.set("Combo13_0", "6.70", si_tag("temperature", "6.7"));
  f.set("Combo49", "0");
  f.set("Combo50", "0");
  f.set("Combo56", "Office");
  f.set("Combo27_0", "15");
  f.set("Combo28_0", "1.28 (Typical)");
  f.set("Combo29_0", "default.lig");
  f.set("Combo30", "20");
  f.set("Combo31", "61.55", si_tag("sh", "61.55"));
  f.set("Combo32", "41.03", si_tag("lh", "41.03"));
  f.set("Combo33", "default.occ");
  f.set("Combo58", "1");
  f.set("Text5_0", "2");
  f.set("Combo34_0", "100.00", si_tag("sh", "100"));
  f.set("Combo35_0", "0.00", si_tag("lh", "0"));
  f.set("Combo36_0", "default.eqp");
  // Index 0 selects Automatic, written as -1000.00.
  f.set("Combo37", ControlValue{"Automatic", kFanTag, 0, kFanItems, {}});
  // Basis index 0, per person: the rate of Combo38 is multiplied by the number of people.
  f.set("Combo53", ControlValue{"L/s/Person", "1,0,rate,SI,0", 0, {"L/s/Person", "L/s/sq.m.", "Air Change", "L/s"}, {}});
  f.set("Combo38", "10.00");
  f.set("Combo40", "default.ven");
  f.set("Combo41", "1.5 (Typical Value)");
  f.set("Combo42", "User Input");
  f.set("Combo43", "3.0 (Typical Value)");
  f.set("Combo44", "0.0");
  f.set("Combo45", "5.0");
  return f;
}

// Files of the project folder "/P", named for the engine relative to data/system.
LibraryPathLookup project_files(QSet<QString> names = {"default.uta", "default.win", "default.lig", "default.occ",
                                                       "default.eqp", "default.ven"}) {
  return [names](const QString& full_path) {
    const QString name = full_path.mid(QString("/P/").size());
    // Found files are written relative to the engine's data/system folder; any other name comes
    // back missing, with its full path in the message.
    if (names.contains(name)) return LibraryPath{LibraryPath::Status::Found, "../../project/" + name, {}};
    return LibraryPath{LibraryPath::Status::Missing, {}, "Can not find \"" + full_path + "\"."};
  };
}

EngineInputText build(const FormSnapshot& f) {
  return build_engine_input_text(f, "/P", project_files(), control_place);
}

QString line_after(const QString& text, const QString& header) {
  const QStringList lines = text.split("\r\n");
  const auto at = lines.indexOf(header);
  // A missing header yields a marker text rather than an empty line, so a failed comparison shows
  // which happened.
  return at < 0 ? QString("<no header>") : lines.value(at + 1);
}

const char* kFanHeader = "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]";
const char* kOutdoorHeader = "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]";

TEST(EngineInputText, SmallZoneIsWrittenByteExact) {
  const EngineInputText out = build(small_zone());
  ASSERT_TRUE(out.ok()) << out.refusal.toStdString();
  // Worked values: 35.7 C is 96.26 F, the 7.1 range is 12.78 and the 6.7 partition difference is
  // 12.06. Lights are 15 x 32 m2 = 480 W, people heat 61.55 and 41.03 W gives 210.00 and 139.99
  // Btu/h, and 2 x 100 W of equipment gives 682.36. Outdoor air is 10 L/s x 20 people x 2.119093 =
  // 423.82 cfm. Ceiling and floor, with counts of 0, are headers alone.
  const QString expected =
      "[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]\r\n"
      "Office,14-12-2026,1,1,Eng\r\n"
      "[ZONE = ROOM NAME]\r\n"
      "Room 1,0,0,0,0\r\n"
      "[DESIGN COND = STATION,LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]\r\n"
      "13.73,12.78,96.26,79.52,74.84,50.00\r\n"
      "[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]\r\n"
      "../../project/default.uta,g.out,0,screw1.in\r\n"
      "[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]\r\n"
      "32.00,2.70\r\n"
      "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]\r\n"
      "1.00,0.75,U-Roof1,32.00\r\n"
      "[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]\r\n"
      "1.00,ne,U-Wall1,10.00\r\n"
      "0.65,s,U-Wall2,12.50\r\n"
      "[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]\r\n"
      "U-Glass1,4.00\r\n"
      "U-Glass2,2.50\r\n"
      "[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "U-Partition1,9.00,12.06\r\n"
      "[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]\r\n"
      "y,e,4.00,0.83,n,m,../../project/default.win\r\n"
      "n,w,2.50,0.50,y,h,gone.win\r\n"
      "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]\r\n"
      "480.00,1.28,../../project/default.lig\r\n"
      "[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]\r\n"
      "20,210.00,139.99,../../project/default.occ\r\n"
      "[[EQUIPMENTS/MISC. = BTUH MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]\r\n"
      "682.36,0.00,../../project/default.eqp\r\n"
      "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]\r\n"
      "-1000.00\r\n"
      "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]\r\n"
      "423.82,y,../../project/default.ven\r\n"
      "[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]\r\n"
      "1.50,0.00\r\n"
      "[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]\r\n"
      "3.00,0.00\r\n"
      "[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]\r\n"
      "5.00\r\n";
  // Comparing std::string copies makes a mismatch print both texts.
  EXPECT_EQ(out.text.toStdString(), expected.toStdString());
}

// What the engine reads from a number field: its first `width` characters,
// blanks ignored; without a decimal point the last two digits are decimals.
double engine_reads(const QString& field, int width) {
  QString t = field.left(width);
  t.remove(' ');
  // An exponent counts as a point, so only plain digit strings take the implied two decimals: "12"
  // reads as 0.12, "12.50" as 12.5.
  const bool point = t.contains('.') || t.contains('E', Qt::CaseInsensitive);
  const double v = t.isEmpty() ? 0 : t.toDouble();
  return point ? v : v / 100;
}

// Every data line against the reader: its field count, and every number read
// back from its field width as written (0: a text field; -7, -13: read whole).
void expect_engine_reads_back(const QString& text) {
  // One row per section in file order, one entry per comma field. 0 is a text field, 2 the unit
  // digit of the references line, 7 and 13 are number widths, and 10 is an integer field. A single
  // negative entry means the whole line is one number.
  const std::vector<std::vector<int>> widths = {
      {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {7, 7, 7, 7, 7, 7}, {0, 0, 2, 0}, {7, 7}, {7, 7, 0, 13}, {7, 0, 0, 13},
      {0, 13}, {0, 13, 7}, {0, 13, 7}, {0, 13, 7}, {0, 0, 13, 7, 0, 0, 0}, {13, 7, 0}, {10, 7, 7, 0},
      {7, 7, 0}, {-13}, {7, 0, 0}, {7, 7}, {7, 7}, {-7}};
  const QStringList lines = text.split("\r\n");
  int section = -1;
  for (const QString& line : lines) {
    if (line.isEmpty()) continue;
    if (line.startsWith('[')) {
      ++section;
      continue;
    }
    // A 21st section would index past the table.
    ASSERT_LT(section, 20);
    const auto& w = widths[section];
    const QStringList fields = w.size() == 1 ? QStringList{line} : line.split(',');
    ASSERT_EQ(fields.size(), static_cast<qsizetype>(w.size())) << line.toStdString();
    for (qsizetype k = 0; k < fields.size(); ++k) {
      const int width = std::abs(w[k]);
      if (width == 0 || width == 2) continue;
      if (width == 10) {  // an integer field
        bool whole = false;
        fields[k].toInt(&whole);
        EXPECT_TRUE(whole) << line.toStdString();
      } else {
        // Reading only the first width characters must give the whole field's number. The written
        // text must therefore carry a point, or 12 would read as 0.12, and nothing past the width
        // may matter.
        EXPECT_DOUBLE_EQ(engine_reads(fields[k], width), fields[k].toDouble())
            << "section " << section + 1 << ": " << line.toStdString();
      }
      EXPECT_LE(fields[k].size(), width) << line.toStdString();
    }
  }
  // All 20 headers must be seen; the count starts at -1, so the last is 19.
  EXPECT_EQ(section, 19);
}

// Each value needs the full width, and the builder keeps fewer decimals rather than refuse.
TEST(EngineInputText, LargeValuesAreFittedToTheEngineFieldWidths) {
  FormSnapshot f = small_zone();
  f.set("Combo34_0", "", si_tag("sh", "2930"));  // 2 x 2930 W = 19993.18 Btu/h
  // Rounded to two decimals, this area is 12 characters, within the 13 its field allows.
  f.set("Combo6_0", "", si_tag("area", "123456789.125"));
  f.set("Combo38", "1234.5");                       // per person: 52320.4 cfm
  // Index -1 means typed text: 99,999.99 W, with its separator dropped, becomes 341180.45 Btu/h at
  // about 3.4118 Btu/h per W.
  f.set("Combo37", ControlValue{"99,999.99", kFanTag, -1, kFanItems, {}});
  const EngineInputText out = build(f);
  ASSERT_TRUE(out.ok()) << out.refusal.toStdString();
  struct Field { const char* header; int index; int width; const char* text; };
  const Field fields[] = {
      {"[[EQUIPMENTS/MISC. = BTUH MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]", 0, 7, "19993.2"},
      {"[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]", 3, 13, "123456789.13"},
      {kOutdoorHeader, 0, 7, "52320.4"},
      {kFanHeader, 0, 13, "341180.45"},
  };
  for (const auto& fd : fields) {
    const QString written = line_after(out.text, fd.header).split(',').value(fd.index);
    EXPECT_EQ(written.toStdString(), fd.text) << fd.header;
    EXPECT_DOUBLE_EQ(engine_reads(written, fd.width), written.toDouble()) << fd.header;
  }
  // Both the large-value text and the plain small zone must read back field by field.
  expect_engine_reads_back(out.text);
  expect_engine_reads_back(build(small_zone()).text);
}

// Every number the engine input can refuse is named as the form shows its input, as
// the entry checks name it: by frame, caption and row, never by its control.
TEST(EngineInputText, RefusesWhatTheEngineCannotRead) {
  // Fifteen digits exceed both number widths, 7 and 13, even without decimals.
  const QString huge = "123456789012345";
  struct Case {
    QString control;
    ControlValue value;
    QString what;
    QString place;  // input_place of the form's input and its row
  };
  // shown sets only the displayed text; kept sets only the tag's value, for inputs whose number
  // comes from the tag.
  const auto shown = [](const QString& text) { return ControlValue{text, "", -1, {}, {}}; };
  const auto kept = [](const QString& kind) { return ControlValue{"", si_tag(kind, "123456789012345"), -1, {}, {}}; };
  const Case cases[] = {
      {"Combo46", shown(huge), "latitude", input_place("Combo46", 0)},
      {"Text9", kept("temperature"), "daily dry-bulb range", input_place("Text9", 0)},
      {"Text3", kept("temperature"), "outside dry bulb", input_place("Text3", 0)},
      {"Text4", kept("temperature"), "outside wet bulb", input_place("Text4", 0)},
      {"Text10", kept("temperature"), "inside dry bulb", input_place("Text10", 0)},
      {"Text11", shown(huge), "inside relative humidity", input_place("Text11", 0)},
      {"Text1", kept("area"), "floor area", input_place("Text1", 0)},
      {"Text2", kept("length"), "zone height", input_place("Text2", 0)},
      {"Combo1_0", shown(huge), "roof colour factor", input_place("Combo1", 0)},
      {"Combo2_0", shown(huge), "attic-fan factor", input_place("Combo2", 0)},
      {"Combo6_0", kept("area"), "roof area", input_place("Combo6", 0)},
      {"Combo3_1", shown(huge), "wall colour factor", input_place("Combo3", 1)},
      {"Combo8_1", kept("area"), "wall area", input_place("Combo8", 1)},
      {"Combo22_1", kept("area"), "glass area", input_place("Combo22", 1)},
      {"Combo12_0", kept("area"), "partition area", input_place("Combo12", 0)},
      {"Combo13_0", kept("temperature"), "partition temperature difference", input_place("Combo13", 0)},
      {"Combo15_0", kept("area"), "ceiling area", input_place("Combo15", 0)},
      {"Combo16_0", kept("temperature"), "ceiling temperature difference", input_place("Combo16", 0)},
      {"Combo18_0", kept("area"), "floor area", input_place("Combo18", 0)},
      {"Combo19_0", kept("temperature"), "floor temperature difference", input_place("Combo19", 0)},
      {"Combo23_1", shown(huge), "shading coefficient", input_place("Combo23", 1)},
      {"Combo27_0", shown(huge), "total lighting power", input_place("Combo27_0", 0)},
      {"Combo28_0", shown(huge), "ballast factor", input_place("Combo28_0", 0)},
      {"Combo30", shown(huge), "number of people", input_place("Combo30", 0)},
      {"Combo31", kept("sh"), "sensible heat per person", input_place("Combo31", 0)},
      {"Combo32", kept("lh"), "latent heat per person", input_place("Combo32", 0)},
      {"Combo34_0", kept("sh"), "equipment sensible heat", input_place("Combo34", 0)},
      {"Combo35_0", kept("lh"), "equipment latent heat", input_place("Combo35", 0)},
      {"Combo37", {huge, kFanTag, -1, kFanItems, {}}, "fan motor heat gain", input_place("Combo37", 0)},
      {"Combo38", shown(huge), "outdoor air", input_place("Combo38", 0)},
      {"Combo41", shown(huge), "supply duct heat gain", input_place("Combo41", 0)},
      {"Combo42", shown(huge), "return duct heat gain", input_place("Combo42", 0)},
      {"Combo43", shown(huge), "supply duct leakage", input_place("Combo43", 0)},
      {"Combo44", shown(huge), "return duct leakage", input_place("Combo44", 0)},
      {"Combo45", shown(huge), "safety factor", input_place("Combo45", 0)},
  };
  for (const auto& c : cases) {
    FormSnapshot f = small_zone();
    // One ceiling and one floor row, so that their inputs are written too.
    for (const char* count : {"Combo49", "Combo50"}) f.set(count, "1");
    f.set(c.control, c.value);
    const EngineInputText out = build(f);
    // A refusal leaves no text at all, not a partial file.
    EXPECT_TRUE(out.text.isEmpty()) << c.control.toStdString();
    // The refusal opens with what the number is and where the form shows it.
    EXPECT_TRUE(out.refusal.startsWith("The " + c.what + " (" + c.place + ") cannot be passed to the calculation: "))
        << c.control.toStdString() << ": " << out.refusal.toStdString();
    // The form has the input: its caption names it, not its control.
    EXPECT_FALSE(c.place.contains(QRegularExpression("(Text|Combo)\\d"))) << c.place.toStdString();
  }
  // A rate that is no number, and a shaded row without its file.
  const Case refused_texts[] = {
      {"Combo38", shown("ten"), "The outdoor-air rate (" + input_place("Combo38", 0) + ") is not a number.", {}},
      {"Combo20_1", shown("Yes"), "gone.win", {}},
  };
  // The second case turns on external shading for the row whose pattern file the lookup lacks, so
  // the missing name appears in the refusal.
  for (const auto& c : refused_texts) {
    FormSnapshot f = small_zone();
    f.set(c.control, c.value);
    const EngineInputText out = build(f);
    EXPECT_TRUE(out.text.isEmpty());
    EXPECT_TRUE(out.refusal.contains(c.what)) << out.refusal.toStdString();
  }
  FormSnapshot f = small_zone();
  // A lookup that refuses every path: its message becomes the whole refusal, unchanged.
  const EngineInputText out = build_engine_input_text(
      f, "/P", [](const QString&) { return LibraryPath{LibraryPath::Status::Refused, {}, "The path is too long."}; },
      control_place);
  EXPECT_EQ(out.refusal.toStdString(), "The path is too long.");
}

// A catalogue index takes tag field 5 + index as it stands in either unit system, so item 13 is
// 15500 under IP too. Index -1 is typed text. Under SI it is read as watts and converted (100 W to
// 341.18, 586.2 W to 2000.00 Btu/h); under IP it is Btu/h with its thousands separator dropped.
TEST(EngineInputText, FanMotorLine) {
  struct Case { QString text; int index; const char* units; const char* line; };
  const Case cases[] = {
      {"Automatic", 0, "SI", "-1000.00"},
      {"0.05 hp/0.04 kW", 1, "SI", "360.00"},
      {"5.00 hp/3.70 kW", 13, "IP", "15500.00"},
      {"100", -1, "SI", "341.18"},
      {"586.2", -1, "SI", "2000.00"},
      {"1,500.00", -1, "IP", "1500.00"},
      {"User Input ", 14, "SI", "0.00"},
  };
  for (const auto& c : cases) {
    FormSnapshot f = small_zone();
    // Only the fourth and fifth unit fields of the main area follow the case.
    f.set("main_area", "", QString("SI,SI,SI,%1,%1,SI,SI,SI,SI,SI,SI,SI,SI,SI").arg(c.units));
    f.set("Combo37", ControlValue{c.text, kFanTag, c.index, kFanItems, {}});
    EXPECT_EQ(line_after(build(f).text, kFanHeader).toStdString(), c.line) << c.text.toStdString();
  }
}

// The engine reads 40, 20 and 40 characters of the project line and 20 of the
// zone name; longer texts are cut so the line stays within its buffer.
TEST(EngineInputText, LongNamesAreCutToWhatTheEngineReads) {
  // Each text is cut to its width. The comma in the calculated-by text is kept as written and
  // counts toward its 40 characters: a,b and 37 c's.
  FormSnapshot f = small_zone();
  f.set("Text23", QString(200, 'p'));
  f.set("Text24", QString(30, 'd'));
  f.set("Text26", "a,b" + QString(100, 'c'));
  f.set("Text25", QString(170, 'z'));
  const QString text = build(f).text;
  EXPECT_EQ(line_after(text, "[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]"),
            QString(40, 'p') + "," + QString(20, 'd') + ",1,1,a,b" + QString(37, 'c'));
  EXPECT_EQ(line_after(text, "[ZONE = ROOM NAME]"), QString(20, 'z') + ",0,0,0,0");
}

TEST(EngineInputText, LightingAndOutdoorAir) {
  FormSnapshot f = small_zone();
  // A User Input application, blanks and all, makes Combo27_0 a total in watts, rounded to two
  // decimals.
  f.set("Combo56", " User Input ");
  f.set("Combo27_0", "1234.567");
  // Basis index 1 is per floor area: 1 L/s/m2 x 32 m2 x 2.119093 = 67.81 cfm.
  f.set("Combo53", ControlValue{"L/s/sq.m.", "", 1, {}, {}});
  f.set("Combo38", "1");
  const QString text = build(f).text;
  EXPECT_EQ(line_after(text, "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]").toStdString(),
            "1234.57,1.28,../../project/default.lig");
  EXPECT_EQ(line_after(text, kOutdoorHeader).toStdString(), "67.81,y,../../project/default.ven");
  // A density: times the floor area as kept, not as it shows rounded (32.01 gives 344.43).
  f.set("Combo56", "Office");
  f.set("Combo27_0", "10.76");
  // 32.005 x 10.76 = 344.37, against 344.43 from the shown 32.01; section_header(13) is the lights
  // header, the 13th in the file.
  f.set("Text1", "32.01", si_tag("area", "32.005"));
  EXPECT_EQ(line_after(build(f).text, zonefile::section_header(13)).toStdString(),
            "344.37,1.28,../../project/default.lig");
}

// fit_real rounds to two decimals and drops decimals only as the width needs, always keeping the
// point. 9999.995 rounds to 10000.00 and shows as 10000.0, 123456.4 as "123456.", and -0.004 as
// 0.00 with no sign. 1234567 does not fit 7 even without decimals, so no text comes back.
TEST(EngineInputFields, FittingAndFormatting) {
  struct Case { double value; int width; const char* text; };
  const Case cases[] = {
      {12.5, 7, "12.50"},     {2.675, 7, "2.68"},       {-2.675, 7, "-2.68"},   {-0.004, 7, "0.00"},
      {9999.995, 7, "10000.0"}, {12345.678, 7, "12345.7"}, {123456.4, 7, "123456."}, {-12345.67, 7, "-12346."},
      {-1000, 13, "-1000.00"}, {0.0, 7, "0.00"},
  };
  for (const auto& c : cases) {
    const auto text = engine_input::fit_real(c.value, c.width);
    ASSERT_TRUE(text.has_value()) << c.value;
    EXPECT_EQ(text->toStdString(), c.text) << c.value;
  }
  EXPECT_FALSE(engine_input::fit_real(1234567, 7));
  EXPECT_FALSE(engine_input::fit_real(1e13, 13));
  EXPECT_FALSE(engine_input::fit_real(std::numeric_limits<double>::quiet_NaN(), 13));
  // fit_integer rounds halves away from zero.
  EXPECT_EQ(engine_input::fit_integer(20.5).value_or("none").toStdString(), "21");
  EXPECT_EQ(engine_input::fit_integer(-2.5).value_or("none").toStdString(), "-3");
  EXPECT_FALSE(engine_input::fit_integer(1e10));
}

TEST(OutdoorAirRate, FactorByBasisAndUnits) {
  struct Case { const char* vent; const char* area; int basis; double a; double h; float factor; };
  const Case cases[] = {
      {"SI", "SI", 0, 32, 2.7, 2.119093f},  {"IP", "SI", 0, 32, 2.7, 1.0f},
      {"SI", "SI", 1, 32, 2.7, 67.8112f},   {"SI", "IP", 1, 344.46, 8.86, 729.9452f},
      {"IP", "SI", 1, 32, 2.7, 32.0f},      {"IP", "IP", 1, 344.46, 8.86, 344.46f},
      {"SI", "SI", 2, 32, 2.7, 50.85504f},  {"IP", "IP", 2, 344.46, 8.86, 50.86526f},
      {"IP", "SI", 3, 32, 2.7, 1.0f},       {"SI", "IP", 3, 32, 2.7, 2.1191f},
      {"SI", "SI", -1, 32, 2.7, 0.0f},      {"XX", "SI", 0, 32, 2.7, 0.0f},
      {"SI", "XX", 1, 32, 2.7, 0.0f},       {"SI", "XX", 0, 32, 2.7, 2.119093f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(outdoor_air_factor(OutdoorAirBasis{parse_unit_system(c.vent), parse_unit_system(c.area), c.basis, c.a, c.h}), c.factor)
        << c.vent << " " << c.area << " " << c.basis;
  }
}

// Empty names leave empty fields, and commas inside names are written as they stand, so the line
// gains fields.
TEST(EngineInputText, EmptyAndCommaNamesAreWrittenAsTheyAre) {
  struct Case {
    const char *project, *date, *by, *zone, *project_line, *zone_line;
  };
  const Case cases[] = {{"", "", "", "", ",,1,1,", ",0,0,0,0"},
                        {"Office, 2nd floor", "14-12-2026", "Eng", "Room 1, east",
                         "Office, 2nd floor,14-12-2026,1,1,Eng", "Room 1, east,0,0,0,0"}};
  for (const Case& c : cases) {
    FormSnapshot f = small_zone();
    f.set("Text23", c.project);
    f.set("Text24", c.date, "0,0,0,0,0");
    f.set("Text26", c.by);
    f.set("Text25", c.zone);
    const EngineInputText out = build(f);
    ASSERT_TRUE(out.ok()) << out.refusal.toStdString();
    EXPECT_EQ(line_after(out.text, "[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]").toStdString(),
              c.project_line);
    EXPECT_EQ(line_after(out.text, "[ZONE = ROOM NAME]").toStdString(), c.zone_line);
  }
}

}  // namespace engine_input_text_test
