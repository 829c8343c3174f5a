/*
 * Checks how the hourly load items are built. The add_ and override_ helpers are called directly
 * on an EngineState. Pass instead writes a cut-down input file into a scratch copy of the engine
 * fixtures, makes that folder current and runs read_input_file under a chosen pass number.
 * kZonePass reads the input as typed. Pass numbers 1 to 81 pick a space category, whose table
 * values replace the typed lights, people, appliances, outdoor air, safety and some envelope
 * values. Loads are read back with hourly_loads(hour, item, month), and month 7 is used unless
 * another is given.
 */
#include <gtest/gtest.h>

#include "categories.h"
#include "engine_test_support.h"
#include "hourly_loads.h"
#include "input_reader.h"

namespace hourly_loads_test {

using namespace kvz;
using namespace kvz_test;

// Input lines that keep only the sections 1-5 of the fixture and the given
// entry lines, each list section empty unless named.
std::vector<std::string> input_with(const std::vector<std::pair<int, std::string>>& entries) {
  // The headers are in section order 6 to 20, so header section - 6 opens that section.
  const char* headers[] = {"[[ROOF]", "[[WALL]", "[[GLASS]", "[[PARTITION]", "[[CEILING]", "[[FLOOR]",
                           "[[SOLAR]", "[[LIGHTS]", "[[PEOPLE]", "[[EQUIPMENT]", "[[FAN]", "[[OUTDOOR AIR]",
                           "[DUCT]", "[LEAK]", "[SAFETY]"};
  // These are sections 1 to 5. Index 9 is the basic dimension line, area and height, which a
  // section-5 entry replaces.
  std::vector<std::string> lines = {"[P]", "p,d,1,1,c", "[Z]", "Room1,0,0,0,0", "[D]",
                                    "13.75,12.78,96.26,79.52,75.20,50.00", "[R]",
                                    "default.uta,g.out,0,screw1.in", "[B]", "100.00,3.00"};
  for (const auto& [s, line] : entries) {
    if (s == 5) lines[9] = line;  // the basic dimension line
  }
  // Each list-section entry goes after its header in the given order, so a repeated entry gives a
  // repeated input line.
  for (int section = 6; section <= 20; ++section) {
    lines.push_back(headers[section - 6]);
    for (const auto& [s, line] : entries) {
      if (s == section) lines.push_back(line);
    }
  }
  return lines;
}

struct Pass {
  EngineFolder folder;
  EngineState state;

