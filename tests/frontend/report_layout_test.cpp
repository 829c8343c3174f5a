/*
 * Tests the layout of the results page: fixed column and row positions, fitting texts into cells
 * by cutting them with an ellipsis mark, placing the project block, and mapping the lines of a
 * results file to table cells. All widths come from width_of and height_of, a font where each
 * character is 0.2 cm wide and every line is 0.35 cm high, so each expected position and each cut
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "results/page_geometry.h"
#include "results/report_table.h"

namespace report_layout_test {

// A font of 0.2 cm per character, 0.35 cm high.
double width_of(const QString& t) { return 0.2 * t.size(); }
double height_of(const QString&) { return 0.35; }

TEST(PageGeometry, ColumnsRowsAndOffsets) {
  // Left edges of columns 1 to 6, in cm. The last column ends at 2.5 plus table_width.
  const double left[] = {2.5, 6.25, 8.25, 11.45, 13.15, 17.0};
  for (int c = 1; c <= 6; ++c) EXPECT_NEAR(column_left(c), left[c - 1], 1e-9) << c;
  EXPECT_NEAR(column_left(6) + column_width[5], 2.5 + table_width, 1e-9);
  // Row 16 ends at 26.2 cm.
  EXPECT_NEAR(row_top(16) + row_height, 26.2, 1e-6);
  // 100 / 600 × 2.54 = 0.42333 cm, and a second argument of 0 gives 0 rather than a division by
  // zero.
  EXPECT_NEAR(printer_offset(100, 600), 0.42333f, 1e-5);
  EXPECT_EQ(printer_offset(100, 0), 0.0f);
}

// Whatever the alignment, a text too wide for its cell shows its longest start and
// the mark: no word, extension or number is dropped without a sign.
TEST(TextFitting, CutsEveryAlignmentWithAMark) {
  struct Case { const char* text; const char* align; double width; const char* fitted; };
  // A cell of w cm holds w / 0.2 characters, the mark included. For example, "Total Cooling Loa"
  // plus the mark is 18 characters, or 3.6 cm, which fits the 3.75 cm cell.
  const Case cases[] = {
      {"Total Cooling Load (Btu/h)", "l", 3.75, "Total Cooling Loa…"},
      {"Total Cooling Load (Btu/h)", "l", 5.5, "Total Cooling Load (Btu/h)"},   // fits with its margin
      {"Factory (very light work)", "l", 2.0, "Factory…"},                     // not "Factory"
      {"Factory (very light work)", "l", 2.55, "Factory (ve…"},
      {"My (long) label here", "l", 2.2, "My (long)…"},
      {"verylongroomname.zon", "l", 4.2, "verylongroomname.zon"},
      {"verylongroomname.zon", "l", 4.0, "verylongroomname.z…"},               // not "verylongroomname"
      {"verylongroomname.zon", "l", 2.0, "verylong…"},
      {"a.b.zon", "l", 1.0, "a.b…"},
      {"Supercalifragilistic", "l", 1.0, "Sup…"},
      {"Supercalifragilistic words", "c", 1.0, "Supe…"},
      {"Load Components in Watt", "c", 3.0, "Load Component…"},                // not "Load"
      {"Load Components in Watt", "c", 4.7, "Load Components in Watt"},         // no margin for a heading
      {"Supply Air", "c", 3.0, "Supply Air"},
      {"123,456,789", "r", 2.4, "123,456,789"},
      {"123,456,789", "r", 1.5, "123,4…"},                                     // not over the label beside it
      {"two  blanks here", "l", 2.6, "two  blanks…"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fit_text(c.text, c.align, c.width, width_of), QString(c.fitted)) << c.text << " in " << c.width;
}

TEST(TextFitting, ElidesWithAMark) {
  struct Case { const char* text; double width; const char* shown; };
  // "Tower" is 1.0 cm wide and fits exactly. "Tower A" at 1.0 cm keeps four characters plus the
  // mark. At 0.1 cm not even the 0.2 cm mark fits, so the result is empty.
  const Case cases[] = {
      {"Tower", 1.0, "Tower"},             // fits exactly
      {"Tower A", 1.0, "Towe…"},
      {"Tower AB", 1.5, "Tower…"},         // no blank before the mark
      {"Tower", 0.1, ""},                  // not even the mark fits
      {"", 1.0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(elided_to(c.text, c.width, width_of), QString(c.shown)) << c.text;
}

TEST(ProjectBlock, EachTextStaysInItsColumn) {
  // Sixty characters make 12 cm, wider than any value column, so every value except the date must
  // be cut.
  const QString long_name(60, 'n');
  const auto block = project_block(long_name, long_name, long_name, "14/12/2026", width_of);
  ASSERT_EQ(block.size(), 8u);
  struct Place { const char* start; double x, y, end; bool cut; };
  // Each entry gives the start of the text, its x and y, the right edge it must not pass, and
  // whether it ends in the mark. Each value starts 0.1 cm after the right end of its label's
  // column.
  const Place places[] = {{"Project", 2.5, 3.5, 4.0, false},       {":  nnn", 4.1, 3.5, 10.65, true},
                          {"Zone", 2.5, 4.2, 4.0, false},          {":  nnn", 4.1, 4.2, 10.65, true},
                          {"Calculated by", 10.75, 3.5, 13.5, false}, {":  nnn", 13.6, 3.5, 19.0, true},
                          {"Date", 10.75, 4.2, 13.5, false},       {":  14/12/2026", 13.6, 4.2, 19.0, false}};
  for (size_t i = 0; i < block.size(); ++i) {
    const BlockText& t = block[i];
    const Place& p = places[i];
    EXPECT_TRUE(t.text.startsWith(p.start)) << t.text.toStdString();
    EXPECT_DOUBLE_EQ(t.x, p.x);
    EXPECT_DOUBLE_EQ(t.y, p.y);
    EXPECT_LE(t.x + width_of(t.text), p.end + 1e-9) << t.text.toStdString();
    if (p.cut) {
      // A cut value may stop short of its edge by less than one 0.2 cm character, so it is never
      // cut more than needed.
      EXPECT_GT(t.x + width_of(t.text), p.end - 0.2 - 1e-9) << "cut no shorter than needed";
    }
    // 0x2026 is the ellipsis mark, and only cut texts end with it.
    EXPECT_EQ(t.text.endsWith(QChar(0x2026)), p.cut) << t.text.toStdString();
  }
}

// In a font where "Calculated by" needs 2.9 cm (its column has 2.75 up to the value's
// margin): the label prints whole and its value, cut to the rule's end, moves right.
TEST(ProjectBlock, ALabelIsWholeAndItsValueGivesWay) {
  // "Calculated by" has 13 characters, so this font makes it exactly 2.9 cm wide.
  const auto wide = [](const QString& t) { return 2.9 / 13 * t.size(); };
  const auto block = project_block("Tower", "Zone A", QString(40, 'n'), "14/12/2026", wide);
  ASSERT_EQ(block.size(), 8u);
  EXPECT_EQ(block[4].text, "Calculated by");
  // The value starts right after the whole label, at 10.75 + 2.9, instead of at 13.6.
  EXPECT_NEAR(block[5].x, 10.75 + 2.9, 1e-9);
  EXPECT_TRUE(block[5].text.endsWith(QChar(0x2026)));
  EXPECT_LE(block[5].x + wide(block[5].text), 19.0 + 1e-9);
  EXPECT_EQ(block[6].text, "Date");
  EXPECT_DOUBLE_EQ(block[7].x, 13.6);   // a label that fits leaves its value in place
}

TEST(TextFitting, PlacesInTheCell) {
  // Five characters make 1.0 cm, so x is the cell's right edge, 11.45 + 1.7, minus a 0.1 margin
  // and the text width. y centres the 0.35 cm line in the 0.6 cm row.
  PlacedText p = set_text("12345", "r", 11.45, 16.6, 1.7, 0.6, width_of, height_of);
  EXPECT_NEAR(p.x, 11.45 + 1.7 - 0.1 - 1.0, 1e-5);
  EXPECT_NEAR(p.y, 16.6 + (0.6 - 0.35) / 2, 1e-5);
  p = set_text("Roof", "l", 8.25, 16.6, 3.2, 0.6, width_of, height_of);
  // Left-aligned text starts 0.1 cm inside the cell.
  EXPECT_NEAR(p.x, 8.35, 1e-5);
  p = set_text("Check Figures", "c", 2.5, 18.4, 5.75, 0.6, width_of, height_of);
  // "Check Figures" is 13 characters, or 2.6 cm, centred in a 5.75 cm cell.
  EXPECT_NEAR(p.x, 2.5 + (5.75 - 2.6) / 2, 1e-5);
  p = set_text("123456789012", "r", 0, 0, 1.0, 0.6, width_of, height_of);
  EXPECT_EQ(p.text, "123…");   // a wide value stays in its cell, marked as cut
  // "123…" is 0.8 cm wide and ends 0.1 cm inside the 1.0 cm cell.
  EXPECT_NEAR(p.x, 1.0 - 0.1 - 0.8, 1e-5);
}

QStringList complete_file() {
  QStringList f;
  for (int n = 1; n <= 46; ++n) {
    if (n == 13 || n == 30) f << "heading";
    else if ((n >= 14 && n <= 29) || (n >= 31 && n <= 35)) f << "v" + QString::number(n);
    else f << "L" + QString::number(n) + "\\v" + QString::number(n);
  }
  return f;
}

TEST(ReportTable, EveryLineGoesToItsCell) {
  const ReportTable t = report_table(complete_file());
  ASSERT_TRUE(t.ok());
  // Of the 88 texts, 67 come from the file: 23 label lines give two texts each and 21 bare values
  // give one each. The rest include texts the file lacks, such as "Lighting".
  ASSERT_EQ(t.texts.size(), 88u);
  int per_pair[3] = {0, 0, 0};
  // Columns 1–2, 3–4 and 5–6 form three pairs, and (column − 1) / 2 gives each text's pair.
  for (const TableText& x : t.texts) ++per_pair[(x.column - 1) / 2];
  EXPECT_EQ(per_pair[0], 26);
  EXPECT_EQ(per_pair[1], 32);
  EXPECT_EQ(per_pair[2], 30);
  const auto find = [&](const QString& text) {
    for (const TableText& x : t.texts) if (x.text == text) return x;
    return TableText{};
  };
  struct Case { const char* text; int column, row; const char* align; };
  // Each value goes into the column after its label, right-aligned except for v11 and v12. The
  // bare values 14 to 29 fill rows 1 to 16 of column 4.
  const Case cases[] = {{"L1", 1, 1, "l"}, {"v1", 2, 1, "r"}, {"v4", 2, 5, "r"}, {"v10", 2, 12, "r"},
                        {"v11", 2, 15, "l"}, {"v12", 2, 16, "l"}, {"v14", 4, 1, "r"}, {"v29", 4, 16, "r"},
                        {"v31", 6, 1, "r"}, {"L36", 5, 7, "l"}, {"v45", 6, 16, "r"}, {"L46", 1, 13, "l"},
                        {"Lighting", 3, 8, "l"}, {"Total Duct Loss & Safety", 5, 5, "l"}};
  for (const Case& c : cases) {
    const TableText x = find(c.text);
    EXPECT_EQ(x.column, c.column) << c.text;
    EXPECT_EQ(x.row, c.row) << c.text;
    EXPECT_EQ(x.align, c.align) << c.text;
  }
}

TEST(ReportTable, SlashesAndFailures) {
  QStringList f = complete_file();
  f[13] = "147\\junk";
  f[0] = "L1\\v1\\after";
  ReportTable t = report_table(f);
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t.texts[1].text, "v1\\after");   // all after the label's "\"
  bool found = false;
  for (const TableText& x : t.texts) found = found || x.text == "147";
  EXPECT_TRUE(found);

  f = complete_file();
  f.removeLast();
  t = report_table(f);
  EXPECT_FALSE(t.ok());
  EXPECT_EQ(t.texts.size(), 86u);   // everything before line 46

  f = complete_file();
  // A label line with no backslash also makes the table fail.
  f[4] = "no slash";
  EXPECT_FALSE(report_table(f).ok());
}

}  // namespace report_layout_test
