/*
 * Checks the psychrometric routines: saturation_pressure gives kPa from kelvin, FWBW goes from dry
 * bulb and relative humidity to wet bulb and humidity ratio, FWBRH from dry bulb and humidity
 * ratio, and FRHW from dry and wet bulb. The final argument 1 selects Fahrenheit and 0 Celsius.
 * Inputs out of range end the run with an EngineStatus code, except a dry bulb below absolute zero
 * passed to FRHW, which throws EngineFault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine_errors.h"
#include "psychrometrics.h"

namespace psychrometrics_test {

using namespace kvz;

// Returns the code of the thrown EngineStatus, or 0 when the call returns normally; any other
// exception passes through. The test's lambdas capture nothing, so they convert to this plain
// function pointer.
int status_of(void (*call)()) {
  try {
    call();
  } catch (const EngineStatus& s) {
    return s.code();
  }
  return 0;
}

TEST(Psychrometrics, SaturationPressureAtFreezingAndBoiling) {
  EXPECT_NEAR(saturation_pressure(273.15f), 0.6103f, 0.0005f);
  EXPECT_NEAR(saturation_pressure(373.15f), 101.3f, 0.3f);
}

TEST(Psychrometrics, FwbwAtTypicalIndoorState) {
  float db = 75.0f, wb = 0.0f, w = 0.0f;
  FWBW(db, 50.0f, wb, w, 1);
  EXPECT_NEAR(w, 0.00922f, 0.00005f);
  EXPECT_NEAR(wb, 62.7f, 0.1f);
  EXPECT_NEAR(db, 75.0f, 1e-4f);
}

TEST(Psychrometrics, FwbwInCelsiusMatchesFahrenheit) {
  float db_f = 77.0f, db_c = 25.0f, wb_f, wb_c, w_f, w_c;
  FWBW(db_f, 60.0f, wb_f, w_f, 1);
  FWBW(db_c, 60.0f, wb_c, w_c, 0);
  EXPECT_NEAR(w_f, w_c, 1e-6f);
  // Both calls describe the same air (77 F is 25 C), so the humidity ratios must agree, and the
  // Fahrenheit wet bulb, once converted, must match the Celsius one.
  EXPECT_NEAR((wb_f - 32.0f) * 5.0f / 9.0f, wb_c, 0.01f);
}

TEST(Psychrometrics, FwbrhInvertsFwbw) {
  float db = 95.0f, wb = 0.0f, w = 0.0f;
  FWBW(db, 40.0f, wb, w, 1);
  float wb2 = 0.0f, rh = 0.0f;
  FWBRH(db, w, wb2, rh, 1);
  EXPECT_NEAR(rh, 40.0f, 0.01f);
  EXPECT_NEAR(wb2, wb, 1e-3f);
}

TEST(Psychrometrics, FrhwSaturatedAndSupersaturated) {
  float db = 80.0f, wb = 80.0f, rh = 0.0f, w = 0.0f;
  // A wet bulb equal to the dry bulb means saturation: 100 % and the saturated humidity ratio from
  // FWBW.
  FRHW(db, wb, rh, w, 1);
  EXPECT_NEAR(rh, 100.0f, 1e-3f);
  float db2 = 80.0f, wb_sat = 0.0f, w_sat = 0.0f;
  FWBW(db2, 100.0f, wb_sat, w_sat, 1);
  EXPECT_NEAR(w, w_sat, 1e-6f);

  float db3 = 80.0f, wb3 = 85.0f;
  // A wet bulb above the dry bulb is not rejected; it yields a humidity above 100 %.
  FRHW(db3, wb3, rh, w, 1);
  EXPECT_GT(rh, 100.0f);
}

TEST(Psychrometrics, FrhwAgreesWithFwbw) {
  float db = 95.0f, wb = 0.0f, w = 0.0f;
  FWBW(db, 40.0f, wb, w, 1);
  float rh = 0.0f, w2 = 0.0f;
  FRHW(db, wb, rh, w2, 1);
  EXPECT_NEAR(rh, 40.0f, 0.1f);
  EXPECT_NEAR(w2, w, 2e-5f);
}

TEST(Psychrometrics, StatusCodes) {
  // Each routine has its own status: 134 from FWBW and 132 from FWBRH at -460 F, 136 from FRHW at
  // that wet bulb, and 137 from FRHW at a 122 F dry bulb with a 50 F wet bulb.
  EXPECT_EQ(status_of([] {
              float db = -460.0f, wb, w;
              FWBW(db, 50.0f, wb, w, 1);
            }),
            134);
  EXPECT_EQ(status_of([] {
              float db = -460.0f, wb, rh;
              FWBRH(db, 0.01f, wb, rh, 1);
            }),
            132);
  EXPECT_EQ(status_of([] {
              float db = 90.0f, wb = -460.0f, rh, w;
              FRHW(db, wb, rh, w, 1);
            }),
            136);
  EXPECT_EQ(status_of([] {
              float db = 122.0f, wb = 50.0f, rh, w;
              FRHW(db, wb, rh, w, 1);
            }),
            137);
}

TEST(Psychrometrics, FrhwDryBulbBelowAbsoluteZeroIsPlainStop) {
  float db = -459.67f - 1.0f, wb = -500.0f, rh, w;
  EXPECT_THROW(FRHW(db, wb, rh, w, 1), EngineFault);
  float db_c = -300.0f, wb_c = 10.0f;
  // In Celsius, -300 lies below -273.15 and is refused the same way.
  EXPECT_THROW(FRHW(db_c, wb_c, rh, w, 0), EngineFault);
}

TEST(Psychrometrics, SweepOfDesignStatesConvergesAndRoundTrips) {
  // Every whole dry bulb 40-122 F and relative humidity 30-100 %: the wet bulb
  // bisection ends within its interval, the wet bulb lies between the dew
  // point side and the dry bulb, and the state read back from dry and wet
  // bulb has the humidity it was made from (to the bisection's 0.01 K).
  int worst_db = 0, worst_rh = 0;
  float worst = 0.0f;
  for (int d = 40; d <= 122; ++d) {
    for (int r = 30; r <= 100; ++r) {
      float db = static_cast<float>(d), wb = 0.0f, w = 0.0f;
      ASSERT_NO_THROW(FWBW(db, static_cast<float>(r), wb, w, 1)) << d << " F " << r << " %";
      ASSERT_TRUE(std::isfinite(wb) && std::isfinite(w)) << d << " " << r;
      // The 0.02 F margin allows for the bisection ending just above a saturated wet bulb.
      EXPECT_LE(wb, db + 0.02f) << d << " " << r;
      EXPECT_GT(wb, db - 40.0f) << d << " " << r;
      EXPECT_GT(w, 0.0f) << d << " " << r;
      float db2 = db, wb2 = wb, rh_back = 0.0f, w_back = 0.0f;
      ASSERT_NO_THROW(FRHW(db2, wb2, rh_back, w_back, 1)) << d << " " << r;
      const float error = std::fabs(rh_back - static_cast<float>(r));
      // The worst error is kept with its state, so a failure message names the dry bulb and
      // humidity where it occurred.
      if (error > worst) {
        worst = error;
        worst_db = d;
        worst_rh = r;
      }
    }
  }
  EXPECT_LT(worst, 0.2f) << "at " << worst_db << " F " << worst_rh << " %";
}

}  // namespace psychrometrics_test
