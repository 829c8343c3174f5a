/*
 * Tests the kvz conduction tables and the routines built on them. These are the hourly daily-range
 * percent and glass tables, spot rows of the wall and roof tables, and the whole LM table, all
 * with 1-based indices. CLTDC interpolates LM linearly between latitude bands at 0, 8, 16 and 24
 * degrees. GCLTD, OCLTD, WCLTD and RCLTD combine a table value with LM and with inside and outdoor
 * corrections. Out-of-range codes, hours, months, latitudes and types must throw EngineFault. The
 * interpolation must round every step in single precision.
 */
#include <gtest/gtest.h>

#include <vector>

#include "conduction_tables.h"
#include "engine_errors.h"

namespace conduction_tables_test {

using namespace kvz;

// The printed rows and full tables must be what the routines read.
TEST(ConductionTables, HourlyTablesAsPrinted) {
  // Hour 5 is at 100 percent and hour 15 at 0, the two ends that the OCLTD cases below rely on.
  const int percent[24] = {87, 92, 96, 99, 100, 98, 93, 84, 71, 56, 39, 23,
                           11, 3,  0,  3,  10,  21, 34, 47, 58, 68, 76, 82};
  const int glass[24] = {1, 0, -1, -2, -2, -2, -2, 0, 2, 4, 7, 9,
                         12, 13, 14, 14, 13, 12, 10, 8, 6, 4, 3, 2};
  // Hours run from 1 to 24, and each is compared with entry h - 1.
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(percent_of_daily_range(h), percent[h - 1]) << "hour " << h;
    EXPECT_EQ(glass_cltd_table(h), glass[h - 1]) << "hour " << h;
  }
}

TEST(ConductionTables, WallAndRoofTellingRows) {
  struct WallRow {
    int group, column;
    std::vector<int> values;
  };
  const WallRow walls[] = {
      {1, 1, {15, 14, 13, 12, 11, 10, 9, 8, 8, 7, 7, 8, 8, 9, 10, 12, 13, 14, 15, 16, 17, 17, 17, 16}},
      {2, 7, {31, 27, 24, 21, 18, 15, 13, 11, 10, 9, 9, 9, 10, 11, 14, 18, 24, 30, 36, 40, 41, 40, 38, 34}},
      {5, 7, {6, 5, 3, 2, 1, 1, 2, 5, 8, 11, 15, 19, 27, 41, 56, 67, 72, 67, 48, 29, 20, 15, 11, 8}},
  };
  for (const auto& row : walls)
    for (int h = 1; h <= 24; ++h)
      EXPECT_EQ(wall_cltd_table(row.group, row.column, h), row.values[h - 1])
          << "group " << row.group << " column " << row.column << " hour " << h;

  struct RoofRow {
    int type;
    std::vector<int> values;
  };
  // Types 1 and 26 cover both ends; type 27 throws in the fault test.
  const RoofRow roofs[] = {
      {1, {1, -2, -3, -3, -5, -3, 6, 19, 34, 49, 61, 71, 78, 79, 77, 70, 59, 45, 30, 18, 12, 8, 5, 3}},
      {13, {38, 36, 33, 30, 28, 25, 22, 20, 18, 17, 16, 17, 18, 21, 24, 28, 32, 36, 39, 41, 43, 43, 42, 40}},
      {14, {2, 0, -2, -3, -4, -4, -1, 9, 23, 37, 50, 62, 71, 77, 78, 74, 67, 56, 42, 28, 18, 12, 8, 5}},
      {26, {35, 34, 33, 32, 31, 29, 27, 26, 24, 23, 22, 21, 22, 22, 24, 25, 27, 30, 32, 34, 35, 36, 37, 36}},
  };
  for (const auto& row : roofs)
    for (int h = 1; h <= 24; ++h)
      EXPECT_EQ(roof_cltd_table(row.type, h), row.values[h - 1]) << "type " << row.type << " hour " << h;
}