  // folder is built before this body runs, so the file is written into it. The previous folder
  // comes back when cd is destroyed at the end of the constructor, after read_input_file.
  Pass(int pass_number, const std::vector<std::pair<int, std::string>>& entries) {
    folder.set_input_lines(input_with(entries));
    state.pass_number = pass_number;
    CurrentDir cd(folder.dir());
    read_input_file(state);
  }
  float at(int hour, int item, int month = 7) const { return state.hourly_loads(hour, item, month); }
};

TEST(HourlyLoads, ConstantConductionAtEveryHourAndMonth) {
  EngineState s;
  // 10 x 0.5 x 10 x 10.76 = 538 Btu/h, the same at every hour and month.
  add_constant_conduction_load(s, kPartitions, 10.0f, 0.5f, 10.0f);
  for (int month = 1; month <= 12; ++month)
    for (int hour = 1; hour <= 24; ++hour) EXPECT_FLOAT_EQ(s.hourly_loads(hour, kPartitions, month), 538.0f);
}

TEST(HourlyLoads, LightsUseBallastAndProfile) {
  EngineState s;
  s.profile_fraction.fill(1.0f);
  // With every profile fraction at 1: 100 W x 1.25 x 3.41 = 426.25.
  add_lights_load(s, 100.0f, 1.25f);
  EXPECT_FLOAT_EQ(s.hourly_loads(3, kLights, 2), 426.25f);
}

TEST(HourlyLoads, NegativeLightsAreWattsPerSquareMetre) {
  // A typed -10 means 10 W/m² over the 50 m² area, which gives 500 W with a ballast of 1.00.
  Pass p(kZonePass, {{5, "50.00,3.00"}, {13, "-10.00,1.00,default.lig"}});
  // default.lig is 100 % at hour 10
  EXPECT_NEAR(p.at(10, kLights), 500.0f * 3.41f, 0.01f);
  EXPECT_FLOAT_EQ(p.state.user_lpd, 10.0f);
}

TEST(HourlyLoads, FanLineAutomaticOrAsGiven) {
  // The negative fan value asks for the automatic load from the 24 m² area, while fan_value keeps
  // the typed -1000. The typed 360 in the second Pass appears unchanged in every hour and month.
  Pass automatic(kZonePass, {{5, "24.00,3.00"}, {16, "-1000.00"}});
  Pass given(kZonePass, {{16, "360.00"}});
  EXPECT_FLOAT_EQ(automatic.at(1, kAhuFan, 1), 1100.0f);  // 24 x 550 / 12
  EXPECT_FLOAT_EQ(given.at(24, kAhuFan, 12), 360.0f);
  EXPECT_FLOAT_EQ(automatic.state.fan_value, -1000.0f);
}

TEST(HourlyLoads, TwoEqualRoofLinesGiveTwiceOneLine) {
  Pass one(kZonePass, {{6, "0.75,1.00,U-Roof1,25.00"}});
  // A second identical roof line adds its load again, so the roof load doubles.
  Pass two(kZonePass, {{6, "0.75,1.00,U-Roof1,25.00"}, {6, "0.75,1.00,U-Roof1,25.00"}});
  EXPECT_NE(one.at(15, kRoof), 0.0f);
  EXPECT_FLOAT_EQ(two.at(15, kRoof), 2.0f * one.at(15, kRoof));
}

TEST(HourlyLoads, OutdoorAirWithoutDailyVariationIsTheSameAtEveryHour) {
  // With "n", the cfm, latent load and outdoor dry bulb are the same at every hour, yet the
  // sensible load is still larger at hour 15 than at hour 5.
  Pass p(kZonePass, {{17, "200.00,n,none.ven"}});
  for (int hour = 1; hour <= 24; ++hour) {
    EXPECT_FLOAT_EQ(p.state.oa_cfm_hour(hour), 200.0f);
    EXPECT_FLOAT_EQ(p.at(hour, kOutdoorAirLatent), p.at(1, kOutdoorAirLatent));
    EXPECT_FLOAT_EQ(p.state.oa_db_hour(hour), p.state.outdoor_db);
  }
  EXPECT_GT(p.at(15, kOutdoorAirSensible), p.at(5, kOutdoorAirSensible));
  // With "y", default.ven scales the cfm, from 0 at hour 1 to the full 200 at hour 12.
  Pass varied(kZonePass, {{17, "200.00,y,default.ven"}});
  EXPECT_FLOAT_EQ(varied.state.oa_cfm_hour(1), 0.0f);
  EXPECT_FLOAT_EQ(varied.state.oa_cfm_hour(12), 200.0f);
}

TEST(HourlyLoads, ShadedGlassKeepsHour18FractionOutsideDaylight) {
  // Item kWindowSc2 is zero at hours 5 and 20 in every month and positive at hour 16.
  Pass p(kZonePass, {{12, "y,w,2.00,0.60,n,m,default.win"}});
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(p.at(5, kWindowSc2, month), 0.0f);
    EXPECT_EQ(p.at(20, kWindowSc2, month), 0.0f);
  }
  EXPECT_GT(p.at(16, kWindowSc2), 0.0f);
  // With two lines, the second unshaded, item 42 is 0 everywhere.
  Pass q(kZonePass, {{12, "y,w,2.00,0.60,n,m,default.win"}, {12, "n,w,2.00,0.60,n,m,default.win"}});
  for (int hour = 1; hour <= 24; ++hour) EXPECT_EQ(q.at(hour, kWindowSc2), 0.0f);
  EXPECT_GT(q.at(16, kSolar), p.at(16, kSolar));
}

TEST(Benchmark, OfficeSpaceReplacesInternalLoadsAndOutdoorAir) {
  // Category 40 sets the people count to 6 whatever count is typed.
  const int office = 40;
  Pass p(office, {{13, "1200.00,1.25,default.lig"},
                  {14, "10,300.00,300.00,default.occ"},
                  {15, "3410.00,50.00,default.eqp"},
                  {17, "200.00,n,x"},
                  {20, "12.00"}});
  EXPECT_EQ(p.state.people_count, 6);
  EXPECT_EQ(p.state.category_people(office), 6);
  // 100 m² x 11.94 W/m² x 3.41; the appliance load is likewise 100 m² x 10.8 W/m² x 3.41. The
  // typed latent 50 stays.
  EXPECT_FLOAT_EQ(p.at(10, kLights), 100.0f * 11.94f * 3.41f);
  EXPECT_FLOAT_EQ(p.at(10, kPeopleSensible), 6 * 250.0f);  // occupancy 100 % at hour 10
  EXPECT_FLOAT_EQ(p.at(10, kAppliancesSensible), 100.0f * 3.41f * 10.8f);
  EXPECT_FLOAT_EQ(p.at(10, kAppliancesLatent), 50.0f);
  EXPECT_NEAR(p.state.oa_cfm, 94.56f, 0.001f);
  // category_oa stores the outdoor air rounded to a whole number: 94.56 becomes 95.
  EXPECT_EQ(p.state.category_oa(office), 95);
  EXPECT_FLOAT_EQ(p.state.safety_pct, 5.0f);
  EXPECT_EQ(p.state.user_lpd, 0.0f);  // set on the zone pass only
}

