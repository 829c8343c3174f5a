/*
 * Checks the text of four result files built from a completed pass: the report named by
 * output_file, vrf.csv, temp.out and Viewtxt.out. Each is checked column by column, then the files
 * are written to and removed from a scratch folder. completed_pass sets peak hour 15 of July,
 * fills items 7, 19, 32 and 42 for every hour and items 30 and 33-40 at the peak, so each expected
 * figure follows from those values. The fixture moves the working directory into a per-process
 * temporary folder and back, since the files are written to and removed from the current
 * directory.
 */
#include "result_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace result_files_test {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline strips each newline, so a blank line in the text becomes an empty string, and a final
  // newline adds no extra line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Field of hour h (1-24) of an hourly table line.
std::string hour_field(const std::string& line, int h) {
  // Hourly table lines hold a 21-character label and then one 8-character field per hour: hour 1
  // starts at offset 21, and hour 15 at 21 + 8 × 14 = 133.
  return line.substr(static_cast<std::size_t>(21 + 8 * (h - 1)), 8);
}

// A completed pass: peak hour 15 of July, floor area 10 m2.
std::unique_ptr<kvz::EngineState> completed_pass() {
  auto s = std::make_unique<kvz::EngineState>();
  s->pass_number = 82;
  s->peak_hour = 15;
  s->peak_month = 7;
  s->floor_area = 10.0f;
  s->people_count = 3;
  s->oa_cfm = 45.5f;
  // The report name is held blank-padded to 80 characters, as the engine keeps it.
  s->output_file = std::string("g.out") + std::string(75, ' ');
  s->project_texts = {"Office tower", "14/12/2026", "A", "B", "Engineer"};
  s->zone_texts = {"Zone 1", "Z2", "Z3", "Z4", "Z5"};
  auto& t = s->hourly_loads;
  for (int h = 1; h <= 24; ++h) {
    t(h, 7, 7) = 500.0f;
    t(h, 19, 7) = 0.9f;
    // Item 32 rises by 10 each hour, so at the peak hour it is 2000 + 10 × 15 = 2150.
    t(h, 32, 7) = 2000.0f + 10.0f * static_cast<float>(h);
    t(h, 42, 7) = 0.625f;
  }
  t(15, 30, 7) = 1900.0f;
  t(15, 33, 7) = 0.8837f;
  t(15, 34, 7) = 100.5f;
  t(15, 35, 7) = 1000.4f;
  t(15, 36, 7) = 1500.0f;
  t(15, 37, 7) = 500.0f;
  t(15, 38, 7) = 150.0f;
  t(15, 39, 7) = -25.5f;
  t(15, 40, 7) = 12.25f;
  return s;
}