TEST(ConductionTables, LmTableAsPrinted) {
  // The first index is the latitude band, mapped as in the rounding test below (0, 8, 16, 24
  // degrees). The second is a row and the third a column, each 1-based in lm_table.
  const int lm[4][7][6] = {
      {{-3, -5, -2, 3, 9, -1}, {-3, -4, -1, 2, 7, -1}, {-3, -2, -1, 0, 0, 0}, {-3, 1, -1, -3, -8, 0},
       {5, 3, -2, -6, -8, -2}, {10, 5, -3, -8, -8, -4}, {12, 5, -3, -9, -8, -5}},
      {{-4, -6, -3, 4, 12, -5}, {-3, -6, -2, 3, 10, -4}, {-3, -3, -1, 1, 4, -1}, {-3, -1, -1, -2, -4, 0},
       {2, 2, -1, -5, -7, -1}, {7, 4, -2, -7, -7, -2}, {9, 4, -2, -8, -7, -2}},
      {{-4, -8, -4, 4, 13, -9}, {-4, -7, -4, 4, 12, -7}, {-3, -5, -2, 2, 7, -4}, {-3, -2, -1, 0, 0, -1},
       {-1, -1, -1, -3, -6, 0}, {4, 3, -1, -5, -7, 0}, {6, 4, -1, -6, -7, 0}},
      {{-5, -9, -7, 3, 13, -13}, {-4, -8, -6, 3, 13, -11}, {-4, -6, -3, 3, 10, -7}, {-3, -3, -1, 1, 4, -3},
       {-2, 0, -1, -1, -3, 0}, {1, 2, 0, -3, -6, 1}, {3, 3, 0, -4, -6, 1}},
  };
  for (int l = 0; l < 4; ++l)
    for (int g = 0; g < 7; ++g)
      for (int c = 0; c < 6; ++c) EXPECT_EQ(lm_table(l + 1, g + 1, c + 1), lm[l][g][c]);
}

