#pragma once

#include <QString>
#include <QStringList>

#include "zonefile/row_budget.h"

// The seven row groups of the input form as data: which control arrays make one
// row, in which order they are created, tabbed through and removed.
namespace rows {

enum class RowGroupId { roof, wall, partition, ceiling, floor, glass, equipment };

struct RowGroupDef {
  RowGroupId id;
  QString frame;
  QString count_combo;
  QString label_array;
  QStringList creation_order;  // inputs, in the order their elements are created
  QString reference_array;     // its element count is the number of rows
  QStringList tab_order;       // a row's inputs, left to right
  QStringList removal_order;   // inputs; the label goes last
  int weight;
  int max_count;
  bool busy_pointer;
  CreationFailureText failure_text;
};

// Roof, wall, partition, ceiling, floor, glass, equipment.
const QList<RowGroupDef>& row_groups();
const RowGroupDef& row_group(RowGroupId id);
// The group whose count combo is named so, or nullptr.
const RowGroupDef* row_group_of_count_combo(const QString& name);

// objectName of element `index` of a control array.
QString element_name(const QString& array, int index);

}  // namespace rows
