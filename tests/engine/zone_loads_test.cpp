// The envelope fixture (tests/data/engine-zones/envelope): one roof, walls on
// four sides, glass, partition, ceiling and floor, three solar-glass windows
// (interior shading, none, an external device), lights, people, equipment, a
// typed fan and outdoor air. Its design conditions make both corrections of
// the conduction differences zero (inside 78 F; outdoor 95 F with a range of
// 20, so a mean of 85 F) and put it at latitude 16, a row of the LM and SHGF
// tables, so every load of July below is worked by hand from the published
// table values (engine/tables/*.csv and the small typed tables) and the
// formulas: area (m2) x 10.76 ft2/m2 x U x difference, and so on.

#include <gtest/gtest.h>

#include "engine_state.h"
#include "engine_test_support.h"
#include "hourly_loads.h"
#include "input_reader.h"

namespace zone_loads_test {

using namespace kvz;
using namespace kvz_test;

constexpr int kJuly = 7;

struct ItemCase {
  int item;
  const char* what;
  double at_14;  // July, 14:00 solar time
  double at_15;
};

// LM of July at latitude 16 (month group May/Jul): N 4, E/W -1, S -7, HOR 0.
// U values of default.uta: roof 0.213 (type 1), walls c 0.35, d 0.35, e 0.28,
// f 0.20, glass 1.04, partition 0.40, ceiling 0.30, floor 0.35.
const ItemCase kCases[] = {
    // 100 x 10.76 x 0.213 x (roof type 1: 79 at 14, 77 at 15, + LM 0)
    {kRoof, "roof", 229.188 * 79, 229.188 * 77},
    // n, c: 20 x 10.76 x 0.35 = 75.32 x (9 + 4 | 10 + 4); e, d: 56.49 x (32 - 1 | 33 - 1);
    // s, e: 60.256 x (24 - 7 | 29 - 7); w, f: 32.28 x (18 - 1 | 26 - 1)
    {kWalls, "walls", 75.32 * 13 + 56.49 * 31 + 60.256 * 17 + 32.28 * 17,
     75.32 * 14 + 56.49 * 32 + 60.256 * 22 + 32.28 * 25},
    // 6 x 10.76 x 1.04 x glass CLTD (13 at 14, 14 at 15)
    {kGlass, "glass", 67.1424 * 13, 67.1424 * 14},
    {kPartitions, "partition", 10 * 10.76 * 0.40 * 10, 10 * 10.76 * 0.40 * 10},
    {kCeilings, "ceiling", 10 * 10.76 * 0.30 * 5, 10 * 10.76 * 0.30 * 5},
    {kFloors, "floor", 10 * 10.76 * 0.35 * 3, 10 * 10.76 * 0.35 * 3},
    // SHGF July at 16: S 42, E 210; shaded-glass SHGF July N 45.
    // s, interior shading: 4 x 10.76 x 0.6 x 42 = 1084.608 x CLF shaded S (0.68 | 0.50);
    // e, none: 3 x 10.76 x 0.5 x 210 = 3389.4 x CLF M E (0.31 | 0.29);
    // n, external device, never sunlit: 2 x 10.76 x 0.6 x 45 = 581.04 x CLF M N (0.75 | 0.76).
    {kSolar, "solar", 1084.608 * 0.68 + 3389.4 * 0.31 + 581.04 * 0.75,
     1084.608 * 0.50 + 3389.4 * 0.29 + 581.04 * 0.76},
    // Profiles of the fixture at 100 % at 14 and 15.
    {kLights, "lights", 1000 * 3.41 * 1.0, 1000 * 3.41 * 1.0},
    {kPeopleSensible, "people sensible", 5 * 230, 5 * 230},
    {kPeopleLatent, "people latent", 5 * 190, 5 * 190},
    {kAppliancesSensible, "appliances sensible", 2000, 2000},
    {kAppliancesLatent, "appliances latent", 500, 500},
    {kAhuFan, "fan", 800, 800},
    // 100 cfm x 1.1 x (95 - 20 x share of the range (3 % at 14, 0 % at 15) - 78)
    {kOutdoorAirSensible, "outdoor air sensible", 110 * 16.4, 110 * 17.0},
    // The external window's sunlit fraction, the last solar-glass line.
    {kWindowSc2, "window sunlit fraction", 0, 0},
};

TEST(ZoneLoads, EveryLoadItemOfTheEnvelopeFixtureWorkedByHand) {
  EngineFolder f("envelope");
  EngineState s;
  s.pass_number = kZonePass;
  {
    CurrentDir cd(f.dir());
    read_input_file(s);
  }
  for (const ItemCase& c : kCases) {
    EXPECT_NEAR(s.hourly_loads(14, c.item, kJuly), c.at_14, 1e-4 * std::abs(c.at_14) + 1e-3) << c.what;
    EXPECT_NEAR(s.hourly_loads(15, c.item, kJuly), c.at_15, 1e-4 * std::abs(c.at_15) + 1e-3) << c.what;
  }
  // Outdoor air latent: 100 cfm x 4840 x (outdoor - indoor humidity ratio), the
  // same at every hour; about 0.0166 at 95/78 F and 0.0102 at 78 F 50 %.
  EXPECT_NEAR(s.outdoor_w, 0.0166, 0.0003);
  EXPECT_NEAR(s.indoor_w, 0.0102, 0.0002);
  for (int hour : {1, 14, 24})
    EXPECT_NEAR(s.hourly_loads(hour, kOutdoorAirLatent, kJuly), 484000.0 * (s.outdoor_w - s.indoor_w), 0.01);

  // The whole run reads the fixture 82 times without a fault.
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 100\n") << o.diagnostic;
  EXPECT_EQ(o.exit_code, 0);
}

}  // namespace zone_loads_test
