/*
 * Pins the form's layout numbers to exact values in layout units. stack_frames takes the row count
 * of each frame and a scale, and returns the top of each frame stacked downwards along with the
 * height of the whole main area. scroll_max turns that height and the visible height into the
 * scroll bar's maximum. The last two tests fix how the scroll value moves for a key code and for
 * bringing a control into view.
 */
#include <gtest/gtest.h>

#include "form/layout.h"

namespace layout_test {

TEST(FrameLayout, DesignTopsWithOneRowEach) {
  // Default RowCounts gives one row per frame. One-row frames sit 2160 apart, for example 8040 +
  // 1935 (one row) + 225 (gap) = 10200. Frames that share a top, such as ceiling and floor, sit
  // side by side.
  const FrameStack f = stack_frames(RowCounts{}, 1.0f);
  EXPECT_FLOAT_EQ(f.wall_top, 8040);
  EXPECT_FLOAT_EQ(f.partition_top, 10200);
  EXPECT_FLOAT_EQ(f.ceiling_top, 12360);
  EXPECT_FLOAT_EQ(f.floor_top, 12360);
  EXPECT_FLOAT_EQ(f.glass_top, 14520);
  EXPECT_FLOAT_EQ(f.light_top, 16680);
  EXPECT_FLOAT_EQ(f.people_top, 18000);
  EXPECT_FLOAT_EQ(f.equip_top, 19320);
  EXPECT_FLOAT_EQ(f.heatgain_top, 19320);
  EXPECT_FLOAT_EQ(f.outdoor_top, 21480);
  EXPECT_FLOAT_EQ(f.ductheat_top, 22800);
  EXPECT_FLOAT_EQ(f.ductleak_top, 22800);
  EXPECT_FLOAT_EQ(f.safety_top, 24120);
  EXPECT_FLOAT_EQ(f.main_area_height, 25340);
  // The maximum is the area height less the visible height: 25340 - 6750 = 18590.
  EXPECT_EQ(scroll_max(f.main_area_height, 6750), 18590);
}

// An empty frame is 1185 high, the first row adds 750 and each further row adds 360. So 2 rows
// give 1935 + 360 = 2295 and 8 rows give 1935 + 7 × 360 = 4455. The scale multiplies the whole
// height.
TEST(FrameLayout, RowFrameHeights) {
  EXPECT_FLOAT_EQ(row_frame_height(0, 1), 1185);
  EXPECT_FLOAT_EQ(row_frame_height(1, 1), 1935);
  EXPECT_FLOAT_EQ(row_frame_height(2, 1), 2295);
  EXPECT_FLOAT_EQ(row_frame_height(8, 1), 4455);
  EXPECT_FLOAT_EQ(row_frame_height(2, 1.5f), 2295 * 1.5f);
}

// The glass top is the ceiling top plus the taller of the ceiling and floor frames plus the 225
// gap. For example, 2 ceiling rows and 1 floor row give 12360 + 2295 + 225.
TEST(FrameLayout, GlassGoesBelowTallerOfCeilingAndFloor) {
  struct Case { double ceiling, floor; float glass_top; };
  const Case cases[] = {{2, 1, 12360 + 2295 + 225}, {1, 1, 14520}, {0, 0, 12360 + 1185 + 225},
                        {1, 2, 12360 + 2295 + 225}};
  for (const auto& c : cases) {
    RowCounts counts;
    counts.ceiling = c.ceiling;
    counts.floor = c.floor;
    EXPECT_FLOAT_EQ(stack_frames(counts, 1).glass_top, c.glass_top) << c.ceiling << c.floor;
  }
}

TEST(FrameLayout, EmptyEquipmentFrameIgnoresFanMotorFrame) {
  RowCounts counts;
  counts.equip = 0;
  const FrameStack f = stack_frames(counts, 1);
  // With no equipment rows, the next frame starts one empty frame (1185) plus the gap below
  // equip_top.
  EXPECT_FLOAT_EQ(f.outdoor_top, f.equip_top + 1185 + 225);
}

TEST(FrameLayout, LargestBudgetLayout) {
  const RowCounts counts{2, 8, 2, 2, 0, 2, 2};
  const FrameStack f = stack_frames(counts, 1);
  // 29660 - 6750 = 22910.
  EXPECT_FLOAT_EQ(f.main_area_height, 29660);
  EXPECT_EQ(scroll_max(f.main_area_height, 6750), 22910);
  // 60000 - 6750 would be 53250, but the result is capped at 32767.
  EXPECT_EQ(scroll_max(60000, 6750), 32767);
}

TEST(Scrolling, KeySteps) {
  struct Case { int value, max, key, result; };
  // From the cases: key 33 moves up by 4000 and stops at 0, key 40 moves down by 1000 and stops at
  // max, key 38 from 400 reaches 0, key 34 at max stays there, and key 65 leaves the value
  // unchanged.
  const Case cases[] = {{400, 18590, 38, 0},           {18390, 18590, 40, 18590},
                        {18590, 18590, 34, 18590},     {5000, 18590, 33, 1000},
                        {5000, 18590, 40, 6000},       {5000, 18590, 65, 5000},
                        {32000, 32767, 34, 32767},     {0, 18590, 33, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(scroll_value_after_key(c.value, c.max, c.key), c.result) << c.value << " " << c.key;
}

TEST(Scrolling, BringControlIntoView) {
  struct Case { float a, h; int v; float p; int result; };
  // The expected values allow a margin of half the control's height. Far above: 12000 - 150 =
  // 11850. Far below: 20000 + 300 + 150 - 6780 = 13670. Across the bottom: 690 + 30 + 15 - 400 =
  // 335. A control above and near the top scrolls all the way to 0.
  const Case cases[] = {
      {1000, 300, 3000, 4000, 0},      // entirely above, near the top
      {2900, 300, 3000, 4000, 2750},   // across the top edge
      {690, 30, 300, 400, 335},        // across the bottom edge
      {3500, 300, 3000, 4000, 3000},   // inside: unchanged
      {20000, 300, 0, 6780, 13670},    // far below
      {12000, 300, 20000, 4000, 11850} // entirely above, far from the top
  };
  for (const auto& c : cases)
    EXPECT_EQ(scroll_value_for_control(c.a, c.h, c.v, c.p), c.result) << c.a;
}

}  // namespace layout_test
