#include "form/frame_reactions.h"
#include "form/reaction_rules.h"
#include "form/form1.h"
#include "platform/services.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_text.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

// Station lock and station look-up, the zero check of the floor area and zone
// height, and the people count that follows the floor area.

namespace {
bool station_listed(Form1& form) {
  const ComboBox* station = form.ui().Combo55;
  return is_catalogue_position(station->list_index(), station->count());
}

// The general key-press rule, then nothing but Enter, Tab and Backspace while a
// listed station is chosen.
void lock_station_keys(Form1& form, QWidget* input) {
  form.hooks(input).key_press = [&form, input](int& key, int) {
    form.general_key_press(input, key);
    if (key != 0 && station_listed(form)) key = locked_key(key);
  };
}

// Fills the latitude and the three temperatures of station k, stored in C.
void station_lookup(Form1& form) {
  const int k = form.ui().Combo55->list_index();
  ComboBox* latitude = form.ui().Combo46;
  latitude->set_text(tag_field(tag(latitude), 5 + k));
  for (int n : {9, 3, 4}) {
    QWidget* input = form.numbered_input(n, 0);
    const QString value = tag_field(tag(input), 5 + k).trimmed();
    if (const std::optional<UnitKind> kind = unit_kind_of_tag(tag(input)))
      form.keep_text_tag(KeepMode::value, n, *kind, UnitSystem::si, value, 0);
    form.display_unit(n, tag(input), 0);
  }
}

void install_zero_check(Form1& form, TextBox* field) {
  const int input_number = units::find_numbered_input(field->objectName())->number;
  form.hooks(field).leave_check = [&form, field, input_number](int) {
    if (!zero_check_fails(field->text(), tag(field), input_number)) return true;
    // The field shows again the value it keeps (a save writes that one), then the
    // focus goes back, so that closing the box returns to the field.
    form.put_back_focus_text(field);
    field->setFocus(Qt::OtherFocusReason);
    services().message_box(zero_check_message(field->objectName()), MsgIcon::Critical, MsgButtons::Ok);
    return false;
  };
}
}  // namespace

QString find_number_people(Form1& form, const QString& key) {
  const TextBox* area = form.ui().Text1;
  const QString text = area->text(), t = tag(area), people = form.ui().Combo30->text();
  // The floor area as the user types it; a text that shows the kept area stands for
  // the number kept, not for its rounding (3 m2 shows 32.29 sq.ft., 2.9998 m2).
  if (!leave_keeps_text(1, text.trimmed(), t, user_edited(area)))
    return find_number_people(key, shown_number(unit_3(t)), people);
  return find_number_people(key, text, t, people);
}

void install_location_reactions(Form1& form) {
  const FormHandles& ui = form.ui();
  form.hooks(ui.Combo55).key_down = [&form](int& code, int, int) {
    if (station_listed(form)) code = 0;
  };
  for (QWidget* input : std::initializer_list<QWidget*>{ui.Combo55, ui.Combo46, ui.Text9, ui.Text3, ui.Text4})
    lock_station_keys(form, input);
  form.hooks(ui.Combo55).click = [&form](int) { station_lookup(form); };

  install_zero_check(form, ui.Text1);
  install_zero_check(form, ui.Text2);
  form.hooks(ui.Text1).after_leave = [&form](int) {
    set_equal_base_area(form, form.ui().Text1);
  };
  form.hooks(ui.Text1).change = [&form](int) {
    ComboBox* people = form.ui().Combo30;
    const int k = form.ui().Combo54->list_index();
    const QString count = find_number_people(form, tag_field(tag(people), 5 + k));
    form.write_by_change(form.ui().Text1, people, [people, &count] { people->set_text(count); });
  };
}
