#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

// The text an input shows: a combo box's current text, a text box's text, else "".
inline QString control_text(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return {};
}

// The edit field of a text box or of an editable combo box; nullptr for other controls.
inline QLineEdit* edit_field_of(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}
inline const QLineEdit* edit_field_of(const QWidget* w) { return edit_field_of(const_cast<QWidget*>(w)); }

// Whether the user changed the input's text (keys, paste, drop) since code last wrote it;
// retyping the very text it showed counts as a change.
inline bool user_edited(const QWidget* w) {
  const QLineEdit* e = edit_field_of(w);
  return e && e->isModified();
}
