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
