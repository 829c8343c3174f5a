// The files a complete run of the engine program leaves, checked by layout and
// against values worked by hand from the fixture (tests/data/engine).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine_test_support.h"

namespace engine_output_files_test {

using namespace kvz_test;

// Field of hour h (1-24) of an hourly report line, as a number.
double hour_value(const std::string& line, int h) {
  return std::stod(line.substr(static_cast<std::size_t>(21 + 8 * (h - 1)), 8));
}

double summary_value(const std::string& line) { return std::stod(line.substr(28)); }

class CompleteRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new EngineFolder;
    outcome_ = new EngineOutcome(folder_->run());
  }
  static void TearDownTestSuite() {
    delete outcome_;
    delete folder_;
  }
  static std::vector<std::string> lines(const char* name) { return split_lines(read_file(folder_->dir() / name)); }
  static EngineFolder* folder_;
  static EngineOutcome* outcome_;
};
EngineFolder* CompleteRun::folder_ = nullptr;
EngineOutcome* CompleteRun::outcome_ = nullptr;

TEST_F(CompleteRun, ReportFileLayoutAndItemRelations) {
  ASSERT_EQ(outcome_->status, " 100\n") << outcome_->diagnostic;
  const auto g = lines("g.out");
  ASSERT_EQ(g.size(), 73u);
  EXPECT_EQ(g[0].size(), 130u);
  EXPECT_EQ(g[0].substr(0, 12), "Test Project");
  EXPECT_EQ(g[1], "Room1               0         0         0         0         ");
  for (int n : {3, 13, 16, 60}) EXPECT_EQ(g[static_cast<std::size_t>(n - 1)], "") << n;
  for (int n = 4; n <= 12; ++n) EXPECT_EQ(g[static_cast<std::size_t>(n - 1)].size(), 41u) << n;
  for (int n = 17; n <= 73; ++n) {
    if (n != 60) {
      EXPECT_EQ(g[static_cast<std::size_t>(n - 1)].size(), 213u) << n;
    }
  }
  EXPECT_EQ(g[3], "Peak Month                :             0");
  EXPECT_EQ(g[23].substr(0, 21), "Solar                ");
  EXPECT_EQ(g[51].substr(0, 21), "Conductions          ");
  EXPECT_EQ(g[53].substr(0, 21), "Internal Load        ");
  EXPECT_EQ(g[54].substr(0, 21), "Outdoor Air Total    ");
  EXPECT_EQ(g[55].substr(0, 21), "Duct losses & Safety ");

  const int ph = static_cast<int>(summary_value(g[4]));
  // Every profile of the fixture is at 100 % at hour 14, the peak.
  ASSERT_EQ(ph, 14);
  auto v = [&](int item) { return hour_value(g[static_cast<std::size_t>(16 + item)], ph); };
  // Hand-worked: lights 1200 W x 1.25 x 3.41; people 10 x 250 and 10 x 200;
  // appliances 3410 sensible, 0 latent.
  EXPECT_EQ(v(8), 5115);
  EXPECT_EQ(v(9), 2500);
  EXPECT_EQ(v(10), 2000);
  EXPECT_EQ(v(11), 3410);
  EXPECT_EQ(v(12), 0);
  // Sums of whole numbers, each rounded: a difference of one per term at most.
  double conduction = 0, internal = 0, room = 0;
  for (int i = 1; i <= 6; ++i) conduction += v(i);
  for (int i = 8; i <= 13; ++i) internal += v(i);
  for (int i = 1; i <= 13; ++i) room += v(i);
  EXPECT_NEAR(v(35), conduction, 3);
  EXPECT_NEAR(v(36), v(35) + v(7), 1);
  EXPECT_NEAR(v(37), internal, 3);
  EXPECT_NEAR(v(38), v(14) + v(15), 1);
  EXPECT_NEAR(v(39), v(32) - v(36) - v(37) - v(38), 2);
  EXPECT_NEAR(v(18), room, 7);
  EXPECT_NEAR(v(23), v(21) + v(22), 1);
  EXPECT_NEAR(v(27), v(25) + v(26), 1);
  EXPECT_NEAR(v(32), v(30) + v(31), 1);
  EXPECT_EQ(v(34), v(29));
  EXPECT_EQ(summary_value(g[5]), v(32));
  EXPECT_EQ(summary_value(g[6]), std::round(v(32) / 100));  // floor area 100 m2
  // Automatic fan heat (fan value -1000): one value for every hour.
  for (int h = 1; h <= 24; ++h) EXPECT_EQ(hour_value(g[29], h), v(13)) << h;
  EXPECT_GT(v(13), 0);
  EXPECT_EQ(g[57].substr(21, 8), "    0.00");  // Kw-hr
  // Month table: only the peak month holds item 32, equal to its item line.
  int months_with_load = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::string& line = g[static_cast<std::size_t>(60 + m)];
    if (hour_value(line, ph) == 0) continue;
    ++months_with_load;
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(hour_value(line, h), hour_value(g[48], h));
  }
  EXPECT_EQ(months_with_load, 1);
}

