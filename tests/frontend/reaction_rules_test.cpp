#include <gtest/gtest.h>

#include "form/reaction_rules.h"
#include "units/fan_motor_heat.h"

namespace reaction_rules_test {

TEST(ReactionRules, CataloguePositionExcludesUserInputAndNone) {
  struct Case { int index, count; bool listed; };
  const Case cases[] = {{0, 59, true}, {57, 59, true}, {58, 59, false}, {-1, 59, false},
                        {13, 15, true}, {14, 15, false}, {0, 1, false}};
  for (const auto& c : cases) EXPECT_EQ(is_catalogue_position(c.index, c.count), c.listed) << c.index;
  for (int key : {13, 9, 8}) EXPECT_EQ(locked_key(key), key);
  for (int key : {53, 46, 97, 27, 22}) EXPECT_EQ(locked_key(key), 0) << key;
}

TEST(ReactionRules, NumberOfPeople) {
  struct Case { const char* key; const char* area; const char* tag; const char* people; };
  const Case cases[] = {
      {"7", "1", "1,0,area,SI,1", "1"},        // typed keystroke by keystroke
      {"7", "10", "1,0,area,SI,10", "1"},
      {"7", "100", "1,0,area,SI,100", "8"},
      {"150", "100", "1,0,area,SI,100", "151"},  // a whole quotient gains one too
      {"7", "1000", "1,0,area,IP,92.9", "7"},    // square feet
      {"70", "", "1,0,area,SI,0", "1"},          // no number: area 0
      {"70", ".", "1,0,area,SI,0", "1"},
      {"0.0", "100", "1,0,area,SI,100", "kept"}, // "User Input" keeps the count
      {"0", "100", "1,0,area,SI,100", "kept"},   // no activity chosen (field 4)
      {"", "100", "1,0,area,SI,100", "kept"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(find_number_people(c.key, c.area, c.tag, "kept"), c.people) << c.key << " " << c.area;
}

TEST(ReactionRules, ZeroCheck) {
  // Checked as kept: single precision in SI, shown again with two decimals.
  const QString tiny = "0." + QString(49, '0') + "1";
  const struct {
    QString text, tag;
    int input;
    bool fails;
  } cases[] = {
      {"0", "1,0,area,SI,32", 1, true},
      {".", "1,0,area,SI,32", 1, true},
      {"abc", "1,0,area,SI,32", 1, true},
      {"0.00 m", "1,0,area,SI,32", 1, true},
      {tiny, "1,0,area,SI,32", 1, true},           // zero in single precision
      {"0.001", "1,0,area,SI,32", 1, true},        // 0.00 once shown again
      {"0.004", "1,0,length,SI,2.7", 2, true},
      {"0.01", "1,0,area,SI,32", 1, false},
      {"32.00", "1,0,area,SI,32", 1, false},
      {"5 ", "1,0,area,SI,32", 1, false},
      {"0.004", "1,0,length,IP,2.7", 2, true},
      // Zero in the other system: 0.000929 sq.m. and 0.003048 m show 0.00 in SI.
      {"0.01", "1,0,area,IP,32", 1, true},
      {"0.05", "1,0,area,IP,32", 1, true},         // 0.004645 sq.m.
      {"0.06", "1,0,area,IP,32", 1, false},        // 0.005574 sq.m., 0.01 in SI
      {"0.01", "1,0,length,IP,2.7", 2, true},
      {"0.02", "1,0,length,IP,2.7", 2, false},     // 0.006096 m
      {"0.01", "1,0,length,SI,2.7", 2, false},     // 0.03 ft
      {"0.001", "1,0,length,SI,2.7", 2, true},
      {"0", "", 1, true},                          // no kind: the number itself
      {"0.001", "", 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(zero_check_fails(c.text, c.tag, c.input), c.fails) << c.text.toStdString() << " " << c.tag.toStdString();
  EXPECT_EQ(zero_check_message("Text1"),
            " !!  Floor Area can not be zero !! \r     Please re-enter Floor Area.");
  EXPECT_EQ(zero_check_message("Text2"),
            " !!  Zone Height can not be zero !! \r     Please re-enter Zone Height.");
}

TEST(ReactionRules, LightingShown) {
  struct Case { const char* d; const char* unit; bool user; const char* text; const char* caption; };
  const Case cases[] = {
      {"2.0", "SI", false, "21.53", " Watt/sq.m."}, {"2.0", "IP", false, "2.00", " Watt/sq.ft."},
      {"1.0", "SI", false, "10.76", " Watt/sq.m."}, {"15.0", "SI", false, "161.46", " Watt/sq.m."},
      {"0.0", "SI", true, "0.00", " Watt"},          {"0.0", "IP", true, "0.00", " Watt"},
  };
  for (const auto& c : cases) {
    const auto shown = lighting_shown(c.d, parse_unit_system(c.unit), c.user);
    ASSERT_TRUE(shown) << c.d;
    EXPECT_EQ(shown->text, c.text) << c.d << c.unit;
    EXPECT_EQ(shown->caption, c.caption) << c.d << c.unit;
  }
  EXPECT_FALSE(lighting_shown("2.0", std::nullopt, false));
}

TEST(ReactionRules, FanMotorCaption) {
  const QString si = "SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI";
  const QString ip = "IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP";
  const QString heat_ip_only = "SI,SI,SI,IP,IP,SI,SI,SI,SI,SI,SI,SI,SI,SI";
  EXPECT_EQ(fan_motor_caption(true, si), "Power (kW) ");
  EXPECT_EQ(fan_motor_caption(true, ip), "Power (hp)");
  EXPECT_EQ(fan_motor_caption(false, si), "Heat Gain from Motor (W) ");
  EXPECT_EQ(fan_motor_caption(false, ip), "Heat Gain from Motor (Btu/h)");
  EXPECT_EQ(fan_motor_caption(true, heat_ip_only), "Power (kW) ");
  EXPECT_EQ(fan_motor_caption(false, heat_ip_only), "Heat Gain from Motor (Btu/h)");
  EXPECT_EQ(fan_motor_caption(true, ""), "");
}

TEST(ReactionRules, FanMotorTypedValueRoundTrip) {
  // Typed in W, stored in Btu/h, shown again grouped.
  const double stored = fan_motor_stored("1500", UnitSystem::si);
  EXPECT_NEAR(stored, 1500 / 0.2931, 1e-9);
  EXPECT_EQ(fan_motor_shown(stored, UnitSystem::si), "1,500.00");
  EXPECT_EQ(fan_motor_shown(1500, UnitSystem::ip), "1,500.00");
  EXPECT_EQ(fan_motor_shown(0, UnitSystem::si), "0.00");
  // The grouped form is read whole, wherever it comes from.
  EXPECT_DOUBLE_EQ(fan_motor_stored("1,500.00", UnitSystem::ip), 1500);
  EXPECT_DOUBLE_EQ(fan_motor_stored("12,345,678.5", UnitSystem::ip), 12345678.5);
  EXPECT_DOUBLE_EQ(fan_motor_stored(".", UnitSystem::ip), 0);
}

// A text the program showed keeps the kept digits; a text the user changed is read,
// also where it shows the kept heat gain rounded.
TEST(ReactionRules, FanMotorKeptHeatGain) {
  const double from_file = 372.552;  // shows 109.19 W
  const struct {
    const char* text;
    bool edited;
    UnitSystem unit;
    double kept;
  } cases[] = {
      {"109.19", false, UnitSystem::si, from_file},
      {"109.19", true, UnitSystem::si, 109.19 / 0.2931},
      {"372.55", false, UnitSystem::ip, from_file},
      {"372.55", true, UnitSystem::ip, 372.55},
      {"1,500.00", false, UnitSystem::ip, 1500},  // another text: its number
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(fan_motor_kept(c.text, c.edited, from_file, c.unit), c.kept) << c.text << " edited " << c.edited;
}

}  // namespace reaction_rules_test
