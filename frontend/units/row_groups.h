#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The seven row groups of the input form as data: which control arrays make one
// row, in which order they are created, tabbed through and removed, and where the
// zone file and the engine input file hold the rows (both files number their
// sections alike).
namespace rows {

enum class RowGroupId { roof, wall, partition, ceiling, floor, glass, equipment };
inline constexpr int kRowGroupCount = 7;

// Which text a failed row addition shows (creation_failure_message).
enum class CreationFailureText { first, second, third };

struct RowGroupDef {
  RowGroupId id;
  QString frame;
  QString count_combo;
  QString label_array;
  QStringList creation_order;  // inputs, in the order their elements are created
  QString reference_array;     // its element count is the number of rows
  QStringList tab_order;       // a row's inputs, left to right
  QStringList removal_order;   // inputs; the label goes last
  int weight;                  // in the row budget
  int max_count;               // the last entry of the count combo's list
  bool busy_pointer;
  CreationFailureText failure_text;
  QList<int> zone_sections;    // zonefile::Section of the rows; glass: conduction, then solar
  QString clear_reference;     // the array whose count clear_form goes by
};

// Roof, wall, partition, ceiling, floor, glass, equipment.
const QList<RowGroupDef>& row_groups();
const RowGroupDef& row_group(RowGroupId id);
// The group whose count combo is named so, or nullptr.
const RowGroupDef* row_group_of_count_combo(const QString& name);
// The group whose rows a zone file section holds, or nullptr for a fixed section.
const RowGroupDef* row_group_of_section(int section);

// objectName of element `index` of a control array.
QString element_name(const QString& array, int index);

}  // namespace rows