TEST_F(CompleteRun, SummaryFilesAgreeWithTheReportFile) {
  const auto g = lines("g.out");
  const auto t = lines("temp.out");
  const auto view = lines("viewtxt.out");
  const auto vrf = lines("vrf.csv");
  ASSERT_EQ(g.size(), 73u);
  ASSERT_EQ(t.size(), 67u);
  ASSERT_EQ(view.size(), 31u);
  ASSERT_EQ(vrf.size(), 14u);
  const int ph = static_cast<int>(summary_value(g[4]));
  auto v = [&](int item) { return hour_value(g[static_cast<std::size_t>(16 + item)], ph); };

  EXPECT_EQ(t[0], "Area Name                 : Room1               ");
  EXPECT_EQ(t[2], g[4]);
  EXPECT_EQ(t[3], "Floor Area (sq.m)         :        100.00");
  EXPECT_EQ(t[4], "Number of People          :            10");
  EXPECT_EQ(t[5], "Ventilation (cfm)         :           200");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t[static_cast<std::size_t>(7 + i)], g[static_cast<std::size_t>(5 + i)]);
  EXPECT_EQ(t[16].substr(0, 28), "Equipment CFM               ");
  EXPECT_EQ(summary_value(t[16]), v(34));
  for (int i = 1; i <= 42; ++i) {
    const std::string& line = t[static_cast<std::size_t>(23 + i)];
    EXPECT_EQ(line.size(), 29u) << i;
    EXPECT_EQ(line.substr(0, 21), g[static_cast<std::size_t>(16 + i)].substr(0, 21));
    EXPECT_NEAR(std::stod(line.substr(21)), v(i), 0.5 + 1e-9) << i;
  }

  for (const std::string& line : view) EXPECT_EQ(line[0], ' ');
  EXPECT_EQ(std::stod(view[0]), v(32));
  EXPECT_EQ(std::stoi(view[2]), ph);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::stod(view[static_cast<std::size_t>(3 + i)]), summary_value(g[static_cast<std::size_t>(6 + i)]));
  EXPECT_EQ(std::stod(view[8]), v(34));
  EXPECT_NEAR(std::stod(view[9]), v(34) * 12000 / v(32), 1);
  for (int i = 1; i <= 15; ++i) EXPECT_NEAR(std::stod(view[static_cast<std::size_t>(9 + i)]), v(i), 0.5 + 1e-3) << i;
  const int tail[] = {20, 35, 7, 37, 38, 39};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::stod(view[static_cast<std::size_t>(25 + i)]), v(tail[i]), 0.5 + 1e-3);

  EXPECT_EQ(vrf[0].substr(0, 34), "Room1                ,Test Project");
  EXPECT_EQ(vrf[10].substr(0, 32), "Room1                ,Septembe ,");
  for (int m = 1; m <= 12; ++m) {
    const std::string& line = vrf[static_cast<std::size_t>(1 + m)];
    ASSERT_EQ(line.size(), 30u + 24u * 10u);
    for (int h = 1; h <= 24; ++h)
      EXPECT_EQ(std::stod(line.substr(static_cast<std::size_t>(32 + 10 * (h - 1)), 8)),
                hour_value(g[static_cast<std::size_t>(60 + m)], h));
  }
}

