/*
 * Tests the rules applied when the user switches unit systems. unit_change_steps lists, in a fixed
 * order, which controls are converted, with which kind and argument, and which combo holds their
 * row count. changed_unit_settings, choices_on_load, kept_buffers, settings_from_buffers and
 * new_systems_0_to_6 carry the choice between the 14-entry settings string, the option lists and
 * the buffers. Small helpers decide whether a count is zero, convert the lighting density and
 * print a people count.
 */
#include <gtest/gtest.h>

#include "units/unit_change_rules.h"

namespace unit_change_rules_test {

using namespace units;

TEST(UnitChangeRules, StepsConvertEveryUnitInputInOrder) {
  QStringList order;
  for (const UnitChangeStep& s : unit_change_steps()) order << s.name;
  // The order is compared as one joined string, so an added, dropped or moved step fails here.
  EXPECT_EQ(order.join(' '),
            "Text9 Text3 Text4 Text10 Combo13 Combo16 Combo19 Text2 Text1 Combo6 Combo8 Combo12 "
            "Combo27_0 Combo15 Combo18 Combo22 Combo53 Combo31 Combo34 Combo32 Combo35");
  struct Case { const char* name; int control; const char* kind; int argument; const char* rows; };
  // An empty count_combo means a single control rather than rows. The argument follows the kind:
  // temperature 0, length 1, area 2, sh 3, lh 4.
  const Case cases[] = {
      {"Text9", 9, "temperature", 0, ""},   {"Combo19", 19, "temperature", 0, "Combo50"},
      {"Text2", 2, "length", 1, ""},        {"Combo22", 22, "area", 2, "Combo51"},
      {"Combo8", 8, "area", 2, "Combo9"},   {"Combo34", 34, "sh", 3, "Combo58"},
      {"Combo32", 32, "lh", 4, ""},         {"Combo35", 35, "lh", 4, "Combo58"},
  };
  for (const Case& c : cases) {
    const auto& steps = unit_change_steps();
    auto it = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.name == c.name; });
    ASSERT_NE(it, steps.end()) << c.name;
    EXPECT_EQ(it->what, UnitChangeStep::What::convert) << c.name;
    EXPECT_EQ(it->control, c.control) << c.name;
    EXPECT_EQ(unit_kind_text(it->kind), c.kind) << c.name;
    EXPECT_EQ(it->argument, c.argument) << c.name;
    EXPECT_EQ(it->count_combo, c.rows) << c.name;
  }
}

TEST(UnitChangeRules, SettingsKeepTheOutputEntries) {
  // Only entries 0 to 6 take the new systems, and entries 7 to 13 are copied unchanged.
  EXPECT_EQ(changed_unit_settings("SI,SI,SI,SI,SI,SI,SI,IP,SI,IP,SI,IP,IP,SI",
                                  {UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::si, UnitSystem::si, UnitSystem::ip, UnitSystem::ip}),
            "IP,IP,IP,SI,SI,IP,IP,IP,SI,IP,SI,IP,IP,SI");
}

TEST(UnitChangeRules, CountShowingZero) {
  // Empty or unreadable text counts as zero, and spaces around a number are accepted.
  const std::pair<const char*, bool> cases[] = {
      {"0", true}, {"", true}, {"abc", true}, {" 0 ", true}, {"1", false}, {" 3", false}, {"8", false}};
  for (const auto& [text, zero] : cases) EXPECT_EQ(count_shows_zero(text), zero) << text;
}

TEST(UnitChangeRules, LightingDensityFollowsTheAreaUnit) {
  // 10.76 per sq.m. and 1.00 per sq.ft. convert into each other at two decimals. Nothing is
  // returned when the area system is unchanged or missing, or when the text is not a number.
  EXPECT_EQ(converted_lighting_density("10.76", UnitSystem::si, UnitSystem::ip).value_or("-"), "1.00");
  EXPECT_EQ(converted_lighting_density("1.00", UnitSystem::ip, UnitSystem::si).value_or("-"), "10.76");
  EXPECT_EQ(converted_lighting_density("10.76", UnitSystem::si, UnitSystem::si), std::nullopt);  // area unchanged
  EXPECT_EQ(converted_lighting_density("10.76", UnitSystem::ip, UnitSystem::ip), std::nullopt);
  EXPECT_EQ(converted_lighting_density("10.76", UnitSystem::si, std::nullopt), std::nullopt);  // no system
  EXPECT_EQ(converted_lighting_density("abc", UnitSystem::si, UnitSystem::ip), std::nullopt);    // no number: kept
  EXPECT_EQ(converted_lighting_density("", UnitSystem::si, UnitSystem::ip), std::nullopt);
}

TEST(UnitChangeRules, PeopleText) {
  // Whole numbers print without a decimal point.
  EXPECT_EQ(plain_number(12), "12");
  EXPECT_EQ(plain_number(12.5), "12.5");
  EXPECT_EQ(plain_number(0), "0");
}

TEST(UnitChangeRules, WindowLoadShowsPresetOrCurrentSystems) {
  struct Case { const char* settings; std::array<int, 6> input; std::array<int, 5> output; };
  // All-SI and all-IP strings give identical positions. The fourth string flips every entry of the
  // third, " IP " with spaces included, and every expected position flips with it.
  const Case cases[] = {
      {"SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI", {1, 0, 1, 0, 1, 1}, {1, 1, 1, 0, 1}},
      {"IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP", {1, 0, 1, 0, 1, 1}, {1, 1, 1, 0, 1}},
      {"IP,SI,SI,IP,IP,SI,IP,SI,IP,SI,IP,SI,SI,IP", {1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}},
      {"SI, IP ,IP,SI,SI,IP,SI,IP,SI,IP,SI,IP,IP,SI", {0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    const UnitChoices got = choices_on_load(c.settings);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(got.input[input_choice_elements[i]], c.input[i]) << c.settings << " input " << i;
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(got.output[output_choice_elements[j]], c.output[j]) << c.settings << " output " << j;
  }
  // An entry that is neither system leaves its list as designed.
  const UnitChoices odd = choices_on_load("SI,IP,IP,xx,xx,SI,SI,SI,SI,SI,SI,SI,SI,SI");
  // The "xx" in entries 3 and 4 leaves input list 3 without a position, while list 1 still follows
  // its entry.
  EXPECT_EQ(odd.input[3], std::nullopt);
  EXPECT_EQ(odd.input[1], 1);
}

TEST(UnitChangeRules, BuffersCopyTheLinkedEntries) {
  UnitChoices c;
  c.input = {0, 1, 0, 1, 0, 0, 1, 1};   // elements 2 and 4 do not exist: their positions are unused
  c.output = {1, 0, 1, 0, 0, 1};
  UnitBuffers before;
  before.input.fill(UnitSystem::si);
  before.output.fill(UnitSystem::si);
  // Each list's position is copied into the buffer entries linked to it, and the resulting
  // settings string shows which of the 14 entries each list reaches.
  const UnitBuffers b = kept_buffers(c, before);
  EXPECT_EQ(settings_from_buffers(b), "SI,IP,IP,IP,IP,SI,IP,IP,IP,SI,IP,SI,SI,IP");
  EXPECT_EQ(new_systems_0_to_6(b), (NewSystems{UnitSystem::si, UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::si, UnitSystem::ip}));
  // A list without a position keeps its buffer entry.
  UnitChoices partial = c;
  // A nullopt position leaves buffer entry 6 at its previous SI instead of clearing it.
  partial.input[6] = std::nullopt;
  EXPECT_EQ(kept_buffers(partial, before).input[6], UnitSystem::si);
}

}  // namespace unit_change_rules_test
