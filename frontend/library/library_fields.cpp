/*
 * Finds the input form's control for a library kind and row by objectName, and reads or writes its
 * text as a ComboBox, TextBox or QLineEdit.
 */
#include "library/library_fields.h"

#include <QGroupBox>
#include <QLineEdit>

#include "library/library_kinds.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"

namespace library {

QWidget* library_field(const LibraryHost& host, int kind, int row) {
  const LibraryKind* k = library_kind(kind);
  if (!k) return nullptr;
  // Kinds without rows use the bare field name. Row kinds append "_row", so kind 2 row 3 gives
  // "Combo26_3".
  if (!k->row_field) return host.control(k->field);
  if (row < 0) return nullptr;
  return host.control(k->field + "_" + QString::number(row));
}

QString field_text(const QWidget* field) {
  if (auto* c = qobject_cast<const ComboBox*>(field)) return c->text();
  if (auto* t = qobject_cast<const QLineEdit*>(field)) return t->text();
  return {};
}

void set_field_text(QWidget* field, const QString& text) {
  // A widget of none of these types is left unchanged.
  if (auto* c = qobject_cast<ComboBox*>(field)) c->set_text(text);
  else if (auto* b = qobject_cast<TextBox*>(field)) b->set_text(text);
  else if (auto* t = qobject_cast<QLineEdit*>(field)) t->setText(text);
}

QString not_placed_message(const LibraryHost& host, int kind, int row, const QString& name) {
  const LibraryKind* k = library_kind(kind);
  QString frame = k ? k->frame : QString();
  // A group box's title stands in for the frame name, with "&&" turned back into "&". Rows are
  // shown from 1, so row 0 reads "row 1".
  if (const auto* box = qobject_cast<const QGroupBox*>(host.control(frame))) frame = box->title().replace("&&", "&");
  return "The file " + name + " was not placed: " + frame + " has no row " + QString::number(row + 1) + ".";
}

}  // namespace library
