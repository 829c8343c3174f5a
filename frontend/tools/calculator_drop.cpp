/*
 * Lets a calculator readout be dropped onto inputs of the main form. An application-wide event
 * filter finds the target input under a drag event, sets the drag icon and, on a drop, calls
 * drop_calculator_value. That function asks calculator_drop what to write, checks the text as a
 * typed entry would be checked on leaving, writes it and stores it in the input's value tag. Row
 * inputs are named "name_row" and resolved to their array element.
 */
#include "tools/calculator_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLocale>
#include <QMimeData>
#include <cmath>

#include "form/air_and_tools.h"
#include "tools/calculator_window.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/reaction_rules.h"
#include "platform/services.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

namespace {
// Targets besides the numbered inputs, which all take a drop.
const char* const other_drop_targets[] = {"Combo46", "Text11", "Combo27_0", "Combo30", "Text5", "Combo38"};

// Control arrays are tried first; a lone control answers only row 0.
QWidget* element(Form1& form, const QString& name, int row) {
  if (auto* a = form.combo_array(name)) return (*a)[row];
  if (auto* a = form.text_array(name)) return (*a)[row];
  return row == 0 ? form.control(name) : nullptr;
}

// Widgets of any other type are left unchanged.
void set_shown_text(QWidget* w, const QString& text) {
  if (auto* c = qobject_cast<ComboBox*>(w)) c->set_text(text);
  else if (auto* t = qobject_cast<TextBox*>(w)) t->set_text(text);
}

// The value_tag write of the input's leave.
void keep_dropped_value(Form1& form, const QString& name, QWidget* input, const QString& text, int row) {
  // Combo38 stores its value as a rate against Combo53's list index, or -1 when Combo53 is absent.
  if (name == "Combo38") {
    const QString basis_tag = tag(form.ui().Combo53);
    const QString rate_tag = tag(input);
    const auto* basis = form.ui().Combo53;
    keep_tag_rate(form, RateKeep::value1, UnitKind::rate_basis, unit_system_of_tag(basis_tag),
                  QString::number(basis ? basis->list_index() : -1), UnitKind::area, unit_system_of_tag(rate_tag),
                  text);
    return;
  }
  const ControlDef* def = find_control_def(name);
  // Only controls whose leave handling keeps a value store the dropped one.
  if (!def || def->leave != Leave::keep_value) return;
  const QString t = tag(input);
  // A dropped number counts as typed: a unit change there and back shows it again.
  if (const std::optional<UnitKind> kind = unit_kind_of_tag(t))
    form.keep_entered_value(def->input_number, *kind, unit_system_of_tag(t), text, row);
}

// The target under a drag event: the input (a combo for its edit field), its
// name in the form's tables and its row.
struct Target {
  QWidget* input = nullptr;
  QString name;
  int row = 0;
};

Target target_of(Form1& form, QObject* watched) {
  auto* w = qobject_cast<QWidget*>(watched);
  // Widgets of other windows are never targets.
  if (!w || w->window() != &form) return {};
  // A combo's inner edit field is mapped to the combo itself.
  if (auto* c = qobject_cast<ComboBox*>(w->parentWidget())) w = c;
  const QString object = w->objectName();
  if (is_drop_target(object)) return {w, object, 0};
  // A name not a target as a whole is split at its last '_': "X_3" gives name "X" and row 3 when
  // "X" is a target. No '_' or a leading one (cut <= 0) is rejected.
  const int cut = object.lastIndexOf('_');
  bool ok = false;
  const int row = object.mid(cut + 1).toInt(&ok);
  if (cut <= 0 || !ok || !is_drop_target(object.left(cut))) return {};
  return {w, object.left(cut), row};
}

class DropFilter : public QObject {
 public:
  explicit DropFilter(Form1& form) : QObject(&form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
        type != QEvent::Drop)
      return false;
    const Target t = target_of(form_, watched);
    if (!t.input) return false;
    // Leaving a target resets the icon whatever is being dragged.
    if (type == QEvent::DragLeave) {
      set_drag_icon(DragIcon::invalid);
      return true;
    }
    auto* e = static_cast<QDropEvent*>(event);
    // Drags of any other type pass through to the widget.
    if (!e->mimeData()->hasFormat(calculator_mime_type)) return false;
    if (type == QEvent::DragEnter) set_drag_icon(DragIcon::valid);
    if (type == QEvent::Drop) drop_calculator_value(form_, t.name, t.row);
    // The drop is accepted as a copy even when drop_calculator_value refused it.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
  }

 private:
  Form1& form_;
};
}  // namespace

bool is_drop_target(const QString& name) {
  if (units::find_numbered_input(name)) return true;
  for (const char* t : other_drop_targets)
    if (name == t) return true;
  return false;
}

DropOutcome calculator_drop(const QString& name, const QString& drag_value, const QString& tag) {
  if (!is_drop_target(name)) return {};
  bool ok = false;
  // Parsed with the C locale after trimming, so "12." reads as 12 whatever the user's locale.
  const double value = QLocale::c().toDouble(drag_value.trimmed(), &ok);
  // Only a readout of "-" alone is no number; it writes nothing.
  if (!ok || !std::isfinite(value)) return {};
  if (name == "Combo30" || name == "Text5")
    return {DropAction::write, QString::number(std::floor(value) + 1, 'f', 0), {}};
  const QString text = format_number(value, "#####0.00");
  // Checked as the written text will be kept, as a typed one is on leaving.
  if (is_zero_checked(name) && zero_check_fails(text, tag, units::find_numbered_input(name)->number))
    return {DropAction::refuse, {}, zero_check_message(name)};
  return {DropAction::write, text, {}};
}

bool drop_calculator_value(Form1& form, const QString& name, int row) {
  QWidget* input = element(form, name, row);
  // The outcome is worked out even without an input, so a refusal message still shows.
  const DropOutcome outcome = calculator_drop(name, shared_state().calc_drag_value, input ? tag(input) : QString());
  if (outcome.action == DropAction::refuse) {
    services().message_box(outcome.message, MsgIcon::Critical);
    return false;
  }
  if (outcome.action != DropAction::write || !input) return false;
  // As on leaving a typed number: one the zone file cannot hold is refused.
  const ControlDef* def = find_control_def(name);
  if (!def) return false;
  // A refusal from the form's own entry rules stops the write, as it would for a typed number.
  if (const std::optional<QString> refusal = form.entry_refusal(*def, tag(input), outcome.text, row)) {
    services().message_box(*refusal, MsgIcon::Exclamation);
    return false;
  }
  set_shown_text(input, outcome.text);
  // The text is written first, running the input's change handling, and only then kept.
  keep_dropped_value(form, name, input, outcome.text, row);
  return true;
}

// The filter's parent is the form, so it is deleted with it. Installed on the application, it sees
// drag events for every widget.
void install_calculator_drop(Form1& form) { qApp->installEventFilter(new DropFilter(form)); }