TEST(ConductionTables, LmFollowsMonthOrientationAndLatitude) {
  struct Case {
    float latitude;
    int month;
    const char* code;
    float lm;
  };
  // At a band edge the entry itself is returned. Between bands the share is the distance past the
  // lower edge over 8. At 22 degrees that is (22 - 16) / 8 = 0.75 toward the 24-degree entry.
  const Case cases[] = {
      {12.0f, 12, "s ", 12.5f},  // mean of 8 and 16 degrees
      {8.0f, 12, "s ", 12.0f},   {16.0f, 12, "s ", 13.0f}, {0.0f, 12, "s ", 9.0f},
      {24.0f, 6, "n ", 3.0f},    {24.0f, 1, "ne", -8.0f},  {24.0f, 11, "nw", -8.0f},
      {24.0f, 4, "w ", -1.0f},   {24.0f, 8, "e ", -1.0f},  {20.0f, 12, "h ", -11.0f},
      {4.0f, 3, "sw", -2.5f},    {22.0f, 7, "se", -3.5f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(CLTDC(c.latitude, c.month, c.code), c.lm)
        << c.latitude << " " << c.month << " '" << c.code << "'";
}

TEST(ConductionTables, CorrectedDifferences) {
  // Inside 78 and mean outdoor 85: glass gives its table value.
  EXPECT_FLOAT_EQ(GCLTD(15, 78.0f, 85.0f), 14.0f);
  EXPECT_FLOAT_EQ(GCLTD(5, 78.0f, 85.0f), -2.0f);
  // Inside 75 adds 78 - 75 = 3, and mean 80 adds 80 - 85 = -5, to the table's 14.
  EXPECT_FLOAT_EQ(GCLTD(15, 75.0f, 80.0f), 14.0f + 3.0f - 5.0f);

  // Inside 75, design 95, range 20: mean 85.
  EXPECT_FLOAT_EQ(OCLTD(15, 75.0f, 85.0f, 20.0f), 20.0f);
  EXPECT_FLOAT_EQ(OCLTD(5, 75.0f, 85.0f, 20.0f), 0.0f);
  // Hour 1 is 87 percent, so 0.87 × 20 = 17.4 comes off. Float rounding needs a tolerance here.
  EXPECT_NEAR(OCLTD(1, 75.0f, 85.0f, 20.0f), 20.0f - 17.4f, 1e-5f);
  // With zero range the hourly percent drops out, and every hour gives the same 30.
  for (int h : {1, 5, 12, 24}) EXPECT_FLOAT_EQ(OCLTD(h, 75.0f, 95.0f, 0.0f), 30.0f);

  // Inside 78 and mean 85 add no correction, so the result is table value plus LM only.
  EXPECT_FLOAT_EQ(WCLTD('c', "n ", 20, 1.0f, 78.0f, 85.0f, 24.0f, 6), 19.0f);
  // K scales the table value and LM only.
  EXPECT_FLOAT_EQ(WCLTD('c', "n ", 20, 0.65f, 75.0f, 87.0f, 24.0f, 6), 19.0f * 0.65f + 3.0f + 2.0f);
  // d, W, hour 21 at 16 degrees in June: 41 + (-1).
  EXPECT_FLOAT_EQ(WCLTD('d', "w ", 21, 1.0f, 78.0f, 85.0f, 16.0f, 6), 40.0f);

  // Roof type 1, hour 14, 24 degrees, December: (79 - 13) then the corrections.
  EXPECT_FLOAT_EQ(RCLTD(1, 14, 1.0f, 78.0f, 85.0f, 24.0f, 12, 1.0f), 66.0f);
  // f halves the whole difference, corrections included.
  EXPECT_FLOAT_EQ(RCLTD(1, 14, 1.0f, 75.0f, 87.0f, 24.0f, 12, 0.5f), (66.0f + 3.0f + 2.0f) * 0.5f);
  // With inside 78 and mean 85, 0.5 × (78 + LM) = 39 needs an LM of 0 at 16 degrees, June,
  // horizontal.
  EXPECT_FLOAT_EQ(RCLTD(14, 15, 0.5f, 78.0f, 85.0f, 16.0f, 6, 1.0f), 39.0f);
}

TEST(ConductionTables, UnknownCodesAndSubscriptsAreFaults) {
  // Wall codes are case-sensitive letters; 'b' and 'C' both fail.
  EXPECT_THROW(WCLTD('b', "n ", 1, 1, 78, 85, 10, 1), EngineFault);
  EXPECT_THROW(WCLTD('C', "n ", 1, 1, 78, 85, 10, 1), EngineFault);
  // The orientation must start with its letter and be padded after it. "h ", which CLTDC accepts,
  // is refused by WCLTD.
  EXPECT_THROW(WCLTD('c', " n", 1, 1, 78, 85, 10, 1), EngineFault);
  EXPECT_THROW(WCLTD('c', "h ", 1, 1, 78, 85, 10, 1), EngineFault);
  EXPECT_THROW(WCLTD('c', "n ", 0, 1, 78, 85, 10, 1), EngineFault);
  EXPECT_THROW(WCLTD('c', "n ", 25, 1, 78, 85, 10, 1), EngineFault);
  // Only months 1-12 and latitudes 0-24 pass; 0.01 beyond either latitude end throws.
  EXPECT_THROW(CLTDC(10, 0, "n "), EngineFault);
  EXPECT_THROW(CLTDC(10, 13, "n "), EngineFault);
  EXPECT_THROW(CLTDC(-0.01f, 6, "n "), EngineFault);
  EXPECT_THROW(CLTDC(24.01f, 6, "n "), EngineFault);
  EXPECT_THROW(CLTDC(10, 6, "nne"), EngineFault);
  // Roof types run from 1 to 26.
  EXPECT_THROW(RCLTD(0, 1, 1, 78, 85, 10, 1, 1), EngineFault);
  EXPECT_THROW(RCLTD(27, 1, 1, 78, 85, 10, 1, 1), EngineFault);
  // GCLTD and OCLTD check their hour as well.
  EXPECT_THROW(GCLTD(25, 78, 85), EngineFault);
  EXPECT_THROW(OCLTD(0, 78, 85, 20), EngineFault);
}

// Every product and sum is rounded to single precision on its own: a build
// that fused a multiply and an add would give other last digits.
TEST(ConductionTables, LmRoundsEachStepInSinglePrecision) {
  // Latitudes from 5.00 to 23.00 in steps of 0.01 cross the 8- and 16-degree edges. Both sides use
  // the same float latitude, so its inexact decimals do not matter.
  for (int i = 0; i <= 1800; ++i) {
    const float latitude = 5.0f + 0.01f * static_cast<float>(i);
    // An edge latitude takes the lower band with share 1. For example, 8.0 uses bands 0 and 8 and
    // yields the 8-degree entry.
    const int lower = latitude <= 8.0f ? 0 : latitude <= 16.0f ? 8 : 16;
    // Row 1, column 5 is what CLTDC reads for month 12 and "s ", as the exact match below
    // confirms.
    const float low = static_cast<float>(lm_table(lower / 8 + 1, 1, 5));
    const float high = static_cast<float>(lm_table(lower / 8 + 2, 1, 5));
    // Each step is stored in a volatile float, so no two steps are merged or held in wider
    // precision.
    volatile float d = latitude - static_cast<float>(lower);
    volatile float share = d / 8.0f;
    volatile float low_part = low * (1.0f - share);
    volatile float high_part = high * share;
    volatile float expected = low_part + high_part;
    // An exact match, not a tolerance: the last bit must agree, and the first mismatch stops the
    // loop.
    ASSERT_EQ(CLTDC(latitude, 12, "s "), expected) << latitude;
  }
}

}  // namespace conduction_tables_test
