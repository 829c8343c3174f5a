// End to end on a small office (tests/data/engine-zones/office-32m2, 77 F /
// 55 %): design conditions, outdoor air, floors, areas and room heights that
// push the coil, the supply air, the report's columns or the room volume to
// their edges. A completed run holds no figure that is not a finite number,
// no negative air quantity or size, no supply air beyond what its coil load
// would need at a 1 F coil drop, and every figure whole in its column; an
// hour that needs cooling but has no coil state, a figure its column cannot
// hold, or a room without a volume ends the run with 138 and no results.
// Run in-process with a watch on every hour's coil, the office's cases and
// seeded random zones (bench/random-zones.sh) show that every cooling hour
// of a completed run has a leaving state that meets the room's sensible heat
// ratio, and that only the reheat state reports reheat.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine_test_support.h"
#include "peak_totals.h"
#include "psychrometrics.h"
#include "run.h"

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

// Watches every hour's coil of a run made in this process: at each cooling
// hour (the coil has sensible heat to take away) the leaving state lies
// below the room and meets the ratio of the coil's loads, worked out here
// from the hour's figures; at every hour a leaving state other than the
// reheat state (at the moisture floor, saturated at 41 F) reports no reheat.
class CoilWatch {
 public:
  kvz::AirHandler handler() {
    return [this](kvz::EngineState& s, int hour, float& rsh, float& rlh, float& fan) {
      const kvz::CoilResult coil = kvz::ahu_air_handler(s, hour, rsh, rlh, fan);
      check(s, hour, rsh, rlh, fan, coil);
      return coil;
    };
  }
  const std::vector<std::string>& misses() const { return misses_; }
  int cooling_hours() const { return cooling_hours_; }

 private:
  static float humidity_ratio(float db, float wb) {
    float rh = 0.0f, w = 0.0f;
    kvz::FRHW(db, wb, rh, w, 1);
    return w;
  }

  void check(const kvz::EngineState& s, int hour, double rsh, double rlh, double fan, const kvz::CoilResult& coil) {
    static const float moisture_floor = humidity_ratio(41.0f, 41.0f);
    const std::string at = "pass " + std::to_string(s.pass_number) + " hour " + std::to_string(hour) + ": ";
    if (coil.leaving_w != moisture_floor && coil.reheat != 0.0f)
      misses_.push_back(at + std::to_string(coil.reheat) + " Btu/h of reheat without the reheat state");
    // The coil's loads, as the air handler forms them (the design states as
    // it handed them back; return leakage air counts as outdoor air).
    const double ti = s.indoor_db, wi = humidity_ratio(s.indoor_db, s.indoor_wb);
    const double to = s.oa_db_hour(hour), wo = humidity_ratio(s.oa_db_hour(hour), s.oa_wb_hour(hour));
    const double sdg = s.supply_duct_pct, rdg = s.return_duct_pct;
    const bool ducts = s.return_leak_pct > 0.01f || s.supply_leak_pct > 0.01f || sdg > 0.01 || rdg > 0.01;
    const double oa_cfm = s.oa_cfm_hour(hour) + (s.return_leak_pct >= 0.01f ? coil.return_leak_cfm : 0.0f);
    const double sensible = ducts ? rsh * (1.0 + (sdg + rdg) / 100.0) + fan : rsh + fan + (to - ti) * oa_cfm * 1.1;
    const double latent = ducts ? rlh : rlh + (wo - wi) * oa_cfm * 4840.0;
    if (!(sensible > 0.0)) return;
    ++cooling_hours_;
    const double miss = ratio_miss(ti, wi, coil.leaving_db, coil.leaving_w, sensible, latent);
    if (!(coil.leaving_db < ti) || !(miss <= 1.0))
      misses_.push_back(at + "leaving " + std::to_string(coil.leaving_db) + " F, " +
                        std::to_string(coil.leaving_w) + " lb/lb for a room at " + std::to_string(ti) + " F, " +
                        std::to_string(wi) + " lb/lb whose coil takes " + std::to_string(sensible) + " Btu/h and " +
                        std::to_string(latent) + " Btu/h latent: misses its ratio by " + std::to_string(miss) +
                        " times what the search's resolution allows");
  }

  std::vector<std::string> misses_;
  int cooling_hours_ = 0;
};

// Runs the engine in this process in `dir`, watching its coil; the status
// file's code (-1 without one).
int watched_run(const fs::path& dir, CoilWatch& watch) {
  CurrentDir cd(dir);
  kvz::MAIN(watch.handler());
  const std::string status = read_file(dir / "kvz-err.txt");
  return status.empty() ? -1 : std::stoi(status);
}

