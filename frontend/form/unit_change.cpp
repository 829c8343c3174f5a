#include "form/unit_change.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "form/air_and_tools.h"
#include "form/reaction_rules.h"
#include "units/fan_motor_heat.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "units/kept_numbers.h"
#include "units/row_groups.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/unit_caption_texts.h"
#include "form/unit_captions.h"
#include "platform/window_holds.h"
#include "units/unit_change_rules.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_fields.h"

namespace {
// The units the outdoor-air rate is shown in.
units::RateUnits rate_units(const Form1& form) {
  return zonefile::rate_units(tag(form.ui().main_area), form.ui().Combo53->currentIndex());
}

using units::UnitChangeStep;

QString combo_text(const Form1& form, const QString& name) {
  const ComboBox* c = form.combo(name);
  return c ? c->text() : QString();
}

void set_combo_text(Form1& form, const QString& name, const QString& text) {
  if (ComboBox* c = form.combo(name)) c->set_text(text);
}

// Rows 0 .. shown count - 1 of a row input (that exist), or just 0.
int rows_of(const Form1& form, const UnitChangeStep& step) {
  if (step.count_combo.isEmpty()) return 1;
  const long shown = std::lround(shown_number(combo_text(form, step.count_combo)));
  int existing = 0;
  if (auto* a = form.combo_array(step.name)) existing = a->count();
  return static_cast<int>(std::clamp<long>(shown, 0, existing));
}

void convert_input(Form1& form, const UnitChangeStep& step, std::optional<UnitSystem> system) {
  const int n = rows_of(form, step);
  for (int r = 0; r < n; ++r) {
    if (system) form.keep_text_tag(KeepMode::type, step.control, step.kind, system, " ", r);
    form.display_unit(step.control, tag(form.numbered_input(step.control, r)), r);
  }
}

void convert_lighting_density(Form1& form, std::optional<UnitSystem> type3) {
  // A total in W has no area unit.
  if (zonefile::lighting_is_total(form.ui().Combo56->text()) || !type3) return;
  const std::optional<UnitSystem> before = main_window_state(form).unit_area_before_change;
  ComboBox* density = form.ui().Combo27_0;
  // From the density kept behind the text, so that a change there and back gives the
  // same text and the same lighting total again.
  if (auto shown = units::density_after_change(density->text(), density->kept_record(), before, type3))
    density->set_text_keeping(shown->text, shown->record);
  if (QLabel* l = form.ui().Label21_2) l->setText(type3 == UnitSystem::si ? " Watt/sq.m." : " Watt/sq.ft.");
}

void show_fan_motor(Form1& form, std::optional<UnitSystem> type4) {
  ComboBox* fan = form.ui().Combo37;
  if (!fan) return;
  QStringList items;
  for (int k = 0; k < fan->count(); ++k) items << fan->itemText(k);
  // The unit follows the heat-gain entry also while a motor is shown: "User Input "
  // later shows and reads the typed value in it.
  MainWindowState& state = main_window_state(form);
  if (!type4) return;
  state.fan_motor_unit = *type4;
  if (units::catalogue_item_index(fan->text(), items) >= 0) return;
  fan->set_text(fan_motor_shown(state.fan_motor_heat, state.fan_motor_unit));
}

}  // namespace

void check_zero(Form1& form) {
  int k = 0;
  for (const auto& g : rows::row_groups()) {
    if (units::count_shows_zero(combo_text(form, g.count_combo))) {
      set_combo_text(form, g.count_combo, "1");
      shared_state().zero_row_flags[k] = true;
    }
    ++k;
  }
}

void return_zero(Form1& form) {
  int k = 0;
  for (const auto& g : rows::row_groups()) {
    if (shared_state().zero_row_flags[k]) {
      set_combo_text(form, g.count_combo, "0");
      shared_state().zero_row_flags[k] = false;
    }
    ++k;
  }
}

void change_caption_from_change_unit_event(Form1& form, std::optional<UnitSystem> type1,
                                           std::optional<UnitSystem> type2, std::optional<UnitSystem> type3,
                                           std::optional<UnitSystem> type4, std::optional<UnitSystem> type5,
                                           std::optional<UnitSystem> type6, std::optional<UnitSystem> type7) {
  const units::NewSystems types{type1, type2, type3, type4, type5, type6, type7};
  // The outdoor-air rate and the people as they are before anything moves.
  const units::RateUnits rate_before = rate_units(form);
  ComboBox* rate = form.ui().Combo38;
  ComboBox* people_count = form.ui().Combo30;
  const QString rate_text = rate->text();
  const QString rate_record = rate->kept_record();
  const double people = shown_number(people_count->text());

  change_caption_from_display_event(form, type1, type2, type3, type4, type5, type6, type7);

  for (const UnitChangeStep& step : units::unit_change_steps()) {
    switch (step.what) {
      case UnitChangeStep::What::convert:
        convert_input(form, step, types[step.argument]);
        break;
      case UnitChangeStep::What::lighting_density:
        convert_lighting_density(form, type3);
        break;
      case UnitChangeStep::What::rate_basis_tag:
        // Field 3 of Combo53's record becomes the ventilation system.
        if (type3)
          keep_tag_rate(form, RateKeep::type1, UnitKind::rate_basis, type7, " ", UnitKind::area, type3, " ");
        break;
    }
  }

  // The new floor area recomputed the people; a typed number stays.
  people_count->set_text(units::plain_number(people));

  QWidget* area = form.ui().main_area;
  set_tag(area, units::changed_unit_settings(tag(area), types));

  show_fan_motor(form, type4);

  // The refilled rate-unit list showed the catalogue rate in the old units on the way;
  // a rate that measures no outdoor air (an empty one, as a zone may hold) stays as it was.
  if (auto shown = units::rate_after_change(rate_text, rate_record, rate_before, rate_units(form)))
    rate->set_text_keeping(shown->text, shown->record);
  else
    rate->set_text(rate_text);
}

void carry_out_unit_change(Form1& form, const QString& new_settings, UnitChangeCaller caller) {
  MainWindowState& state = main_window_state(form);
  shared_state().skip_scroll_4 = true;
  state.unit_area_before_change = form.unit_of(ue_area);
  check_zero(form);
  auto s = [&new_settings](int entry) { return unit_setting(new_settings, entry); };
  change_caption_from_change_unit_event(form, s(0), s(1), s(2), s(3), s(4), s(5), s(6));
  set_tag(form.ui().main_area, new_settings);
  return_zero(form);
  change_label_u(form);
  if (caller == UnitChangeCaller::window && enable_unless_held(form)) form.activateWindow();
  ComboBox* selector = form.ui().Combo47;
  if (!selector) return;
  set_tag(selector, keep_tag_unit(tag(selector), selector->text()));
  state.index_before = selector->list_index();
  if (caller == UnitChangeCaller::selector) selector->setFocus();
}
