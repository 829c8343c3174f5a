#include <gtest/gtest.h>

#include "units/kept_numbers.h"

using namespace units;

namespace {
const auto kSi = UnitSystem::si;
const auto kIp = UnitSystem::ip;
}  // namespace

// A unit change there and back gives the text given at first; a record that no longer
// holds (another system than the one shown) is not needed: the field forgets it.
TEST(KeptNumbers, DensityThereAndBackShowsTheTextGiven) {
  struct Case { const char* text; UnitSystem from; const char* other; };
  const Case cases[] = {
      {"10.00", kSi, "0.93"}, {"12.00", kSi, "1.11"}, {"10.76", kSi, "1.00"},
      {"1.00", kIp, "10.76"}, {"0.93", kIp, "10.01"}, {"10", kSi, "0.93"},
  };
  for (const Case& c : cases) {
    const UnitSystem to = c.from == kSi ? kIp : kSi;
    const auto there = density_after_change(c.text, {}, c.from, to);
    ASSERT_TRUE(there) << c.text;
    EXPECT_EQ(there->text, c.other);
    const auto back = density_after_change(there->text, there->record, to, c.from);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, c.text);
    EXPECT_EQ(back->record, there->record);
  }
  EXPECT_FALSE(density_after_change("10.00", {}, kSi, kSi));  // the area system stays
  EXPECT_FALSE(density_after_change("ten", {}, kSi, kIp));
  EXPECT_FALSE(density_after_change("10.00", {}, std::nullopt, kIp));
}

// The density kept is the one the lighting total is made of: two decimals of the text
// typed, or a file's total over its floor area.
TEST(KeptNumbers, DensityRecordKeepsTheNumberAndAFilesTotal) {
  const KeptDensity file{kIp, 1.0787654321, "1.08", "174240.05", "1500.5"};
  const auto read = kept_density(kept_density_record(file));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->system, kIp);
  EXPECT_EQ(read->density, file.density);
  EXPECT_EQ(read->text, "1.08");
  EXPECT_EQ(read->total, "174240.05");
  EXPECT_EQ(read->area_si, "1500.5");
  EXPECT_EQ(shown_density("10.765", kSi)->density, 10.77);
  EXPECT_FALSE(kept_density(""));
  EXPECT_FALSE(kept_density("SI"));
}

// The rate goes back to its text when the outdoor-air factor does; a factor that moved
// while the text stayed (a new floor area) starts again from the text shown.
TEST(KeptNumbers, RateThereAndBack) {
  struct Case { const char* text; double f0, f1; const char* other; };
  const Case cases[] = {
      {"12.485", 2.11888, 1.0, "26.45"},
      {"15.555", 1.0, 0.47194745, "32.96"},
      {"7", 1.0, 3.0, "2.33"},
  };
  for (const Case& c : cases) {
    const auto there = rate_after_change(c.text, {}, c.f0, c.f1);
    ASSERT_TRUE(there) << c.text;
    EXPECT_EQ(there->text, c.other);
    const auto back = rate_after_change(there->text, there->record, c.f1, c.f0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, c.text);
  }
  const auto there = rate_after_change("12.485", {}, 2.0, 1.0);
  ASSERT_TRUE(there);
  EXPECT_EQ(there->text, "24.97");
  // The floor area moved the factor from 1 to 4 while the field showed 24.97.
  EXPECT_EQ(rate_after_change(there->text, there->record, 4.0, 2.0)->text, "49.94");
  EXPECT_FALSE(rate_after_change("", {}, 1.0, 2.0));  // an empty rate stays as it is
  EXPECT_FALSE(rate_after_change("5", {}, 0.0, 2.0));
}
