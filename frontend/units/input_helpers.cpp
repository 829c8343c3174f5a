/*
 * Gives every line edit and combo box the same focus, key and leave behaviour. Focusing saves the
 * text in shared_state and selects it, key presses are judged against the value_tag's fields, and
 * leaving a numeric box blank restores the saved text. A key arrives as a character code passed by
 * reference, and a refusal sets it to 0, so callers must test the code after the call.
 */
#include "units/input_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

#include "platform/services.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/control_events.h"
#include "widgets/control_text.h"
#include "widgets/key_codes.h"
#include "widgets/tag.h"
#include "widgets/typed_text.h"

namespace {

QWidget* focused_control() {
  // An editable combo box passes focus to its inner line edit. This maps the edit back to its
  // combo so the tag and text come from the control the form knows.
  QWidget* w = QApplication::focusWidget();
  if (w && qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
    return w->parentWidget();
  return w;
}

class FileTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Only Acceptable or Invalid is returned, never Intermediate, so one refused character rejects
  // the whole edit, a paste included.
  State validate(QString& input, int&) const override { return is_file_text(input) ? Acceptable : Invalid; }
};

}  // namespace

bool is_file_text(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0xff || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || c == ',')
      return false;
  return true;
}

void limit_to_file_text(QWidget* control) {
  // The edit becomes the validator's parent and so owns it; a control for which edit_field_of
  // gives null is left unchanged.
  if (QLineEdit* e = edit_field_of(control)) e->setValidator(new FileTextValidator(e));
}

void select_all_on_focus(QWidget* control) {
  if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control)) return;
  // The text is saved before selection, so restore_blank_input later sees the text as it was on
  // entry.
  shared_state().saved_focus_text = control_text(control);
  if (QLineEdit* e = edit_field_of(control)) e->selectAll();
}

void select_all_on_focus() { select_all_on_focus(focused_control()); }

void numeric_key_filter(QWidget* control, int& key) {
  if (is_enter_tab_or_backspace(key) || key == key_line_feed) return;
  if (key >= '0' && key <= '9') return;
  if (key == '-') return check_minus_sign(control, key);
  if (key == '.') return check_decimal_point(control, key);
  key = 0;
}

bool value_box_key_press(QWidget* box, int& key, const std::function<void()>& on_escape) {
  if (is_enter_tab_or_backspace(key)) return false;
  if (key == key_escape) {
    key = 0;
    on_escape();
    return false;
  }
  // Field 0 "1" marks a number; in any other box the key passes unfiltered, yet true is still
  // returned.
  if (tag_field(tag(box), 0) == "1") numeric_key_filter(box, key);
  return true;
}

namespace {
bool is_input(const QWidget* w) { return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w); }

// A refused key beeps; a refused character of a pasted text leaves the sign to the paste.
void refuse_key(const TypedText& field, int& key) {
  key = 0;
  if (!field.pasted()) services().beep();
}
}  // namespace

bool decimal_point_refused(const TypedText& field) {
  return !field.whole_text_selected() && field.contains('.');
}

bool minus_sign_refused(const QString& tag_text, const TypedText& field) {
  const QStringList fields = split_comma(tag_text);
  // A tag with fewer than two fields, or with field 1 "0", forbids the minus sign. Otherwise it
  // passes only when field.size() is 1.
  const bool allowed = fields.size() > 1 && fields[1] != "0";
  return !allowed || field.size() != 1;
}

void check_decimal_point(QWidget* control, int& key) {
  if (key != '.' || !is_input(control)) return;
  const TypedText& field = typed_text(control);
  if (decimal_point_refused(field)) refuse_key(field, key);
}

void check_minus_sign(QWidget* control, int& key) {
  if (key != '-' || !is_input(control)) return;
  const TypedText& field = typed_text(control);
  if (minus_sign_refused(tag(control), field)) refuse_key(field, key);
}

QString restore_blank_input(const QString& text, const QString& tag_text) {
  const QStringList fields = split_comma(tag_text);
  // A tag whose field 0 is "0" keeps the text as it is; an empty tag counts as numeric, so its
  // blank text is restored too.
  if (!fields.isEmpty() && fields[0] == "0") return text;
  QString t = text;
  // Both restores read the text saved by select_all_on_focus, so "12 " gives the saved text, not
  // "12".
  if (t.endsWith(' ')) t = shared_state().saved_focus_text;
  if (t.isEmpty()) t = shared_state().saved_focus_text;
  return t;
}

QStringList split_comma(const QString& value) {
  // Without this test, QString::split on "" would give one empty entry.
  if (value.isEmpty()) return {};
  return value.split(',');
}
