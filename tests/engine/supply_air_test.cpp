#include <gtest/gtest.h>

#include <cmath>

#include "engine_state.h"
#include "engine_test_support.h"
#include "peak_totals.h"
#include "psychrometrics.h"
#include "supply_air.h"

namespace supply_air_test {

using namespace kvz;

struct AhuIn {
  float ti = 75.0f, ti_wb = 62.7f;
  float sdg = 0, rdg = 0, v = 200.0f, slk = 0, rlk = 0;
  float to = 95.0f, to_wb = 78.0f;
  float rsh = 30000.0f, rlh = 6000.0f, fan = 1500.0f;
};

struct AhuOut {
  float supply, edb, ewb, erh, ew, ldb, lwb, lrh, lw, oas, oal;
  float rla = 0;  // the caller's variable starts at 0
  float sla, reheat;
};

AhuOut run(AhuIn in, float return_leak_start = 0.0f) {
  const AirHandlerResult r = AHUCFM({.inside_db = in.ti,
                                     .inside_wb = in.ti_wb,
                                     .outside_db = in.to,
                                     .outside_wb = in.to_wb,
                                     .supply_duct_pct = in.sdg,
                                     .return_duct_pct = in.rdg,
                                     .supply_leak_pct = in.slk,
                                     .return_leak_pct = in.rlk,
                                     .oa_cfm = in.v,
                                     .room_sensible = in.rsh,
                                     .room_latent = in.rlh,
                                     .fan_heat = in.fan,
                                     .return_leak_cfm = return_leak_start});
  return AhuOut{r.supply_cfm,      r.entering.db, r.entering.wb, r.entering.rh,
                r.entering.w,      r.leaving.db,  r.leaving.wb,  r.leaving.rh,
                r.leaving.w,       r.oa_sensible, r.oa_latent,   r.return_leak_cfm,
                r.supply_leak_cfm, r.reheat};
}

float humidity_ratio(float db, float wb) {
  float rh, w;
  FRHW(db, wb, rh, w, 1);
  return w;
}

// Reference values worked out independently in double precision from the
// same steps; tolerances cover single precision and the 0.001 F bisection.
TEST(SupplyAir, ReferenceCases) {
  struct Case {
    const char* name;
    AhuIn in;
    float supply, ldb, lw, edb, ew, oas, rla, sla, reheat;
  };
  AhuIn plain;
  AhuIn ducts;
  ducts.sdg = 2;
  ducts.rdg = 1;
  ducts.slk = 1.5f;
  ducts.rlk = 2;
  AhuIn dry;  // a latent-heavy room needs reheat
  dry.v = 0;
  dry.rsh = 10000;
  dry.rlh = 9000;
  dry.fan = 0;
  const Case cases[] = {
      {"plain", plain, 1281.631f, 49.5353f, 0.00711f, 78.1210f, 0.01038f, 4400.0f, 0, 0, 0},
      {"ducts", ducts, 1408.309f, 53.7715f, 0.00834f, 78.3967f, 0.01042f, 5010.498f, 27.7499f,
       20.8125f, 0},
      {"reheat", dry, 485.404f, 56.2715f, 0.00539f, 75.0f, 0.00923f, 0, 0, 0, 7442.9f},
  };
  for (const auto& c : cases) {
    AhuOut o = run(c.in);
    EXPECT_NEAR(o.supply, c.supply, 0.5f) << c.name;
    EXPECT_NEAR(o.ldb, c.ldb, 0.01f) << c.name;
    EXPECT_NEAR(o.lw, c.lw, 2e-5f) << c.name;
    EXPECT_NEAR(o.edb, c.edb, 0.01f) << c.name;
    EXPECT_NEAR(o.ew, c.ew, 2e-5f) << c.name;
    EXPECT_NEAR(o.oas, c.oas, 0.5f) << c.name;
    EXPECT_NEAR(o.rla, c.rla, 0.01f) << c.name;
    EXPECT_NEAR(o.sla, c.sla, 0.01f) << c.name;
    EXPECT_NEAR(o.reheat, c.reheat, 5.0f) << c.name;
  }
}

TEST(SupplyAir, NoDuctTermsMixRoomAndOutdoorAir) {
  AhuIn in;
  AhuOut o = run(in);
  float wi = humidity_ratio(75.0f, 62.7f);
  float wo = humidity_ratio(95.0f, 78.0f);
  EXPECT_NEAR(o.oas, 20.0f * 200.0f * 1.1f, 0.01f);
  EXPECT_NEAR(o.oal, (wo - wi) * 200.0f * 4840.0f, 0.01f);
  // Coil loads include the outdoor air.
  EXPECT_NEAR(o.supply * (75.0f - o.ldb) * 1.1f, 30000.0f + 1500.0f + o.oas, 1.0f);
  EXPECT_EQ(o.rla, 0.0f);
  EXPECT_EQ(o.sla, 0.0f);
  float share = 200.0f / o.supply;
  EXPECT_NEAR(o.edb, 20.0f * share + 75.0f, 1e-3f);
  EXPECT_NEAR(o.ew, (wo - wi) * share + wi, 1e-6f);
  // A normal coil leaves near 95 % with no reheat.
  EXPECT_NEAR(o.lrh, 95.0f, 0.1f);
  EXPECT_EQ(o.reheat, 0.0f);
}

TEST(SupplyAir, DuctGainLeavesOutdoorAirOutOfCoilLoads) {
  AhuIn in;
  in.sdg = 2.0f;
  AhuOut o = run(in);
  EXPECT_NEAR(o.supply * (75.0f - o.ldb) * 1.1f, 30000.0f * 1.02f + 1500.0f, 1.0f);
  EXPECT_EQ(o.rla, 0.0f);
}

TEST(SupplyAir, ReturnLeakageAtThreshold) {
  AhuIn in;
  in.rlk = 0.01f;
  AhuOut first = run(AhuIn{});
  AhuOut o = run(in);
  // Worked out from the first sizing, then added to the outdoor air of the second.
  EXPECT_NEAR(o.rla, 0.01f * first.supply / 100.0f, 1e-4f);
  EXPECT_NEAR(o.oas, 20.0f * (200.0f + o.rla) * 1.1f, 0.01f);
  EXPECT_NEAR(o.supply * (75.0f - o.ldb) * 1.1f, 30000.0f + 1500.0f + o.oas, 1.0f);
}

TEST(SupplyAir, ReturnLeakageBelowThresholdKeepsCallersValue) {
  AhuIn in;
  AhuOut o = run(in, 7.0f);
  EXPECT_EQ(o.rla, 7.0f);
  EXPECT_NEAR(o.edb, 20.0f * (207.0f / o.supply) + 75.0f, 1e-3f);
}

TEST(SupplyAir, ReheatWhenTheRoomRatioIsTooLow) {
  AhuIn in;
  in.v = 0;
  in.rsh = 10000;
  in.rlh = 9000;
  in.fan = 0;
  AhuOut o = run(in);
  EXPECT_NEAR(o.lw, humidity_ratio(41.0f, 41.0f), 1e-7f);
  EXPECT_GT(o.ldb, 42.332f);
  EXPECT_LT(o.ldb, 77.0f);
  EXPECT_NEAR(o.reheat, 1.1f * o.supply * (o.ldb - 42.332f), 0.5f);
}

float wet_bulb(float db, float rh) {
  float wb, w;
  FWBW(db, rh, wb, w, 1);
  return wb;
}

// An hour whose coil sensible heat is zero or less (the room needs heating)
// gets no air: no supply or leakage air, no reheat, and the coil sees and
// leaves the room air, whatever the latent heat.
TEST(SupplyAir, HoursThatNeedNoCoolingGetNoAir) {
  struct Case {
    const char* name;
    AhuIn in;
  };
  AhuIn nothing;  // every coil load 0
  nothing.v = 0;
  nothing.rsh = 0;
  nothing.rlh = 0;
  nothing.fan = 0;
  AhuIn ducts;  // coil sensible: -5000 x 1.03 + 1500
  ducts.rsh = -5000;
  ducts.rlh = 2000;
  ducts.sdg = 2;
  ducts.rdg = 1;
  ducts.slk = 3;
  ducts.rlk = 2;
  AhuIn outdoor_air;  // coil sensible: -10000 + 1500 + 4400 from the outdoor air
  outdoor_air.rsh = -10000;
  const Case cases[] = {{"nothing", nothing}, {"ducts", ducts}, {"outdoor_air", outdoor_air}};
  for (const auto& c : cases) {
    const AhuOut o = run(c.in);
    EXPECT_EQ(o.supply, 0.0f) << c.name;
    EXPECT_EQ(o.sla, 0.0f) << c.name;
    EXPECT_EQ(o.rla, 0.0f) << c.name;
    EXPECT_EQ(o.reheat, 0.0f) << c.name;
    EXPECT_NEAR(o.edb, 75.0f, 1e-4f) << c.name;
    EXPECT_EQ(o.ew, humidity_ratio(75.0f, 62.7f)) << c.name;
    EXPECT_NEAR(o.erh, 50.0f, 0.5f) << c.name;
    EXPECT_EQ(o.ldb, o.edb) << c.name;
    EXPECT_EQ(o.lw, o.ew) << c.name;
  }
}

// Rooms where the coil search once ended above the inside dry bulb (giving a
// negative supply air): the leaving state lies below the room, with the
// room's sensible heat ratio, and the supply air carries the coil sensible
// heat.
TEST(SupplyAir, TheLeavingStateLiesBelowTheRoom) {
  struct Case {
    float db, rh;
  };
  for (const Case c : {Case{72.0f, 85.0f}, Case{71.24f, 61.0f}, Case{68.0f, 80.0f}, Case{76.0f, 90.0f}}) {
    AhuIn in;
    in.ti = c.db;
    in.ti_wb = wet_bulb(c.db, c.rh);
    in.v = 0;
    in.rsh = 5000;
    in.rlh = 1140;
    in.fan = 360;
    const AhuOut o = run(in);
    const float wi = humidity_ratio(c.db, in.ti_wb);
    const float sensible = 1.1f * (c.db - o.ldb);
    EXPECT_GT(c.db - o.ldb, 0.001f) << c.db << " F " << c.rh << " %";
    // The ratio is steep next to the room's dew point: 0.001 F moves it by 0.01.
    EXPECT_NEAR(sensible / (sensible + 4840.0f * (wi - o.lw)), 5360.0f / 6500.0f, 0.02f) << c.db;
    EXPECT_NEAR(o.supply * sensible, 5360.0f, 1.0f) << c.db;
  }
}

// Rooms warmer than 77 F whose only states lie between 77 F and the room:
// on the coil's own leaving humidity for a humid room whose load is mostly
// sensible, on the reheat line for a room with next to no sensible heat (43
// Btu/h against 2,158 Btu/h latent, a night hour). Each is met there, with
// the room's ratio, and the supply air carries the sensible heat.
TEST(SupplyAir, AWarmRoomIsMetBetween77FAndTheRoom) {
  struct Case {
    const char* name;
    float db, rh, rsh, rlh;
    bool reheat;
  };
  const Case cases[] = {
      {"coil_80_f_90_pct", 80.0f, 90.0f, 5000.0f, 0.0f, false},
      {"coil_84_f_80_pct", 84.0f, 80.0f, 5000.0f, 1000.0f, false},
      {"coil_86_f_75_pct", 86.0f, 75.0f, 5000.0f, 0.0f, false},
      {"reheat_78_f_50_pct", 78.0f, 50.0f, 43.0f, 2158.0f, true},
      {"reheat_78_8_f_53_4_pct", 78.8f, 53.4f, 43.0f, 2158.0f, true},
      {"reheat_80_2_f_45_pct", 80.2f, 45.0f, 43.0f, 2158.0f, true},
  };
  const float moisture_floor = humidity_ratio(41.0f, 41.0f);
  for (const auto& c : cases) {
    AhuIn in;
    in.ti = c.db;
    in.ti_wb = wet_bulb(c.db, c.rh);
    in.v = 0;
    in.rsh = c.rsh;
    in.rlh = c.rlh;
    in.fan = 0;
    const AhuOut o = run(in);
    ASSERT_TRUE(std::isfinite(o.supply)) << c.name;
    EXPECT_GT(o.ldb, 77.0f) << c.name;
    EXPECT_LT(o.ldb, c.db) << c.name;
    EXPECT_LE(kvz_test::ratio_miss(c.db, humidity_ratio(c.db, in.ti_wb), o.ldb, o.lw, c.rsh, c.rlh), 1.0) << c.name;
    EXPECT_NEAR(o.supply * 1.1f * (c.db - o.ldb), c.rsh, c.rsh * 1e-4f) << c.name;
    EXPECT_EQ(o.lw == moisture_floor, c.reheat) << c.name;
    EXPECT_NEAR(o.reheat, c.reheat ? 1.1f * o.supply * (o.ldb - 42.332f) : 0.0f, 0.5f) << c.name;
  }
}

// Rooms warmer than 77 F whose state lies below 77 F keep, to the bit, the
// figures of the search that halves 42.332 F to 77 F (recorded from it): a
// search over a wider range lands elsewhere in the band of states, some
// 0.05 F wide, that meet the ratio. On the coil's line and by reheat.
TEST(SupplyAir, AWarmRoomMetBelow77FKeepsTheStateOfTheSearchTo77F) {
  struct Case {
    const char* name;
    float db, rh, v, rsh, rlh, fan;
    float supply, ldb, lw, reheat;
  };
  const Case cases[] = {
      {"coil_78_f_50_pct", 78.0f, 50.0f, 200.0f, 30000.0f, 6000.0f, 1500.0f, 1314.96838f, 53.6371346f,
       0.00828218088f, 0.0f},
      {"coil_83_f_75_pct", 83.0f, 75.0f, 0.0f, 20000.0f, 2000.0f, 0.0f, 2425.01196f, 75.5023956f, 0.0180590618f,
       0.0f},
      {"reheat_86_f_30_pct", 86.0f, 30.0f, 200.0f, 30000.0f, 6000.0f, 1500.0f, 1184.69238f, 60.3086357f,
       0.00539474515f, 23426.4629f},
      {"reheat_84_f_45_pct", 84.0f, 45.0f, 0.0f, 4000.0f, 6000.0f, 0.0f, 214.229462f, 67.0258408f, 0.00539474515f,
       5819.16309f},
  };
  for (const auto& c : cases) {
    AhuIn in;
    in.ti = c.db;
    in.ti_wb = wet_bulb(c.db, c.rh);
    in.v = c.v;
    in.rsh = c.rsh;
    in.rlh = c.rlh;
    in.fan = c.fan;
    const AhuOut o = run(in);
    EXPECT_EQ(o.supply, c.supply) << c.name;
    EXPECT_EQ(o.ldb, c.ldb) << c.name;
    EXPECT_EQ(o.lw, c.lw) << c.name;
    EXPECT_EQ(o.reheat, c.reheat) << c.name;
  }
}

// No leaving state serves the room at a cooling hour: the supply air has no
// bound (the engine ends the run with 138).
TEST(SupplyAir, NoCoilStateLeavesTheSupplyAirWithoutBound) {
  struct Case {
    const char* name;
    float db, rh;
  };
  const Case cases[] = {
      // Drier than saturated air at 41 F, the driest the coil leaves: the
      // reheat states' sensible and latent heat cancel below the room.
      {"dry_69_36", 69.0f, 36.0f},
      // Barely moister than that: the reheat state lies next to the room and
      // takes up next to no heat.
      {"dry_67_5_38", 67.5f, 38.0f},
      {"dry_70_35", 70.0f, 35.0f},
      // Colder than the coldest leaving state, 42.332 F.
      {"cold_40", 40.0f, 55.0f},
  };
  for (const auto& c : cases) {
    AhuIn in;
    in.ti = c.db;
    in.ti_wb = wet_bulb(c.db, c.rh);
    in.sdg = 2.0f;
    const AhuOut o = run(in);
    EXPECT_FALSE(std::isfinite(o.supply)) << c.name << ": " << o.supply << " cfm";
  }
}

// Over rooms from dry to saturated and coil loads from all latent to dry
// outdoor air: the supply air is either without bound (no coil state) or
// comes from a state below the room that meets the room's sensible heat
// ratio, and is at most what the coil's whole load (sensible and latent,
// either sign) would need at a 1 F drop. A room as humid as the coil's
// leaving air or more is dried more by any of the coil's own states than its
// ratio asks: reheat serves it where its ratio is low enough for the reheat
// states, and it is refused where its ratio lies above theirs.
TEST(SupplyAir, AFiniteSupplyAirComesFromALeavingStateThatMeetsTheRoom) {
  const float moisture_floor = humidity_ratio(41.0f, 41.0f);
  int served_by_reheat = 0, humid_rooms = 0, humid_rooms_served = 0;
  for (float db : {60.0f, 67.5f, 72.0f, 77.0f, 78.0f, 85.0f}) {
    for (float rh : {30.0f, 38.0f, 55.0f, 85.0f, 95.0f, 96.0f, 100.0f}) {
      for (float rlh : {0.0f, 500.0f, 6000.0f, 40000.0f, 120000.0f}) {
        for (float to_wb : {60.0f, 78.0f}) {
          AhuIn in;
          in.ti = db;
          in.ti_wb = wet_bulb(db, rh);
          in.to = 105.0f;
          in.to_wb = to_wb;
          in.rlh = rlh;
          const AhuOut o = run(in);
          humid_rooms += rh >= 96.0f;
          if (!std::isfinite(o.supply)) continue;
          const float sensible = in.rsh + in.fan + o.oas, latent = in.rlh + o.oal;
          const std::string at = std::to_string(db) + " F " + std::to_string(rh) + " % latent " +
                                 std::to_string(rlh) + " outdoor wb " + std::to_string(to_wb);
          EXPECT_GT(db - o.ldb, 0.0f) << at;
          EXPECT_LE(1.1f * o.supply, (sensible + std::fabs(latent)) * 1.0001f) << at << ": " << o.supply << " cfm";
          EXPECT_LE(kvz_test::ratio_miss(db, humidity_ratio(db, in.ti_wb), o.ldb, o.lw, sensible, latent), 1.0)
              << at << ": leaving " << o.ldb << " F";
          if (rh >= 96.0f) {
            ++humid_rooms_served;
            served_by_reheat += o.lw == moisture_floor;
          }
        }
      }
    }
  }
  EXPECT_GT(humid_rooms_served, 0);
  EXPECT_LT(humid_rooms_served, humid_rooms);
  EXPECT_EQ(served_by_reheat, humid_rooms_served);
}

// A coil whose outdoor air is so dry that its latent heat outweighs the
// sensible heat (a negative ratio) is a dry coil, cooled on the coil's own
// leaving humidity, not sent to reheat (and refused there).
TEST(SupplyAir, DryOutdoorAirMakesADryCoil) {
  AhuIn in;
  in.ti = 75.0f;
  in.ti_wb = wet_bulb(75.0f, 50.0f);
  in.to = 85.0f;
  in.to_wb = 55.0f;
  in.v = 1000.0f;
  in.rsh = 2000.0f;
  in.rlh = 0.0f;
  in.fan = 0.0f;
  const float wi = humidity_ratio(in.ti, in.ti_wb);
  const AhuOut o = run(in);
  ASSERT_LT(o.oal, -o.oas + -(in.rsh + in.fan)) << "the coil's latent heat outweighs its sensible heat";
  ASSERT_TRUE(std::isfinite(o.supply));
  EXPECT_EQ(o.reheat, 0.0f);
  // The leaving state takes no moisture from the room: its humidity is the room's.
  EXPECT_NEAR(o.lw, wi, 2e-5f);
  EXPECT_NEAR(o.supply, (in.rsh + in.fan + o.oas) / (1.1f * (in.ti - o.ldb)), 1.0f);
}

TEST(SupplyAir, AirHandlerUsesTheHoursOutdoorAirAndKeepsReturnLeakage) {
  EngineState s;
  s.indoor_db = 75.0f;
  s.indoor_wb = 62.7f;
  s.return_leak_pct = 2.0f;
  s.supply_leak_pct = 1.5f;
  s.supply_duct_pct = 2.0f;
  s.return_duct_pct = 1.0f;
  s.oa_cfm_hour(7) = 200.0f;
  s.oa_db_hour(7) = 95.0f;
  s.oa_wb_hour(7) = 78.0f;
  float rsh = 30000.0f, rlh = 6000.0f, fan = 1500.0f;
  CoilResult r = ahu_air_handler(s, 7, rsh, rlh, fan);
  EXPECT_NEAR(r.supply_cfm, 1408.309f, 0.5f);
  EXPECT_NEAR(r.return_leak_cfm, 27.7499f, 0.01f);
  EXPECT_EQ(s.return_leak_air, r.return_leak_cfm);
  EXPECT_NEAR(r.supply_leak_cfm, 20.8125f, 0.01f);
  EXPECT_NEAR(r.leaving_db, 53.7715f, 0.01f);
}

}  // namespace supply_air_test
