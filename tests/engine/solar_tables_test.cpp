/*
 * Checks the engine's fixed solar tables against selected rows and the lookups built on them. The
 * lookups covered are the CLF tables (three constructions and a shaded table), the shgf tables (by
 * latitude table and month) with their shaded table, and the mapping from three-character
 * orientation codes to columns. It then checks that WSHG1 interpolates between latitude tables,
 * the values WSHG2, CLF1 and CLF2 return, and that bad codes, letters, months and hours throw
 * EngineFault.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_errors.h"
#include "solar_tables.h"

namespace solar_tables_test {

using namespace kvz;

TEST(SolarTables, ClfTellingRows) {
  struct Row {
    int column, construction;  // construction 0: shaded table
    std::vector<float> values;
  };
  const Row rows[] = {
      {1, 1, {0.17f, 0.14f, 0.11f, 0.09f, 0.08f, 0.33f, 0.42f, 0.48f, 0.56f, 0.63f, 0.71f, 0.76f,
              0.80f, 0.82f, 0.82f, 0.79f, 0.79f, 0.84f, 0.61f, 0.48f, 0.38f, 0.31f, 0.25f, 0.20f}},
      {5, 1, {0.04f, 0.03f, 0.03f, 0.02f, 0.02f, 0.19f, 0.37f, 0.51f, 0.57f, 0.57f, 0.50f, 0.42f,
              0.37f, 0.32f, 0.29f, 0.25f, 0.22f, 0.19f, 0.15f, 0.12f, 0.10f, 0.08f, 0.06f, 0.05f}},
      {13, 2, {0.15f, 0.13f, 0.11f, 0.10f, 0.09f, 0.09f, 0.09f, 0.10f, 0.11f, 0.12f, 0.13f, 0.14f,
               0.19f, 0.29f, 0.40f, 0.50f, 0.56f, 0.55f, 0.41f, 0.33f, 0.27f, 0.23f, 0.20f, 0.17f}},
      {17, 3, {0.17f, 0.16f, 0.15f, 0.14f, 0.13f, 0.15f, 0.20f, 0.28f, 0.36f, 0.45f, 0.52f, 0.59f,
               0.62f, 0.64f, 0.62f, 0.58f, 0.51f, 0.42f, 0.35f, 0.29f, 0.26f, 0.23f, 0.21f, 0.19f}},
      {1, 0, {0.08f, 0.07f, 0.06f, 0.06f, 0.07f, 0.73f, 0.66f, 0.65f, 0.73f, 0.80f, 0.86f, 0.89f,
              0.89f, 0.86f, 0.82f, 0.75f, 0.78f, 0.91f, 0.24f, 0.18f, 0.15f, 0.13f, 0.11f, 0.10f}},
      {13, 0, {0.05f, 0.05f, 0.04f, 0.04f, 0.03f, 0.06f, 0.09f, 0.11f, 0.13f, 0.15f, 0.16f, 0.17f,
               0.31f, 0.53f, 0.72f, 0.82f, 0.81f, 0.61f, 0.16f, 0.12f, 0.10f, 0.08f, 0.07f, 0.06f}},
      {17, 0, {0.06f, 0.05f, 0.04f, 0.04f, 0.03f, 0.12f, 0.27f, 0.44f, 0.59f, 0.72f, 0.81f, 0.85f,
               0.85f, 0.81f, 0.71f, 0.58f, 0.42f, 0.25f, 0.14f, 0.12f, 0.10f, 0.08f, 0.07f, 0.06f}},
  };
  // EXPECT_EQ on floats is sound here because each expected value is the same float literal the
  // table should hold.
  for (const auto& row : rows)
    for (int h = 1; h <= 24; ++h) {
      float got = row.construction == 0 ? clf_shaded_table(row.column, h)
                                        : clf_unshaded_table(row.column, row.construction, h);
      EXPECT_EQ(got, row.values[h - 1]) << "column " << row.column << " construction "
                                        << row.construction << " hour " << h;
    }
}

TEST(SolarTables, ShgfTellingRowsAndShadedTable) {
  struct Row {
    int latitude_table, month;
    std::vector<int> values;
  };
  const Row rows[] = {
      {1, 1, {34, 34, 88, 177, 234, 254, 235, 182, 118, 296}},
      {5, 12, {29, 29, 41, 132, 198, 241, 254, 233, 212, 234}},
      {7, 6, {55, 127, 184, 214, 212, 179, 117, 55, 43, 279}},
  };
  for (const auto& row : rows)
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(shgf_table(row.latitude_table, row.month, c), row.values[c - 1]);

  // Indexed by month and shgf column. Column 10, the horizontal one, is far below the rest in
  // every month.
  const int shaded[12][10] = {
      {31, 31, 31, 32, 34, 36, 37, 37, 38, 16}, {34, 34, 34, 35, 36, 37, 38, 38, 39, 16},
      {36, 36, 37, 38, 39, 40, 40, 39, 39, 19}, {40, 40, 41, 42, 42, 42, 41, 40, 40, 24},
      {43, 44, 45, 46, 45, 43, 41, 40, 40, 28}, {45, 46, 47, 47, 46, 44, 41, 40, 40, 31},
      {45, 45, 46, 47, 47, 45, 42, 41, 41, 31}, {42, 42, 43, 45, 46, 45, 43, 42, 42, 28},
      {37, 37, 38, 40, 41, 42, 42, 41, 41, 23}, {34, 34, 34, 36, 38, 39, 40, 40, 40, 19},
      {32, 32, 32, 32, 34, 36, 38, 38, 39, 17}, {30, 30, 30, 31, 32, 34, 36, 37, 37, 15},
  };
  for (int m = 1; m <= 12; ++m)
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(shaded_shgf_table(m, c), shaded[m - 1][c - 1]);
}

TEST(SolarTables, OrientationColumns) {
  const char* codes[17] = {"n  ", "nne", "ne ", "ene", "e  ", "ese", "se ", "sse", "s  ",
                           "ssw", "sw ", "wsw", "w  ", "wnw", "nw ", "nnw", "hor"};
  // The shgf columns fold east onto west: "ssw" shares column 8 with "sse", and so on down to
  // "nnw" with "nne". This leaves nine columns for sixteen compass codes, plus 10 for "hor". The
  // CLF columns instead run 1 to 17 in code order.
  const int shgf[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 10};
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(clf_column(codes[i]), i + 1) << codes[i];
    EXPECT_EQ(shgf_column(codes[i]), shgf[i]) << codes[i];
  }
}

TEST(SolarTables, Wshg1InterpolatesInLatitude) {
  // The cases imply latitude tables four degrees apart, table 1 at 0 and table 7 at 24. Latitude 6
  // lies halfway between tables 2 and 3, so the result is their mean.
  EXPECT_FLOAT_EQ(WSHG1(6.0f, 1, "s  "), 151.5f);
  EXPECT_FLOAT_EQ(WSHG1(0.0f, 1, "s  "), 118.0f);
  EXPECT_FLOAT_EQ(WSHG1(16.0f, 12, "s  "), 212.0f);
  EXPECT_FLOAT_EQ(WSHG1(24.0f, 6, "hor"), 279.0f);
  // Latitude 23 lies three quarters of the way from 20 (table 6) to 24 (table 7), so it takes 0.25
  // of table 6 and 0.75 of table 7.
  EXPECT_FLOAT_EQ(WSHG1(23.0f, 6, "n  "), 59.0f * 0.25f + 55.0f * 0.75f);
  EXPECT_FLOAT_EQ(WSHG1(17.0f, 12, "s  "), 212.0f * 0.75f + 226.0f * 0.25f);
  EXPECT_FLOAT_EQ(WSHG1(13.0f, 3, "e  "), 240.0f * 0.75f + 239.0f * 0.25f);
  // Equal because "nne" and "nnw" share an shgf column.
  EXPECT_EQ(WSHG1(10.0f, 5, "nne"), WSHG1(10.0f, 5, "nnw"));
  // Latitudes just outside 0 to 24 are faults, not clamped.
  EXPECT_THROW(WSHG1(24.01f, 6, "hor"), EngineFault);
  EXPECT_THROW(WSHG1(-0.5f, 6, "hor"), EngineFault);
}

TEST(SolarTables, ShadedShgfAndClfLookups) {
  // WSHG2 reads the shaded table directly: month 12, column 10 is 15, and "wnw" in month 5 is
  // column 4, which is 46.
  EXPECT_FLOAT_EQ(WSHG2(12, "hor"), 15.0f);
  EXPECT_FLOAT_EQ(WSHG2(6, "hor"), 31.0f);
  EXPECT_FLOAT_EQ(WSHG2(7, "hor"), 31.0f);
  EXPECT_FLOAT_EQ(WSHG2(5, "wnw"), 46.0f);

  // CLF2 reads the shaded CLF table (column 1, hour 18 is 0.91). CLF1 with 'l' reads construction
  // 1 of the unshaded table (0.84 at the same place).
  EXPECT_FLOAT_EQ(CLF2("n  ", 18), 0.91f);
  EXPECT_FLOAT_EQ(CLF1('l', "n  ", 18), 0.84f);
  EXPECT_FLOAT_EQ(CLF1('m', "n  ", 18), 0.79f);
  EXPECT_FLOAT_EQ(CLF1('h', "n  ", 18), 0.75f);
  // Unlike the shgf lookups, east and west read different CLF columns (5 and 13), so morning and
  // afternoon glass differ.
  EXPECT_NE(CLF1('l', "e  ", 9), CLF1('l', "w  ", 9));
  EXPECT_NE(CLF2("nne", 7), CLF2("nnw", 7));
}

// Orientation codes must be exactly three characters in lower case, so "n " and "N  " fail. "h  "
// is not "hor", and the construction letter 'x' is unknown. Months 0 and 13 and hours 0 and 25 lie
// outside the one-based table ranges.
TEST(SolarTables, UnknownCodesAndSubscriptsAreFaults) {
  EXPECT_THROW(WSHG1(10, 1, "n "), EngineFault);
  EXPECT_THROW(WSHG2(1, "N  "), EngineFault);
  EXPECT_THROW(WSHG2(0, "n  "), EngineFault);
  EXPECT_THROW(WSHG1(10, 13, "n  "), EngineFault);
  EXPECT_THROW(CLF1('x', "n  ", 1), EngineFault);
  EXPECT_THROW(CLF1('l', "abc", 1), EngineFault);
  EXPECT_THROW(CLF1('l', "n  ", 25), EngineFault);
  EXPECT_THROW(CLF2("n  ", 0), EngineFault);
  EXPECT_THROW(CLF2("h  ", 1), EngineFault);
}

}  // namespace solar_tables_test
