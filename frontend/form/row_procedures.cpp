/*
 * Adds, hides and removes the rows of the row groups through the RowHost interface. create_row
 * loads element i of every array at the next index, places it below element i - 1, copies element
 * 0's list into it and gives the new inputs tab places after the previous row. Failures go through
 * fail_creation. count_combo_click shows or hides existing rows and creates missing ones.
 * count_combo_leave removes surplus rows and, after a failure, any half-made row. The count
 * combo's tag holds the previous count: the click compares against it and restores it when the
 * budget refuses.
 */
#include "form/row_procedures.h"

#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "platform/services.h"
#include "units/input_helpers.h"
#include "units/number_format.h"
#include "widgets/combo_box.h"
#include "widgets/tab_order.h"
#include "widgets/tag.h"
#include "widgets/twips.h"

namespace rows {

namespace {

// lround rounds halves away from zero, so 2.5 counts as 3.
int whole(double v) { return static_cast<int>(std::lround(v)); }

int shown_count(ComboBox* combo) { return whole(shown_number(combo->text())); }
int previous_count(ComboBox* combo) { return whole(shown_number(tag(combo))); }

// Label first, then the inputs in creation order.
QStringList all_arrays(const RowGroupDef& g) { return QStringList{g.label_array} + g.creation_order; }

// Element i's list as element 0's, leaving the shown text alone.
void copy_list(QWidget* from, QWidget* to) {
  auto* src = qobject_cast<QComboBox*>(from);
  auto* dst = qobject_cast<QComboBox*>(to);
  if (!src || !dst) return;
  // Signals are blocked so that adding items and clearing the index fire no handlers. Index -1
  // leaves no item selected, and an editable combo gets its text back.
  const QSignalBlocker block(dst);
  const QString text = dst->currentText();
  for (int k = 0; k < src->count(); ++k) dst->addItem(src->itemText(k));
  dst->setCurrentIndex(-1);
  if (dst->isEditable()) dst->setEditText(text);
}

void set_count_tag(RowHost& host, const RowGroupDef& g, int n) {
  set_tag(host.count_combo(g.count_combo), QString::number(n));
}

void fail_creation(RowHost& host, const RowGroupDef& g, int i) {
  ComboBox* combo = host.count_combo(g.count_combo);
  // Both the tag and the list index become i, the number of rows before the failed one; a failure
  // at i = 3 makes the combo show 3.
  set_count_tag(host, g, i);
  combo->set_list_index(i);
  const int rows = host.row_array(g.reference_array).count();
  for (const QString& name : all_arrays(g)) {
    RowArray a = host.row_array(name);
    // Element i is hidden only where it exists, in arrays whose count differs from the reference
    // array's.
    if (a.count() != rows && a.exists(i)) a.element(i)->hide();
  }
  services().message_box(creation_failure_message(g.failure_text, i));
  // While both flags are set, count_combo_click creates no more rows; count_combo_leave removes
  // the half-made row and clears both flags.
  host.row_create_failed() = true;
  host.row_cleanup_pending() = true;
}

}  // namespace

RowCounts shown_counts(RowHost& host) {
  RowCounts counts;
  for (const RowGroupDef& g : row_groups()) counts[g.id] = shown_number(host.count_combo(g.count_combo)->text());
  return counts;
}

void create_row(RowHost& host, RowGroupId id) {
  const RowGroupDef& g = row_group(id);
  // The new row's index is the reference array's count. Elements i - 1 and 0 must exist, so a
  // group with no rows throws and fails.
  const int i = host.row_array(g.reference_array).count();
  try {
    for (const QString& name : all_arrays(g)) {
      if (host.before_element_load) host.before_element_load(name, i);
      RowArray a = host.row_array(name);
      QWidget* w = a.load(i);
      QWidget* above = a.element(i - 1);
      QWidget* first = a.element(0);
      if (!w || !above || !first) throw ControlArrayError("row element missing");
      // The left edge is kept, and the top is 360 twips, scaled by scl_h, below the element above.
      move_twips(w, left_twips(w), top_twips(above) + 360.0f * host.scl_h());
      if (name == g.label_array) {
        // Labels count from 1, so row index 2 reads "3.".
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(QString::number(i + 1) + ".");
      }
      copy_list(first, w);
      w->show();
    }
    // The count tag is raised only after every array has its element i.
    set_count_tag(host, g, i + 1);
    TabOrder& order = host.tab_order();
    // New inputs take consecutive tab indices after the previous row's last tab input. If that
    // input has no index (-1), they are appended to the order.
    int place = order.tab_index(host.row_array(g.tab_order.last()).element(i - 1));
    for (const QString& name : g.tab_order) {
      QWidget* w = host.row_array(name).element(i);
      if (place < 0) order.append(w);
      else order.set_tab_index(w, ++place);
    }
  } catch (const std::exception&) {
    // Every std::exception thrown by the hook, the load or the missing-element check ends the
    // attempt here.
    fail_creation(host, g, i);
  }
}

void delete_row(RowHost& host, RowGroupId id) {
  const RowGroupDef& g = row_group(id);
  const int n = host.row_array(g.reference_array).count();
  // The first row is never removed.
  if (n <= 1) return;
  // Surplus inputs go first in removal order, then the label; only elements that exist are
  // unloaded.
  for (const QString& name : g.removal_order + QStringList{g.label_array}) {
    RowArray a = host.row_array(name);
    if (a.exists(n - 1)) a.unload(n - 1);
  }
  set_count_tag(host, g, n - 1);
}

void count_combo_click(RowHost& host, RowGroupId id) {
  const RowGroupDef& g = row_group(id);
  ComboBox* combo = host.count_combo(g.count_combo);
  // The shown counts already include the new choice; on refusal the previous count is read back
  // from the tag.
  if (!budget_allows(shown_counts(host))) {
    services().message_box(row_budget_message());
    combo->set_list_index(previous_count(combo));
    return;
  }
  const BusyIndicators busy(g.busy_pointer ? BusyIndicators::Pointer::busy : BusyIndicators::Pointer::unchanged);
  const int existing = host.row_array(g.reference_array).count();
  const int n = shown_count(combo);
  for (const QString& name : all_arrays(g)) {
    RowArray a = host.row_array(name);
    // Only existing rows are toggled: with 4 rows and a count of 2, rows 0 and 1 show and rows 2
    // and 3 are hidden but stay loaded until the leave handler.
    for (int k = 0; k < existing; ++k)
      if (QWidget* w = a.element(k)) w->setVisible(k < n);
  }
  // Rows are created only when the count grew from the previous count and goes beyond the rows
  // that exist.
  if (previous_count(combo) < n && n > existing) {
    const int additions = n - existing;
    for (int k = 0; k < additions; ++k)
      if (!(host.row_create_failed() && host.row_cleanup_pending())) create_row(host, id);
  }
  // The tag takes the count now shown, which a creation failure may have lowered.
  set_tag(combo, " " + QString::number(shown_count(combo)));
  host.move_frame_update();
  // Only the create flag is cleared here; a pending clean-up waits for the leave handler.
  host.row_create_failed() = false;
}

void count_combo_leave(RowHost& host, RowGroupId id) {
  const RowGroupDef& g = row_group(id);
  ComboBox* combo = host.count_combo(g.count_combo);
  combo->set_text(restore_blank_input(combo->text(), tag(combo)));
  const int n = shown_count(combo);
  const int existing = host.row_array(g.reference_array).count();
  // With 5 rows and a count of 2, delete_row runs three times; it stops at one row in any case.
  for (int k = 0; k < existing - n; ++k) delete_row(host, id);
  if (!host.row_cleanup_pending()) return;
  // The complete rows are those every array holds; a half-made row goes whole.
  int complete = host.row_array(g.reference_array).count();
  // The number of complete rows is the smallest count among all arrays of the group.
  for (const QString& name : all_arrays(g)) complete = std::min(complete, host.row_array(name).count());
  for (const QString& name : g.creation_order + QStringList{g.label_array}) {
    RowArray a = host.row_array(name);
    // Elements are unloaded from the top index down to the first incomplete row.
    for (int k = a.count() - 1; k >= complete; --k)
      if (a.exists(k)) a.unload(k);
  }
  host.row_create_failed() = false;
  host.row_cleanup_pending() = false;
}

}  // namespace rows
