/*
 * Handles clicks on three catalogue lists: the lighting application (Combo56), the people activity
 * (Combo54) and the appliance of each equipment row (Combo57). Each handler reads the list
 * position k and takes field 5 + k of a target control's tag as that entry's value. The lighting
 * handler first checks the row budget and whether the lighting total fits, and on refusal puts
 * back the text the list had when it got the focus. The activity and equipment handlers store each
 * heat with keep_text_tag and then let display_unit show it. Outside form loading, focus moves to
 * the input the user fills next.
 */
#include <QApplication>
#include <QLabel>
#include <utility>

#include "form/frame_reactions.h"
#include "form/reaction_rules.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "platform/services.h"
#include "form/row_procedures.h"
#include "units/control_names.h"
#include "units/kept_numbers.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_text.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_fields.h"
#include "form/control_defs.h"

// Catalogue look-ups of the lighting application, the people activity and the
// equipment rows.

namespace {
// True for the control itself or a direct child of it, such as the line edit inside an editable
// combo; false when nothing has the focus.
bool has_focus(const QWidget* control) {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == control || f->parentWidget() == control);
}

void lighting_lookup(Form1& form) {
  ComboBox* application = form.ui().Combo56;
  Form1Host host(form);
  // The budget is tested with the counts the seven count combos show now, before the lighting row
  // changes anything.
  if (!rows::budget_allows(rows::shown_counts(host))) {
    services().message_box(rows::row_budget_message());
    // The list shows again what it showed when it got the focus.
    if (has_focus(application)) application->set_text(shared_state().saved_focus_text);
    return;
  }
  const int k = application->list_index();
  ComboBox* power = form.ui().Combo27_0;
  // Tag field 5 + k belongs to list item k, and the last item is the user-input entry; with four
  // items, k = 3 selects user input and reads field 8.
  const bool user_input = k == application->count() - 1;
  const std::optional<UnitSystem> area_system = form.unit_of(ue_area);
  const auto shown = lighting_shown(tag_field(tag(power), 5 + k), area_system, user_input);
  // An empty result leaves the power combo, its caption and the focus unchanged.
  if (!shown) return;
  // The catalogue density times the floor area is the total the zone file holds.
  const TextBox* area = form.ui().Text1;
  // While the form loads, the total-fit test is skipped, so stored values are shown as they are.
  if (!main_window_state(form).form_loading &&
      !zonefile::lighting_total_fits(application->text(), shown->text, area->text(), user_edited(area), tag(area),
                                     area_system)) {
    services().message_box(total_choice_refusal(input_place(application->objectName(), 0)), MsgIcon::Exclamation);
    if (has_focus(application)) application->set_text(shared_state().saved_focus_text);
    return;
  }
  // The catalogue's density, not its two decimals, makes the lighting total.
  if (!user_input && area_system) {
    const units::KeptText kept = units::density_shown(shown->density, *area_system);
    // The shown text and its kept record are set together, so the record holds the density itself
    // rather than the shown text.
    power->set_text_keeping(kept.text, kept.record);
  } else {
    power->set_text(shown->text);
  }
  form.ui().Label21_2->setText(shown->caption);
  // Only for the user-input entry does the focus go to the power combo so the user can type the
  // value.
  if (user_input && !main_window_state(form).form_loading) power->setFocus(Qt::OtherFocusReason);
}

void activity_lookup(Form1& form) {
  ComboBox* activity = form.ui().Combo54;
  const int k = activity->list_index();
  ComboBox* people = form.ui().Combo30;
  // The people count is derived from the floor area through the entry's tag field.
  people->set_text(find_number_people(form, tag_field(tag(people), 5 + k)));
  for (const char* name : {ctl::sensible_per_person, ctl::latent_per_person}) {
    const units::NumberedInput& in = units::numbered_input(name);
    QWidget* heat = form.numbered_input(in.number, 0);
    // Tag fields are Btu/h, and multiplying by w_per_btuh gives watts. These are written with 17
    // significant digits, enough for the double to read back unchanged.
    const double watts = shown_number(tag_field(tag(heat), 5 + k)) * w_per_btuh;
    form.keep_text_tag(KeepMode::value, in.number, in.kind, UnitSystem::si, QString::number(watts, 'g', 17), 0);
    // display_unit runs after keep_text_tag so the field shows the value just kept.
    form.display_unit(in.number, tag(heat), 0);
  }
  // Only the last (user-input) activity sends the focus to the people count.
  if (k == activity->count() - 1 && !main_window_state(form).form_loading)
    people->setFocus(Qt::OtherFocusReason);
}

void equipment_lookup(Form1& form, int row) {
  ComboBox* appliance = form.ui().Combo57->at(row);
  const int k = appliance->list_index();
  for (const char* name : {ctl::equipment_sensible, ctl::equipment_latent}) {
    const units::NumberedInput& in = units::numbered_input(name);
    QWidget* heat = form.numbered_input(in.number, row);
    // A row whose sensible or latent input does not exist is skipped for that input only.
    if (!heat) continue;
    // Catalogue heats are Btu/h: stored as I-P, they reach the value_tag in watts.
    form.keep_text_tag(KeepMode::value, in.number, in.kind, UnitSystem::ip, tag_field(tag(heat), 5 + k).trimmed(),
                       row);
    form.display_unit(in.number, tag(heat), row);
  }
  if (main_window_state(form).form_loading) return;
  // After a lookup, the focus goes to the row's Text5 element if it exists.
  if (TextBox* units = (*form.ui().Text5)[row]) units->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void install_loads_reactions(Form1& form) {
  const FormHandles& ui = form.ui();
  // The hooks capture the form by reference, so the form must outlive them. The equipment hook
  // receives the row index of the clicked element.
  form.hooks(ui.Combo56).click = [&form](int) { lighting_lookup(form); };
  form.hooks(ui.Combo54).click = [&form](int) { activity_lookup(form); };
  form.hooks(ui.Combo57).click = [&form](int row) { equipment_lookup(form, row); };
}
