#include "form/control_defs.h"
#include "form/form1.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

// display_unit and keep_text_tag: the form's side of the value_tag records.

std::optional<UnitSystem> Form1::unit_of(UnitEntry entry) const { return unit_setting(tag(ui_.main_area), entry); }

QWidget* Form1::numbered_input(int my_control, int my_index) const {
  for (const ControlDef& def : control_defs()) {
    if (def.input_number != my_control || my_control == 0) continue;
    if (!def.row_array) return control(def.name);
    if (auto* a = combo_array(def.name)) return (*a)[my_index];
    if (auto* a = text_array(def.name)) return (*a)[my_index];
    return nullptr;
  }
  return nullptr;
}

void Form1::display_unit(int my_control, const QString& my_tag, int my_index) {
  QWidget* w = numbered_input(my_control, my_index);
  // A record naming no known kind shows nothing new; a value the user typed in this
  // system shows as typed.
  std::optional<QString> text = typed_text_for(typed_record(w), my_tag);
  if (!text) text = display_text(my_control, my_tag);
  if (!text) return;
  if (auto* c = qobject_cast<ComboBox*>(w)) c->set_text(*text);
  else if (auto* t = qobject_cast<TextBox*>(w)) t->set_text(*text);
}

void Form1::keep_text_tag(KeepMode keep_value, int my_control, UnitKind my_type, std::optional<UnitSystem> unit_type,
                          const QString& my_text, int my_index) {
  // Unknown numbers (53, the rate basis, included) change no record.
  QWidget* w = numbered_input(my_control, my_index);
  if (!w) return;
  // A unit change shows the same value in another system: a typed text stays its own.
  set_tag(w, kept_tag(keep_value, my_control, my_type, unit_type, my_text, tag(w)),
          keep_value == KeepMode::type ? typed_record(w) : QString());
}

void Form1::keep_entered_value(int my_control, UnitKind my_type, std::optional<UnitSystem> unit_type,
                               const QString& my_text, int my_index) {
  QWidget* w = numbered_input(my_control, my_index);
  if (!w) return;
  const QString kept = kept_tag(KeepMode::value, my_control, my_type, unit_type, my_text.trimmed(), tag(w));
  set_tag(w, kept, typed_text_record(kept, my_text));
}
