#include <QApplication>
#include <QLabel>

#include "form/air_and_tools.h"
#include "form/rate_factor.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "units/kept_numbers.h"
#include "units/number_format.h"
#include "units/outdoor_air_rate.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_fields.h"

// The outdoor-air rate: application and rate-unit picks, the rate's leave, and
// the value_tags of the rate unit and the rate.

namespace {
QString unit_settings_of(const Form1& form) { return tag(form.ui().main_area); }

// Field 5 + q of a catalogue value_tag; q = -1 reads field 4.
double catalogue_number(const QWidget* control, int q) {
  return shown_number(tag_field(tag(control), 5 + q));
}

// While the window is filled at start-up, picks move no focus.
bool form_loading(Form1& form) { return main_window_state(form).form_loading; }

// Shows the catalogue rate of the chosen application in the chosen unit.
void show_catalogue_rate(Form1& form) {
  auto* rate = form.ui().Combo38;
  if (!rate) return;
  const double base = catalogue_number(rate, form.ui().Combo59->list_index());
  const std::optional<double> factor = multiply_rate(form);
  if (!factor) return rate->set_text(catalogue_rate_text(base, factor));
  // The rate is the base rate times the factor; its two-decimal text stands for it.
  const units::RateUnits units = zonefile::rate_units(unit_settings_of(form), form.ui().Combo53->list_index());
  const units::KeptText shown = units::worked_out_rate(base * *factor, units);
  rate->set_text_keeping(shown.text, shown.record);
}

void application_click(Form1& form) {
  show_catalogue_rate(form);
  if (form_loading(form)) return;
  auto* application = form.ui().Combo59;
  if (application && application->list_index() == application->count() - 1)
    if (auto* basis = form.ui().Combo53) basis->setFocus(Qt::OtherFocusReason);
}

void rate_unit_click(Form1& form) {
  show_catalogue_rate(form);
  if (!form_loading(form) && QApplication::activeWindow() == &form &&
      form.ui().Combo59->text() == "User Input")
    if (auto* rate = form.ui().Combo38) rate->setFocus(Qt::OtherFocusReason);
  if (auto* caption = form.ui().Label21_5) caption->setText(form.ui().Combo53->text());
}

void rate_leave(Form1& form) {
  const QString basis_tag = tag(form.ui().Combo53);
  const QString rate_tag = tag(form.ui().Combo38);
  // The base rate from the rate kept behind the text, not from its rounded form.
  QString rate = form.ui().Combo38->text();
  const units::RateUnits shown_in = zonefile::rate_units(unit_settings_of(form), form.ui().Combo53->list_index());
  if (const auto kept = units::rate_behind(rate, form.ui().Combo38->kept_record(), shown_in))
    if (const std::optional<double> number = units::rate_in(*kept, shown_in)) rate = units::rate_text(*number);
  keep_tag_rate(form, RateKeep::value1, UnitKind::rate_basis, unit_system_of_tag(basis_tag),
                QString::number(form.ui().Combo53->list_index()), UnitKind::area, unit_system_of_tag(rate_tag), rate);
}
}  // namespace

std::optional<double> multiply_rate(const Form1& form) {
  const QString units = unit_settings_of(form);
  RateFactorInputs in;
  in.basis = form.ui().Combo53->list_index();
  in.ventilation_system = unit_setting(units, ue_ventilation);
  in.area_system = unit_setting(units, ue_area);
  in.density = catalogue_number(form.ui().Combo30, form.ui().Combo59->list_index());
  // The floor area and zone height as kept, not as their texts show them rounded.
  const OutdoorAirBasis kept = outdoor_air_basis(in.ventilation_system, in.area_system, in.basis,
                                                 shown_number(unit_3(tag(form.ui().Text1))),
                                                 shown_number(unit_3(tag(form.ui().Text2))));
  in.floor_area = kept.floor_area;
  in.height = kept.height;
  return multiply_rate(in);
}

void keep_tag_rate(Form1& form, RateKeep keep_value, UnitKind, std::optional<UnitSystem> type2, const QString&,
                   UnitKind, std::optional<UnitSystem> type5, const QString& my_text2) {
  QWidget* basis = form.ui().Combo53;
  QWidget* rate = form.ui().Combo38;
  if (!basis || !rate) return;
  const std::optional<double> factor =
      keep_value == RateKeep::value1 ? multiply_rate(form) : std::optional<double>{};
  const RateTags kept = kept_rate_tags(keep_value, type2, type5, form.ui().Combo53->list_index(),
                                       my_text2, factor, {tag(basis), tag(rate)});
  set_tag(basis, kept.basis_tag);
  set_tag(rate, kept.rate_tag);
}

void install_outdoor_air_rate(Form1& form) {
  const FormHandles& ui = form.ui();
  form.hooks(ui.Combo59).click = [&form](int) { application_click(form); };
  form.hooks(ui.Combo53).click = [&form](int) { rate_unit_click(form); };
  form.hooks(ui.Combo38).after_leave = [&form](int) { rate_leave(form); };
}
