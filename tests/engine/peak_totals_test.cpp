/*
 * Exercises the completion of a zone's pass. find_peak picks the peak month and hour from the
 * hourly load table (hour, item, month). complete_pass fills the derived items above 15 using an
 * air-handler callback, and check_pass_figures plus the subtotal checks end the run with
 * EngineStatus codes. standard_size rounds an equipment load up to a catalogue size. FixedCoil
 * returns one unchanging CoilResult so duct, leakage and safety terms can be worked by hand, and
 * office_zone builds a zone whose July 15:00 loads are ten times those of every other hour.
 */
#include "peak_totals.h"
#include "psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace peak_totals_test {

// A coil whose results are fixed, so the duct and leakage terms can be worked by hand.
struct FixedCoil {
  kvz::CoilResult result{100.0f, 80.0f, 0.012f, 55.0f, 0.009f, 0.0f, 0.0f, 0.0f};
  kvz::AirHandler handler() {
    // The lambda captures this, so the FixedCoil must outlive the handler. Changes made to result
    // after handler() is called still reach complete_pass.
    return [this](kvz::EngineState&, int, float&, float&, float&) { return result; };
  }
};

// Peak month 7, peak hour 15: items 1 1000, 7 500, 8 300, 10 200, 14 100, 15 50;
// every other hour of every month a tenth of that.
std::unique_ptr<kvz::EngineState> office_zone() {
  auto s = std::make_unique<kvz::EngineState>();
  // The pass number is also the index the tests read back through category_load,
  // category_load_area and category_cfm.
  s->pass_number = 82;
  s->floor_area = 10.0f;
  // With 0 no automatic fan heat is added; -1 makes complete_pass run a second round with fan heat
  // in item 13.
  s->fan_value = 0.0f;
  s->outdoor_db = 95.0f;
  s->indoor_db = 75.0f;
  s->outdoor_w = 0.015f;
  s->indoor_w = 0.010f;
  const int items[] = {1, 7, 8, 10, 14, 15};
  const float loads[] = {1000, 500, 300, 200, 100, 50};
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h)
      for (int i = 0; i < 6; ++i)
        s->hourly_loads(h, items[i], m) = (m == 7 && h == 15) ? loads[i] : loads[i] / 10.0f;
  return s;
}

// Reads one item at the peak hour and month that complete_pass or find_peak stored.
float item(const kvz::EngineState& s, int i) { return s.hourly_loads(s.peak_hour, i, s.peak_month); }

TEST(PeakSearch, EarliestMonthThenEarliestHourWinsTiesAndNaNNeverWins) {
  kvz::EngineState s;
  s.hourly_loads(5, 1, 3) = 100.0f;
  s.hourly_loads(3, 1, 3) = 100.0f;
  s.hourly_loads(2, 1, 8) = 100.0f;
  s.hourly_loads(1, 1, 1) = std::numeric_limits<float>::quiet_NaN();
  // Hour 3 and hour 5 of March tie at 100, and August hour 2 also equals them. March hour 3 wins
  // as the earliest month and then the earliest hour. The NaN in January hour 1 is never taken as
  // the peak.
  kvz::find_peak(s);
  EXPECT_EQ(s.peak_month, 3);
  EXPECT_EQ(s.peak_hour, 3);
  EXPECT_FLOAT_EQ(s.peak_sum, 100.0f);
}

TEST(PeakSearch, OneThousandthOfABtuIsAPeak) {
  // The 125 check is "below 0.001": the threshold itself is a load.
  kvz::EngineState s;
  s.hourly_loads(4, 2, 6) = 0.001f;
  ASSERT_NO_THROW(kvz::find_peak(s));
  EXPECT_EQ(s.peak_hour, 4);
  EXPECT_EQ(s.peak_month, 6);
}

TEST(PeakSearch, NoLoadEndsWithStatus125) {
  // Zero, a negative load and 0.0009 all fall below the 0.001 threshold, so each must end the run
  // with status 125.
  for (float largest : {0.0f, -5.0f, 0.0009f}) {
    kvz::EngineState s;
    s.hourly_loads(4, 2, 6) = largest;
    try {
      kvz::find_peak(s);
      ADD_FAILURE() << largest;
    } catch (const kvz::EngineStatus& e) {
      EXPECT_EQ(e.code(), 125) << largest;
    }
  }
}

