/*
 * Checks the four temperature conversions at known points within 0.005; the difference conversions
 * scale by 1.8 without the 32-degree offset.
 */
#include <gtest/gtest.h>

#include "units/conversions.h"

namespace conversions_test {

TEST(TemperatureConversions, KnownPoints) {
  struct Case { double (*fn)(float); float in; double out; };
  const Case cases[] = {
      {c_to_f, 35.7f, 96.26}, {c_to_f, 0.0f, 32.0},        {f_to_c, 100.0f, 37.78},
      {delta_c_to_f, 6.7f, 12.06}, {delta_f_to_c, 18.0f, 10.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.fn(c.in), c.out, 0.005) << c.in;
}

}  // namespace conversions_test
