/*
 * Pins the exact text that the fixed-width and free-format writers produce. Whole numbers round
 * half away from zero, and reals round from the float's exact binary value. A minus zero is never
 * printed, and a figure that is too wide, NaN or infinite fills its field with asterisks.
 * FixedFields formats the same way and also keeps an all_whole flag. The flag turns false once any
 * figure in the row fills its field with no blank before it or overflows, and it stays false for
 * the rest of the row.
 */
#include "fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fixed_format_test {

struct WholeCase {
  float value;
  int width;
  const char* text;
};

TEST(FixedFormat, WholeNumbersRoundHalfAwayAndOverflowToAsterisks) {
  // -0.4 rounds to minus zero and prints "0". 1.49999988f is the float just below 1.5, so it stays
  // 1. 99999999.0f is stored as 100000000, which needs nine digits. 99999.5 rounds to 100000,
  // which needs six places in a width of 5.
  const WholeCase cases[] = {
      {0.0f, 8, "       0"},        {-0.0f, 8, "       0"},       {-0.4f, 8, "       0"},
      {0.5f, 8, "       1"},        {-0.5f, 8, "      -1"},       {2.5f, 8, "       3"},
      {-2.5f, 8, "      -3"},       {1.49999988f, 8, "       1"}, {12345678.0f, 8, "12345678"},
      {99999999.0f, 8, "********"},   {-1234567.0f, 8, "-1234567"}, {-12345678.0f, 8, "********"},
      {99999.5f, 5, "*****"},         {24000.0f, 13, "        24000"},
      {std::numeric_limits<float>::quiet_NaN(), 8, "********"},
      {std::numeric_limits<float>::infinity(), 3, "***"},
  };
  for (const auto& c : cases) EXPECT_EQ(kvz::fixed_whole(c.value, c.width), c.text) << c.value;
}

TEST(FixedFormat, IntegersFitOrFillWithAsterisks) {
  EXPECT_EQ(kvz::fixed_int(15, 13), "           15");
  EXPECT_EQ(kvz::fixed_int(82, 3), " 82");
  EXPECT_EQ(kvz::fixed_int(-12, 3), "-12");
  // -123 needs four characters, one more than the width of 3.
  EXPECT_EQ(kvz::fixed_int(-123, 3), "***");
  EXPECT_EQ(kvz::fixed_int(1000, 3), "***");
}

struct RealCase {
  float value;
  int width;
  int decimals;
  const char* text;
};

