/*
 * Describes a unit change of the input form as data and small functions. unit_change_steps lists
 * which inputs are converted and in what order, and changed_unit_settings rewrites entries 0 to 6
 * of unit_settings. For the unit selection window, choices_on_load turns unit_settings into list
 * positions, and kept_buffers turns positions back into systems. settings_from_buffers and
 * new_systems_0_to_6 then build the new settings from those buffers.
 */
#include "units/unit_change_rules.h"

#include <utility>

#include "units/control_names.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"

namespace units {

namespace {
using What = UnitChangeStep::What;

// The kinds converted, in the order a change takes them, and the new system that
// governs each (type1 to type5).
const std::pair<UnitKind, int> converted_kinds[] = {
    {UnitKind::temperature, 0}, {UnitKind::length, 1}, {UnitKind::area, 2},
    {UnitKind::sensible_heat, 3}, {UnitKind::latent_heat, 4}};
}  // namespace

const std::vector<UnitChangeStep>& unit_change_steps() {
  // Built on the first call and shared afterwards; each kind's inputs come in numbered_inputs
  // order, temperatures first and latent heat last, with argument set to that kind's entry (0 to
  // 4).
  static const std::vector<UnitChangeStep> steps = [] {
    std::vector<UnitChangeStep> s;
    // Kind by kind, each kind's inputs in the form's order. The lighting density
    // follows the partition area and the rate basis the last area: both go by the
    // area system.
    for (const auto& [kind, argument] : converted_kinds) {
      for (const NumberedInput& in : numbered_inputs()) {
        if (in.kind != kind) continue;
        s.push_back({What::convert, in.name, in.number, kind, argument, in.count_combo()});
        // The lighting-density step goes right after the partition-area input and takes the area
        // entry, 2.
        if (in.name == ctl::partition_area)
          s.push_back({What::lighting_density, ctl::lighting_power, 0, UnitKind::none, argument, ""});
      }
      if (kind == UnitKind::area)
        s.push_back({What::rate_basis_tag, ctl::rate_basis, 0, UnitKind::none, argument, ""});
    }
    return s;
  }();
  return steps;
}

// Entries that name no new system are written empty; entries 7 to 13 are copied field by field, so
// a shorter old list gives empty ones.
QString changed_unit_settings(const QString& old_settings, const NewSystems& new_0_to_6) {
  QStringList entries;
  for (int k = 0; k < unit_settings_count; ++k)
    entries << (k < 7 ? unit_system_text(new_0_to_6[k]) : tag_field(old_settings, k));
  return entries.join(',');
}

bool count_shows_zero(const QString& text) { return shown_number(text) == 0; }

// The whole trimmed text must read as a number: "12.5" gives 12.5, while "12 W" or an empty text
// gives nothing.
std::optional<double> whole_number(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<QString> converted_lighting_density(const QString& text, std::optional<UnitSystem> area_before,
                                                  std::optional<UnitSystem> area_now) {
  // An unknown old system with a known new one still converts.
  if (area_before == area_now || !area_now) return std::nullopt;
  const std::optional<double> v = whole_number(text);
  if (!v) return std::nullopt;
  return format_number(density_per_area_of(*v, *area_now), "##0.00");
}

// 1 W/sq.ft. to SI is 1 / 0.0929, about 10.76 W/sq.m.; 10 W/sq.m. to I-P is 0.929 W/sq.ft.
double density_per_area_of(double density, UnitSystem to) {
  return to == UnitSystem::si ? density / m2_per_ft2 : density * m2_per_ft2;
}

// Fifteen significant digits in the shortest form: 12.0 gives "12", 12.5 gives "12.5".
QString plain_number(double value) { return QString::number(value, 'g', 15); }

QString unit_change_question() {
  return "Changing the unit will alter your existing input at the location where unit could be "
         "changed. \rPlease review all of your existing input after changing the unit!\r"
         "Do you still want to continue?";
}

UnitChoices choices_on_load(const QString& unit_settings) {
  UnitChoices c;
  // Entries that name no system compare equal too, so an empty or unreadable settings text also
  // loads the preset.
  bool all_equal = true;
  for (int k = 0; k + 1 < unit_settings_count; ++k)
    if (unit_setting(unit_settings, k) != unit_setting(unit_settings, k + 1)) all_equal = false;
  if (all_equal) {
    // The customize preset.
    const int input[6] = {1, 0, 1, 0, 1, 1};
    const int output[5] = {1, 1, 1, 0, 1};
    for (int i = 0; i < 6; ++i) c.input[input_choice_elements[i]] = input[i];
    for (int j = 0; j < 5; ++j) c.output[output_choice_elements[j]] = output[j];
    return c;
  }
  // Input element k reads entry k and output element j entry 8 + j, so output element 5 reads
  // entry 13; 0 is SI, 1 I-P.
  auto position = [&](int entry) -> std::optional<int> {
    const std::optional<UnitSystem> s = parse_unit_system(tag_field(unit_settings, entry).trimmed());
    if (!s) return std::nullopt;
    return *s == UnitSystem::si ? 0 : 1;
  };
  for (int k : input_choice_elements) c.input[k] = position(k);
  for (int j : output_choice_elements) c.output[j] = position(8 + j);
  return c;
}

UnitBuffers kept_buffers(const UnitChoices& choices, const UnitBuffers& before) {
  UnitBuffers b = before;
  auto system = [](const std::optional<int>& p, std::optional<UnitSystem> kept) -> std::optional<UnitSystem> {
    if (p == 0) return UnitSystem::si;
    if (p == 1) return UnitSystem::ip;
    return kept;
  };
  for (int k : input_choice_elements) b.input[k] = system(choices.input[k], b.input[k]);
  // These copies come after the loop so they take the new systems of entries 1 and 3; elements 2
  // and 4 have no choice of their own.
  b.input[2] = b.input[1];
  b.input[4] = b.input[3];
  for (int j : output_choice_elements) b.output[j] = system(choices.output[j], b.output[j]);
  b.output[4] = b.output[3];
  return b;
}

// Eight input entries then six output entries make the 14 of unit_settings; no system writes an
// empty entry.
QString settings_from_buffers(const UnitBuffers& buffers) {
  QStringList entries;
  for (const auto& s : buffers.input) entries << unit_system_text(s);
  for (const auto& s : buffers.output) entries << unit_system_text(s);
  return entries.join(',');
}

NewSystems new_systems_0_to_6(const UnitBuffers& buffers) {
  NewSystems s;
  for (int k = 0; k < 7; ++k) s[k] = buffers.input[k];
  return s;
}

QString save_changes_question() {
  return "The contents have been changed.\rDo you still want to save changes?";
}

}  // namespace units
