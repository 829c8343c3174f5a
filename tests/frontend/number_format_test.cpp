/*
 * Fixes three formatting rules exactly. shown_number reads the number at the start of a text,
 * skipping blanks inside it, stopping at the first character that cannot continue it, and giving 0
 * where no number starts. format_number fills a digit pattern and rounds halves away from zero on
 * the decimal form. single_text writes a float in a short form that shown_number reads back as the
 * same float.
 */
#include <gtest/gtest.h>

#include <limits>

#include "units/number_format.h"

namespace number_format_test {

TEST(ShownNumber, ReadsTheNumberAtTheStart) {
  struct Case { const char* text; double value; };
  // " 12 . 5" reads 12.5 because inner blanks are skipped. "1,500.00" stops at the comma and gives
  // 1. D counts as an exponent, and an incomplete exponent such as "1E+" is ignored.
  const Case cases[] = {
      {"User Input", 0},     {"0.75 (Positive Ventilation)", 0.75}, {"", 0},
      {"6.7 (Typical Case)", 6.7}, {" 12 . 5", 12.5},  {"- 5", -5},
      {"-3.5abc", -3.5},     {"+4", 4},             {".5", 0.5},     {"-.25", -0.25},
      {".", 0},              {"-", 0},              {"1.2.3", 1.2},  {"1.5E3", 1500},
      {"2e-2x", 0.02},       {"1E", 1},             {"1E+", 1},      {"E5", 0},
      {"1,500.00", 1},       {"32.00", 32},         {"1D2", 100},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(shown_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(ShownNumber, BeyondADoubleIsInfiniteOrZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const QString nines(400, '9');
  struct Case { QString text; double value; };
  // Magnitude beyond a double gives signed infinity and below it gives 0. Digits before the
  // exponent count ("0.001e310" → 1e307), while leading zeros don't.
  const Case cases[] = {
      {nines, inf},                          // too large: never read as 0
      {"-" + nines, -inf},
      {nines + ".5", inf},
      {"0." + nines, 1.0},                   // many digits after the point: a number near 1
      {"1e400", inf},                        {"-1e400", -inf},
      {"1e-400", 0},                         {"0." + QString(400, '0') + "1", 0},
      {"0.001e310", 1e307},                  // the digits before the exponent count
      {QString(320, '0') + "1e-5", 1e-5},   // leading zeros are no magnitude
      {"1e99999999999999999999", inf},      {"1e-99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(shown_number(c.text), c.value) << c.text.left(40).toStdString();
}

TEST(FormatNumber, PatternsRoundHalfAwayFromZero) {
  struct Case { double value; const char* pattern; const char* text; };
  // Rounding works on the decimal text, so 2.675 and 1.005 round up even though their binary
  // values lie just below the half.
  const Case cases[] = {
      // halves, on the value's decimal form
      {2.675, "###0.00", "2.68"},      {0.125, "###0.00", "0.13"},     {-0.125, "###0.00", "-0.13"},
      {1.005, "0.00", "1.01"},         {0.5, "###0", "1"},             {1.5, "###0", "2"},
      {2.5, "###0", "3"},              {-2.5, "###0", "-3"},           {0.05, "0.0", "0.1"},
      // negatives that round to zero lose their sign
      {-0.001, "###0.00", "0.00"},     {-0.4, "###0", "0"},
      // plain widths and decimals
      {32, "###0.00", "32.00"},        {0, "###0.00", "0.00"},         {0.5, "###0.000", "0.500"},
      {1234.5678, "####0.00", "1234.57"}, {7, "##0", "7"},             {5, "0.", "5."},
      {3, "00.", "03."},               {0, "#", ""},                   {0.5, "#.00", ".50"},
      // grouping and large values
      {1234567.891, "#,##0.00", "1,234,567.89"}, {999.995, "#,##0.00", "1,000.00"},
      {-1500, "#,##0.00", "-1,500.00"}, {1500, "#,###,##0", "1,500"},  {999, "#,##0.00", "999.00"},
      {12345678901.5, "##########0.00", "12345678901.50"}, {1e20, "###0", "100000000000000000000"},
      {123456.25, "##,##0.0", "123,456.3"},
  };
  // "0" forces a digit and "#" shows one only when needed, so 3 with "00." gives "03.", 0 with "#"
  // gives "", and 999.995 rounds across a group to "1,000.00".
  for (const auto& c : cases)
    EXPECT_EQ(format_number(c.value, c.pattern).toStdString(), c.text) << c.value << " " << c.pattern;
  EXPECT_EQ(two_decimals(0.75).toStdString(), "0.75");
}

TEST(SingleText, KeptValueForm) {
  struct Case { float value; const char* text; };
  // The leading zero is dropped and -0 prints as "0". E notation, with a sign and two exponent
  // digits, appears at 1E-05 and at 1e20. Seven significant digits are kept: 100/0.3048 → 328.0840
  // → "328.084" without the trailing zero.
  const Case cases[] = {
      {0.5f, ".5"},          {-0.25f, "-.25"},        {32.0f, "32"},          {9.29f, "9.29"},
      {0.0f, "0"},           {-0.0f, "0"},            {1e20f, "1E+20"},       {1.5e-7f, "1.5E-07"},
      {0.001f, ".001"},      {0.0001f, ".0001"},      {0.00001f, "1E-05"},      {123456.7f, "123456.7"}, {12345678.0f, "1.234568E+07"},
      {static_cast<float>(100 / 0.3048), "328.084"}, {static_cast<float>(100 * 0.0929), "9.29"},
      {-1234.5f, "-1234.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(single_text(c.value).toStdString(), c.text) << c.value;
}

// Seven digits are enough for these, as for every value a zone holds.
TEST(SingleText, ReadsBackAsTheSameSingle) {
  // Each value goes through single_text and shown_number and must come back as the identical
  // float.
  for (float v : {0.1f, 2.675f, 35.7f, 1e-6f, 98765.43f})
    EXPECT_EQ(static_cast<float>(shown_number(single_text(v))), v) << v;
}

}  // namespace number_format_test
