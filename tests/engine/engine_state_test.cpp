/*
 * Checks EngineState's load table and its per-pass category arrays. Indices start at 1: the table
 * takes (hour 1-24, item 1-42, month 1-12), and each out-of-range index tried here throws
 * EngineFault. clear zeroes the whole table, while clear_for_pass zeroes only the slices that a
 * pass rewrites.
 */
#include <gtest/gtest.h>

#include "engine_state.h"

namespace engine_state_test {

using namespace kvz;

TEST(EngineState, LoadTableIsOneBasedAndBoundsChecked) {
  EngineState s;
  s.hourly_loads(24, 42, 12) = 5.0f;
  s.hourly_loads(1, 1, 1) = 1.0f;
  EXPECT_EQ(s.hourly_loads(24, 42, 12), 5.0f);
  EXPECT_EQ(s.hourly_loads(1, 1, 1), 1.0f);
  EXPECT_EQ(s.hourly_loads(2, 1, 1), 0.0f);
  EXPECT_THROW(s.hourly_loads(0, 1, 1), EngineFault);
  EXPECT_THROW(s.hourly_loads(25, 1, 1), EngineFault);
  EXPECT_THROW(s.hourly_loads(1, 43, 1), EngineFault);
  EXPECT_THROW(s.hourly_loads(1, 1, 13), EngineFault);
  s.hourly_loads.clear();
  EXPECT_EQ(s.hourly_loads(24, 42, 12), 0.0f);
}

TEST(EngineState, ClearForPassZeroesWhatAPassWrites) {
  EngineState s;
  for (int m = 1; m <= kMonths; ++m)
    for (int item = 1; item <= kLoadItems; ++item)
      for (int h = 1; h <= kHours; ++h) s.hourly_loads(h, item, m) = 1.0f;
  s.hourly_loads.clear_for_pass(3);
  for (int m = 1; m <= kMonths; ++m) {
    for (int item = 1; item <= kLoadItems; ++item) {
      // Only items 16 to 41 keep their value, in every month but the pass's month, where only item
      // 41 does; for example item 20 of month 4 stays 1.
      const bool cleared = item <= 15 || item == 42 || (m == 3 && item <= 40);
      for (int h = 1; h <= kHours; ++h)
        ASSERT_EQ(s.hourly_loads(h, item, m), cleared ? 0.0f : 1.0f) << h << " " << item << " " << m;
    }
  }
  s.hourly_loads.clear_for_pass(0);  // the first pass: no month completed yet
  // Pass 0 names no month, so item 20 survives while item 42 is still zeroed.
  EXPECT_EQ(s.hourly_loads(5, 20, 4), 1.0f);
  EXPECT_EQ(s.hourly_loads(5, 42, 4), 0.0f);
}

TEST(EngineState, PassArraysHold82Entries) {
  EngineState s;
  // The category arrays take indices 1 to 82, so 82 is the last valid entry and both 0 and 83
  // throw.
  s.category_load(82) = 7;
  EXPECT_EQ(s.category_load(82), 7);
  EXPECT_EQ(s.category_oa(1), 0);
  EXPECT_THROW(s.category_load(83), EngineFault);
  EXPECT_THROW(s.oa_cfm_hour(0), EngineFault);
}

}  // namespace engine_state_test
