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

// A rate converted to other units and back shows the text given at first; the
// conversion does not depend on the zone's dimensions, so a new floor area since
// leaves the record as it was.
TEST(KeptNumbers, RateThereAndBack) {
  struct Case { const char* text; RateUnits from, to; const char* other; };
  const Case cases[] = {
      {"12.485", {0, kSi, kSi}, {0, kIp, kIp}, "26.46"},
      {"15.555", {0, kIp, kIp}, {0, kSi, kSi}, "7.34"},
      {"1", {1, kSi, kSi}, {1, kIp, kIp}, "0.20"},
      {"0.71", {1, kSi, kSi}, {1, kSi, kIp}, "0.07"},
      {"1.5", {2, kSi, kSi}, {2, kIp, kIp}, "1.50"},
      {"7", {3, kIp, kIp}, {3, kSi, kSi}, "3.30"},
  };
  for (const Case& c : cases) {
    const auto there = rate_after_change(c.text, {}, c.from, c.to);
    ASSERT_TRUE(there) << c.text;
    EXPECT_EQ(there->text, c.other);
    const auto back = rate_after_change(there->text, there->record, c.to, c.from);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, c.text);
  }
  EXPECT_FALSE(rate_after_change("", {}, {0, kSi, kSi}, {0, kIp, kIp}));  // an empty rate stays as it is
  EXPECT_FALSE(rate_after_change("5", {}, {0, std::nullopt, kSi}, {0, kIp, kIp}));
}

// The outdoor air comes from the kept rate and the kept dimensions: the same figure
// whichever units show the rate, also after a save in the other units (15 digits)
// and an open.
TEST(KeptNumbers, OutdoorAirIsTheSameInEveryUnits) {
  struct Case { const char* text; RateUnits typed; double area_si, height_si, people; double cfm; };
  const Case cases[] = {
      {"1.02", {1, kSi, kSi}, 32.0, 2.7, 8, 69.16742},
      {"10", {0, kSi, kSi}, 32.0, 2.7, 20, 423.8186056},
      {"1.5", {2, kSi, kSi}, 1014.3271, 5.7629, 8, 5160.961618},
      {"0.71", {1, kSi, kSi}, 1683.0, 3.0, 8, 2532.176163},
      {"4.8422", {0, kIp, kIp}, 32.0, 2.7, 12, 58.1064},
  };
  const RateUnits others[] = {{0, kSi, kSi}, {0, kIp, kIp}, {0, kSi, kIp}, {0, kIp, kSi}};
  for (const Case& c : cases) {
    const KeptRate typed{c.typed, c.text, c.text};
    const auto cfm = outdoor_air_cfm(typed, c.area_si, c.height_si, c.people);
    ASSERT_TRUE(cfm);
    EXPECT_NEAR(*cfm, c.cfm, 5e-4) << c.text;
    for (RateUnits other : others) {
      other.basis = c.typed.basis;
      // Shown in the other units: the record is the one typed.
      const auto shown = rate_after_change(c.text, {}, c.typed, other);
      ASSERT_TRUE(shown);
      const auto kept = rate_behind(shown->text, shown->record, other);
      ASSERT_TRUE(kept);
      EXPECT_EQ(outdoor_air_cfm(*kept, c.area_si, c.height_si, c.people), cfm) << c.text;
      // Saved in the other units and opened again.
      const auto field = rate_file_text(*kept, other);
      ASSERT_TRUE(field);
      const KeptText read = rate_shown_for_file(*field, other);
      const auto opened = rate_behind(read.text, read.record, other);
      ASSERT_TRUE(opened);
      EXPECT_EQ(outdoor_air_cfm(*opened, c.area_si, c.height_si, c.people), cfm) << c.text << " as " << field->toStdString();
      // Saved again in the units typed: the text typed.
      const auto back = rate_after_change(read.text, read.record, other, c.typed);
      ASSERT_TRUE(back);
      EXPECT_EQ(rate_file_text(*rate_behind(back->text, back->record, c.typed), c.typed), QString(c.text)) << c.text;
    }
  }
}

// A file's rate with up to two decimals shows as the file holds it; one with more
// shows two and keeps the file's text for the next save.
TEST(KeptNumbers, FileRateShownAndKept) {
  const RateUnits u{1, kIp, kIp};
  EXPECT_EQ(rate_shown_for_file("0.20", u).text, "0.20");
  EXPECT_EQ(rate_shown_for_file("7", u).text, "7");
  EXPECT_EQ(rate_shown_for_file("", u).text, "");
  const KeptText long_field = rate_shown_for_file("0.196850393700787", u);
  EXPECT_EQ(long_field.text, "0.20");
  EXPECT_EQ(rate_file_text(*rate_behind(long_field.text, long_field.record, u), u), QString("0.196850393700787"));
  EXPECT_EQ(rate_shown_for_file("1e-05", u).text, "0.00");
}

// A rate saved in other units holds the fewest digits (15 to 17; "g" drops trailing
// zeros) that give the kept number back, and a conversion's own figure (more than 15
// digits) goes back as the text it came from.
TEST(KeptNumbers, RateSavedInOtherUnitsHoldsTheFewestDigits) {
  struct Case { const char* kept; RateUnits from, to; const char* field; };
  const Case cases[] = {
      {"1", {1, kSi, kSi}, {1, kIp, kIp}, "0.19686439"},  // 2.1191 cfm per L/s, 0.0929 m2 per sq.ft.
      {"10", {0, kSi, kSi}, {0, kSi, kIp}, "10"},
      {"12.485", {0, kSi, kSi}, {0, kIp, kIp}, "26.4568764568765"},
      {"0.1234", {1, kIp, kIp}, {1, kIp, kSi}, "1.32831001076426"},
  };
  for (const Case& c : cases) {
    const auto field = rate_file_text(KeptRate{c.from, c.kept, {}}, c.to);
    ASSERT_TRUE(field) << c.kept;
    EXPECT_EQ(*field, QString(c.field)) << c.kept;
    const auto back = rate_file_text(KeptRate{c.to, *field, {}}, c.from);
    EXPECT_EQ(back, QString(c.kept)) << c.kept;
  }
}