TEST(ResultFiles, ReportFileLayout) {
  auto s = completed_pass();
  // In the output, this hour-1 value shows as a field of asterisks in the July row of the monthly
  // table.
  s->hourly_loads(1, 32, 7) = 1.0e8f;  // too wide for its 8-character field
  const auto lines = lines_of(kvz::report_text(*s));
  ASSERT_EQ(lines.size(), 73u);
  EXPECT_EQ(lines[0].size(), 130u);
  EXPECT_EQ(lines[0].substr(0, 14), "Office tower  ");
  EXPECT_EQ(lines[0].substr(40, 10), "14/12/2026");
  EXPECT_EQ(lines[1], "Zone 1              Z2        Z3        Z4        Z5        ");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Peak Month                :             0");
  EXPECT_EQ(lines[4], "Peak HR                   :            15");
  // Per-area values: 2150 / 10, 1500 / 10, 500 / 10, 150 / 10, -25.5 / 10.
  const char* const per_area[] = {"2150", "215", "150", "50", "15", "-3"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>(5 + i)].size(), 41u);
    const std::string value = per_area[i];
    EXPECT_EQ(lines[static_cast<std::size_t>(5 + i)].substr(28), std::string(13 - value.size(), ' ') + value);
  }
  EXPECT_EQ(lines[10].substr(0, 28), "Losses & Safety BTUH/sq.m : ");
  EXPECT_EQ(lines[11], "Energy Cons/Year in Unit  :             0");
  EXPECT_EQ(lines[13], "Entering Coil FDB, FWB    :           0.0          0.0");
  EXPECT_EQ(lines[14], "Leaving Coil FDB, FWB     :           0.0          0.0");
  EXPECT_EQ(lines[16].substr(0, 37), "ITEM/HR                     1       2");
  // Each of these hourly lines is 21 + 24 × 8 = 213 characters long.
  for (int n : {17, 18, 24, 52, 54, 55, 56, 59, 61, 62, 73}) EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)].size(), 213u) << n;
  EXPECT_EQ(lines[23].substr(0, 21), "Solar                ");
  for (int h = 1; h <= 24; ++h) EXPECT_EQ(hour_field(lines[23], h), "     500");
  EXPECT_EQ(lines[51].substr(0, 21), "Conductions          ");
  EXPECT_EQ(hour_field(lines[51], 15), "    1000");
  EXPECT_EQ(hour_field(lines[51], 14), "       0");
  EXPECT_EQ(hour_field(lines[35], 3), "    0.90");   // item 19 with 2 decimals
  EXPECT_EQ(hour_field(lines[56], 15), "   12.25");  // item 40
  // Item 42 is 0.625; the report prints it as a whole number, while temp.out prints 0.63.
  EXPECT_EQ(hour_field(lines[58], 15), "       1");  // item 42, whole number here
  EXPECT_EQ(lines[58].substr(0, 21), "Window SC2           ");
  EXPECT_EQ(lines[59], "");
  EXPECT_EQ(lines[60].substr(0, 21), "MONTH/HR             ");
  // The monthly table has one row per month. Only July holds loads, so hour 15 shows 2150 there
  // and 0 in every other month.
  for (int m = 1; m <= 12; ++m) {
    const std::string& line = lines[static_cast<std::size_t>(60 + m)];
    EXPECT_EQ(hour_field(line, 15), m == 7 ? "    2150" : "       0") << m;
  }
  EXPECT_EQ(lines[67].substr(0, 21), "July                 ");
  EXPECT_EQ(hour_field(lines[67], 1), "********");
}

TEST(ResultFiles, VrfLayout) {
  const auto lines = lines_of(kvz::vrf_text(*completed_pass()));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Zone 1               ,Office tower                            ");
  EXPECT_EQ(lines[1].substr(0, 40), "Zone 1               ,MONTH/HR ,  1 ,  2");
  // The header row gives each hour 5 characters after a 30-character lead, while month rows give
  // each hour 10. The month label is cut to 8 characters (Septembe).
  EXPECT_EQ(lines[1].size(), 30u + 24u * 5u);
  EXPECT_EQ(lines[10].substr(0, 32), "Zone 1               ,Septembe ,");
  EXPECT_EQ(lines[10].size(), 30u + 24u * 10u);
  // Row 8 is July, after the title and header rows; offset 30 + 14 × 10 is its hour-15 field.
  EXPECT_EQ(lines[8].substr(30 + 14 * 10, 10), " ,    2150");
}

