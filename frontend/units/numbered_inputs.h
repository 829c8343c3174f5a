#pragma once

#include <QString>
#include <vector>

#include <optional>

#include "units/row_groups.h"
#include "units/unit_kind.h"

// The form's numbered value inputs, each described once: the inputs whose value_tag
// keeps a value in SI, addressed by the number in their name. The unit change, the
// calculator's drop, the zone file's reader, writer and checks and the engine input
// writer walk this table.
namespace units {

struct NumberedInput {
  QString name;          // control name; for a row input the name of its array
  int number;            // the number the value_tag procedures take
  UnitKind kind;
  bool difference;       // a temperature difference, not a temperature
  std::optional<rows::RowGroupId> group;  // a row input's group; nothing for a single input
  int zone_section;      // the zone file section (zonefile::Section) of its value triple
  int zone_column;       // the triple's first field (from 0): kind, unit system, value in SI
  QString engine_label;  // how a value the engine input cannot carry is named

  bool in_rows() const { return group.has_value(); }
  // A row input's count combo; empty for a single input.
  QString count_combo() const;
  // The control of row `row` ("Combo8_1"); a single input is its own name.
  QString control(int row) const;
  // The field of a zone file line that holds the value in SI.
  int zone_value_column() const { return zone_column + 2; }
};

// In the form's order.
const std::vector<NumberedInput>& numbered_inputs();
// The input named so (an array's name for a row input), or nullptr.
const NumberedInput* find_numbered_input(const QString& name);
// The input named so; throws std::logic_error when the table has none.
const NumberedInput& numbered_input(const QString& name);
// The input with that number, or nullptr.
const NumberedInput* find_numbered_input(int number);
// The inputs whose triples a zone file section holds, by column.
std::vector<const NumberedInput*> inputs_in_zone_section(int section);

}  // namespace units
