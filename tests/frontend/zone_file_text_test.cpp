/*
 * Checks the zone file's text form in both directions: a hand-built ZoneFileRecord must be written
 * byte for byte as the expected CRLF text, and the shipped default file must parse and write back
 * unchanged. Most tests start from that default and use edit_line and repeat_line to change, drop
 * or copy one line, then check whether parse_zone_file still gives a record. A refused parse must
 * also carry a non-empty problem text. Both helpers look for a line by its first bytes after a
 * CRLF, so any line-ending change has to come after the edits.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "zonefile/zone_file_text.h"

namespace zone_file_text_test {

using namespace zonefile;

// Opens the default file from the source tree. A failed open only records an expectation failure
// and goes on; readAll on an unopened QFile then gives an empty array, which every later parse
// refuses.
QByteArray default_zone() {
  QFile f(QStringLiteral(KVZ_SOURCE_DIR) + "/data/default/default.zon");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// Replaces the line that begins with `start` (the first one) by `with`, or drops it.
QByteArray edit_line(QByteArray text, const QByteArray& start, const QByteArray& with,
                     bool drop = false) {
  // Putting "\r\n" before `start` makes the match begin a line instead of landing inside one; only
  // a match at the very start of the text needs no break before it. Example: for
  // "...\r\nRoom1\r\n", `at` is the index of the R.
  const int at = text.startsWith(start) ? 0 : text.indexOf("\r\n" + start) + 2;
  EXPECT_GE(at, 0) << start.constData();
  // `end` lies just past the line's own CRLF, so the whole line with its break is replaced. A
  // dropped line leaves its neighbours with no blank line between them, while an empty `with` and
  // drop false leave a bare "\r\n", the empty line that one malformed case needs.
  const int end = text.indexOf("\r\n", at) + 2;
  text.replace(at, end - at, drop ? QByteArray() : with + "\r\n");
  return text;
}

// Copies the first line that starts with `start` `extra` times, each copy inserted at the same
// `end`, so the copies follow the original (extra 2 gives three roof rows). Unlike edit_line it
// only matches after a CRLF, so it cannot repeat the file's first line.
QByteArray repeat_line(QByteArray text, const QByteArray& start, int extra) {
  const int at = text.indexOf("\r\n" + start) + 2;
  const int end = text.indexOf("\r\n", at) + 2;
  const QByteArray line = text.mid(at, end - at);
  for (int i = 0; i < extra; ++i) text.insert(end, line);
  return text;
}

// Only five sections get rows, yet the writer emits every section header in a fixed order, each
// section with no rows as a header line alone. A trailing empty field still keeps its comma, as in
// "n,s,0.83,y,l,".
TEST(ZoneFileText, SmallRecordIsWrittenByteExact) {
  ZoneFileRecord r;
  r[kProject] = {{"~~~", "0", "0", "~~~", "~~~", "SI", "SI", "SI", "SI", "SI", "SI", "SI", "SI",
                  "SI", "SI", "SI", "SI", "SI", "SI"}};
  r[kZone] = {{"~~~"}};
  r[kRoof] = {{"0.50", "0.75", "U-Roof1", "area", "SI", "32"}};
  r[kSolarGlass] = {{"n", "s", "0.83", "y", "l", ""}};
  r[kFanMotor] = {{"Automatic"}};
  const QByteArray text = zone_file_text(r);
  const QByteArray expected =
      "[PROJECT INFO = PROJECT NAME, DATE,CALCULATED BY]\r\n"
      "~~~,0,0,~~~,~~~,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI\r\n"
      "[ZONE = ROOM NAME]\r\n~~~\r\n"
      "[DESIGN COND =  STATION LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]\r\n"
      "[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]\r\n"
      "[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]\r\n"
      "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]\r\n"
      "0.50,0.75,U-Roof1,area,SI,32\r\n"
      "[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]\r\n"
      "[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]\r\n"
      "[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
      "[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]\r\n"
      "n,s,0.83,y,l,\r\n"
      "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]\r\n"
      "[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]\r\n"
      "[[EQUIPMENTS/MISC. = BTHU MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]\r\n"
      "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]\r\n"
      "Automatic\r\n"
      "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]\r\n"
      "[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]\r\n"
      "[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]\r\n"
      "[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]\r\n";
  EXPECT_EQ(text, expected);
}

// Writing back what was read must give the same bytes, so the writer may not reformat headers or
// the text of any field.
TEST(ZoneFileText, ShippedDefaultReadsAndWritesBackUnchanged) {
  const QByteArray text = default_zone();
  const ZoneFileParse parsed = parse_zone_file(text);
  ASSERT_TRUE(parsed.record) << parsed.problem.toStdString();
  EXPECT_EQ(zone_file_text(*parsed.record), text);
  EXPECT_EQ((*parsed.record)[kWall].size(), 1u);
  EXPECT_EQ((*parsed.record)[kPeople][0][0], "Seated at Rest / Theater movie");
}

// The only wall row is dropped before CRLF becomes LF, because edit_line searches for CRLF. The
// parse must accept LF-only breaks and a row section that has a header and no rows.
TEST(ZoneFileText, LineFeedOnlyAndEmptyRowSectionsAreRead) {
  QByteArray text = default_zone();
  text = edit_line(text, "1.00,n,U-Wall1", "", true);
  text.replace("\r\n", "\n");
  const ZoneFileParse parsed = parse_zone_file(text);
  ASSERT_TRUE(parsed.record) << parsed.problem.toStdString();
  EXPECT_TRUE((*parsed.record)[kWall].empty());
  EXPECT_EQ((*parsed.record)[kExternalGlass].size(), 1u);
}

TEST(ZoneFileText, MalformedFilesAreRefused) {
  const QByteArray good = default_zone();
  struct Case {
    const char* what;
    QByteArray text;
  };
  // "Three roofs" and "nine walls" are refused, while the budget test below reads 2 roofs and 8
  // walls, so those are the highest counts accepted. A floor area of 0.001 sq.m. is refused just
  // like zero.
  const Case cases[] = {
      {"empty file", QByteArray()},
      {"missing zone section", edit_line(edit_line(good, "[ZONE", "", true), "Room1", "", true)},
      {"short project line", edit_line(good, "Project1", "Project1,0,0,~~~,~~~,SI,SI")},
      {"short roof row", edit_line(good, "1.00,1.00,U-Roof1", "1.00,1.00,U-Roof1,area,SI")},
      {"empty line inside a row section", edit_line(good, "1.00,n,U-Wall1", "")},
      {"rate basis 4", edit_line(good, "Theater movie,0,7.08", "Theater movie,4,7.08,default.ven")},
      {"rate basis -1", edit_line(good, "Theater movie,0,7.08", "Theater movie,-1,7.08,default.ven")},
      {"three roofs", repeat_line(good, "1.00,1.00,U-Roof1", 2)},
      {"nine walls", repeat_line(good, "1.00,n,U-Wall1", 8)},
      {"more solar rows than windows", repeat_line(good, "n,n,0.83", 1)},
      {"lighting total not a number", edit_line(good, "Theater movie,344", "Theater movie,abc,1.28,x")},
      {"zero floor area", edit_line(good, "area,SI,32.0,length", "area,SI,0.001,length,SI,2.7")},
      // 0.01 sq.ft. shown in I-P is 0.00 sq.m. after a change to SI.
      {"floor area zero in SI", edit_line(good, "area,SI,32.0,length", "area,IP,0.000929,length,SI,2.7")},
      {"file cut after the equipment rows",
       good.left(good.indexOf("[[HEAT GAIN"))},
      {"file cut before the safety factor", good.left(good.indexOf("5.00\r\n"))},
  };
  // A refusal needs both an empty record and a stated problem, so the parser cannot fail without
  // saying why.
  for (const Case& c : cases) {
    const ZoneFileParse parsed = parse_zone_file(c.text);
    EXPECT_FALSE(parsed.record) << c.what;
    EXPECT_FALSE(parsed.problem.isEmpty()) << c.what;
  }
}

// Checked as data before any control is touched: a comma in a free text shifts the
// fields (the unit entries then take a date and a name), and no number may be
// beyond single precision, Inf or NaN, in either unit system.
TEST(ZoneFileText, ShiftedFieldsAndNumbersBeyondSingleAreRefused) {
  // The untouched default must read first, so each refusal below comes from its edit alone.
  const QByteArray good = default_zone();
  ASSERT_TRUE(parse_zone_file(good).record);
  // A valid project line. Cutting its last two bytes and adding "0" turns the final unit entry
  // "SI" into "0".
  const QByteArray project = "Project1,0,0,~~~,~~~,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI";
  struct Case {
    const char* what;
    QByteArray text;
  };
  const Case cases[] = {
      {"commas in the project name",
       edit_line(good, "Project1", "A, B, C,D,0,0,14-12-2026,Tester,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI")},
      {"a unit entry that is no unit system", edit_line(good, "Project1", project.left(project.size() - 2) + "0")},
      {"a comma in the zone name", edit_line(good, "Room1", "Room 1, west")},
      {"a comma in the station", edit_line(good, "Bangkok", "Bang,kok,13.73,temperature,SI,7.1,temperature,SI,35.7,"
                                                            "temperature,SI,26.4,temperature,SI,23.8,50.00")},
      {"Inf wall area", edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,area,SI,Inf")},
      {"NaN floor area", edit_line(good, "area,SI,32.0", "area,SI,nan,length,SI,2.7")},
      {"floor area beyond single", edit_line(good, "area,SI,32.0", "area,SI,1E+39,length,SI,2.7")},
      {"an SI area beyond single in I-P", edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,area,SI,3.3E+38")},
      {"a unit system that is none", edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,area,XX,10.0")},
      {"a quantity kind that is none", edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,Area,SI,10.0")},
      {"a colour factor that is no number", edit_line(good, "1.00,n,U-Wall1", "dark,n,U-Wall1,area,SI,10.0")},
      {"people count no number", edit_line(good, "Seated at Rest", "Seated at Rest / Theater movie,x,sh,SI,61.551,"
                                                                   "lh,SI,41.034,default.occ")},
      {"safety factor Inf", edit_line(good, "5.00", "inf")},
      {"fan motor heat beyond single", edit_line(good, "Automatic", "1E+39")},
      {"a row with an extra field", edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,area,SI,10.0,x")},
  };
  // As in the malformed cases, each case must give no record and a problem text.
  for (const Case& c : cases) {
    const ZoneFileParse parsed = parse_zone_file(c.text);
    EXPECT_FALSE(parsed.record) << c.what;
    EXPECT_FALSE(parsed.problem.isEmpty()) << c.what;
  }
  // Exponent forms of kept single values and a motor of the list still read.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,area,SI,1E+20")).record);
  // The fan motor field takes a text from the motor list as well as a number.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "Automatic", "0.50 hp/0.37 kW")).record);
  // Any plain number within single precision is also read as a kept heat.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "Automatic", "2558.85")).record);
  // The outdoor-air rate empty, as the form's design text: read as written; "." is none.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "Theater movie,0,7.08", "Theater movie,0,,default.ven")).record);
  // An empty rate is read as it stands, but "." alone is no number and is refused.
  EXPECT_FALSE(parse_zone_file(edit_line(good, "Theater movie,0,7.08", "Theater movie,0,.,default.ven")).record);
  // A lighting total beyond single, as floor area 1E+20 times 1E+20 W/sq.m. would give.
  EXPECT_EQ(parse_zone_file(edit_line(good, "Theater movie,344", "Theater movie,1E+40,1.28,default.lig")).problem,
            "Section 13, field 2 holds no valid value.");
  // The refusal names the kind's field; a known kind other than the input's still reads.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "1.00,n,U-Wall1", "1.00,n,U-Wall1,tmp,SI,10.0"))
                  .problem.contains("field 4"));
  // An area field written with the kind "length" still reads, because only a kind that is not
  // known at all is refused.
  EXPECT_TRUE(parse_zone_file(edit_line(good, "area,SI,32.0", "length,SI,32.0,length,SI,2.7")).record);
}

// The stated totals match four per row: 19 rows give 76, and adding a glass row and a solar row
// makes 21 rows, or 84. The first file reads and the second does not, so the limit lies between
// the two.
TEST(ZoneFileText, RowBudgetDecidesOnTheFinalCounts) {
  QByteArray text = default_zone();
  // 2 roofs, 8 walls, 2 partitions, 2 ceilings, 2 floors, 2 equipment rows and 1 window: 76.
  text = repeat_line(text, "1.00,1.00,U-Roof1", 1);
  text = repeat_line(text, "1.00,n,U-Wall1", 7);
  text = repeat_line(text, "U-Partition1", 1);
  text = repeat_line(text, "U-Ceiling1", 1);
  text = repeat_line(text, "U-Floor1", 1);
  text = repeat_line(text, "User Input,0,sh", 1);
  EXPECT_TRUE(parse_zone_file(text).record);
  // A second window gives 84.
  text = repeat_line(text, "U-Glass1", 1);
  text = repeat_line(text, "n,n,0.83", 1);
  const ZoneFileParse parsed = parse_zone_file(text);
  EXPECT_FALSE(parsed.record);
  // The problem names the final count of 84, which shows the budget is judged once every row has
  // been read.
  EXPECT_TRUE(parsed.problem.contains("84")) << parsed.problem.toStdString();
}

}  // namespace zone_file_text_test
