#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "zonefile/row_budget.h"
#include "units/row_groups.h"
#include "widgets/control_array.h"

class ComboBox;
class TabOrder;

// Adding and removing the rows of the seven row groups, and the count combos'
// click and leave handling within the row budget.
namespace rows {

// One control array of a row, whatever its element type.
struct RowArray {
  std::function<int()> count;
  std::function<bool(int)> exists;
  std::function<QWidget*(int)> element;  // nullptr when missing
  std::function<QWidget*(int)> load;     // throws ControlArrayError
  std::function<void(int)> unload;
};

template <class T>
RowArray make_row_array(ControlArray<T>& a) {
  return {[&a] { return a.count(); }, [&a](int i) { return a.exists(i); },
          [&a](int i) -> QWidget* { return a[i]; }, [&a](int i) -> QWidget* { return a.load(i); },
          [&a](int i) { a.unload(i); }};
}

// What the row procedures need of the main form.
class RowHost {
 public:
  virtual ~RowHost() = default;
  virtual RowArray row_array(const QString& name) = 0;  // the arrays of the row groups
  virtual ComboBox* count_combo(const QString& name) = 0;
  virtual TabOrder& tab_order() = 0;
  virtual float scl_h() const = 0;
  virtual void move_frame_update() = 0;
  // The row-failure flags of the form.
  virtual bool& row_create_failed() = 0;
  virtual bool& row_cleanup_pending() = 0;
  // Test hook: runs before each element is created and may throw to make it fail.
  std::function<void(const QString& array, int index)> before_element_load;
};

// Counts as the seven count combos show them.
RowCounts shown_counts(RowHost& host);

// Adds the group's next row (create_control_fr_*). A failure is reported to the
// user, leaves the rows as they were shown and raises both row-failure flags.
void create_row(RowHost& host, RowGroupId group);
// Removes the group's last row unless only the first is left (delete_control_fr_*).
void delete_row(RowHost& host, RowGroupId group);

// The count combo's click handling: budget test, show and hide, add missing rows.
void count_combo_click(RowHost& host, RowGroupId group);
// The count combo's leave handling: blank restore, surplus rows removed, clean-up.
void count_combo_leave(RowHost& host, RowGroupId group);

}  // namespace rows
