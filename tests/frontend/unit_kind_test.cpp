#include <gtest/gtest.h>

#include <optional>

#include "form/control_defs.h"
#include "units/unit_kind.h"
#include "units/value_tag.h"

namespace unit_kind_test {

// Every kind reads back from the text that names it; any other text names none.
TEST(UnitKind, ParseTable) {
  struct Case { const char* text; UnitKind kind; };
  const Case known[] = {
      {"0", UnitKind::none},           {"temperature", UnitKind::temperature},
      {"length", UnitKind::length},    {"area", UnitKind::area},
      {"sh", UnitKind::sensible_heat}, {"lh", UnitKind::latent_heat},
      {"heat", UnitKind::fan_heat},    {"rate", UnitKind::rate_basis},
  };
  for (const Case& c : known) {
    EXPECT_EQ(parse_unit_kind(c.text), c.kind) << c.text;
    EXPECT_EQ(unit_kind_text(c.kind), QString(c.text)) << c.text;
  }
  // Compared exactly: no trimming, no case folding, no number reading.
  for (const char* text : {"", "Area", " area", "area ", "SH", "unknown", "00", "0.0", "temp", "area,SI"})
    EXPECT_EQ(parse_unit_kind(text), std::nullopt) << '"' << text << '"';

  EXPECT_EQ(unit_kind_of_tag("1,0,area,SI,32.00"), UnitKind::area);
  EXPECT_EQ(unit_kind_of_tag("0,0,0,0,0"), UnitKind::none);
  EXPECT_EQ(unit_kind_of_tag("1,0,Area,SI,32.00"), std::nullopt);
  EXPECT_EQ(unit_kind_of_tag("1,0"), std::nullopt);
}

// The form's design records name only kinds the code knows, and each numbered
// input carries one that display_unit and keep_text_tag convert.
TEST(UnitKind, EveryDesignRecordNamesAKnownKind) {
  for (const ControlDef& c : control_defs()) {
    if (c.tag.split(',').size() < 5) continue;
    const std::optional<UnitKind> kind = unit_kind_of_tag(c.tag);
    ASSERT_TRUE(kind) << c.name.toStdString() << " " << c.tag.toStdString();
    if (c.input_number != 0) {
      EXPECT_TRUE(converts_between_systems(*kind)) << c.name.toStdString();
    }
  }
}

}  // namespace unit_kind_test