TEST_P(OfficeEdges, EveryCoolingHourOfACompletedRunMeetsTheRoomsRatio) {
  const OfficeCase& c = GetParam();
  EngineFolder f("office-32m2");
  for (const auto& [from, to] : c.edits) f.replace_line(from, to);
  CoilWatch watch;
  ASSERT_EQ(watched_run(f.dir(), watch), c.status);
  if (c.status != 100) return;
  EXPECT_GT(watch.cooling_hours(), 0);
  EXPECT_EQ(watch.misses(), std::vector<std::string>{});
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
        // As humid as the coil's leaving air or more: every coil state, and
        // every reheat state, dries the room more than its ratio asks, so no
        // state serves it, however warm the room.
        design("humid_70_f_95_pct", "13.70,14.40,95.00,82.04,70.00,95.00", 138, 0),
        design("humid_77_f_96_pct", "13.70,14.40,95.00,82.04,77.00,96.00", 138, 0),
        design("saturated_75_2_f", "13.70,14.40,95.00,82.04,75.20,100.00", 138, 0),
        design("saturated_71_5_f", "13.70,14.40,95.00,82.04,71.50,100.00", 138, 0),
        design("humid_78_f_95_pct", "13.70,14.40,95.00,82.04,78.00,95.00", 138, 0),
        design("saturated_78_f", "13.70,14.40,95.00,82.04,78.00,100.00", 138, 0),
        design("humid_82_f_95_pct", "13.70,14.40,95.00,82.04,82.00,95.00", 138, 0),
        design("saturated_86_f", "13.70,14.40,95.00,82.04,86.00,100.00", 138, 0),
        // A little drier, the coil meets them above 76 F: more air the more
        // humid the room, as its leaving state nears the room. Rooms warmer
        // than 77 F are met by states between 77 F and the room.
        design("humid_78_f_90_pct", "13.70,14.40,95.00,82.04,78.00,90.00", 100, 2969),
        design("humid_80_f_90_pct", "13.70,14.40,95.00,82.04,80.00,90.00", 100, 2940),
        design("humid_80_f_85_pct", "13.70,14.40,95.00,82.04,80.00,85.00", 100, 1415),
        design("humid_82_f_85_pct", "13.70,14.40,95.00,82.04,82.00,85.00", 100, 1408),
        design("humid_82_f_80_pct", "13.70,14.40,95.00,82.04,82.00,80.00", 100, 914),
        design("humid_84_f_80_pct", "13.70,14.40,95.00,82.04,84.00,80.00", 100, 908),
        design("humid_84_f_75_pct", "13.70,14.40,95.00,82.04,84.00,75.00", 100, 660),
        design("humid_86_f_75_pct", "13.70,14.40,95.00,82.04,86.00,75.00", 100, 658),
        design("humid_86_f_70_pct", "13.70,14.40,95.00,82.04,86.00,70.00", 100, 508),
        // An ordinary warm room. With the colder floor, one hour of a
        // benchmark pass has 0.04 Btu/h of sensible heat and 110 Btu/h of
        // latent heat: the reheat state that meets it lies just below the
        // room, above 77 F. Its other hours are met below 77 F.
        design("warm_78_f_50_pct", "13.70,14.40,95.00,82.04,78.00,50.00", 100, 239),
        OfficeCase{"warm_78_f_50_pct_cold_floor",
                   {{kDesign, "13.70,14.40,95.00,82.04,78.00,50.00"}, {kFloor, "U-Floor1,32.00,-12.00"}},
                   100,
                   153,
                   11},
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

// Seeded random zones over the ranges the engine takes (a third of them
// humid, 70 to 100 %, several warmer than 77 F): every run that completes
// meets the room's ratio at every cooling hour of every pass.
TEST(RandomZones, EveryCoolingHourOfACompletedRunMeetsTheRoomsRatio) {
  const int kZones = 30;
  EngineFolder zones;
  const std::string make = "bash '" KVZ_TEST_DATA "/../../bench/random-zones.sh' make 35 " +
                           std::to_string(kZones) + " '" + (zones.dir() / "made").string() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  int completed = 0;
  for (int z = 1; z <= kZones; ++z) {
    EngineFolder f;
    fs::copy_file(zones.dir() / "made" / ("zone-" + std::to_string(z)) / "example.txt", f.dir() / "example.txt",
                  fs::copy_options::overwrite_existing);
    CoilWatch watch;
    if (watched_run(f.dir(), watch) != 100) continue;
    ++completed;
    EXPECT_EQ(watch.misses(), std::vector<std::string>{}) << "zone " << z;
  }
  EXPECT_GT(completed, kZones / 2);
}

}  // namespace engine_sound_figures_test
