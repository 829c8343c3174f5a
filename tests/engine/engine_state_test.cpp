#include <gtest/gtest.h>

#include "engine_state.h"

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

TEST(EngineState, PassArraysHold82Entries) {
  EngineState s;
  s.category_load(82) = 7;
  EXPECT_EQ(s.category_load(82), 7);
  EXPECT_EQ(s.category_oa(1), 0);
  EXPECT_THROW(s.category_load(83), EngineFault);
  EXPECT_THROW(s.oa_cfm_hour(0), EngineFault);
}