TEST(PeakTotals, ItemsOfThePeakHourWorkedByHand) {
  struct Case {
    const char* name;
    float supply_duct, return_duct, safety;
    float supply_leak_cfm, return_leak_cfm;
    float i20, i21, i30, i31, i32, i39;
  };
  // sdg = supply % x 1800, rdg = return % x 1800; supply leakage 10 cfm gives
  // 25 x 10 x 1.1 = 275 sensible and 0.003 x 10 x 4840 = 145.2 latent; return
  // leakage 5 cfm gives 20 x 5 x 1.1 = 110 and 0.005 x 5 x 4840 = 121.
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 1800, 1900, 250, 2150, 0},
      {"safety", 0, 0, 10, 0, 0, 0, 1800, 2090, 275, 2365, 215},
      {"ducts", 2, 1, 0, 0, 0, 54, 1836, 1954, 250, 2204, 54},
      {"leaks", 0, 0, 0, 10, 5, 651.2f, 1800, 2285, 516.2f, 2801.2f, 651.2f},
  };
  // In the plain case, item 18 = 1000 + 500 + 300 + 200 = 2000, item 16 = 1800, item 19 = 1800 /
  // 2000 = 0.9, and item 32 = 2150. A 10 % safety scales 1900 → 2090, 250 → 275 and 2150 → 2365,
  // with item 39 = 215. Ducts at 2 % and 1 % give 36 + 18 = 54. The leakage terms add up in item
  // 20: 275 + 145.2 + 110 + 121 = 651.2.
  for (const Case& c : cases) {
    auto s = office_zone();
    s->supply_duct_pct = c.supply_duct;
    s->return_duct_pct = c.return_duct;
    s->safety_pct = c.safety;
    FixedCoil coil;
    coil.result.supply_leak_cfm = c.supply_leak_cfm;
    coil.result.return_leak_cfm = c.return_leak_cfm;
    coil.result.reheat = 12.5f;
    kvz::complete_pass(*s, coil.handler());
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s->peak_month, 7);
    EXPECT_EQ(s->peak_hour, 15);
    EXPECT_FLOAT_EQ(item(*s, 18), 2000);
    EXPECT_FLOAT_EQ(item(*s, 17), 200);
    EXPECT_FLOAT_EQ(item(*s, 16), 1800);
    EXPECT_FLOAT_EQ(item(*s, 19), 0.9f);
    EXPECT_NEAR(item(*s, 20), c.i20, 1e-3);
    EXPECT_FLOAT_EQ(item(*s, 21), c.i21);
    EXPECT_FLOAT_EQ(item(*s, 22), 200);
    EXPECT_FLOAT_EQ(item(*s, 25), c.i21 + 100);
    EXPECT_FLOAT_EQ(item(*s, 26), 250);
    EXPECT_NEAR(item(*s, 30), c.i30, 1e-3);
    EXPECT_NEAR(item(*s, 31), c.i31, 1e-3);
    EXPECT_NEAR(item(*s, 32), c.i32, 1e-3);
    EXPECT_FLOAT_EQ(item(*s, 33), item(*s, 30) / item(*s, 32));
    EXPECT_FLOAT_EQ(item(*s, 29), 100);
    EXPECT_FLOAT_EQ(item(*s, 34), 100);
    EXPECT_FLOAT_EQ(item(*s, 35), 1000);
    EXPECT_FLOAT_EQ(item(*s, 36), 1500);
    EXPECT_FLOAT_EQ(item(*s, 37), 500);
    EXPECT_FLOAT_EQ(item(*s, 38), 150);
    EXPECT_NEAR(item(*s, 39), c.i39, 1e-3);
    EXPECT_FLOAT_EQ(item(*s, 40), 12.5f);
    EXPECT_EQ(item(*s, 41), 0.0f);
    // The pass's category figures are the rounded item 32, that figure per unit of floor area, and
    // the air quantity of item 34 (100).
    EXPECT_EQ(s->category_load(82), std::lround(c.i32));
    EXPECT_EQ(s->category_load_area(82), std::lround(c.i32 / 10));
    EXPECT_EQ(s->category_cfm(82), 100);
    // Other months keep 0 above item 15; other hours of the peak month are completed.
    EXPECT_EQ(s->hourly_loads(15, 32, 6), 0.0f);
    EXPECT_GT(s->hourly_loads(1, 32, 7), 0.0f);
  }
}

