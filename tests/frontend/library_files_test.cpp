/*
 * Tests the library file readers and writers: header checks, "kind,row" request text, 24-hour
 * profile files, shading files, U-value entry lines, and file_number, the number reader they rely
 * on. The shipped helper reads the default files under data/default in the source tree, so parsers
 * are tested on real inputs. Several tests change one line of a parsed file and expect the parser
 * to refuse it, and others send parsed files back through the writer and expect identical lines.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <optional>
#include <vector>

#include "library/library_kinds.h"
#include "library/profile_file.h"
#include "library/shading_file.h"
#include "library/u_catalogue.h"
#include "library/u_value_file.h"
#include "platform/text_files.h"

namespace library_files_test {

using namespace library;

// The path is built from KVZ_SOURCE_DIR. A failed read is only flagged with EXPECT and returns an
// empty list, so the caller's own ASSERT on the parse result stops the test.
QStringList shipped(const QString& name) {
  bool ok = false;
  const QStringList lines = read_text_lines(QStringLiteral(KVZ_SOURCE_DIR) + "/data/default/" + name, &ok);
  EXPECT_TRUE(ok) << name.toStdString();
  return lines;
}

// Builds the 15 shading boxes, indexed 0 to 14, with every box "0" except those listed.
std::array<QString, 15> boxes_from(std::initializer_list<std::pair<int, QString>> set) {
  std::array<QString, 15> b;
  b.fill("0");
  for (const auto& [i, t] : set) b[i] = t;
  return b;
}

// Matching is exact on the fields after the first comma: "u" and "w" accept anything after them,
// while a leading space, an upper-case letter, no comma at all or an empty line give "no".
TEST(LibraryHeader, CheckComparesFieldsExactly) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"x,u", "u"},        {"x,w,anything", "w"}, {"x,p,l", "pl"},     {"x,p,e,more", "pe"},
      {"x,p,o", "po"},     {"x,p,v", "pv"},       {"x,p,L", ""},       {"x,p,", ""},
      {"x, p,l", "no"},    {"x,p", "no"},         {"no comma", "no"},  {"", "no"},
      {"x,U", "no"},       {"x,pe", ""},          {"x,pv", "no"},      {",u", "u"}};
  for (const auto& [line, expected] : cases) EXPECT_EQ(header_check(line), expected) << line.toStdString();
  // kind_of_header turns a checked code into a kind number, and "no" gives 0.
  EXPECT_EQ(kind_of_header("po"), 4);
  EXPECT_EQ(kind_of_header("pe"), 5);
  EXPECT_EQ(kind_of_header("no"), 0);
}

// Only "kind,row" in plain decimals is accepted: spaces, signs, leading zeros, a missing row, a
// non-digit, and "7,0" or "0,0" are refused. request_text writes the same form back.
TEST(LibraryRequest, PlainDecimalsOnly) {
  ASSERT_TRUE(parse_request("2,3"));
  EXPECT_EQ(parse_request("2,3")->kind, 2);
  EXPECT_EQ(parse_request("2,3")->row, 3);
  for (const char* bad : {"", "7,0", "0,0", "2", "2, 3", "2,-1", "a,1", "02,1"})
    EXPECT_FALSE(parse_request(bad)) << bad;
  EXPECT_EQ(request_text(5, 12), "5,12");
}

// The header line is kept exactly as given, followed by 24 "hour,percent" lines with whole
// percents: 12.4 → 12, 99.6 → 100, 0.4 → 0, 2.5 → 3, and "abc" → 0.
TEST(ProfileFile, WritesRoundedPercentsAndKeepsHeader) {
  std::array<QString, 24> boxes;
  boxes.fill("0");
  boxes[0] = "12.4";
  boxes[1] = "99.6";
  boxes[2] = "0.4";
  boxes[3] = "abc";
  boxes[4] = "2.5";
  const QStringList lines = profile_file_lines("name,p,l,extra", boxes);
  ASSERT_EQ(lines.size(), 25);
  EXPECT_EQ(lines[0], "name,p,l,extra");
  EXPECT_EQ(lines.mid(1, 5), QStringList({"1,12", "2,100", "3,0", "4,0", "5,3"}));
  EXPECT_EQ(lines[24], "24,0");
  EXPECT_EQ(join_crlf(lines).left(20), "name,p,l,extra\r\n1,12");
}

TEST(ProfileFile, ABoxShowsTheWholePercentItsLineHolds) {
  // Halves round up and results are clamped to 0..100: 0.49 → 0, 0.5 → 1, 150 and a run of 400
  // nines → 100, and "." → 0.
  const struct { QString typed, shown; } cases[] = {
      {"0.5", "1"}, {"0.49", "0"}, {"12.5", "13"}, {"99.5", "100"}, {"100", "100"},
      {"150", "100"}, {QString(400, '9'), "100"}, {".", "0"}, {"7", "7"}, {"0", "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(profile_percent_shown(c.typed), c.shown) << c.typed.left(20).toStdString();
    // What the box shows is what its hour line writes.
    EXPECT_EQ(profile_hour_line(3, profile_percent_shown(c.typed)), "3," + c.shown);
  }
}

TEST(ProfileFile, ReadsByPositionAndRejectsShortFiles) {
  QStringList lines = shipped("default.lig");
  const auto p = parse_profile_file(lines);
  ASSERT_TRUE(p);
  // The ninth hour line of the shipped file fills slot 8.
  EXPECT_EQ(p->percent[8], "90");
  // Hours out of order: position counts, the text comes back untouched.
  lines[1] = "24, 7.5";
  const auto q = parse_profile_file(lines);
  ASSERT_TRUE(q);
  // Hour "24" on the first data line still fills slot 0, and the text after the comma is kept with
  // its leading space.
  EXPECT_EQ(q->percent[0], " 7.5");
  // Round trip of the shipped files.
  for (const char* name : {"default.lig", "default.occ", "default.eqp", "default.ven"}) {
    const QStringList f = shipped(name);
    const auto r = parse_profile_file(f);
    ASSERT_TRUE(r) << name;
    // Writing the parsed header and percents back must reproduce the shipped lines exactly.
    EXPECT_EQ(profile_file_lines(r->header, r->percent), f) << name;
  }
  // A header and only 23 hour lines is refused.
  EXPECT_FALSE(parse_profile_file(lines.mid(0, 24)));
  // Hour lines the engine cannot read are refused, not shown as empty or zero boxes.
  for (const char* bad : {"5 50", "9,", "9, ", "9,half", "9,50%", "9,inf", "9,nan", "9,1e40", "nine,50"}) {
    QStringList l = lines;
    l[9] = bad;
    EXPECT_FALSE(parse_profile_file(l)) << bad;
  }
  lines[9] = ",1.5D1";  // no hour field, an exponent the engine reads
  EXPECT_TRUE(parse_profile_file(lines));
}

// Blanks around the number are trimmed, a sign and a leading or trailing point are accepted, and
// the exponent may use E or D. 1e39 is refused even though it fits a double, as are comma
// decimals, hex, inf, nan and a bare "1e".
TEST(LibraryFiles, NumbersAsTheEngineReadsThem) {
  const std::vector<std::pair<const char*, std::optional<double>>> cases = {
      {"50", 50}, {" 7.5 ", 7.5}, {"-1.5", -1.5}, {"+.5", 0.5}, {"5.", 5}, {"2e3", 2000}, {"1.5D2", 150},
      {"", std::nullopt}, {" ", std::nullopt}, {"9x", std::nullopt}, {"1,5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e39", std::nullopt}, {"1e", std::nullopt},
      {".", std::nullopt}, {"0x10", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(file_number(text), expected) << text;
}

TEST(ShadingFile, WritesTheTypeTableInMetres) {
  const auto boxes = boxes_from({{13, "1.5"}, {14, "2"}, {1, "0.3"}, {2, "0.6"}, {3, "0"},
                                 {10, "0.1"}, {11, "0.45"}, {7, "0.1"}, {8, "0.45"},
                                 {12, "9"}, {9, "9"}, {4, "5"}});
  const QStringList fins = shading_body_lines(1, boxes, 1.0);
  // Type 1 writes "[,type2,]", so the tag names the type plus one. Boxes 13 and 14 form the
  // opening line, t comes from boxes 1 to 3, r from 10 and 11, and a from 7 and 8, each with its
  // third figure 0 even though boxes 9 and 12 hold 9. The b line is all zeros.
  const QStringList expected = {
      "[,type2,]", "opening hight and beam", "1.50 2.00",
      "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection", "0.30 0.60 0.00",
      "b1,b2,b3 distance:floor to window,slab width, end vertical wall", "0.00 0.00 0.00",
      "r1,r2,r3 Rightside distance:fin to window,fin width,end vertical wall", "0.10 0.45 0.00",
      "a1,a2,a3 Leftside distance:fin to window,fin width,end vertical wall", "0.10 0.45 0.00"};
  EXPECT_EQ(fins, expected);
  const auto generic = boxes_from({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
                                   {8, "8"}, {9, "9"}, {10, "10"}, {11, "11"}, {12, "1234.5"}});
  // Type 0 fills only the t line; type 2 fills two figures of every line and writes 0 for the
  // third; type 3 also writes the third figures, including box 12 as 1234.50.
  const std::vector<std::pair<int, QStringList>> by_type = {
      {0, {"1.00 2.00 3.00", "0.00 0.00 0.00", "0.00 0.00 0.00", "0.00 0.00 0.00"}},
      {2, {"1.00 2.00 0.00", "4.00 5.00 0.00", "10.00 11.00 0.00", "7.00 8.00 0.00"}},
      {3, {"1.00 2.00 3.00", "4.00 5.00 6.00", "10.00 11.00 1234.50", "7.00 8.00 9.00"}}};
  for (const auto& [type, values] : by_type) {
    const QStringList l = shading_body_lines(type, generic, 1.0);
    // Every typed body is 11 lines long.
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ((QStringList{l[4], l[6], l[8], l[10]}), values) << type;
  }
  // Feet shown, metres stored: 10 ft is 3.05 m.
  const auto feet = boxes_from({{13, "10"}, {14, "1"}});
  // 10 ft × 0.3048 = 3.048 m, written 3.05; 1 ft becomes 0.30.
  EXPECT_EQ(shading_body_lines(0, feet, shading_writer_factor(UnitSystem::ip))[2], "3.05 0.30");
  // With no shading type only two lines are written.
  EXPECT_EQ(shading_body_lines(no_shading_type, feet, 1.0).size(), 2);
}

TEST(ShadingFile, UnchangedBoxesWriteTheMetresRead) {
  // Read in feet with the editor's single-precision factor; unchanged boxes write the
  // metres read, a changed one its own text.
  const double to_feet = shading_reader_factor(UnitSystem::ip), to_metres = shading_writer_factor(UnitSystem::ip);
  // loaded holds, for each box, the text shown and the metres read. A box whose text still matches
  // writes those metres rather than converting its text back, so 12345678901.23 survives the
  // single-precision factor.
  LoadedBoxes loaded;
  std::array<QString, 15> boxes;
  const std::pair<int, double> read[] = {{13, 12345678901.23}, {14, 2.0}, {1, 1.23}, {2, 0.6}, {3, 99999999.99}};
  for (const auto& [box, metres] : read) {
    boxes[box] = QString::number(metres * to_feet, 'f', 2);
    loaded[box] = LoadedNumber{boxes[box], metres};
  }
  EXPECT_EQ(shading_body_lines(0, boxes, to_metres, loaded).mid(2, 3),
            (QStringList{"12345678901.23 2.00", "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection",
                         "1.23 0.60 99999999.99"}));
  // Without what was read, the feet go back through the factor and change the file.
  EXPECT_NE(shading_body_lines(0, boxes, to_metres)[2], "12345678901.23 2.00");
  // Box 1 now differs from its loaded text, so it is converted: 10 ft gives 3.05, while boxes 2
  // and 3 still write the metres read.
  boxes[1] = "10";
  EXPECT_EQ(shading_body_lines(0, boxes, to_metres, loaded)[4], "3.05 0.60 99999999.99");
}

TEST(ShadingFile, ReadsWhatTheTypeUsesAndRejectsShortFiles) {
  const auto shipped_win = parse_shading_file(shipped("default.win"));
  ASSERT_TRUE(shipped_win);
  // The shipped file is type 0, which reads only the opening and t lines, so box 4 holds no value.
  EXPECT_EQ(shipped_win->type, 0);
  EXPECT_EQ(*shipped_win->metres[2], 0.6);
  EXPECT_FALSE(shipped_win->metres[4]);

  const auto boxes = boxes_from({{13, "1.5"}, {14, "2"}, {1, "1"}, {2, "2"}, {4, "4"}, {5, "5"},
                                 {7, "7"}, {8, "8"}, {10, "10"}, {11, "11"}});
  // "h,w" stands in the header line ahead of a type 2 body. Only the boxes type 2 reads get
  // values, so 3, 6, 9 and 12 stay empty.
  QStringList recessed = QStringList{"h,w"} + shading_body_lines(2, boxes, 1.0);
  auto r = parse_shading_file(recessed);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, 2);
  for (int box : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(*r->metres[box], box) << box;
  for (int box : {3, 6, 9, 12}) EXPECT_FALSE(r->metres[box]) << box;
  EXPECT_EQ(*r->metres[13], 1.5);

  // Two blanks: an empty part reads 0 and shifts the rest.
  recessed[5] = "1.00  2.00";
  r = parse_shading_file(recessed);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r->metres[1], 1.0);
  EXPECT_EQ(*r->metres[2], 0.0);

  // A type line that names no type reads the opening only.
  QStringList unknown = recessed;
  // With a space inside, the type line names no known type, so only the opening is read and the
  // first four lines are enough.
  unknown[1] = "[, type2,]";
  r = parse_shading_file(unknown.mid(0, 4));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, no_shading_type);

  // A part that is no number is refused wherever the type reads it.
  for (const auto& [line, text] : std::vector<std::pair<int, QString>>{
           {3, "1.50 wide"}, {3, "inf 2.00"}, {5, "1.00 x 0.00"}, {11, "7.00 nan 0.00"}}) {
    QStringList l = recessed;
    l[line] = text;
    EXPECT_FALSE(parse_shading_file(l)) << text.toStdString();
  }
  // Eleven lines, one short of a type 2 file, are refused.
  EXPECT_FALSE(parse_shading_file(recessed.mid(0, 11)));
  recessed[7] = "4.00";
  EXPECT_FALSE(parse_shading_file(recessed));
  EXPECT_FALSE(parse_shading_file({"h,w", "[,type1,]", "x", "1.50"}));
}

// The U value is written with three decimals (0.1 → 0.100, 1234 → 1234.000). Wall rows take their
// third field from the wall_group_list entry passed in, and glass and floor rows write "void".
TEST(UValueFile, EntryLinesAsTheEngineReadsThem) {
  const std::vector<std::pair<QString, QString>> cases = {
      {u_entry_line(0, 0.213, 0, 0, 0), "U-Roof1,0.213,1,0,0,0"},
      {u_entry_line(1, 0.134, 1, 2, 2), "U-Roof2,0.134,16,1,2,2"},
      {u_entry_line(1, 0.1, 1, 13, 12), "U-Roof2,0.100,26,1,13,12"},
      {u_entry_line(2, 0.610, 0, 0, 3, wall_group_list()[3]), "U-Wall1,0.610,f,0,0,3"},
      {u_entry_line(3, 0.75, 0, 3, 3, wall_group_list()[3]), "U-Wall2,0.750,f,3,0,3"},
      {u_entry_line(4, 1, 0, 1, 4, wall_group_list()[4]), "U-Wall3,1.000,g,1,0,4"},
      {u_entry_line(6, 1.04, 0, 0, 0), "U-Glass1,1.040,void,0,0,0"},
      {u_entry_line(12, 0.57, 0, 0, 0), "U-Floor1,0.570,void,0,0,0"},
      {u_entry_line(13, 1234, 0, 1, 0), "U-Floor2,1234.000,void,1,0,0"}};
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(UValueFile, ReadsShippedFileAndRejectsMalformedOnes) {
  const QStringList lines = shipped("default.uta");
  const auto u = parse_u_value_file(lines);
  ASSERT_TRUE(u);
  // The first two lines are the header; row i is read from line i + 2.
  EXPECT_EQ(u->header, lines.mid(0, 2));
  EXPECT_EQ(u->rows[1].ceiling, 1);
  EXPECT_EQ(u->rows[1].construction, 2);
  EXPECT_EQ(u->rows[1].group, 2);
  EXPECT_EQ(u->rows[3].group, 4);
  EXPECT_EQ(u->rows[7].construction, 2);

  auto with = [&](int line, const QString& text) {
    QStringList l = lines;
    l[line] = text;
    return parse_u_value_file(l);
  };
  EXPECT_TRUE(with(2, "U-Roof1,0.2,1,x,13,-1"));  // non-numeric ceiling counts as 0, -1 no group
  EXPECT_EQ(with(2, "U-Roof1,0.2,1,x,13,-1")->rows[0].construction, 13);
  // A leading space and a fraction in the construction field still read as 2.
  EXPECT_EQ(with(8, "U-Glass1,1,void, 2.9,0,0")->rows[6].construction, 2);
  // Fifteen lines are too few.
  EXPECT_FALSE(parse_u_value_file(lines.mid(0, 15)));
  EXPECT_FALSE(with(2, "U-Roof1,0.213,1,0,0"));      // five fields
  EXPECT_FALSE(with(2, "U-Roof1,0.213,1,0,14,0"));   // no construction 14
  EXPECT_FALSE(with(2, "U-Roof1,0.213,1,0,x,0"));    // not a number
  EXPECT_FALSE(with(5, "U-Wall1,0.61,f,0,0,5"));     // no group 5
  EXPECT_FALSE(with(8, "U-Glass1,1.04,void"));       // three fields
  EXPECT_FALSE(with(8, "U-Glass1,,void,0,0,0"));     // no U value
  EXPECT_FALSE(with(8, "U-Glass1,high,void,0,0,0"));
  EXPECT_FALSE(with(8, "U-Glass1,inf,void,0,0,0"));
  // A floor row with 2 in its fourth field is refused.
  EXPECT_FALSE(with(14, "U-Floor1,0.57,void,2,0,0"));
}

}  // namespace library_files_test
