#pragma once

#include <cstdint>

// Layout arithmetic of the input area, in twips held as single precision.
// Constants are at the design size and are multiplied by scl_h when used.

inline constexpr float design_outer_width = 11970;
inline constexpr float design_outer_height = 8970;
inline constexpr float design_client_width = 11850;
inline constexpr float design_client_height = 8565;

inline constexpr float row_frame_one_row = 1935;
inline constexpr float row_pitch = 360;
inline constexpr float empty_frame_reduction = 750;
inline constexpr float frame_gap = 225;
inline constexpr float bottom_margin = 125;
inline constexpr float roof_frame_top = 5880;
inline constexpr int scroll_small_change = 1000;
inline constexpr int scroll_large_change = 4000;
inline constexpr int scroll_range_limit = 32767;

// Row counts as the count combos show them (their text read as a number).
struct RowCounts {
  double roof = 1, wall = 1, partition = 1, ceiling = 1, floor = 1, glass = 1, equip = 1;
};

// Design heights of the frames whose height never changes.
struct FixedHeights {
  float light = 1095, people = 1095, outdoor = 1095, ductheat = 1095, safety = 1095;
};

struct FrameStack {
  float roof_h, wall_h, partition_h, ceiling_h, floor_h, glass_h, equip_h;
  float wall_top, partition_top, ceiling_top, floor_top, glass_top, light_top, people_top;
  float equip_top, heatgain_top, outdoor_top, ductheat_top, ductleak_top, safety_top;
  float main_area_height;
};

// Height of a row frame holding n rows.
float row_frame_height(double n, float s);

// Heights and tops of the frames below the roof frame, and the input area's height.
FrameStack stack_frames(const RowCounts& counts, float s, const FixedHeights& fixed = {});

// Range of the scroll bar: input area height less the bar's own height, rounded
// half to even, kept within the bar's 16-bit range.
int scroll_max(float main_area_height, float scroll_bar_height);

// Scroll bar value after a navigation key (Up, Down, PgUp, PgDn); a step past
// either end stops at that end; other keys leave the value.
int scroll_value_after_key(int value, int max, int key_code);

// Scroll bar value that brings a control into view: control top a and height h in
// the input area, current value v, viewport height p. Not clamped.
int scroll_value_for_control(float a, float h, int v, float p);
