#include <gtest/gtest.h>

#include <QSet>

#include "form/control_defs.h"
#include "units/row_groups.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"
#include "zonefile/zone_file_text.h"

namespace numbered_inputs_test {

using units::NumberedInput;
using units::numbered_inputs;

// The table names each input the form keeps a value for, in the form's order, with
// the number, kind and rows the form's own tables give it.
TEST(NumberedInputs, AgreeWithTheFormsTables) {
  QStringList form_inputs, table_inputs;
  for (const ControlDef& c : control_defs())
    if (c.leave == Leave::keep_value) form_inputs << c.name;
  for (const NumberedInput& in : numbered_inputs()) table_inputs << in.name;
  EXPECT_EQ(table_inputs.join(' ').toStdString(), form_inputs.join(' ').toStdString());

  for (const NumberedInput& in : numbered_inputs()) {
    SCOPED_TRACE(in.name.toStdString());
    const ControlDef* def = find_control_def(in.name);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(in.number, def->input_number);
    EXPECT_EQ(unit_kind_of_tag(def->tag), in.kind);
    EXPECT_EQ(in.in_rows(), def->row_array);
    EXPECT_EQ(in.control(1).toStdString(), (def->row_array ? in.name + "_1" : in.name).toStdString());
    EXPECT_FALSE(in.engine_label.isEmpty());
    if (!in.in_rows()) continue;
    const rows::RowGroupDef& group = rows::row_group(*in.group);
    EXPECT_TRUE(group.creation_order.contains(in.name));
    EXPECT_EQ(def->frame.toStdString(), group.frame.toStdString());
    EXPECT_TRUE(group.zone_sections.contains(in.zone_section));
  }
}

// Row inputs lie in row sections, single inputs in fixed ones, and no two triples
// of a section share a field.
TEST(NumberedInputs, ZoneFilePlacesDoNotOverlap) {
  for (int section = 1; section <= zonefile::kSectionCount; ++section) {
    QSet<int> fields;
    for (const NumberedInput* in : units::inputs_in_zone_section(section)) {
      SCOPED_TRACE(in->name.toStdString());
      EXPECT_EQ(zonefile::is_row_section(section), in->in_rows());
      for (int f = in->zone_column; f < in->zone_column + 3; ++f) {
        EXPECT_FALSE(fields.contains(f)) << "field " << f;
        fields.insert(f);
      }
    }
  }
  EXPECT_EQ(units::inputs_in_zone_section(zonefile::kDesign).size(), 4u);
  EXPECT_EQ(units::find_numbered_input("Combo8")->zone_value_column(), 5);
  EXPECT_EQ(units::find_numbered_input("Combo27_0"), nullptr);
}

}  // namespace numbered_inputs_test
