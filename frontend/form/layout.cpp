/*
 * Computes the vertical layout of the input area's frames and the scroll bar values that move that
 * area. Each row frame grows by one row pitch for every row past the first. stack_frames puts each
 * frame below the one before it, with a scaled gap between them, and totals the height of the
 * area. scroll_max turns that height into the bar's range. The two scroll_value functions find a
 * new bar position from a navigation key, or from a control that has to come into view.
 */
#include "form/layout.h"

#include <cmath>

#include "widgets/key_codes.h"

namespace {
// Under the default rounding mode, nearbyint rounds halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
int round_half_even(double v) { return static_cast<int>(std::nearbyint(v)); }
}

float row_frame_height(double n, float s) {
  // With n = 3 and s = 1 this gives 1935 + 2 × 360 = 2655. A fractional count such as 2.5 scales
  // the same way, giving 2475.
  if (n > 0) return row_frame_one_row * s + static_cast<float>(n - 1) * row_pitch * s;
  // A count of 0 or less gives a frame shorter than one row: 1935 − 750 = 1185 at s = 1.
  return row_frame_one_row * s - empty_frame_reduction * s;
}

FrameStack stack_frames(const RowCounts& c, float s, const FixedHeights& fixed) {
  FrameStack f{};
  f.roof_h = row_frame_height(c.roof, s);
  f.wall_h = row_frame_height(c.wall, s);
  f.partition_h = row_frame_height(c.partition, s);
  f.ceiling_h = row_frame_height(c.ceiling, s);
  f.floor_h = row_frame_height(c.floor, s);
  f.glass_h = row_frame_height(c.glass, s);
  f.equip_h = row_frame_height(c.equip, s);
  const float gap = frame_gap * s;
  f.wall_top = roof_frame_top + f.roof_h + gap;
  f.partition_top = f.wall_top + f.wall_h + gap;
  f.ceiling_top = f.partition_top + f.partition_h + gap;
  // The floor frame sits beside the ceiling frame at the same top.
  f.floor_top = f.ceiling_top;
  // The glass frame goes below the taller of ceiling and floor.
  f.glass_top = c.floor >= c.ceiling ? f.floor_top + f.floor_h + gap
                                     : f.ceiling_top + f.ceiling_h + gap;
  f.light_top = f.glass_top + f.glass_h + gap;
  f.people_top = f.light_top + fixed.light + gap;
  f.equip_top = f.people_top + fixed.people + gap;
  // The heat-gain frame shares the equipment frame's top, and the duct-leak frame likewise shares
  // the duct-heat top below.
  f.heatgain_top = f.equip_top;
  f.outdoor_top = f.equip_top + f.equip_h + gap;
  f.ductheat_top = f.outdoor_top + fixed.outdoor + gap;
  f.ductleak_top = f.ductheat_top;
  f.safety_top = f.ductheat_top + fixed.ductheat + gap;
  f.main_area_height = f.safety_top + fixed.safety + bottom_margin * s;
  return f;
}

int scroll_max(float main_area_height, float scroll_bar_height) {
  // The subtraction is done in float and then rounded: 3435.5 gives 3436.
  const int max = round_half_even(static_cast<double>(main_area_height - scroll_bar_height));
  if (max < 0) return 0;
  return max > scroll_range_limit ? scroll_range_limit : max;
}

// Up and Down move by 1000, PgUp and PgDn by 4000. From 9000 with max 10000, PgDn gives 13000,
// which is cut to 10000.
int scroll_value_after_key(int value, int max, int key_code) {
  int step = 0;
  switch (key_code) {
    case key_arrow_up: step = -scroll_small_change; break;
    case key_arrow_down: step = scroll_small_change; break;
    case key_page_up: step = -scroll_large_change; break;
    case key_page_down: step = scroll_large_change; break;
    default: return value;
  }
  const int next = value + step;
  // 16-bit overflow and steps past an end both stop at that end.
  if (next < 0 || next < -32768) return 0;
  if (next > max || next > 32767) return max;
  return next;
}

int scroll_value_for_control(float a, float h, int v, float p) {
  // A control wholly above the view is brought to half its height below the view's top. If that
  // lands within one viewport height of the top, the view goes to 0. For a = 1000, h = 200, v =
  // 3000 and p = 4000, this gives 900, which becomes 0.
  if (a < v && a + h <= v) {
    v = round_half_even(a - h / 2);
    if (v < p) v = 0;
  }
  if (a < v && a + h >= v) v = round_half_even(a - h / 2);
  const float band_bottom = static_cast<float>(v) + p;
  // A control whose bottom passes the view's bottom edge v + p is placed with its bottom h/2 above
  // that edge. For a = 5000, h = 300, v = 0 and p = 4000, this gives 1450.
  if (a >= v && a + h > band_bottom) v = round_half_even(a - p + 1.5 * h);
  const float band_bottom_2 = static_cast<float>(v) + p;
  if (a > band_bottom_2 && a + h > band_bottom_2) v = round_half_even(a - p + 1.5 * h);
  return v;
}