// After a completed pass: loads may be negative, air quantities and the
// zone's equipment size may not, and nothing may be no finite number.
TEST(PeakTotals, UnsoundFiguresOfAPassEndTheRunWith138) {
  struct Case {
    const char* name;
    int pass, hour, item;
    float value;
    bool sound;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"as_completed", 82, 15, 1, 1000, true},
      {"negative_floor_load", 82, 3, 6, -400, true},
      {"negative_equipment_total_off_peak", 82, 3, 32, -50, true},
      {"negative_supply_air", 82, 3, 29, -1, false},
      {"negative_equipment_cfm", 82, 3, 34, -1, false},
      {"infinite_supply_air", 82, 3, 29, inf, false},
      {"negative_equipment_size", 82, 15, 32, -50, false},
      // A benchmark pass's load shows only in the comparison averages.
      {"negative_benchmark_load", 5, 15, 32, -50, true},
  };
  for (const Case& c : cases) {
    auto s = office_zone();
    s->pass_number = c.pass;
    FixedCoil coil;
    kvz::complete_pass(*s, coil.handler());
    // The value is written after completion, so only check_pass_figures sees it. Hour 3 lies off
    // the peak and hour 15 is the peak; a negative item 32 passes off the peak but not at the
    // peak.
    s->hourly_loads(c.hour, c.item, s->peak_month) = c.value;
    if (c.sound) {
      EXPECT_NO_THROW(kvz::check_pass_figures(*s)) << c.name;
    } else {
      try {
        kvz::check_pass_figures(*s);
        ADD_FAILURE() << c.name;
      } catch (const kvz::EngineStatus& e) {
        EXPECT_EQ(e.code(), 138) << c.name;
      }
    }
  }
}

TEST(PeakTotals, ZeroSubtotalsEndTheRunWithTheirCodes) {
  struct Case {
    const char* name;
    int code;
    float item1, item10, item14, supply_duct, return_duct;
    bool at_peak_hour;
  };
  const Case cases[] = {
      {"item 18 zero at peak hour", 125, 0, 0, 0, 0, 0, true},
      {"item 18 zero at another hour", 126, 0, 0, 0, 0, 0, false},
      {"item 23 zero", 127, 100, -150, 0, 50, 0, false},
      {"item 27 zero", 128, 100, 0, -100, 0, 0, false},
      {"item 32 zero", 129, 100, 0, -150, 0, 50, false},
  };
  for (const Case& c : cases) {
    kvz::EngineState s;
    // Pass 1, with the coil's results, reaches each subtotal check in turn; every case expects its
    // own status code from 125 to 129.
    s.pass_number = 1;
    s.floor_area = 10.0f;
    s.supply_duct_pct = c.supply_duct;
    s.return_duct_pct = c.return_duct;
    for (int h = 1; h <= 24; ++h) s.hourly_loads(h, 1, 4) = 1000.0f;
    // The peak (hour 9, April) carries only outdoor air when item 18 is to be zero there.
    if (c.at_peak_hour) {
      // Item 1 is zero and only item 14 is loaded here. The plain case of the hand-worked test
      // shows item 18 leaves item 14 out, so item 18 is zero at the peak.
      s.hourly_loads(9, 1, 4) = 0.0f;
      s.hourly_loads(9, 14, 4) = 5000.0f;
    } else {
      s.hourly_loads(9, 1, 4) = 5000.0f;
      // Hour 9 stays the peak through its 5000. The values at hour 20 are chosen so that the named
      // subtotal comes to zero at that hour.
      s.hourly_loads(20, 1, 4) = c.item1;
      s.hourly_loads(20, 10, 4) = c.item10;
      s.hourly_loads(20, 14, 4) = c.item14;
    }
    FixedCoil coil;
    try {
      kvz::complete_pass(s, coil.handler());
      ADD_FAILURE() << c.name;
    } catch (const kvz::EngineStatus& e) {
      EXPECT_EQ(e.code(), c.code) << c.name;
    }
  }
}

TEST(PeakTotals, AutomaticFanHeatRunsTheCompletionAgain) {
  struct Case {
    float fan_value, supply_duct;
    float fan_heat;  // item 13 afterwards, every hour and month
  };
  // First completion: item 32 = 2150 with no duct gain, 2151.8 with 0.1 %.
  const Case cases[] = {{-1, 0, 43.0f}, {-1, 0.1f, 215.18f}, {0, 0.1f, 0.0f}, {-1, 0.09f, 43.0324f}};
  for (const Case& c : cases) {
    auto s = office_zone();
    s->fan_value = c.fan_value;
    s->supply_duct_pct = c.supply_duct;
    FixedCoil coil;
    kvz::complete_pass(*s, coil.handler());
    SCOPED_TRACE(c.supply_duct);
    EXPECT_EQ(s->peak_month, 7);
    EXPECT_EQ(s->peak_hour, 15);
    EXPECT_NEAR(s->hourly_loads(1, 13, 1), c.fan_heat, 1e-3);
    EXPECT_NEAR(s->hourly_loads(24, 13, 12), c.fan_heat, 1e-3);
    EXPECT_NEAR(item(*s, 18), 2000 + c.fan_heat, 1e-3);
    // peak_round counts the completion rounds: 2 when automatic fan heat forced a second round,
    // otherwise 1.
    EXPECT_EQ(s->peak_round, c.fan_value < 0 ? 2 : 1);
  }
}