TEST(ResultFiles, TempOutLayout) {
  const auto lines = lines_of(kvz::temp_text(*completed_pass()));
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[0], "Area Name                 : Zone 1              ");
  EXPECT_EQ(lines[2], "Peak HR                   :            15");
  EXPECT_EQ(lines[3], "Floor Area (sq.m)         :         10.00");
  EXPECT_EQ(lines[4], "Number of People          :             3");
  EXPECT_EQ(lines[5], "Ventilation (cfm)         :            46");
  EXPECT_EQ(lines[7], "Equipment size (BTUH)     :          2150");
  EXPECT_EQ(lines[12], "Losses & Safety BTUH/sq.m :            -3");
  EXPECT_EQ(lines[14], "Equip Sensible Heat (BTUH):          1900");
  EXPECT_EQ(lines[15], "Equip Sensible Heat Ratio :          0.88");
  // Item 34, 100.5, is rounded to 101.
  EXPECT_EQ(lines[16], "Equipment CFM" + std::string(15, ' ') + "          101");
  // 100.5 x 12000 / 2150 = 560.93
  EXPECT_EQ(lines[17], "Equipment CFM/TON" + std::string(11, ' ') + "          561");
  EXPECT_EQ(lines[18], "Supply Air Reheat         :          12.3");
  EXPECT_EQ(lines[22], "BF & ADP                  :         0.000          0.0");
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[30], "Solar                     500");
  EXPECT_EQ(lines[42], "RSHR of subtotal         0.90");
  EXPECT_EQ(lines[65], "Window SC2               0.63");
  EXPECT_EQ(lines[66], "");
}

TEST(ResultFiles, ViewtxtHoldsOneNumberPerLine) {
  const auto lines = lines_of(kvz::viewtxt_text(*completed_pass()));
  ASSERT_EQ(lines.size(), 31u);
  // In order: item 32 and item 33 at the peak, the peak hour, the five per-area figures, the
  // equipment cfm and cfm per ton, then item values ending with items 35-39.
  const double expected[] = {2150, 0.8837, 15, 215, 150, 50, 15, -3, 101, 561, 0, 0, 0, 0, 0, 0, 500,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 1000.4, 500, 500, 150, -25.5};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i][0], ' ') << i + 1;
    EXPECT_NEAR(std::stod(lines[i]), expected[i], 1e-3) << i + 1;
  }
  EXPECT_EQ(lines[0], " 2150");
  EXPECT_EQ(lines[2], " 15");
}

class ResultFilesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes from sharing a folder. Anything left from an
    // earlier run is removed first.
    dir_ = fs::temp_directory_path() / ("kvz_result_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The old directory is restored before the folder is removed, so the process never stays
    // inside a deleted directory.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path dir_, old_;
};

TEST_F(ResultFilesOnDisk, WrittenInPlaceWithoutRegardToCaseAndRemovedOnFailure) {
  std::ofstream("Viewtxt.out") << "old\n";
  std::ofstream("keep.txt") << "keep\n";
  // An existing file whose name matches a result file apart from case is rewritten under its
  // existing name, so Viewtxt.out keeps its capital V.
  kvz::write_result_files(*completed_pass());
  EXPECT_TRUE(fs::exists("g.out"));
  EXPECT_TRUE(fs::exists("vrf.csv"));
  EXPECT_TRUE(fs::exists("temp.out"));
  EXPECT_FALSE(fs::exists("viewtxt.out"));  // the existing Viewtxt.out was rewritten
  std::ifstream view("Viewtxt.out");
  std::string first;
  std::getline(view, first);
  EXPECT_EQ(first, " 2150");
  std::ofstream("TEMP.OUT") << "an earlier run's\n";
  // Removal matches names without regard to case (TEMP.OUT goes too), and it leaves files that are
  // not result files, such as keep.txt.
  kvz::remove_result_files("g.out");
  for (const char* name : {"g.out", "Viewtxt.out", "temp.out", "TEMP.OUT", "vrf.csv"})
    EXPECT_FALSE(fs::exists(name)) << name;
  EXPECT_TRUE(fs::exists("keep.txt"));
}

TEST_F(ResultFilesOnDisk, AReportFileThatCannotBeWrittenIsAFault) {
  auto s = completed_pass();
  // The folder does not exist, so the report cannot be opened and writing throws EngineFault
  // rather than an EngineStatus.
  s->output_file = "no-such-folder/g.out";
  EXPECT_THROW(kvz::write_result_files(*s), kvz::EngineFault);
}

}  // namespace result_files_test