TEST_F(CompleteRun, ComparisonFilesGroupEveryPassOnce) {
  const auto ai6 = lines("kvz-ld1.ai6");
  const auto ai4 = lines("kvz-ld1.ai4");
  const auto ai3 = lines("kvz-ld1.ai3");
  ASSERT_EQ(ai6.size(), 82u);
  std::set<int> passes;
  std::map<int, int> members;
  int last_group = 1, zone_group = 0;
  for (const std::string& line : ai6) {
    ASSERT_EQ(line.size(), 8u);
    EXPECT_EQ(line.substr(3, 2), "  ");
    const int k = std::stoi(line.substr(0, 3));
    const int p = std::stoi(line.substr(5, 3));
    EXPECT_TRUE(k == last_group || k == last_group + 1) << line;
    last_group = k;
    passes.insert(p);
    ++members[k];
    if (p == 82) zone_group = k;
  }
  EXPECT_EQ(std::stoi(ai6.front().substr(0, 3)), 1);
  EXPECT_EQ(passes.size(), 82u);
  EXPECT_EQ(*passes.begin(), 1);
  EXPECT_EQ(*passes.rbegin(), 82);
  ASSERT_EQ(ai4.size(), 1u);
  EXPECT_EQ(ai4[0], " " + std::to_string(zone_group));

  const int written = std::min(last_group, 9);
  ASSERT_EQ(ai3.size(), 14u * static_cast<std::size_t>(written));
  double previous_load = 0;
  for (int k = 1; k <= written; ++k) {
    const auto at = [&](int line) { return ai3[static_cast<std::size_t>(14 * (k - 1) + line - 1)]; };
    char group_line[16];
    std::snprintf(group_line, sizeof group_line, "%d (%2d)", k, members[k]);
    EXPECT_EQ(at(1), group_line);
    EXPECT_EQ(at(8), group_line);
    EXPECT_NEAR(std::stod(at(9)), std::stod(at(6)) + std::stod(at(7)), 1e-3);
    EXPECT_NEAR(std::stod(at(3)), std::stod(at(2)) / 100, 1e-4);  // floor area 100 m2
    const double load = std::stod(at(10));
    EXPECT_GE(load, previous_load);
    previous_load = load;
    const int size = std::stoi(at(14));
    EXPECT_TRUE(size == 0 || size >= load) << k;
  }
}

TEST(EngineOutputs, ARunEndingWithAStatusCodeRemovesItsResultFiles) {
  EngineFolder f;
  write_file(f.dir() / "g.out", "older run\n");
  // The benchmark passes replace the safety factor; the zone pass stops with 124.
  f.replace_line("5.00", "30.01");
  EXPECT_EQ(f.run().status, " 124\n");
  for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv"})
    EXPECT_FALSE(fs::exists(f.dir() / name)) << name;
  for (const char* name : {"kvz-ld1.ai3", "kvz-ld1.ai4", "kvz-ld1.ai6"}) {
    ASSERT_TRUE(fs::exists(f.dir() / name)) << name;
    EXPECT_EQ(fs::file_size(f.dir() / name), 0u) << name;
  }
}

struct HugeLoad {
  const char* name;
  const char* floor;   // basic dimension line
  const char* lights;  // lights line
  const char* equipment_size;  // report line 6 (13 characters)
};

void PrintTo(const HugeLoad& c, std::ostream* os) { *os << c.name; }

