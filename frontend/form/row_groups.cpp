/*
 * Holds the seven row groups in one function-local static list, built on the first call and kept
 * for the program's life. Each entry names the frame, the count combo, the label array and three
 * orderings of the same input arrays: creation, tab and removal. It also gives the weight, the row
 * limit, whether a busy pointer shows, and the failure text. row_group indexes the list by enum
 * value, and row_group_of_count_combo searches it by count combo name.
 */
#include "form/row_groups.h"

namespace rows {

const QList<RowGroupDef>& row_groups() {
  using F = CreationFailureText;
  // Entries must stay in RowGroupId order, because row_group turns the enum value directly into an
  // index.
  static const QList<RowGroupDef> groups = {
      {RowGroupId::roof, "Fr_roof", "Combo10", "Label200",
       {"Combo1", "Combo2", "Combo5", "Combo6"}, "Combo6",
       {"Combo1", "Combo2", "Combo5", "Combo6"},
       {"Combo1", "Combo2", "Combo5", "Combo6"}, 4, 2, false, F::first},
      {RowGroupId::wall, "Fr_wall", "Combo9", "Label201",
       {"Combo3", "Combo4", "Combo7", "Combo8"}, "Combo8",
       {"Combo3", "Combo4", "Combo7", "Combo8"},
       {"Combo3", "Combo4", "Combo7", "Combo8"}, 4, 8, true, F::first},
      {RowGroupId::partition, "Fr_partition", "Combo48", "Label202",
       {"Combo11", "Combo12", "Combo13"}, "Combo13",
       {"Combo11", "Combo12", "Combo13"},
       {"Combo11", "Combo12", "Combo13"}, 3, 2, false, F::second},
      {RowGroupId::ceiling, "Fr_ceiling", "Combo49", "Label203",
       {"Combo14", "Combo15", "Combo16"}, "Combo16",
       {"Combo14", "Combo15", "Combo16"},
       {"Combo14", "Combo15", "Combo16"}, 3, 2, false, F::first},
      {RowGroupId::floor, "Fr_floor", "Combo50", "Label204",
       {"Combo17", "Combo18", "Combo19"}, "Combo19",
       {"Combo17", "Combo18", "Combo19"},
       {"Combo17", "Combo18", "Combo19"}, 3, 2, false, F::first},
      {RowGroupId::glass, "Fr_glass", "Combo51", "Label205",
       {"Combo20", "Combo21", "Combo22", "Combo23", "Combo24", "Combo25", "Combo26", "Combo52",
        "callfilename2"},
       "callfilename2",
       {"Combo20", "Combo21", "Combo52", "Combo22", "Combo23", "Combo24", "Combo25", "Combo26",
        "callfilename2"},
       {"Combo20", "Combo21", "Combo22", "Combo23", "Combo24", "Combo25", "Combo26", "Combo52",
        "callfilename2"},
       8, 8, true, F::first},
      {RowGroupId::equipment, "Fr_equip", "Combo58", "Label206",
       {"Combo57", "Combo34", "Combo35", "Text5", "Combo36", "callfilename5"}, "Combo36",
       {"Combo57", "Text5", "Combo34", "Combo35", "Combo36", "callfilename5"},
       {"Combo34", "Combo35", "Combo36", "Combo57", "Text5", "callfilename5"}, 5, 2, false,
       F::third},
  };
  return groups;
}

// There is no bounds check; seven enum values map onto the seven entries.
const RowGroupDef& row_group(RowGroupId id) { return row_groups()[static_cast<int>(id)]; }

const RowGroupDef* row_group_of_count_combo(const QString& name) {
  for (const auto& g : row_groups())
    if (g.count_combo == name) return &g;
  return nullptr;
}

QString element_name(const QString& array, int index) {
  // For example, ("Combo13", 2) gives "Combo13_2".
  return array + "_" + QString::number(index);
}

}  // namespace rows
