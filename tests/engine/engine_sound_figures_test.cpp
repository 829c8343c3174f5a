// End to end on a small office (tests/data/engine-zones/office-32m2, 77 F /
// 55 %): design conditions, outdoor air, floors, areas and room heights that
// push the coil, the supply air, the report's columns or the room volume to
// their edges. A completed run holds no figure that is not a finite number,
// no negative air quantity or size, no supply air beyond what its coil load
// would need at a 1 F coil drop, and every figure whole in its column; an
// hour that needs cooling but has no coil state, a figure its column cannot
// hold, or a room without a volume ends the run with 138 and no results.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine_test_support.h"

namespace engine_sound_figures_test {

using namespace kvz_test;

const char* const kDesign = "13.70,14.40,95.00,82.04,77.00,55.00";
const char* const kRoofHeader = "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]";
const char* const kTwoRoofs =
    "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]\n"
    "0.75,1.00,U-Roof1,32.00\n"
    "0.75,1.00,U-Roof1,999999.00";
const char* const kPartition = "U-Partition1,12.50,9.00";
const char* const kOutdoorAir = "127.15,y,office.ven";
const char* const kDuctGain = "1.50,1.50";
const char* const kDuctLeak = "3.00,0.00";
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
  // Every field of an item line starts with a blank (no asterisks, no
  // figures run together).
  for (std::size_t n = 17; n < 59; ++n)
    for (std::size_t h = 0; h < 24; ++h)
      if (g[n].size() < 21 + 8 * 24 || g[n][21 + 8 * h] != ' ') {
        found.push_back("g.out line " + std::to_string(n + 1) + " hour " + std::to_string(h + 1));
        break;
      }
  // The supply air is at most what the coil's load would need at a 1 F
  // coil drop (1.1 Btu/h per cfm). The coil's load is within the hour's
  // grand sensible and latent heat, fan and duct losses; 5 % more for the
  // supply leakage air and rounding.
  auto row = [&](const char* label) {
    for (const std::string& line : g)
      if (line.rfind(label, 0) == 0 && line[std::string(label).size()] == ' ') return hour_fields(line);
    return std::vector<long>(24, 0);
  };
  const auto cfm = row("Supply air CFM"), gsh = row("GSH"), glh = row("GLH"), fan = row("AHU fan"),
             ducts = row("Duct losses");
  for (std::size_t h = 0; h < 24; ++h) {
    const long coil_load = std::labs(gsh[h]) + std::labs(glh[h]) + std::labs(fan[h]) + std::labs(ducts[h]);
    if (1.1 * static_cast<double>(cfm[h]) > 1.05 * static_cast<double>(coil_load) + 2.0)
      found.push_back("g.out hour " + std::to_string(h + 1) + ": " + std::to_string(cfm[h]) + " cfm for " +
                      std::to_string(coil_load) + " Btu/h");
  }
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
  std::vector<std::pair<const char*, const char*>> edits;  // fixture line, its replacement
  int status;
  long equipment_cfm;  // at the peak, completed runs only
  int hours_without_air;
};

void PrintTo(const OfficeCase& c, std::ostream* os) { *os << c.name; }

class OfficeEdges : public ::testing::TestWithParam<OfficeCase> {};

TEST_P(OfficeEdges, CompleteWithSoundFiguresOrEndWith138) {
  const OfficeCase& c = GetParam();
  EngineFolder f("office-32m2");
  for (const auto& [from, to] : c.edits) f.replace_line(from, to);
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

OfficeCase design(const char* name, const char* line, int status, long cfm) {
  return OfficeCase{name, {{kDesign, line}}, status, cfm, 0};
}

// Dry outdoor air (105 F, 62 F wet bulb) at `cfm` without duct terms: the
// coil's latent heat is negative at every hour, and in one benchmark pass it
// outweighs the sensible heat.
OfficeCase dry_outdoor_air(const char* name, const char* outdoor_air, long equipment_cfm) {
  return OfficeCase{name,
                    {{kDesign, "15.60,30.00,105.00,62.00,75.00,50.00"},
                     {kOutdoorAir, outdoor_air},
                     {kDuctGain, "0.00,0.00"},
                     {kDuctLeak, "0.00,0.00"}},
                    100,
                    equipment_cfm,
                    0};
}

INSTANTIATE_TEST_SUITE_P(
    Office, OfficeEdges,
    ::testing::Values(
        OfficeCase{"as_designed", {}, 100, 284, 0},
        // A humid room: the coil leaving state lies below the room, not on
        // the search's upper end above it.
        design("humid_72_f_85_pct", "13.70,14.40,95.00,82.04,72.00,85.00", 100, 1433),
        // The night hours need heating (the room sensible heat is negative)
        // and get no cooling air, in the zone pass and the benchmark passes.
        // One hour next to them has 0.04 Btu/h of sensible heat: reheat air
        // just below the room dries it.
        OfficeCase{"cold_floor", {{kFloor, "U-Floor1,32.00,-12.00"}}, 100, 183, 11},
        // As humid as the coil's leaving air or more: its own leaving states
        // lie next to the room (millions of cfm); reheat air dries it.
        design("humid_70_f_95_pct", "13.70,14.40,95.00,82.04,70.00,95.00", 100, 187),
        design("humid_77_f_96_pct", "13.70,14.40,95.00,82.04,77.00,96.00", 100, 149),
        design("saturated_75_2_f", "13.70,14.40,95.00,82.04,75.20,100.00", 100, 157),
        design("saturated_71_5_f", "13.70,14.40,95.00,82.04,71.50,100.00", 100, 177),
        // A dry coil: outdoor air drier than the room is no reason for reheat.
        dry_outdoor_air("dry_outdoor_air", "127.15,n,office.ven", 579),
        dry_outdoor_air("dry_outdoor_air_300_cfm", "300.00,n,office.ven", 1046),
        // No coil state at a cooling hour: the room is drier than the coil's
        // driest leaving air (saturated at 41 F), barely moister than it
        // (the reheat state next to the room: 12,000 to 76,000 cfm before),
        // or colder than its coldest leaving air (42.332 F).
        design("dry_69_f_36_pct", "13.70,14.40,95.00,82.04,69.00,36.00", 138, 0),
        design("dry_67_5_f_38_pct", "13.70,14.40,95.00,82.04,67.50,38.00", 138, 0),
        design("dry_73_5_f_31_pct", "13.70,14.40,95.00,82.04,73.50,31.00", 138, 0),
        design("dry_70_f_35_pct", "13.70,14.40,95.00,82.04,70.00,35.00", 138, 0),
        design("cold_40_f", "13.70,14.40,95.00,82.04,40.00,55.00", 138, 0),
        // Loads the report's eight-character columns cannot hold apart.
        OfficeCase{"second_roof_999999_m2", {{kRoofHeader, kTwoRoofs}}, 138, 0, 0},
        OfficeCase{"partition_999999_m2", {{kPartition, "U-Partition1,999999.00,9.00"}}, 138, 0, 0},
        // A room without a volume, or next to none: the air changes have no
        // bound or lie beyond any building.
        OfficeCase{"zone_height_zero", {{kDimensions, "32.00,0.00"}}, 138, 0, 0},
        OfficeCase{"zone_height_1e-36", {{kDimensions, "32.00,1.0E-36"}}, 138, 0, 0},
        OfficeCase{"zone_height_1e-38", {{kDimensions, "32.00,1.0E-38"}}, 138, 0, 0}),
    [](const ::testing::TestParamInfo<OfficeCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace engine_sound_figures_test
