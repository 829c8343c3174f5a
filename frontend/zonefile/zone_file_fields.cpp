/*
 * Turns the form's shown texts and value_tags into zone file fields and back: plain and numeric
 * formatting, the glass rows' choice codes, the lighting total, the outdoor-air rate, and the
 * checks that a field reads back as a number. The lighting functions share one rule. A total the
 * file wrote is kept as written while the floor area's tag still holds the area stored with it;
 * otherwise the total is recomputed from a kept or shown density times the kept floor area.
 * lighting_total_fits runs the same field builder on the floor area as it would be kept after its
 * field is left, in both unit systems.
 */
#include "zonefile/zone_file_fields.h"

#include <cmath>

#include "units/control_names.h"
#include "units/kept_numbers.h"
#include "units/unit_caption_texts.h"
#include "units/zone_file_sections.h"
#include "units/unit_change_rules.h"
#include "units/number_format.h"
#include "units/value_tag.h"

namespace zonefile {

QString plain_text_field(const QString& shown) {
  QString t = shown;
  // The replacement works on a copy because the argument is const: "A, B" gives "A; B".
  return t.replace(',', ';');
}

QString free_text_field(const QString& shown) {
  return shown.isEmpty() ? kEmptyMark : plain_text_field(shown);
}

QString two_decimal_field(const QString& shown) { return two_decimals(shown_number(shown)); }

QString whole_field(const QString& shown) {
  const double v = std::round(shown_number(shown));
  // The v == 0 test turns the -0.0 that rounding gives (from -0.3, say) into 0, so the field reads
  // "0" and not "-0".
  return QString::number(v == 0 ? 0.0 : v, 'f', 0);
}

QStringList value_triple(const QString& tag) { return {unit_1(tag), unit_2(tag), unit_3(tag)}; }

namespace {

struct ChoiceCode {
  const char* shown;
  const char* code;
};
constexpr ChoiceCode kShadeCodes[] = {{"Yes", "y"}, {"No", "n"}};
constexpr ChoiceCode kConstructionCodes[] = {{"Light", "l"}, {"Medium", "m"}, {"Heavy", "h"}};

template <std::size_t N>
QString code_of(const ChoiceCode (&codes)[N], const QString& shown) {
  // The match is exact and case-sensitive; "yes" gives an empty code.
  for (const ChoiceCode& c : codes)
    if (shown == QLatin1String(c.shown)) return QString::fromLatin1(c.code);
  return {};
}

template <std::size_t N>
std::optional<QString> shown_of(const ChoiceCode (&codes)[N], const QString& code) {
  for (const ChoiceCode& c : codes)
    if (code == QLatin1String(c.code)) return QString::fromLatin1(c.shown);
  return std::nullopt;
}

}  // namespace

QString shade_code(const QString& shown) { return code_of(kShadeCodes, shown); }
QString construction_code(const QString& shown) { return code_of(kConstructionCodes, shown); }
std::optional<QString> shade_shown(const QString& code) { return shown_of(kShadeCodes, code); }
std::optional<QString> construction_shown(const QString& code) { return shown_of(kConstructionCodes, code); }

std::optional<LightingTotalPart> lighting_total_part(const QString& control_name) {
  if (control_name == ctl::lighting_application) return LightingTotalPart::application;
  if (control_name == ctl::lighting_power) return LightingTotalPart::lighting;
  if (control_name == ctl::floor_area) return LightingTotalPart::floor_area;
  return std::nullopt;
}

bool lighting_is_total(const QString& application) { return application.trimmed() == "User Input"; }

namespace {
// The lighting field as it holds its number: two decimals (a leave reformats it so).
double lighting_number(const QString& lighting) { return shown_number(two_decimal_field(lighting)); }

// The floor area as its value_tag keeps it, in `system`, as display_text rounds it.
std::optional<double> kept_area_in(const QString& floor_area_tag, UnitSystem system) {
  // The floor area tag is rebuilt with the kind "area" and the kept record's system. It is then
  // read as display_text would show it in that system, so the kept density (per unit area of that
  // system) multiplies an area in the same unit.
  return kept_in_shown_unit(1, kept_tag(KeepMode::type, 1, UnitKind::area, system, " ", floor_area_tag));
}

// A zone file's total as the file wrote it, while the floor area is the one read with it.
std::optional<QString> file_total(const units::KeptDensity& k, const QString& floor_area_tag) {
  // The file's total applies only while the floor area tag's third value equals the area stored
  // with the total. A different value means the floor area changed since the file was read, so the
  // total must be recomputed.
  if (k.total.isEmpty() || unit_3(floor_area_tag) != k.area_si) return std::nullopt;
  return k.total;
}
}  // namespace

std::optional<double> lighting_total(const QString& application, const QString& lighting,
                                     const QString& floor_area_tag, const QString& kept_record) {
  // For "User Input" the lighting field is the total itself, taken as its two-decimal form.
  if (lighting_is_total(application)) return lighting_number(lighting);
  if (const std::optional<units::KeptDensity> k = units::kept_density(kept_record)) {
    // With a kept record, the file's own total is used while it still applies. Otherwise the kept
    // density is multiplied by the floor area in the record's system, and an unreadable area gives
    // nothing.
    if (const std::optional<QString> total = file_total(*k, floor_area_tag)) return shown_number(*total);
    const std::optional<double> area = kept_area_in(floor_area_tag, k->system);
    if (!area) return std::nullopt;
    return k->density * *area;
  }
  // With no kept record, the shown density is multiplied by the area in the shown unit: 10.00 per
  // m² times 20 m² gives 200.
  const std::optional<double> area = kept_in_shown_unit(1, floor_area_tag);
  if (!area) return std::nullopt;
  return lighting_number(lighting) * *area;
}

QString lighting_total_field(const QString& application, const QString& lighting,
                             const QString& floor_area_tag, const QString& kept_record) {
  // The same test as in lighting_total returns the file's text verbatim ("1234.567" stays as it
  // is), where the path below would reformat it to "1234.57". When no total can be formed, the
  // field reads "0.00".
  if (const std::optional<units::KeptDensity> k = units::kept_density(kept_record); k && !lighting_is_total(application))
    if (const std::optional<QString> total = file_total(*k, floor_area_tag)) return *total;
  return two_decimals(lighting_total(application, lighting, floor_area_tag, kept_record).value_or(0.0));
}

units::KeptText lighting_shown_for_total(const QString& application, const QString& total_field,
                                         const QString& floor_area_tag) {
  bool ok = false;
  const double total = total_field.trimmed().toDouble(&ok);
  // For "User Input" the total is shown with two decimals, or as written if it is no number, and
  // no record is kept.
  if (lighting_is_total(application)) return {ok ? format_number(total, "###0.00") : total_field, {}};
  const std::optional<double> area = kept_in_shown_unit(1, floor_area_tag);
  // The density is the file's total over its floor area, not its two decimals: a new
  // floor area or a unit change starts from it.
  const double density = total / area.value_or(0.0);
  // Per unit area of the system the floor area was read in, which the total was made of.
  const std::optional<UnitSystem> system = unit_system_of_tag(floor_area_tag);
  // A total that is no number, a missing floor area, an unknown unit system or a zero area (an
  // infinite or NaN density) shows only the formatted density, with no record behind it.
  if (!ok || !area || !system || !std::isfinite(density)) return {format_number(density, "###0.00"), {}};
  // The file's total text and the floor area tag's third value go into the record with the
  // density. These are the two values file_total later compares to decide whether the total still
  // applies.
  return units::density_shown(density, *system, total_field, unit_3(floor_area_tag));
}

units::RateUnits rate_units(const QString& unit_settings, int basis) {
  return {basis, unit_setting(unit_settings, ue_ventilation), unit_setting(unit_settings, ue_area)};
}

QString outdoor_air_rate_field(const QString& shown, const QString& kept_record, const units::RateUnits& units) {
  const std::optional<units::KeptRate> kept = units::rate_behind(shown, kept_record, units);
  // With no rate kept behind the text, the shown text is written. If rate_file_text gives nothing,
  // the shown text is written too.
  if (!kept) return shown;
  return units::rate_file_text(*kept, units, shown).value_or(shown);
}

namespace {
// The equipment field 2 must be a number. The outdoor-air field 3 may also be empty.
const ShownTextField kShownTextFields[] = {
    {ctl::equipment_units, kEquipment, 2, false},
    {ctl::outdoor_air_rate, kOutdoorAir, 3, true},
};
}  // namespace

const ShownTextField* shown_text_field(const QString& control_name) {
  for (const ShownTextField& f : kShownTextFields)
    if (control_name == QLatin1String(f.control)) return &f;
  return nullptr;
}

const ShownTextField* shown_text_field(int section, int field) {
  for (const ShownTextField& f : kShownTextFields)
    if (f.section == section && f.field == field) return &f;
  return nullptr;
}

bool holds_shown_text(const ShownTextField& field, const QString& text) {
  // An empty text passes only where the entry allows it. Any other text must read whole as a
  // single-precision number.
  return (field.empty_allowed && text.isEmpty()) || is_file_number(text);
}

bool is_file_number(const QString& field) {
  bool ok = false;
  const double v = field.trimmed().toDouble(&ok);
  // The trimmed text must parse completely, so "12 W" fails while " 12 " passes.
  return ok && fits_single(v);
}

bool lighting_total_fits(const QString& application, const QString& lighting, const QString& floor_area,
                         bool area_edited, const QString& floor_area_tag, std::optional<UnitSystem> area_setting) {
  // If leaving the floor area field would keep its text, the tag that leave would store is built
  // (value mode, the trimmed text as the value). Otherwise the current tag stands.
  const QString kept = leave_keeps_text(1, floor_area, floor_area_tag, area_edited)
                           ? kept_tag(KeepMode::value, 1, UnitKind::area, unit_system_of_tag(floor_area_tag),
                                      floor_area.trimmed(), floor_area_tag)
                           : floor_area_tag;
  // The total must first fit in the system shown now. With no area setting there is no other
  // system to check.
  if (!is_file_number(lighting_total_field(application, lighting, kept))) return false;
  if (!area_setting) return true;
  // The check is repeated with the floor area tag switched to the other system, as a unit change
  // would show it.
  const UnitSystem other = *area_setting == UnitSystem::si ? UnitSystem::ip : UnitSystem::si;
  // A total in W ("User Input") is not converted; a density is, as the unit change
  // converts it (a text that is no plain number stays).
  const QString lighting_other =
      lighting_is_total(application) ? lighting
                                 : units::converted_lighting_density(lighting, area_setting, other).value_or(lighting);
  // The density the other system shows is read again when its field is left.
  return fits_single(shown_number(lighting_other)) &&
         is_file_number(lighting_total_field(application, lighting_other,
                                             kept_tag(KeepMode::type, 1, UnitKind::area, other, " ", kept)));
}

QString fan_motor_field(const QString& shown, const QStringList& items, double fan_motor_heat) {
  // A text found in the catalogue is written trimmed. Anything else is replaced by the kept heat
  // gain, so a typed number in the field itself is not written.
  if (units::catalogue_item_index(shown, items) >= 0) return shown.trimmed();
  return two_decimals(fan_motor_heat);
}

QList<int> writer_progress_values(bool change_snapshot) {
  // There are seven values, one per checkpoint section: a change snapshot reports 55 to 85, any
  // other snapshot 15 to 45.
  if (change_snapshot) return {55, 60, 65, 70, 75, 80, 85};
  return {15, 20, 25, 30, 35, 40, 45};
}

}  // namespace zonefile
