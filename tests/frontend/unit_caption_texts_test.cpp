/*
 * Tests the caption and list texts that follow the unit settings. display_event_captions returns
 * label/text pairs from the first seven settings entries plus two flags. u_value_captions,
 * temperature_difference_items and rate_basis_items build texts for one or two systems, and
 * catalogue_item_index finds a combo item. The cases with an unknown system give empty results,
 * leaving the form's designed captions untouched.
 */
#include <gtest/gtest.h>

#include "units/unit_caption_texts.h"

namespace unit_caption_texts_test {

using namespace units;

QString caption(const CaptionList& list, const QString& label) {
  for (const auto& [name, text] : list)
    if (name == label) return text;
  return "<none>";
}

// unit_settings entries 0 to 6 from their text.
std::array<std::optional<UnitSystem>, 7> systems(const QString& entries) {
  std::array<std::optional<UnitSystem>, 7> s;
  // Takes field k alone, and a missing or unrecognised field parses to nullopt.
  for (int k = 0; k < 7; ++k) s[k] = parse_unit_system(entries.section(',', k, k));
  return s;
}

const auto si = UnitSystem::si;
const auto ip = UnitSystem::ip;

TEST(UnitCaptionTexts, DisplayEventCaptionsBySystem) {
  const CaptionList s = display_event_captions({systems("SI,SI,SI,SI,SI,SI,SI"), false, true});
  const CaptionList i = display_event_captions({systems("IP,IP,IP,IP,IP,IP,IP"), false, true});
  struct Case { const char* label; const char* si; const char* ip; };
  const Case cases[] = {
      {"Label12", "Inside  DB (C)", "Inside  DB (F)"},
      {"Label3_2", "Temp Diff. (TD,C)", "Temp Diff. (TD,F)"},
      {"Label2", "Zone Height (m.)", "Zone Height (ft.)"},
      {"Label24_7", "A (sq.m.)", "A (sq.ft.)"},
      {"Label21_2", " Watt/sq.m.", " Watt/sq.ft."},
      {"Label21_17", "SH / Person (Watt) ", "SH / Person (Btu/h) "},
      {"Label21_21", "LH (Watt) ", "LH (Btu/h)"},
      {"Label21_25", "Power (kW) ", "Power (hp)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(caption(s, c.label), c.si) << c.label;
    EXPECT_EQ(caption(i, c.label), c.ip) << c.label;
  }
  // Twenty-one pairs are returned when all seven systems are known.
  EXPECT_EQ(s.size(), 21);
}

TEST(UnitCaptionTexts, LightingAndFanFollowTheirInputs) {
  // Heat gain in I-P, motor power in SI: a typed fan heat follows the heat-gain system.
  const auto mixed = systems("SI,SI,SI,IP,IP,SI,SI");
  // With the third field false, Label21_25 names the motor heat gain in the heat-gain system,
  // Btu/h here. With it true, the caption names the power in kW.
  EXPECT_EQ(caption(display_event_captions({mixed, true, false}), "Label21_25"),
            "Heat Gain from Motor (Btu/h)");
  EXPECT_EQ(caption(display_event_captions({mixed, true, true}), "Label21_25"), "Power (kW) ");
  // With the second field true, all-IP settings label Label21_2 " Watt" rather than "
  // Watt/sq.ft.".
  EXPECT_EQ(caption(display_event_captions({systems("IP,IP,IP,IP,IP,IP,IP"), true, true}), "Label21_2"), " Watt");
}

TEST(UnitCaptionTexts, UnknownSystemLeavesCaptionsAlone) {
  EXPECT_TRUE(display_event_captions({systems(",x,x,,,,"), false, true}).isEmpty());
  EXPECT_TRUE(u_value_captions(std::nullopt).isEmpty());
  // Parsing is case-sensitive, so "si" gives nullopt and the list is empty.
  EXPECT_TRUE(temperature_difference_items("floor", parse_unit_system("si")).isEmpty());
  EXPECT_TRUE(rate_basis_items(si, std::nullopt).isEmpty());
}

TEST(UnitCaptionTexts, ListsAndUValueCaptions) {
  EXPECT_EQ(temperature_difference_items("floor", ip),
            QStringList({"0.0 (Floor on Ground)", "12 (Upper Floor)", "User Input"}));
  EXPECT_EQ(temperature_difference_items("partition", si),
            QStringList({"6.7 (Typical Case)", "User Input"}));
  // The second system sets only the area part of the basis, so cfm stays I-P while the area
  // becomes sq.m.
  EXPECT_EQ(rate_basis_items(ip, si),
            QStringList({"cfm/Person", "cfm/sq.m.", "Air Change", "cfm"}));
  EXPECT_EQ(rate_basis_items(si, ip), QStringList({"L/s/Person", "L/s/sq.ft.", "Air Change", "L/s"}));
  const CaptionList u = u_value_captions(ip);
  ASSERT_EQ(u.size(), 6);
  EXPECT_EQ(u[1], qMakePair(QString("Label21_8"), QString("U (Btu/(h.sq.ft.F))")));
}

TEST(UnitCaptionTexts, CatalogueItemIgnoresTheLastItem) {
  const QStringList items = {"Automatic", "0.05 hp/0.04 kW", "User Input "};
  // The looked-up text is trimmed, matching is case-sensitive, and the last item is never matched
  // even when equal.
  EXPECT_EQ(catalogue_item_index(" Automatic ", items), 0);
  EXPECT_EQ(catalogue_item_index("0.05 hp/0.04 kW", items), 1);
  EXPECT_EQ(catalogue_item_index("User Input ", items), -1);
  EXPECT_EQ(catalogue_item_index("automatic", items), -1);
}

}  // namespace unit_caption_texts_test
