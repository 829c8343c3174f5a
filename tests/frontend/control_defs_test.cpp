#include <gtest/gtest.h>

#include <QSet>
#include <set>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "form/control_defs.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"

namespace control_defs_test {

QString tag_of(const char* name) {
  const ControlDef* c = find_control_def(name);
  return c ? c->tag : QString("missing");
}
int items_of(const char* name) {
  const ControlDef* c = find_control_def(name);
  return c ? static_cast<int>(c->items.size()) : -1;
}

TEST(ControlDefs, NamesAreUniqueAndFramesExist) {
  QSet<QString> names;
  for (const auto& c : control_defs()) {
    EXPECT_FALSE(names.contains(c.name)) << c.name.toStdString();
    names.insert(c.name);
    EXPECT_NE(find_frame_def(c.frame), nullptr) << c.name.toStdString();
  }
  EXPECT_EQ(frame_defs().size(), 19u);
}

TEST(ControlDefs, EveryInputTagHasFiveFields) {
  for (const auto& c : control_defs()) {
    if (c.widget == Widget::label || c.widget == Widget::button || c.name == "Text12") continue;
    EXPECT_GE(c.tag.split(',').size(), 5) << c.name.toStdString();
    EXPECT_EQ(c.tag.split(',').value(1), "0") << c.name.toStdString();
  }
  EXPECT_EQ(tag_of("Text12"), "");
  // Selectors keep no value of their own at design time.
  EXPECT_EQ(tag_of("Combo47"), "0,0,0,0,0,");
  EXPECT_EQ(tag_of("Combo53"), "1,0,rate,SI,0");
  EXPECT_EQ(tag_of("Combo56"), "0,0,0,0,0,43");
}

// A dependent input's tag: its five design fields, then one value per catalogue item
// of its list (the last item, "User Input", included where the list has one).
TEST(ControlDefs, CatalogueTagsCarryOneFieldPerListItem) {
  struct Case { const char* dependent; const char* list; const char* head; const char* first; const char* last; };
  const Case cases[] = {
      {"Combo46", "Combo55", "1,0,0,0,0", "13.73", nullptr},
      {"Text9", "Combo55", "1,0,temperature,SI,7.1", "7.1", nullptr},
      {"Text3", "Combo55", "1,0,temperature,SI,35.7", nullptr, "35.7"},
      {"Text4", "Combo55", "1,0,temperature,SI,26.4", nullptr, nullptr},
      {"Combo27_0", "Combo56", "1,0,0,0,1.0", "1.0", "0.0"},
      {"Combo30", "Combo54", "1,0,0,0,0", "150", "0.0"},
      {"Combo31", "Combo54", "1,0,sh,SI,61.551", "210", ""},
      {"Combo32", "Combo54", "1,0,lh,SI,41.034", "140", ""},
      {"Combo34", "Combo57", "1,0,sh,IP,0", "2300", "0"},
      {"Combo35", "Combo57", "1,0,lh,IP,0", "400", "0"},
      {"Combo38", "Combo59", "1,0,area,SI,0", "15", ""},
      {"Combo37", "Combo37", "1,0,heat,SI,0", "-1000", "0"},
  };
  for (const auto& c : cases) {
    const QStringList f = tag_of(c.dependent).split(',');
    EXPECT_EQ(f.size(), 5 + items_of(c.list)) << c.dependent;
    EXPECT_EQ(f.mid(0, 5).join(','), c.head) << c.dependent;
    if (c.first) {
      EXPECT_EQ(f.value(5), c.first) << c.dependent;
    }
    if (c.last) {
      EXPECT_EQ(f.last(), c.last) << c.dependent;
    }
  }
  EXPECT_EQ(items_of("Combo55"), 59);
  // Spot values of the catalogues: the heat gains of an activity and an appliance,
  // a fan motor's heat gain and a station's figures.
  EXPECT_EQ(tag_of("Combo31").split(',').mid(5, 4).join(','), "210,230,255,255");
  EXPECT_EQ(tag_of("Combo32").split(',').mid(5, 4).join(','), "140,190,325,255");
  EXPECT_EQ(tag_of("Combo34").split(QLatin1Char(',')).value(9), "4960");
  EXPECT_EQ(tag_of("Combo37").split(',').value(11), "1500");
  EXPECT_TRUE(tag_of("Text9").startsWith("1,0,temperature,SI,7.1,7.1,9.8,11.1,10.7,"));
  EXPECT_TRUE(tag_of("Text3").endsWith(",38.9,35.7"));
  EXPECT_TRUE(tag_of("Combo46").startsWith("1,0,0,0,0,13.73,13.7,17.25,"));
}

// Every unit-bearing input, and no other, carries its number; its tag names the kind
// that the numbered inputs table gives it, in a known unit system.
TEST(ControlDefs, UnitBearingInputsAreNumbered) {
  const std::set<int> numbers = {1, 2, 3, 4, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 22, 31, 32, 34, 35};
  std::set<int> found;
  for (const auto& c : control_defs()) {
    if (c.input_number == 0) {
      EXPECT_EQ(units::find_numbered_input(c.name), nullptr) << c.name.toStdString();
      continue;
    }
    EXPECT_TRUE(found.insert(c.input_number).second) << c.name.toStdString();
    EXPECT_TRUE(c.name.endsWith(QString::number(c.input_number))) << c.name.toStdString();
    EXPECT_EQ(c.leave, Leave::keep_value) << c.name.toStdString();
    const units::NumberedInput* in = units::find_numbered_input(c.name);
    ASSERT_NE(in, nullptr) << c.name.toStdString();
    EXPECT_EQ(in->number, c.input_number) << c.name.toStdString();
    EXPECT_EQ(unit_kind_of_tag(c.tag), in->kind) << c.name.toStdString();
    EXPECT_TRUE(unit_system_of_tag(c.tag).has_value()) << c.name.toStdString();
  }
  EXPECT_EQ(found, numbers);
  std::set<int> in_table;
  for (const units::NumberedInput& in : units::numbered_inputs()) in_table.insert(in.number);
  EXPECT_EQ(in_table, numbers);
}

// A form whose inputs disagree with the table of numbered inputs does not start.
TEST(ControlDefs, NumberedInputsAgreeWithTheirTableOrTheFormStops) {
  auto defs_with = [](const std::function<void(std::vector<ControlDef>&)>& change) {
    std::vector<ControlDef> defs = control_defs();
    change(defs);
    return defs;
  };
  auto def = [](std::vector<ControlDef>& defs, const char* name) -> ControlDef& {
    return *std::find_if(defs.begin(), defs.end(), [&](const ControlDef& c) { return c.name == name; });
  };
  std::vector<ControlDef> same = control_defs();
  EXPECT_NO_THROW(number_inputs(same));
  const std::function<void(std::vector<ControlDef>&)> faults[] = {
      [&](auto& d) { def(d, "Combo8").tag = "1,0,length,SI,10.0"; },  // another kind
      [&](auto& d) { def(d, "Text11").leave = Leave::keep_value; },   // not in the table
      [&](auto& d) { def(d, "Combo22").row_array = false; },          // a row input
      [&](auto& d) { d.erase(d.begin() + (&def(d, "Text1") - d.data())); },  // missing
  };
  for (const auto& fault : faults) {
    std::vector<ControlDef> defs = defs_with(fault);
    EXPECT_THROW(number_inputs(defs), std::logic_error);
  }
}

TEST(ControlDefs, MessagesNameAnInputByFrameCaptionAndRow) {
  EXPECT_EQ(input_place("Combo8", 0), QString("Conduction Wall, A, row 1"));
  EXPECT_EQ(input_place("Text1", 0), QString("Basic Dimension, Floor Area"));
  EXPECT_EQ(input_place("Text9", 0), QString("Location and Outside Design Condition, DB Range"));
  EXPECT_EQ(input_place("Combo22", 2), QString("Conduction & Solar Glass, A, row 3"));
  EXPECT_EQ(input_place("NoSuch", 0), QString("NoSuch"));
  // One caption over several columns names the column each input stands in; an input
  // captioned by its unit alone is named by what it holds.
  EXPECT_EQ(input_place("Combo56", 0), QString("Lighting, Application"));
  EXPECT_EQ(input_place("Combo27_0", 0), QString("Lighting, Power"));
  EXPECT_EQ(input_place("Combo38", 0), QString("Ventilation, Rate"));
  EXPECT_EQ(input_place("Text10", 0), QString("Inside Design Condition, Inside DB"));
  EXPECT_EQ(input_place("Combo31", 0), QString("People, SH / Person"));
}

// At design time a unit-bearing input shows the value its value_tag keeps, so that a
// unit change or a save of the design form gives the figure shown.
TEST(ControlDefs, UnitBearingInputsShowTheirDesignValue) {
  for (const units::NumberedInput& in : units::numbered_inputs()) {
    const ControlDef* c = find_control_def(in.name);
    ASSERT_NE(c, nullptr) << in.name.toStdString();
    EXPECT_EQ(display_text(in.number, c->tag).value_or("none").toStdString(),
              two_decimals(shown_number(c->text)).toStdString())
        << in.name.toStdString();
  }
}

// Every input a message can refuse (a number) is named apart from the others of the form.
TEST(ControlDefs, EveryNumericInputHasAPlaceOfItsOwn) {
  QSet<QString> places;
  for (const ControlDef& c : control_defs()) {
    if (c.widget == Widget::label || c.widget == Widget::button || tag_field(c.tag, 0) != "1") continue;
    const QString place = input_place(c.name, 0);
    const FrameDef* frame = find_frame_def(c.frame);
    ASSERT_NE(frame, nullptr) << c.name.toStdString();
    EXPECT_TRUE(place.startsWith(QString(frame->caption).replace("&&", "&") + ", ")) << place.toStdString();
    EXPECT_FALSE(places.contains(place)) << place.toStdString();
    places.insert(place);
  }
}

TEST(ControlDefs, FileNameInputsAreReadOnly) {
  QStringList read_only;
  for (const auto& c : control_defs())
    if (c.read_only) read_only << c.name;
  EXPECT_EQ(read_only.size(), 6);
  for (const char* name : {"Text12", "Combo26", "Combo29_0", "Combo33", "Combo36", "Combo40"})
    EXPECT_TRUE(read_only.contains(name)) << name;
}

}  // namespace control_defs_test
