/*
 * Makes a new control-array element take on element 0's settings. The settings every widget has
 * are copied first. Then come the settings of the first widget kind in the cast chain that matches
 * the copy. The copy ends hidden.
 */
#include "widgets/control_array.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/combo_box.h"
#include "widgets/tag.h"

void copy_element_settings(const QWidget* from, QWidget* to) {
  // For a copy made by ControlArray::load, the parents already match, so no reparenting happens.
  if (to->parentWidget() != from->parentWidget()) to->setParent(from->parentWidget());
  to->setGeometry(from->geometry());
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setAutoFillBackground(from->autoFillBackground());
  to->setStyleSheet(from->styleSheet());
  to->setToolTip(from->toolTip());
  to->setFocusPolicy(from->focusPolicy());
  to->setEnabled(!from->testAttribute(Qt::WA_Disabled));
  set_tag(to, tag(from));

  // ComboBox is tested before QComboBox because it derives from it. Its set_text shows the text
  // without selecting an item, and the list stays empty. The changed() it emits comes before
  // load's on_load hook connects any handler.
  if (auto* c = qobject_cast<ComboBox*>(to)) {
    c->set_text(static_cast<const QComboBox*>(from)->currentText());
  } else if (auto* c2 = qobject_cast<QComboBox*>(to)) {
    const auto* f = static_cast<const QComboBox*>(from);
    c2->setEditable(f->isEditable());
    if (f->isEditable()) c2->setEditText(f->currentText());
  } else if (auto* e = qobject_cast<QLineEdit*>(to)) {
    const auto* f = static_cast<const QLineEdit*>(from);
    e->setReadOnly(f->isReadOnly());
    e->setAlignment(f->alignment());
    e->setMaxLength(f->maxLength());
    e->setFrame(f->hasFrame());
    e->setText(f->text());
  } else if (auto* l = qobject_cast<QLabel*>(to)) {
    const auto* f = static_cast<const QLabel*>(from);
    l->setAlignment(f->alignment());
    l->setWordWrap(f->wordWrap());
    l->setFrameStyle(f->frameStyle());
    l->setText(f->text());
  } else if (auto* b = qobject_cast<QAbstractButton*>(to)) {
    const auto* f = static_cast<const QAbstractButton*>(from);
    b->setCheckable(f->isCheckable());
    b->setText(f->text());
  } else if (auto* fr = qobject_cast<QFrame*>(to)) {
    fr->setFrameStyle(static_cast<const QFrame*>(from)->frameStyle());
  }
  // The element stays hidden until its caller shows it.
  to->hide();
}