class EngineHugeLoads : public ::testing::TestWithParam<HugeLoad> {};

// A load above every standard size gets the size 0 and the run completes.
TEST_P(EngineHugeLoads, CompleteWithTheNumber) {
  const HugeLoad& c = GetParam();
  EngineFolder f;
  f.replace_line("100.00,3.00", c.floor);
  f.replace_line("1200.00,1.25,default.lig", c.lights);
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.exit_code, 0) << o.diagnostic;
  EXPECT_EQ(o.status, " 100\n");
  const auto report = split_lines(read_file(f.dir() / "g.out"));
  ASSERT_EQ(report.size(), 73u);
  EXPECT_EQ(report[5].substr(28), c.equipment_size);
  const auto ai6 = split_lines(read_file(f.dir() / "kvz-ld1.ai6"));
  ASSERT_EQ(ai6.size(), 82u);
  EXPECT_EQ(ai6.back().substr(5), " 82");  // the zone's load sorts last
}

INSTANTIATE_TEST_SUITE_P(
    Loads, EngineHugeLoads,
    ::testing::Values(
        // Negative watts are per m2 and pass the lights check: 8.0E+6 Btu/h,
        // still held by the report's 8-character columns.
        HugeLoad{"above_the_largest_size", "1000.00,3.00", "-1500.00,1.25,default.lig", "      8001937"}),
    [](const ::testing::TestParamInfo<HugeLoad>& info) { return std::string(info.param.name); });

struct NonFiniteCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> edits;  // fixture line, its replacement
};

void PrintTo(const NonFiniteCase& c, std::ostream* os) { *os << c.name; }

class EngineNonFiniteFigures : public ::testing::TestWithParam<NonFiniteCase> {};

// Inputs that lead to a load or supply air that is no finite number, or a
// figure too wide for its column, end the run with 138, an input out of
// range, and leave no result file, not even those of an earlier complete run.
TEST_P(EngineNonFiniteFigures, EndTheRunWith138AndNoResults) {
  const NonFiniteCase& c = GetParam();
  EngineFolder f;
  ASSERT_EQ(f.run().status, " 100\n");
  for (const auto& [from, to] : c.edits) f.replace_line(from, to);
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 138\n") << o.diagnostic;
  EXPECT_EQ(o.exit_code, 1);
  for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv"})
    EXPECT_FALSE(fs::exists(f.dir() / name)) << name;
}

const char* const kDesignLine = "13.75,12.78,96.26,79.52,75.20,50.00";

INSTANTIATE_TEST_SUITE_P(
    Inputs, EngineNonFiniteFigures,
    ::testing::Values(
        // A room drier than the coil's driest leaving air.
        NonFiniteCase{"inside_rh_30_at_66_f", {{kDesignLine, "13.75,12.78,96.26,79.52,66.00,30.00"}}},
        // About 1.3E+11 Btu/h: beyond the report's columns (and an integer).
        NonFiniteCase{"load_above_2_to_the_31",
                      {{"100.00,3.00", "2500.00,3.00"}, {"1200.00,1.25,default.lig", "-9999999.99,1.25,default.lig"}}},
        // Loads beyond the single-precision range.
        NonFiniteCase{"floor_area_9_9e37", {{"100.00,3.00", "9.9E+37,3.00"}}},
        // Every load and the supply air finite, the supply air per ton not.
        NonFiniteCase{"supply_air_per_ton",
                      {{"0.83,n,U-Wall1,20.00", "0.83,n,U-Wall1,3.0E+35"},
                       {"100.00,3.00", "1.00,3.00"},
                       {"1200.00,1.25,default.lig", "0.00,1.25,default.lig"},
                       {"10,250.00,200.00,default.occ", "0,250.00,200.00,default.occ"},
                       {"200.00,y,default.ven", "0.00,y,default.ven"}}}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return std::string(info.param.name); });

}  // namespace engine_output_files_test
