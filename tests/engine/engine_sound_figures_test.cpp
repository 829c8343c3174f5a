// End to end on a small office (tests/data/engine-zones/office-32m2, 77 F /
// 55 %): design conditions, floors and room heights that push the coil, the
// supply air or the room volume to their edges. A completed run holds no
// figure that is not a finite number and no negative air quantity or size in
// any result file; an hour that needs cooling but has no coil state, or a
// room without a volume, ends the run with 138 and no results.

#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine_sound_figures_test {

using namespace kvz_test;

const char* const kDesign = "13.70,14.40,95.00,82.04,77.00,55.00";
const char* const kDimensions = "32.00,2.70";
const char* const kFloor = "U-Floor1,32.00,-3.60";
const char* const kResultFiles[] = {"g.out",       "temp.out",    "viewtxt.out", "vrf.csv",
                                    "kvz-ld1.ai3", "kvz-ld1.ai4", "kvz-ld1.ai6"};

long whole(const std::string& field) { return std::stol(field); }

// The 24 hour fields of a g.out item line.
std::vector<long> hour_fields(const std::string& line) {
  std::vector<long> out;
  for (int h = 0; h < 24; ++h) out.push_back(whole(line.substr(static_cast<std::size_t>(21 + 8 * h), 8)));
  return out;
}

// What is wrong with the results in `dir`: a figure that is no finite number
// anywhere, or a negative air quantity or size (supply air of any hour, the
// equipment size, CFM per ton, outdoor air, the comparison averages of load,
// supply air and air changes).
std::vector<std::string> unsound_figures(const fs::path& dir) {
  std::vector<std::string> found;
  for (const char* name : kResultFiles) {
    const std::string text = read_file(dir / name);
    if (text.find("Infinity") != std::string::npos || text.find("NaN") != std::string::npos)
      found.push_back(std::string(name) + ": not a finite number");
  }
  const auto g = split_lines(read_file(dir / "g.out"));
  if (g.size() != 73u) return {"g.out: " + std::to_string(g.size()) + " lines"};
  if (whole(g[5].substr(28)) < 0) found.push_back("g.out: equipment size " + g[5]);
  for (const std::string& line : g) {
    if (line.rfind("Supply air CFM", 0) != 0 && line.rfind("Equipment CFM ", 0) != 0) continue;
    for (long cfm : hour_fields(line))
      if (cfm < 0) found.push_back("g.out: " + line.substr(0, 21) + std::to_string(cfm));
  }
  for (const std::string& line : split_lines(read_file(dir / "temp.out"))) {
    for (const char* label : {"Ventilation (cfm)", "Equipment size (BTUH)", "Equipment CFM  ", "Equipment CFM/TON"})
      if (line.rfind(label, 0) == 0 && whole(line.substr(28)) < 0) found.push_back("temp.out: " + line);
  }
  const auto view = split_lines(read_file(dir / "viewtxt.out"));
  for (std::size_t n : {1u, 9u, 10u})
    if (view.size() >= n && std::stod(view[n - 1]) < 0) found.push_back("viewtxt.out line " + std::to_string(n));
  const auto ai3 = split_lines(read_file(dir / "kvz-ld1.ai3"));
  for (std::size_t n = 0; n < ai3.size(); ++n) {
    const std::size_t line = n % 14 + 1;  // 4, 5: outdoor air; 10-13: load, per m2, supply air, air changes
    if ((line == 4 || line == 5 || (line >= 10 && line <= 13)) && std::stod(ai3[n]) < 0)
      found.push_back("kvz-ld1.ai3 line " + std::to_string(n + 1) + ": " + ai3[n]);
  }
  return found;
}

struct OfficeCase {
  const char* name;
  const char* from;  // fixture line (nullptr: the office as it is)
  const char* to;
  int status;
  long equipment_cfm;  // at the peak, completed runs only
  int hours_without_air;
};

void PrintTo(const OfficeCase& c, std::ostream* os) { *os << c.name; }

class OfficeEdges : public ::testing::TestWithParam<OfficeCase> {};

TEST_P(OfficeEdges, CompleteWithSoundFiguresOrEndWith138) {
  const OfficeCase& c = GetParam();
  EngineFolder f("office-32m2");
  if (c.from) f.replace_line(c.from, c.to);
  const EngineOutcome o = f.run();
  char expected[8];
  std::snprintf(expected, sizeof expected, " %3d\n", c.status);
  ASSERT_EQ(o.status, expected) << o.diagnostic;
  if (c.status != 100) {
    for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv"})
      EXPECT_FALSE(fs::exists(f.dir() / name)) << name;
    return;
  }
  EXPECT_EQ(unsound_figures(f.dir()), std::vector<std::string>{});
  long equipment_cfm = -1;  // the summary line, before the item lines
  for (const std::string& line : split_lines(read_file(f.dir() / "temp.out")))
    if (equipment_cfm < 0 && line.rfind("Equipment CFM  ", 0) == 0) equipment_cfm = whole(line.substr(28));
  EXPECT_EQ(equipment_cfm, c.equipment_cfm);
  int without_air = 0;
  for (const std::string& line : split_lines(read_file(f.dir() / "g.out")))
    if (line.rfind("Supply air CFM", 0) == 0)
      for (long cfm : hour_fields(line)) without_air += cfm == 0;
  EXPECT_EQ(without_air, c.hours_without_air);
}

INSTANTIATE_TEST_SUITE_P(
    Office, OfficeEdges,
    ::testing::Values(
        OfficeCase{"as_designed", nullptr, nullptr, 100, 284, 0},
        // A humid room: the coil leaving state lies below the room, not on
        // the search's upper end above it.
        OfficeCase{"humid_72_f_85_pct", kDesign, "13.70,14.40,95.00,82.04,72.00,85.00", 100, 1433, 0},
        // The night hours need heating (the room sensible heat is negative)
        // and get no cooling air, in the zone pass and the benchmark passes.
        OfficeCase{"cold_floor", kFloor, "U-Floor1,32.00,-12.00", 100, 183, 11},
        // No coil state at a cooling hour: the room is more humid than the
        // coil's leaving air, drier than its driest leaving air (saturated at
        // 41 F), or colder than its coldest leaving air (42.332 F).
        OfficeCase{"humid_77_f_96_pct", kDesign, "13.70,14.40,95.00,82.04,77.00,96.00", 138, 0, 0},
        OfficeCase{"dry_69_f_36_pct", kDesign, "13.70,14.40,95.00,82.04,69.00,36.00", 138, 0, 0},
        OfficeCase{"cold_40_f", kDesign, "13.70,14.40,95.00,82.04,40.00,55.00", 138, 0, 0},
        // A room without a volume: the air changes have no bound.
        OfficeCase{"zone_height_zero", kDimensions, "32.00,0.00", 138, 0, 0},
        OfficeCase{"zone_height_1e-38", kDimensions, "32.00,1.0E-38", 138, 0, 0}),
    [](const ::testing::TestParamInfo<OfficeCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace engine_sound_figures_test
