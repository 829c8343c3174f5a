/*
 * Forwards each textChanged of the box, typed or set by code, as changed().
 */
#include "widgets/text_box.h"

TextBox::TextBox(QWidget* parent) : ElidingLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}