TEST(FixedFormat, RealsRoundFromExactValueAndNeverShowMinusZero) {
  const RealCase cases[] = {
      {0.0f, 13, 1, "          0.0"},  {0.125f, 8, 2, "    0.13"},   {-0.125f, 8, 2, "   -0.13"},
      {2.675f, 8, 2, "    2.67"},  // the float lies just below 2.675
      {0.85f, 8, 2, "    0.85"},    {-0.004f, 8, 2, "    0.00"},   {-0.375f, 8, 2, "   -0.38"},
      {9.996f, 8, 2, "   10.00"},   {99999.999f, 8, 2, "********"}, {99999.99f, 8, 2, "99999.99"},
      {-9999.99f, 8, 2, "-9999.99"}, {0.0f, 13, 3, "        0.000"}, {1234.56f, 13, 1, "       1234.6"},
      {std::numeric_limits<float>::quiet_NaN(), 8, 2, "********"},
      {3e38f, 13, 2, "*************"}, {0.00001234f, 13, 8, "   0.00001234"}, {-5.0f, 4, 1, "-5.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(kvz::fixed_real(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST(FixedFormat, TextIsCutOrPaddedToItsField) {
  EXPECT_EQ(kvz::fixed_text("Roof", 6), "Roof  ");
  EXPECT_EQ(kvz::fixed_text("September", 8), "Septembe");
  EXPECT_EQ(kvz::fixed_text("", 3), "   ");
}

TEST(FixedFormat, FreeFormatReadsBackExactly) {
  // The free formats start with one blank, and std::stof must read the text back to the identical
  // float. 123456.5 rounds half away from zero to 123457.
  EXPECT_EQ(kvz::free_int(7), " 7");
  EXPECT_EQ(kvz::free_whole(-0.4f), " 0");
  EXPECT_EQ(kvz::free_whole(123456.5f), " 123457");
  EXPECT_EQ(kvz::free_real(0.0f), " 0.0");
  EXPECT_EQ(kvz::free_real(100.0f), " 100.0");
  for (float v : {0.85f, -1234.567f, 3.0e-7f, 1.5e12f, 0.1f}) {
    const std::string text = kvz::free_real(v);
    EXPECT_EQ(text[0], ' ');
    EXPECT_EQ(std::stof(text), v) << text;
  }
}

// A figure is held whole when a blank is left before it: one that fills its
// field runs into the field before it, one too wide shows asterisks.
TEST(FixedFormat, FixedFieldsNoteAFigureNotHeldWhole) {
  // whole is the all_whole value that is expected after the single figure has been written.
  struct Case {
    const char* name;
    void (*write)(kvz::FixedFields&, std::string&);
    bool whole;
  };
  const Case cases[] = {
      {"seven_digits", [](kvz::FixedFields& f, std::string& l) { f.append_whole(l, 9999999.0f, 8); }, true},
      {"eight_digits", [](kvz::FixedFields& f, std::string& l) { f.append_whole(l, 10000000.0f, 8); }, false},
      {"minus_six_digits", [](kvz::FixedFields& f, std::string& l) { f.append_whole(l, -999999.0f, 8); }, true},
      {"minus_seven_digits", [](kvz::FixedFields& f, std::string& l) { f.append_whole(l, -1000000.0f, 8); }, false},
      {"asterisks", [](kvz::FixedFields& f, std::string& l) { l += f.whole(1e12f, 8); }, false},
      {"not_a_number", [](kvz::FixedFields& f, std::string& l) { f.append_whole(l, NAN, 8); }, false},
      {"ratio", [](kvz::FixedFields& f, std::string& l) { f.append_real(l, 9999.99f, 8, 2); }, true},
      {"reheat_too_wide", [](kvz::FixedFields& f, std::string& l) { f.append_real(l, 1e8f, 8, 2); }, false},
      {"summary", [](kvz::FixedFields& f, std::string& l) { l += f.real(32.0f, 13, 2); }, true},
      {"count", [](kvz::FixedFields& f, std::string& l) { l += f.whole_number(1e13, 13); }, false},
  };
  for (const auto& c : cases) {
    kvz::FixedFields f;
    std::string line = "Label*with*stars      ";  // text before the field is not checked
    c.write(f, line);
    EXPECT_EQ(f.all_whole(), c.whole) << c.name << ": " << line;
  }
  // Fewer decimals where the figure would fill its field; as given otherwise.
  const struct {
    float value;
    const char* text;
  } reals[] = {{9999.994f, " 9999.99"}, {12345.67f, " 12345.7"}, {-1234.567f, " -1234.6"},
               {99999.99f, "  100000"}, {9999999.0f, " 9999999"}, {0.5f, "    0.50"}};
  for (const auto& r : reals) {
    kvz::FixedFields fitted;
    EXPECT_EQ(fitted.real(r.value, 8, 2), r.text);
    EXPECT_TRUE(fitted.all_whole()) << r.text;
  }
  // The first and last figures are whole, but the full field in the middle still clears the flag.
  kvz::FixedFields f;
  std::string line;
  f.append_whole(line, 1.0f, 8);
  f.append_whole(line, 12345678.0f, 8);
  f.append_whole(line, 2.0f, 8);
  EXPECT_FALSE(f.all_whole()) << "one figure in a row is enough";
}

}  // namespace fixed_format_test
