/*
 * Copies the named controls below a form into a FormSnapshot. Each one gets its Tag. Combo boxes
 * also give their text, index and items, plus the kept record for a ComboBox, and line edits give
 * their text.
 */
#include "zonefile/engine_input_snapshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "widgets/combo_box.h"

FormSnapshot gather_form_snapshot(const QWidget& form) {
  FormSnapshot snapshot;
  const auto widgets = form.findChildren<QWidget*>();
  for (const QWidget* widget : widgets) {
    const QString name = widget->objectName();
    // An unnamed widget has no key to be stored under.
    if (name.isEmpty()) continue;
    ControlValue value;
    value.tag = widget->property("Tag").toString();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      value.text = combo->currentText();
      value.list_index = combo->currentIndex();
      for (int i = 0; i < combo->count(); ++i) value.items << combo->itemText(i);
      if (const auto* ours = qobject_cast<const ComboBox*>(widget)) value.kept = ours->kept_record();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      // A combo box's own line edit has no name of ours; only named boxes count.
      value.text = edit->text();
    } else if (value.tag.isEmpty()) {
      // Other widgets count only with a non-empty Tag; an untagged label or frame is skipped.
      continue;
    }
    snapshot.set(name, value);
  }
  return snapshot;
}
