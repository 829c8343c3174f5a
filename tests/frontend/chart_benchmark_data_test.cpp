/*
 * Checks the chart and benchmark readers against hand-built lines and the report fixtures in the
 * test data folder. Chart data reads fixed-width hour fields from g.out item lines into five
 * series over 25 columns, then scales them so the largest column sum is 100. Benchmark data groups
 * .ai3 lines into records of cells, formats each cell by its line, and maps groups to category
 * names.
 */
#include <gtest/gtest.h>

#include "platform/text_files.h"
#include "results/benchmark_data.h"
#include "results/chart_data.h"

namespace chart_benchmark_data_test {

const QString data = QString(KVZ_TEST_DATA) + "/results/";

QString item_line(const QString& label, const std::array<double, 24>& v) {
  // A 21-character label, then 24 hour values of 8 characters each: 21 + 24 x 8 = 213 characters.
  QString line = label.leftJustified(21);
  for (double x : v) line += QString::number(static_cast<long long>(x)).rightJustified(8);
  return line;
}

TEST(ChartData, FindValueReadsTheHourFields) {
  std::array<double, 24> v{};
  for (int h = 0; h < 24; ++h) v[h] = (h + 1) * 100;
  v[23] = -1234567;   // a 24th field filling its 8 characters
  const QString line = item_line("Solar", v);
  ASSERT_EQ(line.size(), 213);
  // Hours count from 1; hour 24 is read from the last 8 characters even when the value fills them.
  EXPECT_EQ(findvalue(1, line), 100.0f);
  EXPECT_EQ(findvalue(23, line), 2300.0f);
  EXPECT_EQ(findvalue(24, line), -1234567.0f);
}

TEST(ChartData, ReportFileGivesPercentsOfTheLargestTotal) {
  bool ok = false;
  const QStringList lines = read_text_lines(data + "g.out", &ok);
  ASSERT_TRUE(ok);
  const ChartResult c = chart_from_report(lines);
  ASSERT_TRUE(c.ok()) << c.error.toStdString();
  double max_sum = 0;
  for (int r = 0; r < 25; ++r) {
    double sum = 0;
    for (int g = 0; g < 5; ++g) sum += c.table.value[g][r];
    max_sum = std::max(max_sum, sum);
    for (int g = 0; g < 5; ++g) EXPECT_EQ(c.table.value[g][0], c.table.value[g][24]);
  }
  EXPECT_NEAR(max_sum, 100, 1e-9);
  // hour 1 of the solar line of the fixture is 600
  EXPECT_NEAR(c.table.value[0][1] / c.table.value[1][1], 600.0 / 5360.0, 1e-6);
}

TEST(ChartData, NegativeValuesStaySignedAndBadFilesAreRefused) {
  ChartTable t;
  t.value[0][5] = 100;
  t.value[3][5] = -50;
  t.value[1][10] = 200;
  // Column sums are 100 - 50 = 50 at column 5 and 200 at column 10, so the factor is 100 / 200:
  // -50 becomes -25 and 200 becomes 100. A table of zeros is refused.
  ASSERT_TRUE(normalize_data(t));
  EXPECT_DOUBLE_EQ(t.value[3][5], -25);
  EXPECT_DOUBLE_EQ(t.value[1][10], 100);
  ChartTable zero;
  EXPECT_FALSE(normalize_data(zero));

  bool ok = false;
  QStringList lines = read_text_lines(data + "g.out", &ok);
  EXPECT_FALSE(chart_from_report(lines.mid(0, 55)).ok());
  lines[53] = lines[53].left(100);
  EXPECT_FALSE(chart_from_report(lines).ok());
  EXPECT_FALSE(chart_from_report({}).ok());
  EXPECT_EQ(category_label(0), " 0");
  EXPECT_EQ(series_names[4].size(), 43);
}

TEST(BenchmarkData, CellsShowTheirPatterns) {
  struct Case { int line; const char* text; const char* shown; };
  const Case cases[] = {{0, "3 (12)", "3 (12)"}, {7, "x (1)", "X (1)"},  {9, " 543.6", "544"},
                        {2, " 0.1234567", "0.12"}, {13, " 18000", "18,000"}, {2, " 0.128", "0.13"},
                        {1, " 4.0", "4.0"},     {4, "abc", "abc"}};
  for (const Case& c : cases) EXPECT_EQ(benchmark_cell_text(c.line, c.text), c.shown) << c.text;
  EXPECT_EQ(benchmark_heading(13), "Recommended Standard A/C Size BTUH");
}

TEST(BenchmarkData, RecordsGroupAndRows) {
  bool ok = false;
  const QStringList ai3 = read_text_lines(data + "kvz-ld1.ai3", &ok);
  ASSERT_TRUE(ok);
  const auto records = benchmark_records(ai3);
  ASSERT_EQ(records.size(), 9u);
  EXPECT_EQ(records[0][0], "1 ( 4)");
  EXPECT_EQ(records[1][13].trimmed(), "36000");
  EXPECT_EQ(benchmark_records(ai3.mid(0, 30)).size(), 2u);   // a record cut short is left out
  EXPECT_TRUE(benchmark_records({}).empty());
  EXPECT_EQ(zone_group(read_text_lines(data + "kvz-ld1.ai4")), 6);
  EXPECT_EQ(zone_group({}), 0);
  EXPECT_EQ(zone_group({"x"}), 0);
  struct Row { int index, row; };
  // Each row spans 14 indexes: 0 to 13 are row 1, 14 starts row 2, 125 ends row 9, and anything
  // outside 0 to 125 is row 0.
  for (const Row r : {Row{0, 1}, Row{13, 1}, Row{14, 2}, Row{125, 9}, Row{126, 0}, Row{-1, 0}})
    EXPECT_EQ(benchmark_row_of(r.index), r.row) << r.index;
}

TEST(BenchmarkData, GroupMembersInFileOrder) {
  // The first column is the group, the second a category number; members keep line order, so group
  // 1 lists category 3 before 29.
  const QStringList ai6{"  1    3", "  2   82", "  1   29", "  2   10", "  3   99", " 12   40"};
  EXPECT_EQ(group_members(ai6, 1), (QStringList{"No Internal Load", "Corridors"}));
  EXPECT_EQ(group_members(ai6, 2), (QStringList{"User", QString::fromUtf8("Classrooms (ages 5\u20138)")}));
  EXPECT_TRUE(group_members(ai6, 3).isEmpty());
  EXPECT_EQ(group_members(ai6, 12), QStringList{"Office space"});
  EXPECT_EQ(category_names()[45], "Freezer and refrigerated spaces (<50?F)");
  EXPECT_EQ(category_names()[80], "Stages/studios");
}

}  // namespace chart_benchmark_data_test