TEST(Benchmark, RulesOfPeopleAndOutdoorAir) {
  struct Case { int category; const char* area; int people; float oa; };
  const Case cases[] = {
      {3, "100.00,3.00", 1, 3.0f * 100 * 10.76f * 3.28f * 0.5f / 60},  // half an air change
      {4, "50.00,3.00", 14, 538.0f},                                      // exhaust wins
      {8, "10.00,3.00", 4, 4 * 10.0f + 10 * 0.18f * 10.76f},              // 2.5 rounds to 3, plus 1
  };
  for (const Case& c : cases) {
    Pass p(c.category, {{5, c.area}, {14, "1,250.00,200.00,default.occ"}, {17, "1.00,n,x"}});
    EXPECT_EQ(p.state.people_count, c.people) << c.category;
    EXPECT_NEAR(p.state.oa_cfm, c.oa, 0.01f) << c.category;
  }
}

TEST(Benchmark, EveryLineAddsTheCategoryLoadAgain) {
  // Each lights line adds the category's load, whatever watts it types, so two lines give twice
  // one.
  Pass one(40, {{13, "100.00,1.00,default.lig"}});
  Pass two(40, {{13, "100.00,1.00,default.lig"}, {13, "5.00,1.00,default.lig"}});
  EXPECT_FLOAT_EQ(two.at(12, kLights), 2.0f * one.at(12, kLights));
  Pass people(40, {{14, "1,250.00,200.00,default.occ"}, {14, "2,250.00,200.00,default.occ"}});
  EXPECT_FLOAT_EQ(people.at(10, kPeopleSensible), 2 * 6 * 250.0f);
}

TEST(Benchmark, EnvelopeOverridesOnBenchmarkPassesOnly) {
  Pass bench(1, {{12, "n,s,4.00,0.90,y,m,x"}});
  Pass zone(kZonePass, {{12, "n,s,4.00,0.34,y,m,x"}});
  // Only the shading coefficient differs. The benchmark pass with 0.90 gives the same solar as the
  // zone pass with 0.34, so the typed value is replaced on the benchmark pass.
  EXPECT_FLOAT_EQ(bench.at(12, kSolar), zone.at(12, kSolar));
  EngineState s;
  float colour = 1, attic = 1, u = 0.5f;
  // On the zone pass the overrides leave colour, attic and U as they are.
  s.pass_number = kZonePass;
  override_roof(s, colour, attic, u);
  override_wall(s, colour);
  EXPECT_EQ(colour, 1.0f);
  // Pass 81 sets the roof colour to 0.75, attic to 0.875 and U to 0.124, then the wall colour to
  // 0.65.
  s.pass_number = 81;
  override_roof(s, colour, attic, u);
  EXPECT_EQ(colour, 0.75f);
  EXPECT_EQ(attic, 0.875f);
  EXPECT_EQ(u, 0.124f);
  override_wall(s, colour);
  EXPECT_EQ(colour, 0.65f);
  // 81 is the last category, so 82 throws.
  EXPECT_EQ(space_category(81).people_per_m2, 0.7f);
  EXPECT_THROW(space_category(82), EngineFault);
}

TEST(Benchmark, CategoryTableRowsAsPublished) {
  struct Row { int k; const char* name; float v[8]; };
  const Row rows[] = {
      {1, "My Bed Room", {5, 0.06f, 0, 0.05f, 6.46f, 2.7f, 245, 155}},
      {3, "No Internal Load", {0, 0, 0, 0, 0, 0, 0, 0}},
      {10, "Classrooms (ages 5\x96" "8)", {10, 0.12f, 0, 0.25f, 13.34f, 5.4f, 245, 155}},
      {46, "Freezer and refrigerated spaces (<50F)", {10, 0, 0, 0, 13.88f, 10.8f, 275, 475}},
      {61, "Museums (children\x92" "s)", {7.5f, 0.12f, 0, 0.4f, 11.3f, 2.7f, 250, 200}},
      {72, "Gym/sports arena (play area)", {20, 0.18f, 0.5f, 0.07f, 12.91f, 1.1f, 710, 1090}},
      {74, "Swimming (pool & deck)", {0, 0.48f, 0, 0, 12.91f, 1.1f, 250, 200}},
      {81, "Stages/studios", {10, 0.06f, 0, 0.7f, 17.11f, 5.4f, 305, 545}},
  };
  for (const Row& r : rows) {
    const SpaceCategory& c = space_category(r.k);
    EXPECT_STREQ(c.name, r.name) << r.k;
    // got follows the column order of Row::v.
    const float got[8] = {c.cfm_per_person, c.cfm_per_ft2,   c.exhaust_cfm_per_ft2, c.people_per_m2,
                          c.lighting_w_m2,  c.plug_w_m2,     c.sensible_per_person, c.latent_per_person};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], r.v[i]) << "category " << r.k << " column " << i + 1;
  }
  EXPECT_STREQ(space_category(47).group, "Miscellaneous Spaces");
}

}  // namespace hourly_loads_test
