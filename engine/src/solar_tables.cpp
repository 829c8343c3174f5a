/*
 * Looks up window solar heat gain factors and cooling load factors in built-in tables. Orientation
 * codes are matched as packed three-byte words, and the CLF column maps through kShgfColumnOf onto
 * the 10 SHGF columns. The table readers check their 1-based indices through checked_subscript,
 * and WSHG1 blends the two latitude rows around its latitude.
 */
#include "solar_tables.h"

#include <array>
#include <string>

#include "engine_errors.h"
#include "table_access.h"

namespace kvz {
namespace {

constexpr std::string_view kGlassCodes[17] = {"n  ", "nne", "ne ", "ene", "e  ", "ese",
                                              "se ", "sse", "s  ", "ssw", "sw ", "wsw",
                                              "w  ", "wnw", "nw ", "nnw", "hor"};
// SHGF column of each CLF column: mirror-image orientations share one.
constexpr int kShgfColumnOf[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 10};

// Rows: orientation N..NNW, HOR, each with constructions L, M, H.
constexpr float kClfUnshaded[17 * 3][24] = {
#include "clf_unshaded.inc"
};

// Rows: orientation N..NNW, HOR.
constexpr float kClfShaded[17][24] = {
#include "clf_shaded.inc"
};

// Rows: latitude 0, 4, ..., 24, each with months 1..12.
constexpr int kShgf[7 * 12][10] = {
#include "shgf.inc"
};

// Glass in the shadow of an external device, the same at every latitude.
constexpr int kShadedShgf[12][10] = {
    {31, 31, 31, 32, 34, 36, 37, 37, 38, 16}, {34, 34, 34, 35, 36, 37, 38, 38, 39, 16},
    {36, 36, 37, 38, 39, 40, 40, 39, 39, 19}, {40, 40, 41, 42, 42, 42, 41, 40, 40, 24},
    {43, 44, 45, 46, 45, 43, 41, 40, 40, 28}, {45, 46, 47, 47, 46, 44, 41, 40, 40, 31},
    {45, 45, 46, 47, 47, 45, 42, 41, 41, 31}, {42, 42, 43, 45, 46, 45, 43, 42, 42, 28},
    {37, 37, 38, 40, 41, 42, 42, 41, 41, 23}, {34, 34, 34, 36, 38, 39, 40, 40, 40, 19},
    {32, 32, 32, 32, 34, 36, 38, 38, 39, 17}, {30, 30, 30, 31, 32, 34, 36, 37, 37, 15},
};

// Only the lowercase letters l, m and h map to 1..3; any other character, uppercase included, ends
// the run with EngineFault.
int construction_number(char construction) {
  switch (construction) {
    case 'l': return 1;
    case 'm': return 2;
    case 'h': return 3;
  }
  throw EngineFault(std::string("CLF1: unknown room construction '") + construction + "'");
}

}  // namespace

// The codes packed into one word each: one comparison per code.
constexpr unsigned packed_code(std::string_view c) {
  // Byte 0 fills the low 8 bits; within this file each call passes at least three characters.
  return static_cast<unsigned>(static_cast<unsigned char>(c[0])) |
         static_cast<unsigned>(static_cast<unsigned char>(c[1])) << 8 |
         static_cast<unsigned>(static_cast<unsigned char>(c[2])) << 16;
}

int clf_column(std::string_view orientation) {
  static constexpr auto kPacked = [] {
    std::array<unsigned, 17> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = packed_code(kGlassCodes[i]);
    return words;
  }();
  // A code of any other length, such as "n" without its blanks, matches nothing and reaches the
  // fault.
  if (orientation.size() == 3) {
    const unsigned word = packed_code(orientation);
    for (int i = 0; i < 17; ++i)
      if (word == kPacked[static_cast<std::size_t>(i)]) return i + 1;
  }
  throw EngineFault("unknown glass orientation '" + std::string(orientation) + "'");
}

// Example: "ssw" is CLF column 10, which maps to SHGF column 8, the same as "sse".
int shgf_column(std::string_view orientation) { return kShgfColumnOf[clf_column(orientation) - 1]; }

float clf_unshaded_table(int column, int construction, int hour) {
  int c = checked_subscript(column, 17, "unshaded CLF orientation");
  int k = checked_subscript(construction, 3, "unshaded CLF construction");
  // Each orientation has three consecutive rows, one per construction, so row c * 3 + k holds
  // construction k of orientation c.
  return kClfUnshaded[c * 3 + k][checked_subscript(hour, 24, "unshaded CLF hour")];
}

float clf_shaded_table(int column, int hour) {
  return kClfShaded[checked_subscript(column, 17, "shaded CLF orientation")]
                   [checked_subscript(hour, 24, "shaded CLF hour")];
}

int shgf_table(int latitude_table, int month, int column) {
  int l = checked_subscript(latitude_table, 7, "SHGF latitude");
  int m = checked_subscript(month, 12, "SHGF month");
  // The months of each latitude are 12 consecutive rows, so row l * 12 + m is month m at latitude
  // l.
  return kShgf[l * 12 + m][checked_subscript(column, 10, "SHGF column")];
}

int shaded_shgf_table(int month, int column) {
  return kShadedShgf[checked_subscript(month, 12, "shaded SHGF month")]
                    [checked_subscript(column, 10, "shaded SHGF column")];
}

// A NaN latitude fails the check below too.
float WSHG1(float latitude, int month, std::string_view orientation) {
  int column = shgf_column(orientation);
  // Intervals of 4 degrees, closed above: 0..4, (4..8], ..., (20..24].
  if (!(latitude >= 0.0f && latitude <= 24.0f))
    throw EngineFault("WSHG1: latitude outside 0 to 24 degrees");
  // Example: latitude 10 stops the loop at lower 3 (8 < 10 <= 12), so d is 2 and the result is
  // half table 3 (8 degrees) and half table 4 (12 degrees); latitude 24 gives lower 6 and d 4, so
  // all of table 7.
  int lower = 1;
  while (latitude > 4.0f * static_cast<float>(lower)) ++lower;
  float d = latitude - 4.0f * static_cast<float>(lower - 1);
  float low = static_cast<float>(shgf_table(lower, month, column));
  float high = static_cast<float>(shgf_table(lower + 1, month, column));
  return low * (1.0f - d / 4.0f) + high * (d / 4.0f);
}

float WSHG2(int month, std::string_view orientation) {
  return static_cast<float>(shaded_shgf_table(month, shgf_column(orientation)));
}

// The orientation is checked first, so a code that is wrong in both reports the orientation.
float CLF1(char construction, std::string_view orientation, int hour) {
  int column = clf_column(orientation);
  return clf_unshaded_table(column, construction_number(construction), hour);
}

float CLF2(std::string_view orientation, int hour) {
  return clf_shaded_table(clf_column(orientation), hour);
}

}  // namespace kvz
