#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "units/value_tag.h"

namespace value_tag_test {

TEST(ValueTag, Accessors) {
  EXPECT_EQ(unit_1("1,0,area,SI,32.00"), "area");
  EXPECT_EQ(unit_2("1,0,area,SI,32.00"), "SI");
  EXPECT_EQ(unit_system_of_tag("1,0,area,IP,32.00"), UnitSystem::ip);
  EXPECT_EQ(unit_system_of_tag("1,0,0,0,0"), std::nullopt);
  EXPECT_EQ(unit_3("1,0,area,SI,32.00"), "32.00");
  // A trailing comma is an empty last field of its own.
  EXPECT_EQ(tag_field("1,0,sh,SI,210,635,", 6), "");
  EXPECT_EQ(QString("1,0,sh,SI,210,635,").split(',').size(), 7);
}

TEST(ValueTag, KeepTagUnitReplacesFieldFive) {
  const QString once = keep_tag_unit("0,0,0,0,0,", "I-P Unit");
  EXPECT_EQ(once, "0,0,0,0,0,I-P Unit");
  EXPECT_EQ(keep_tag_unit(once, "SI Unit"), "0,0,0,0,0,SI Unit");
}

TEST(ValueTag, UnitSettings) {
  EXPECT_EQ(uniform_unit_settings(UnitSystem::ip), "IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP");
  EXPECT_EQ(initial_unit_settings, "SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI");
  EXPECT_EQ(unit_setting(initial_unit_settings, ue_u_value), UnitSystem::si);
  EXPECT_EQ(unit_setting("SI,SI,SI,IP,IP,SI,SI,SI,SI,SI,SI,SI,SI,SI", ue_heat), UnitSystem::ip);
  // Only the exact texts name a system; a short list names none beyond its end.
  EXPECT_EQ(unit_setting("SI,si,IP ,", 1), std::nullopt);
  EXPECT_EQ(unit_setting("SI,si,IP ,", 2), std::nullopt);
  EXPECT_EQ(unit_setting("SI", 5), std::nullopt);
  for (UnitSystem s : {UnitSystem::si, UnitSystem::ip}) EXPECT_EQ(parse_unit_system(unit_system_text(s)), s);
  EXPECT_EQ(unit_system_text(std::optional<UnitSystem>{}), "");
}

TEST(ValueTag, DisplayText) {
  struct Case { int input; const char* tag; std::optional<QString> shown; };
  const Case cases[] = {
      {1, "1,0,area,IP,32", "344.46"},          {1, "1,0,area,SI,32", "32.00"},
      {10, "1,0,temperature,IP,23.8", "74.84"}, {9, "1,0,temperature,IP,7.1", "12.78"},
      {2, "1,0,length,IP,2.7", "8.86"},         {31, "1,0,sh,IP,74.7405", "255.00"},
      {3, "1,0,temperature,IP,37.7", "99.86"},
      // A record naming no known kind, or an I-P record of a kind not converted, shows nothing.
      {6, "1,0,unknown,IP,5", std::nullopt},    {6, "1,0,unknown,SI,5", std::nullopt},
      {53, "1,0,rate,IP,2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(display_text(c.input, c.tag), c.shown) << c.tag;
}

TEST(ValueTag, KeepTextTag) {
  using K = UnitKind;
  using M = KeepMode;
  struct Case { KeepMode mode; int input; UnitKind kind; const char* unit;
                const char* text; const char* tag; const char* result; };
  const Case cases[] = {
      {M::value, 2, K::length, "IP", "10", "1,0,length,IP,2.7", "1,0,length,IP,3.048"},
      {M::value, 3, K::temperature, "IP", "95", "1,0,temperature,IP,0", "1,0,temperature,IP,35"},
      {M::value, 9, K::temperature, "IP", "27", "1,0,temperature,IP,0", "1,0,temperature,IP,15"},
      {M::value, 3, K::temperature, "IP", "100", "1,0,temperature,IP,0,1,2",
       "1,0,temperature,IP,37.77778,1,2"},
      {M::value, 8, K::area, "IP", "100", "1,0,area,IP,10.0", "1,0,area,IP,9.29"},
      {M::value, 8, K::area, "SI", "100", "1,0,area,SI,10.0", "1,0,area,SI,100"},
      {M::value, 1, K::area, "IP", "344.46", "1,0,area,IP,32", "1,0,area,IP,32.00034"},
      {M::value, 1, K::area, "SI", "", "1,0,area,SI,32", "1,0,area,SI,0"},
      {M::value, 13, K::temperature, "SI", "User Input", "1,0,temperature,SI,15", "1,0,temperature,SI,0"},
      {M::value, 34, K::sensible_heat, "IP", "3390", "1,0,sh,IP,0,2300,", "1,0,sh,IP,993.609,2300,"},
      // A kind that is not converted keeps no I-P value; in SI the number is kept as it is.
      {M::value, 53, K::rate_basis, "IP", "3", "1,0,rate,IP,1", "1,0,rate,IP,1"},
      {M::value, 0, K::none, "SI", "3", "1,0,0,SI,1", "1,0,0,SI,3"},
      {M::type, 1, K::area, "IP", " ", "1,0,area,SI,32", "1,0,area,IP,32"},
      {M::both, 1, K::area, "IP", "32.00", "1,0,area,SI,5,7", "1,0,area,IP,32,7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kept_tag(c.mode, c.input, c.kind, parse_unit_system(c.unit), c.text, c.tag), c.result) << c.text;
}

// A number is kept only when it, its SI value and its I-P value fit single precision;
// a record is never given Inf.
TEST(ValueTag, NumbersBeyondSingleAreNotKept) {
  const QString huge = "400000000000000000000000000000000000000";  // 4E+38
  const QString fits_si_only = "330000000000000000000000000000000000000";  // 3.3E+38 sq.m.
  using K = UnitKind;
  struct Case { double shown; UnitKind kind; const char* unit; int input; bool fits; };
  const Case cases[] = {
      {huge.toDouble(), K::area, "SI", 8, false},
      {huge.toDouble(), K::none, "0", 0, false},
      {fits_si_only.toDouble(), K::area, "SI", 8, false},   // 3.6E+39 sq.ft
      {fits_si_only.toDouble(), K::area, "IP", 8, true},    // 3.1E+37 sq.m.
      {fits_si_only.toDouble(), K::none, "0", 0, true},
      {3e38, K::temperature, "SI", 3, false},
      {3e38, K::fan_heat, "SI", 37, false},                 // kept in Btu/h
      {1e38, K::sensible_heat, "IP", 34, true},
      {1e30, K::length, "SI", 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(number_fits_units(c.shown, c.kind, parse_unit_system(c.unit), c.input), c.fits)
        << c.shown << unit_kind_text(c.kind).toStdString() << c.unit;
  EXPECT_FALSE(fits_single(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(kept_tag(KeepMode::value, 8, K::area, UnitSystem::si, huge, "1,0,area,SI,10"), "1,0,area,SI,10");
  EXPECT_EQ(kept_tag(KeepMode::both, 1, K::area, UnitSystem::si, huge, "1,0,area,SI,32"), "1,0,area,SI,32");
}

// Keeping a shown value and showing it again gives the same text both ways.
TEST(ValueTag, KeepDisplayRoundTrip) {
  struct Case { int input; UnitKind kind; const char* shown; };
  const Case cases[] = {{1, UnitKind::area, "344.46"}, {2, UnitKind::length, "8.86"},
                        {3, UnitKind::temperature, "96.26"}, {13, UnitKind::temperature, "12.06"},
                        {31, UnitKind::sensible_heat, "255.00"}, {35, UnitKind::latent_heat, "1365.00"}};
  for (const char* unit : {"SI", "IP"}) {
    for (const auto& c : cases) {
      const QString tag = QString("1,0,%1,%2,0,9").arg(unit_kind_text(c.kind), unit);
      const QString kept = kept_tag(KeepMode::value, c.input, c.kind, parse_unit_system(unit), c.shown, tag);
      EXPECT_EQ(display_text(c.input, kept), c.shown) << unit_kind_text(c.kind).toStdString() << unit;
      EXPECT_TRUE(kept.endsWith(",9"));
    }
  }
}

// A leave keeps a text the user edited, whatever it equals; a text code wrote is kept
// only where it is not what the record shows already: a value that shows rounded
// keeps its own digits until the user types.
TEST(ValueTag, LeaveKeepsAnEditedTextOrOneTheRecordDoesNotShow) {
  struct Case { int input; const char* tag; const char* text; bool keeps; bool edited = false; };
  const Case cases[] = {
      {1, "1,0,area,SI,32.005", "32.01", false},  {1, "1,0,area,SI,32.005", " 32.01 ", false},
      {1, "1,0,area,SI,32.005", "32.005", true},  {1, "1,0,area,SI,32.005", "32.010", true},
      {1, "1,0,area,IP,32.005", "344.51", false}, {1, "1,0,area,IP,32.005", "344.5", true},
      {1, "1,0,area,SI,1E+20", "100000002004088000000.00", false},
      {9, "1,0,temperature,IP,7.1", "12.78", false},
      {1, "1,0,nokind,SI,32", "32.00", true},
      {1, "1,0,area,SI,.0051", "0.01", true, true},  {1, "1,0,area,SI,32.005", "32.01", true, true},
      {1, "1,0,area,IP,32.005", "344.51", true, true}, {1, "1,0,area,SI,32.005", "32.005", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(leave_keeps_text(c.input, c.text, c.tag, c.edited), c.keeps) << c.tag << " " << c.text << " " << c.edited;
  EXPECT_FLOAT_EQ(kept_in_shown_unit(1, "1,0,area,IP,32.005").value_or(0), 344.5102f);
  EXPECT_FLOAT_EQ(kept_in_shown_unit(1, "1,0,area,SI,32.005").value_or(0), 32.005f);
  EXPECT_EQ(kept_in_shown_unit(1, "1,0,nokind,SI,32"), std::nullopt);
}

}  // namespace value_tag_test
