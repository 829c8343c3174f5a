/*
 * Computes CLTD-method temperature differences for outdoor air, glass, walls and roofs from
 * built-in tables. The public table readers take 1-based indices and pass each through
 * checked_subscript before indexing a 0-based array. Wall and roof values add the latitude/month
 * correction from CLTDC, which interpolates linearly in latitude between neighbouring kLm rows.
 * Every function then adds the inside and mean-outdoor corrections. An unknown wall group,
 * orientation code or month, or a latitude outside 0 to 24, throws EngineFault.
 */
#include "conduction_tables.h"

#include <string>

#include "engine_errors.h"
#include "table_access.h"

namespace kvz {
namespace {

// Indexed by solar hour minus one: hour 5 gives 100 (the coolest point of the swing) and hour 15
// gives 0 (the design maximum).
constexpr int kPercentOfRange[24] = {87, 92, 96, 99, 100, 98, 93, 84, 71, 56, 39, 23,
                                     11, 3,  0,  3,  10,  21, 34, 47, 58, 68, 76, 82};

constexpr int kGlassCltd[24] = {1, 0,  -1, -2, -2, -2, -2, 0,  2,  4, 7, 9,
                                12, 13, 14, 14, 13, 12, 10, 8, 6, 4, 3, 2};

// Rows: group c..g, each with orientations N, NE, E, SE, S, SW, W, NW.
constexpr int kWallCltd[5 * 8][24] = {
#include "wall_cltd.inc"
};

// Rows: roof types 1..13 without, 14..26 with a suspended ceiling.
constexpr int kRoofCltd[26][24] = {
#include "roof_cltd.inc"
};

// [latitude 0, 8, 16, 24][month group Dec, Jan/Nov, Feb/Oct, Mar/Sep, Apr/Aug, May/Jul, Jun]
// [N, NE/NW, E/W, SE/SW, S, HOR]
constexpr int kLm[4][7][6] = {
    {{-3, -5, -2, 3, 9, -1},
     {-3, -4, -1, 2, 7, -1},
     {-3, -2, -1, 0, 0, 0},
     {-3, 1, -1, -3, -8, 0},
     {5, 3, -2, -6, -8, -2},
     {10, 5, -3, -8, -8, -4},
     {12, 5, -3, -9, -8, -5}},
    {{-4, -6, -3, 4, 12, -5},
     {-3, -6, -2, 3, 10, -4},
     {-3, -3, -1, 1, 4, -1},
     {-3, -1, -1, -2, -4, 0},
     {2, 2, -1, -5, -7, -1},
     {7, 4, -2, -7, -7, -2},
     {9, 4, -2, -8, -7, -2}},
    {{-4, -8, -4, 4, 13, -9},
     {-4, -7, -4, 4, 12, -7},
     {-3, -5, -2, 2, 7, -4},
     {-3, -2, -1, 0, 0, -1},
     {-1, -1, -1, -3, -6, 0},
     {4, 3, -1, -5, -7, 0},
     {6, 4, -1, -6, -7, 0}},
    {{-5, -9, -7, 3, 13, -13},
     {-4, -8, -6, 3, 13, -11},
     {-4, -6, -3, 3, 10, -7},
     {-3, -3, -1, 1, 4, -3},
     {-2, 0, -1, -1, -3, 0},
     {1, 2, 0, -3, -6, 1},
     {3, 3, 0, -4, -6, 1}},
};

// Maps the wall group letter to its block of eight rows in kWallCltd; only the lower-case letters
// c to g are accepted.
int wall_group_number(char group) {
  switch (group) {
    case 'c': return 1;
    case 'd': return 2;
    case 'e': return 3;
    case 'f': return 4;
    case 'g': return 5;
  }
  throw EngineFault(std::string("WCLTD: unknown wall group '") + group + "'");
}

// The position of a code in kCodes must match the row order within each wall group block (N, NE,
// E, SE, S, SW, W, NW).
int wall_orientation_column(std::string_view code) {
  constexpr std::string_view kCodes[8] = {"n ", "ne", "e ", "se", "s ", "sw", "w ", "nw"};
  for (int i = 0; i < 8; ++i)
    if (same_code(code, kCodes[i])) return i + 1;
  throw EngineFault("WCLTD: unknown wall orientation '" + std::string(code) + "'");
}

// Mirror-image orientations share one LM column. "h " is horizontal and is used only by roofs,
// since walls reject it in wall_orientation_column.
int lm_column(std::string_view code) {
  if (same_code(code, "n ")) return 1;
  if (same_code(code, "ne") || same_code(code, "nw")) return 2;
  if (same_code(code, "e ") || same_code(code, "w ")) return 3;
  if (same_code(code, "se") || same_code(code, "sw")) return 4;
  if (same_code(code, "s ")) return 5;
  if (same_code(code, "h ")) return 6;
  throw EngineFault("CLTDC: unknown orientation '" + std::string(code) + "'");
}

// The months fold around June, so each pair equally far from June shares a row.
int lm_month_group(int month) {
  switch (month) {
    case 12: return 1;
    case 1: case 11: return 2;
    case 2: case 10: return 3;
    case 3: case 9: return 4;
    case 4: case 8: return 5;
    case 5: case 7: return 6;
    case 6: return 7;
  }
  throw EngineFault("CLTDC: month out of range " + std::to_string(month));
}

// Both corrections from the tables' 78 F inside / 85 F mean outdoor basis.
float inside_correction(float inside_temp) { return 78.0f - inside_temp; }
// Both corrections are zero at the tables' basis of 78 F inside and 85 F mean outdoor.
float outdoor_correction(float mean_outdoor_temp) { return mean_outdoor_temp - 85.0f; }

}  // namespace

// checked_subscript turns the 1-based hour into the array index and rejects hours outside 1..24.
int percent_of_daily_range(int hour) {
  return kPercentOfRange[checked_subscript(hour, 24, "percentage of daily range")];
}

int glass_cltd_table(int hour) { return kGlassCltd[checked_subscript(hour, 24, "glass CLTD")]; }

// The group picks an eight-row block and the orientation picks the row inside it.
int wall_cltd_table(int group, int orientation_column, int hour) {
  int g = checked_subscript(group, 5, "wall CLTD group");
  int o = checked_subscript(orientation_column, 8, "wall CLTD orientation");
  return kWallCltd[g * 8 + o][checked_subscript(hour, 24, "wall CLTD hour")];
}

int roof_cltd_table(int roof_type, int hour) {
  return kRoofCltd[checked_subscript(roof_type, 26, "roof CLTD type")]
                  [checked_subscript(hour, 24, "roof CLTD hour")];
}

int lm_table(int latitude_table, int month_group, int column) {
  return kLm[checked_subscript(latitude_table, 4, "LM latitude")]
            [checked_subscript(month_group, 7, "LM month")][checked_subscript(column, 6, "LM column")];
}

// Example: mean 85, range 20, inside 78 at hour 15 gives a design outdoor of 95, a swing of 0 and
// a base of 17, with both corrections 0, so 17. At hour 5 the swing is 20, giving -3.
float OCLTD(int hour, float inside_temp, float mean_outdoor_temp, float daily_range) {
  float design_outdoor = mean_outdoor_temp + daily_range / 2.0f;
  float swing = static_cast<float>(percent_of_daily_range(hour)) * daily_range / 100.0f;
  float base = design_outdoor - swing - 78.0f;
  return base + inside_correction(inside_temp) + outdoor_correction(mean_outdoor_temp);
}

// The table value is used as read, with no colour or latitude factor.
float GCLTD(int hour, float inside_temp, float mean_outdoor_temp) {
  return static_cast<float>(glass_cltd_table(hour)) + inside_correction(inside_temp) +
         outdoor_correction(mean_outdoor_temp);
}

// LM is added to the table value before the colour factor scales them, and the inside and outdoor
// corrections are added unscaled. For example, table 10 with LM -2 at colour 0.65 gives 5.2 plus
// the corrections.
float WCLTD(char wall_group, std::string_view orientation, int hour, float colour_factor,
            float inside_temp, float mean_outdoor_temp, float latitude, int month) {
  int group = wall_group_number(wall_group);
  int column = wall_orientation_column(orientation);
  float lm = CLTDC(latitude, month, orientation);
  float table = static_cast<float>(wall_cltd_table(group, column, hour));
  return (table + lm) * colour_factor + inside_correction(inside_temp) +
         outdoor_correction(mean_outdoor_temp);
}

// Unlike WCLTD, the attic factor scales the whole sum, corrections included. Roof types 14 to 26
// are the suspended-ceiling rows.
float RCLTD(int roof_type, int hour, float colour_factor, float inside_temp,
            float mean_outdoor_temp, float latitude, int month, float attic_factor) {
  float lm = CLTDC(latitude, month, "h ");
  float table = static_cast<float>(roof_cltd_table(roof_type, hour));
  return ((table + lm) * colour_factor + inside_correction(inside_temp) +
          outdoor_correction(mean_outdoor_temp)) *
         attic_factor;
}

// Latitude is interpolated between the tabulated 0, 8, 16 and 24 degree rows, and the month picks
// a group row from lm_month_group.
float CLTDC(float latitude, int month, std::string_view orientation) {
  int group = lm_month_group(month);
  int column = lm_column(orientation);
  // Intervals closed above: 0..8, (8..16], (16..24].
  int lower;
  // A latitude of exactly 8 takes band 1 with d = 8, which gives the 8-degree row alone, the same
  // result band 2 would give with d = 0. A latitude of 24 reads row 4 through lower + 1.
  if (latitude >= 0.0f && latitude <= 8.0f)
    lower = 1;
  else if (latitude > 8.0f && latitude <= 16.0f)
    lower = 2;
  else if (latitude > 16.0f && latitude <= 24.0f)
    lower = 3;
  else
    throw EngineFault("CLTDC: latitude outside 0 to 24 degrees");
  // d is the offset into the 8-degree band, from 0 to 8.
  float d = latitude - 8.0f * static_cast<float>(lower - 1);
  float low = static_cast<float>(lm_table(lower, group, column));
  float high = static_cast<float>(lm_table(lower + 1, group, column));
  // Example: latitude 12 gives lower = 2 and d = 4, so the result is half the 8-degree value plus
  // half the 16-degree value.
  return low * (1.0f - d / 8.0f) + high * (d / 8.0f);
}

}  // namespace kvz
