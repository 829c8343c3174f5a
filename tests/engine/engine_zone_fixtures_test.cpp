// End to end: the built engine program runs in a temporary copy of each zone
// fixture folder (tests/data/engine and tests/data/engine-zones/<zone>), and
// every file the front end reads is checked as a contract: its line count and
// layout, g.out lines 24 and 52-56 field by field, viewtxt.out line by line
// and the comparison files column by column. Chosen values are worked by hand
// from the fixture's input and library files (the arithmetic is beside each).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "engine_test_support.h"

namespace engine_zone_fixtures_test {

using namespace kvz_test;

constexpr double kFt2PerM2 = 10.76;

// The 8-character field of hour h (1-24) of a g.out load item line.
std::string hour_field(const std::string& line, int h) {
  return line.substr(static_cast<std::size_t>(21 + 8 * (h - 1)), 8);
}

struct Outputs {
  std::vector<std::string> g, temp, view, vrf, ai6, ai4, ai3;
  int peak_hour = 0;
  // g.out line n (1-based) and viewtxt.out line n as a number.
  const std::string& g_line(int n) const { return g.at(static_cast<std::size_t>(n - 1)); }
  double view_value(int n) const { return std::stod(view.at(static_cast<std::size_t>(n - 1))); }
};

// Runs the engine in a copy of the zone's folder, checks that it completes
// and that its files keep the layout the front end reads.
Outputs run_and_check_contract(const std::string& zone) {
  EngineFolder f(zone);
  const EngineOutcome o = f.run();
  Outputs out;
  EXPECT_EQ(o.exit_code, 0) << o.diagnostic;
  EXPECT_EQ(o.status, " 100\n");
  EXPECT_EQ(o.diagnostic, "");
  EXPECT_EQ(read_file(f.dir() / "stdout.txt"), "");
  auto lines = [&](const char* name) { return split_lines(read_file(f.dir() / name)); };
  out.g = lines("g.out");
  out.temp = lines("temp.out");
  out.view = lines("viewtxt.out");
  out.vrf = lines("vrf.csv");
  out.ai6 = lines("kvz-ld1.ai6");
  out.ai4 = lines("kvz-ld1.ai4");
  out.ai3 = lines("kvz-ld1.ai3");
  EXPECT_EQ(out.temp.size(), 67u);
  EXPECT_EQ(out.vrf.size(), 14u);

  // g.out: 73 lines; line 17 + i holds item i, 21 + 24 x 8 characters.
  EXPECT_EQ(out.g.size(), 73u);
  if (out.g.size() != 73u) return out;
  out.peak_hour = std::stoi(out.g_line(5).substr(28));
  EXPECT_GE(out.peak_hour, 1);
  EXPECT_LE(out.peak_hour, 24);
  EXPECT_EQ(out.g_line(17).substr(0, 21), "ITEM/HR              ");
  const std::map<int, std::string> whole_lines = {{24, "Solar"},
                                                  {52, "Conductions"},
                                                  {54, "Internal Load"},
                                                  {55, "Outdoor Air Total"},
                                                  {56, "Duct losses & Safety"}};
  const std::regex whole_field(" *-?[0-9]+|\\*{8}");
  for (int n = 17; n <= 73; ++n) {
    if (n != 60) {
      EXPECT_EQ(out.g_line(n).size(), 213u) << "g.out line " << n;
    }
  }
  for (const auto& [n, label] : whole_lines) {
    const std::string& line = out.g_line(n);
    EXPECT_EQ(line.substr(0, 21), label + std::string(21 - label.size(), ' '));
    for (int h = 1; h <= 24; ++h)
      EXPECT_TRUE(std::regex_match(hour_field(line, h), whole_field)) << n << ": " << hour_field(line, h);
  }

  // viewtxt.out: 31 list-directed numbers; lines 1 and 3 to 10 are whole.
  EXPECT_EQ(out.view.size(), 31u);
  const std::regex list_number(" -?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?");
  const std::regex list_whole(" -?[0-9]+");
  for (std::size_t n = 1; n <= out.view.size(); ++n) {
    const bool whole = n == 1 || (n >= 3 && n <= 10);
    EXPECT_TRUE(std::regex_match(out.view[n - 1], whole ? list_whole : list_number))
        << "viewtxt.out line " << n << ": " << out.view[n - 1];
  }
  if (out.view.size() == 31u) {
    EXPECT_EQ(out.view_value(3), out.peak_hour);
  }

  // kvz-ld1.ai6: group in columns 1-3, blanks in 4-5, category in 6-8; every
  // category once, groups numbered from 1 without gaps.
  EXPECT_EQ(out.ai6.size(), 82u);
  const std::regex ai6_line("[ 0-9]{2}[0-9]  [ 0-9]{2}[0-9]");
  std::set<int> categories;
  std::map<int, int> members;
  int group = 1, zone_group = 0;
  for (const std::string& line : out.ai6) {
    if (!std::regex_match(line, ai6_line)) {
      ADD_FAILURE() << "kvz-ld1.ai6 line: " << line;
      continue;
    }
    const int k = std::stoi(line.substr(0, 3));
    const int category = std::stoi(line.substr(5, 3));
    EXPECT_TRUE(k == group || k == group + 1) << line;
    group = k;
    ++members[k];
    categories.insert(category);
    if (category == 82) zone_group = k;
  }
  EXPECT_EQ(categories.size(), 82u);
  EXPECT_EQ(*categories.begin(), 1);
  EXPECT_EQ(*categories.rbegin(), 82);

  // kvz-ld1.ai4: the zone's group; kvz-ld1.ai3: 14 lines for each of the first 9 groups.
  EXPECT_EQ(out.ai4, std::vector<std::string>{" " + std::to_string(zone_group)});
  const int shown = std::min(static_cast<int>(members.size()), 9);
  EXPECT_EQ(out.ai3.size(), 14u * static_cast<std::size_t>(shown));
  for (int k = 1; k <= shown && out.ai3.size() >= 14u * static_cast<std::size_t>(k); ++k) {
    char head[16];
    std::snprintf(head, sizeof head, "%d (%2d)", k, members[k]);
    EXPECT_EQ(out.ai3[static_cast<std::size_t>(14 * (k - 1))], head);
    EXPECT_EQ(out.ai3[static_cast<std::size_t>(14 * (k - 1) + 7)], head);
  }
  return out;
}

// Every hour field of a g.out line, as text.
std::set<std::string> fields_of(const std::string& line) {
  std::set<std::string> fields;
  for (int h = 1; h <= 24; ++h) fields.insert(hour_field(line, h));
  return fields;
}

std::set<std::string> one_field(long value) {
  char text[16];
  std::snprintf(text, sizeof text, "%8ld", value);
  return {text};
}

TEST(EngineZones, TypicalOfficeKeepsTheContract) {
  const Outputs out = run_and_check_contract("");
  ASSERT_EQ(out.view.size(), 31u);
  // Every profile of the fixture is at 100 % at hours 14 and 15.
  EXPECT_EQ(out.view_value(18), 5115.0);  // lights 1200 W x 1.25 x 3.41
  EXPECT_EQ(out.view_value(19), 2500.0);  // 10 people x 250
  EXPECT_EQ(out.view_value(20), 2000.0);  // 10 people x 200
  EXPECT_EQ(out.view_value(21), 3410.0);  // appliances as typed
}

TEST(EngineZones, ZoneWithoutRoofWallsOrGlass) {
  const Outputs out = run_and_check_contract("bare");
  ASSERT_EQ(out.g.size(), 73u);
  ASSERT_EQ(out.view.size(), 31u);
  // Roof, walls, glass and solar stay 0 at every hour.
  for (int n : {18, 19, 20, 24}) EXPECT_EQ(fields_of(out.g_line(n)), one_field(0)) << n;
  // Constant conduction, U x area x 10.76 x difference at every hour:
  // partition 0.400 x 12 x 10.76 x 12.06 = 622.87, ceiling 0.300 x 10 x 10.76 x 5 = 161.40,
  // floor 0.350 x 10 x 10.76 x 3 = 112.98; conductions and external load 897.25.
  EXPECT_EQ(fields_of(out.g_line(21)), one_field(623));
  EXPECT_EQ(fields_of(out.g_line(22)), one_field(161));
  EXPECT_EQ(fields_of(out.g_line(23)), one_field(113));
  EXPECT_EQ(fields_of(out.g_line(52)), one_field(897));
  EXPECT_EQ(fields_of(out.g_line(53)), one_field(897));
  for (int n : {11, 12, 13, 17}) EXPECT_EQ(out.view_value(n), 0.0) << n;
  EXPECT_NEAR(out.view_value(14), 0.4 * 12 * kFt2PerM2 * 12.06, 0.01);
  EXPECT_NEAR(out.view_value(27), 897.25, 0.01);
  EXPECT_EQ(out.view_value(28), 0.0);
  // Without sun the peak is the hottest outdoor hour with full profiles: 15
  // (0 % of the daily range below the design dry bulb).
  EXPECT_EQ(out.peak_hour, 15);
  // Outdoor air sensible at 15: 200 cfm x 1.1 x (96.26 - 78 + (78 - 75.20) + (96.26 - 12.78 / 2 - 85)).
  EXPECT_NEAR(out.view_value(24), 200 * 1.1 * (96.26 - 78 + (78 - 75.20) + (96.26 - 6.39 - 85)), 0.05);
  // Internal load = lights + people + appliances + fan at the peak hour.
  const double internal = out.view_value(18) + out.view_value(19) + out.view_value(20) +
                          out.view_value(21) + out.view_value(22) + out.view_value(23);
  EXPECT_NEAR(out.view_value(29), internal, 0.05);
  EXPECT_EQ(std::stod(hour_field(out.g_line(54), out.peak_hour)), std::round(out.view_value(29)));
}

TEST(EngineZones, TypedFanValueIsTheFanLoadAtEveryHour) {
  const Outputs out = run_and_check_contract("typed-fan");
  ASSERT_EQ(out.g.size(), 73u);
  ASSERT_EQ(out.view.size(), 31u);
  // 1500 Btu/h typed: item 13 (g.out line 30, viewtxt line 23) without the automatic rule.
  EXPECT_EQ(fields_of(out.g_line(30)), one_field(1500));
  EXPECT_EQ(out.view_value(23), 1500.0);
  // Internal load at 14 = 5115 + 2500 + 2000 + 3410 + 0 + 1500.
  EXPECT_EQ(out.peak_hour, 14);
  EXPECT_EQ(hour_field(out.g_line(54), 14), "   14525");
}

TEST(EngineZones, LoadTooWideForItsFieldEndsWith138) {
  // Partition 0.400 x 250000 x 10.76 x 200 = 215,200,000 Btu/h: nine digits
  // for the report's 8-character fields. No result file shows asterisks.
  EngineFolder f("overflow");
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 138\n") << o.diagnostic;
  EXPECT_EQ(o.exit_code, 1);
  for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv"})
    EXPECT_FALSE(fs::exists(f.dir() / name)) << name;
}

TEST(EngineZones, ShadingCoefficientFailingOnlyOnTheZonePass) {
  // The benchmark passes replace the shading coefficient 1.50; the zone pass
  // reads it as typed and stops with 111 before its result files.
  EngineFolder f("shading-fails-on-zone-pass");
  write_file(f.dir() / "g.out", "older run\n");
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 111\n");
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_EQ(o.diagnostic, "");
  for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv"})
    EXPECT_FALSE(fs::exists(f.dir() / name)) << name;
  for (const char* name : {"kvz-ld1.ai3", "kvz-ld1.ai4", "kvz-ld1.ai6"}) {
    ASSERT_TRUE(fs::exists(f.dir() / name)) << name;
    EXPECT_EQ(fs::file_size(f.dir() / name), 0u) << name;
  }
}

}  // namespace engine_zone_fixtures_test
