#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

class QWidget;

// Reading and writing the main form's controls by objectName.
namespace zonefile {

struct MissingControl : std::runtime_error {
  using std::runtime_error::runtime_error;
};

QString element(const QString& array, int row);  // "Combo6", 1 -> "Combo6_1"

// The control named so; throws MissingControl when the form has none.
QWidget* control(QWidget& form, const QString& name);

// The text a text box, combo box or label shows.
QString shown_text(QWidget& form, const QString& name);
QString control_tag(QWidget& form, const QString& name);
// Items of a combo box.
QStringList list_items(QWidget& form, const QString& name);
int list_index(QWidget& form, const QString& name);
// The record of the exact number behind a combo box's shown text (see
// ComboBox::kept_record); empty for another control.
QString kept_record(QWidget& form, const QString& name);

// Shows a text: a combo box selects no item and runs no click handling; a text box
// runs its change handling.
void set_shown_text(QWidget& form, const QString& name, const QString& text);
// The same, with the record of the exact number behind the text (a combo box only).
void set_shown_text(QWidget& form, const QString& name, const QString& text, const QString& record);
// Selects an item, running the combo box's click handling.
void select_item(QWidget& form, const QString& name, int index);

}  // namespace zonefile
