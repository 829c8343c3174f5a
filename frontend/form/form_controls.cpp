/*
 * Reads and writes controls of a form, found by objectName with findChild and handled by their
 * class through qobject_cast. Every function goes through control(), so an unknown name throws
 * MissingControl. A control of an unexpected kind gives an empty text, an empty list or -1, or is
 * left unchanged.
 */
#include "form/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "widgets/combo_box.h"
#include "widgets/tag.h"

namespace zonefile {

// Names the element of a row array: for example, "Text5" with row 3 gives "Text5_3".
QString element(const QString& array, int row) { return array + "_" + QString::number(row); }

QWidget* control(QWidget& form, const QString& name) {
  // findChild searches recursively by default, so controls nested inside frames are found too.
  if (auto* w = form.findChild<QWidget*>(name)) return w;
  throw MissingControl("The form has no control " + name.toStdString());
}

QString shown_text(QWidget& form, const QString& name) {
  QWidget* w = control(form, name);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

QString control_tag(QWidget& form, const QString& name) { return tag(control(form, name)); }

QString kept_record(QWidget& form, const QString& name) {
  const auto* c = qobject_cast<ComboBox*>(control(form, name));
  // Only the project's ComboBox keeps a record; any other control gives an empty string.
  return c ? c->kept_record() : QString();
}

QStringList list_items(QWidget& form, const QString& name) {
  QStringList items;
  if (auto* c = qobject_cast<QComboBox*>(control(form, name)))
    for (int k = 0; k < c->count(); ++k) items << c->itemText(k);
  return items;
}

int list_index(QWidget& form, const QString& name) {
  auto* c = qobject_cast<QComboBox*>(control(form, name));
  // A control that is not a combo reports -1, the same value a combo gives when no item is
  // current.
  return c ? c->currentIndex() : -1;
}

void set_shown_text(QWidget& form, const QString& name, const QString& text) {
  QWidget* w = control(form, name);
  // The project's ComboBox goes through its own set_text; any other QComboBox gets setEditText.
  if (auto* c = qobject_cast<ComboBox*>(w)) c->set_text(text);
  else if (auto* q = qobject_cast<QComboBox*>(w)) q->setEditText(text);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
}

void set_shown_text(QWidget& form, const QString& name, const QString& text, const QString& record) {
  // Only a ComboBox can hold the record; any other control drops it and shows the text alone.
  if (auto* c = qobject_cast<ComboBox*>(control(form, name))) c->set_text_keeping(text, record);
  else set_shown_text(form, name, text);
}

void select_item(QWidget& form, const QString& name, int index) {
  QWidget* w = control(form, name);
  // Controls that are not combos are left unchanged.
  if (auto* c = qobject_cast<ComboBox*>(w)) c->set_list_index(index);
  else if (auto* q = qobject_cast<QComboBox*>(w)) q->setCurrentIndex(index);
}

}  // namespace zonefile
