#include <gtest/gtest.h>

#include "engine_errors.h"
#include "psychrometrics.h"

using namespace kvz;

namespace {

int status_of(void (*call)()) {
  try {
    call();
  } catch (const EngineStatus& s) {
    return s.code();
  }
  return 0;
}

}  // namespace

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
  FRHW(db, wb, rh, w, 1);
  EXPECT_NEAR(rh, 100.0f, 1e-3f);
  float db2 = 80.0f, wb_sat = 0.0f, w_sat = 0.0f;
  FWBW(db2, 100.0f, wb_sat, w_sat, 1);
  EXPECT_NEAR(w, w_sat, 1e-6f);

  float db3 = 80.0f, wb3 = 85.0f;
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
  EXPECT_THROW(FRHW(db_c, wb_c, rh, w, 0), EngineFault);
}