TEST(PeakTotals, StandardSizeIsTheFirstNotBelowTheLoad) {
  const int cases[][2] = {{0, 6000},       {6000, 6000},       {24000, 24000}, {24001, 30000},
                          {60001, 90000},  {1200000, 1200000}, {1200001, 0},   {-5, 6000}};
  // An exact size is kept (6000, 24000), a load between sizes goes up (24001 → 30000), zero and
  // negative loads give the smallest size, 6000, and anything above 1200000 gives 0.
  for (const auto& c : cases) EXPECT_EQ(kvz::standard_size(c[0]), c[1]) << c[0];
  kvz::EngineState s;
  s.pass_number = 40;
  s.category_load(40) = 1300000;
  // choose_standard_size stores the size in category_size for the current pass number, taken from
  // category_load.
  kvz::choose_standard_size(s);
  EXPECT_EQ(s.category_size(40), 0);
  s.category_load(40) = 23999;
  kvz::choose_standard_size(s);
  EXPECT_EQ(s.category_size(40), 24000);
}

TEST(PeakTotals, WithTheEngineCoilItem39IsZeroWithoutAllowances) {
  auto s = office_zone();
  s->indoor_db = 75.0f;
  s->indoor_rh = 50.0f;
  // The last argument 1 selects Fahrenheit. FWBW derives the indoor wet bulb and humidity ratio
  // from the dry bulb and relative humidity, and FRHW derives the outdoor humidity ratio from the
  // dry and wet bulbs.
  kvz::FWBW(s->indoor_db, s->indoor_rh, s->indoor_wb, s->indoor_w, 1);
  s->outdoor_db = 95.0f;
  s->outdoor_wb = 78.0f;
  float outdoor_rh = 0;
  kvz::FRHW(s->outdoor_db, s->outdoor_wb, outdoor_rh, s->outdoor_w, 1);
  for (int h = 1; h <= 24; ++h) {
    s->oa_cfm_hour(h) = 50.0f;
    s->oa_db_hour(h) = 95.0f;
    s->oa_wb_hour(h) = 78.0f;
  }
  // Without a handler, complete_pass runs the engine's own coil on the outdoor air of 50 cfm each
  // hour set above.
  kvz::complete_pass(*s);
  EXPECT_NEAR(item(*s, 39), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(item(*s, 32), item(*s, 27));
  EXPECT_FLOAT_EQ(item(*s, 20), 0.0f);
  // 1800 Btu/h room sensible over a coil leaving between 42.3 and 77 F.
  EXPECT_GT(item(*s, 29), 1800.0f / (1.1f * (75.0f - 42.332f)) - 1.0f);
  EXPECT_EQ(s->category_cfm(82), std::lround(item(*s, 34)));
}

TEST(PeakTotals, WholeNumbersKeepLoadsOfAnySize) {
  const float inf = std::numeric_limits<float>::infinity();
  // whole_number rounds halves away from zero and returns a double, so 3e9, -3e38, infinity and
  // NaN all keep their values.
  EXPECT_EQ(kvz::whole_number(-2.5f), -3);
  EXPECT_EQ(kvz::whole_number(2.5f), 3);
  EXPECT_EQ(kvz::whole_number(3e9f), 3e9);  // beyond an int
  EXPECT_EQ(kvz::whole_number(-3e38f), static_cast<double>(-3e38f));
  EXPECT_EQ(kvz::whole_number(inf), inf);
  EXPECT_TRUE(std::isnan(kvz::whole_number(std::numeric_limits<float>::quiet_NaN())));
  // None of them fits a standard size but a negative one.
  EXPECT_EQ(kvz::standard_size(3e9), 0);
  EXPECT_EQ(kvz::standard_size(inf), 0);
  EXPECT_EQ(kvz::standard_size(std::numeric_limits<double>::quiet_NaN()), 0);
  // Only -inf falls to the smallest size, like any negative load.
  EXPECT_EQ(kvz::standard_size(-inf), 6000);
}

}  // namespace peak_totals_test
