#include <gtest/gtest.h>

#include <cmath>

#include "engine_errors.h"
#include "shading.h"

namespace shading_test {

using namespace kvz;

constexpr float kDeg = 3.1415927f / 180.0f;

WindowGeometry overhang_window() {
  WindowGeometry g;
  g.H = 3.0f;
  g.B = 2.0f;
  g.t1 = 0.5f;
  g.t2 = 0.3f;
  g.b1 = 0.9f;
  return g;
}

WindowGeometry finned_window(float left_fin, float right_fin) {
  WindowGeometry g;
  g.H = 2.0f;
  g.B = 2.0f;
  g.t1 = 0.2f;
  g.t2 = 0.3f;
  g.b1 = 0.2f;
  g.a1 = 0.2f;
  g.a2 = left_fin;
  g.r1 = 0.2f;
  g.r2 = right_fin;
  return g;
}

TEST(Shading, SunPosition) {
  float beta = -1, phi = -1;
  SOANG(3, 12, beta, phi, 16.0f);
  EXPECT_NEAR(beta / kDeg, 74.0f, 0.01f);
  EXPECT_EQ(phi, 0.0f);
  SOANG(6, 12, beta, phi, 16.0f);
  EXPECT_EQ(phi, 3.1416f);  // the sun routine's own pi

  // Equinox at the equator: the sun passes overhead from due east.
  SOANG(3, 9, beta, phi, 0.0f);
  EXPECT_NEAR(beta / kDeg, 45.0f, 0.01f);
  EXPECT_NEAR(phi, 3.1415927f / 2.0f, 1e-4f);

  float beta11, phi11, beta13, phi13;
  SOANG(7, 11, beta11, phi11, 12.0f);
  SOANG(7, 13, beta13, phi13, 12.0f);
  EXPECT_EQ(beta11, beta13);
  EXPECT_EQ(phi11, phi13);

  SOANG(12, 6, beta, phi, 20.0f);  // before sunrise
  EXPECT_EQ(beta, 0.0f);
  EXPECT_THROW(SOANG(13, 12, beta, phi, 10.0f), EngineFault);
}

TEST(Shading, NightHoursAreDarkWithoutLookingAtTheSun) {
  for (int hour : {1, 5, 19, 24}) EXPECT_EQ(UNSHAD(13, hour, "s  ", 10.0f, overhang_window()), 0.0f);
  EXPECT_THROW(UNSHAD(13, 12, "s  ", 10.0f, overhang_window()), EngineFault);
}

TEST(Shading, OverhangAtNoon) {
  // 74 degree sun in the south: shadow depth 0.3 tan 74 = 1.046, VF 0.341.
  EXPECT_NEAR(UNSHAD(3, 12, "s  ", 16.0f, overhang_window()), 0.659f, 0.001f);
  // In June the sun is north of the zenith.
  EXPECT_EQ(UNSHAD(6, 12, "s  ", 16.0f, overhang_window()), 0.0f);
}

TEST(Shading, SunlitFractionCases) {
  struct Case {
    int month, hour;
    const char* code;
    float latitude;
    WindowGeometry g;
    float expected;
  };
  WindowGeometry bare;
  bare.H = 2.0f;
  bare.B = 1.5f;
  WindowGeometry flat = bare;  // zero-height window
  flat.t1 = 1.0f;
  flat.b1 = 1.0f;
  WindowGeometry narrow = bare;  // zero-width window
  narrow.r1 = 0.75f;
  narrow.a1 = 0.75f;
  WindowGeometry deep = bare;  // top and bottom shadows overlap
  deep.t2 = 5.0f;
  deep.b3 = 1.9f;
  const Case cases[] = {
      {12, 12, "s  ", 16.0f, bare, 1.0f},
      {3, 9, "e  ", 10.0f, bare, 1.0f},
      {3, 15, "e  ", 10.0f, bare, 0.0f},  // sun behind the wall
      {3, 9, "w  ", 10.0f, bare, 0.0f},
      {3, 15, "w  ", 10.0f, bare, 1.0f},
      {12, 12, "s  ", 16.0f, flat, 0.0f},
      {12, 12, "s  ", 16.0f, narrow, 0.0f},
      {12, 12, "s  ", 16.0f, deep, 0.0f},
      // Sixteen-point codes and "hor" use the azimuth itself.
      {12, 12, "sse", 16.0f, bare, 1.0f},
      {6, 12, "hor", 16.0f, bare, 0.0f},
      // Fins: VF 0.19975 from the overhang, HF 0.1875 from the fin facing the sun.
      {3, 9, "se ", 0.0f, finned_window(0.5f, 0.0f), 0.80025f * 0.8125f},
      {3, 9, "se ", 0.0f, finned_window(0.0f, 0.5f), 0.80025f},
      {3, 15, "sw ", 0.0f, finned_window(0.0f, 0.5f), 0.80025f * 0.8125f},
      {3, 15, "sw ", 0.0f, finned_window(0.5f, 0.0f), 0.80025f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(UNSHAD(c.month, c.hour, c.code, c.latitude, c.g), c.expected, 0.001f)
        << "month " << c.month << " hour " << c.hour << " '" << c.code << "'";
}

TEST(Shading, NorthWindowIsNeverSunlit) {
  WindowGeometry bare;
  bare.H = 2.0f;
  bare.B = 1.5f;
  for (int month = 1; month <= 12; ++month)
    for (int hour = 1; hour <= 24; ++hour)
      EXPECT_EQ(UNSHAD(month, hour, "n  ", 20.0f, bare), 0.0f) << month << " " << hour;
}

// Latitude equal to the declination puts the noon sun at the zenith; rounding
// must not turn the sun's angles into NaN.
TEST(Shading, ZenithSunGivesAFraction) {
  WindowGeometry bare;
  bare.H = 2.0f;
  bare.B = 1.5f;
  struct Case {
    int month;
    float latitude;
  };
  for (const Case c : {Case{5, 20.0f}, Case{7, 20.6f}, Case{4, 11.6f}, Case{8, 12.3f}})
    for (const char* code : {"n  ", "s  ", "e  ", "sse", "hor"})
      for (int hour : {11, 12, 13}) {
        float f = UNSHAD(c.month, hour, code, c.latitude, bare);
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f) << c.month << " " << hour << " " << code << " " << f;
      }
}

TEST(Shading, ShadingFileValuesInFileOrder) {
  Array1<float, kShadingValues> values;
  const float file[14] = {3.0f, 2.0f, 0.5f, 0.3f, 0.0f, 0.9f, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 14; ++i) values(i) = file[i - 1];
  EXPECT_NEAR(UNSHAD(3, 12, "s  ", 16.0f, values), 0.659f, 0.001f);
  WindowGeometry g = WindowGeometry::from_values(values);
  EXPECT_EQ(g.t2, 0.3f);
  EXPECT_EQ(g.b1, 0.9f);
}

// At the equator the noon sun stands 90 degrees less the declination high,
// south of the zenith when the declination is negative, else north (a tie is north).
TEST(Shading, DeclinationOfEachMonth) {
  const float declination[12] = {-20.0f, -10.8f, 0.0f,  11.6f, 20.0f,  23.45f,
                                 20.6f,  12.3f,  0.0f, -10.5f, -19.8f, -23.45f};
  for (int month = 1; month <= 12; ++month) {
    float beta, phi;
    SOANG(month, 12, beta, phi, 0.0f);
    float d = declination[month - 1];
    EXPECT_NEAR(beta, 3.1415927f / 2.0f - 3.1416f * std::fabs(d) / 180.0f, 1e-4f) << month;
    EXPECT_EQ(phi, d < 0.0f ? 0.0f : 3.1416f) << month;
  }
}

}  // namespace shading_test
