/*
 * Holds the widget-free rules the frame reactions call. They decide which list positions are
 * catalogue entries and which keys a locked field lets through, and they work out the people count
 * from a density and a floor area. They also run the zero check on floor area and zone height and
 * give the lighting and fan-motor captions. Inputs arrive as shown texts and tags and are read
 * with shown_number and the value_tag helpers.
 */
#include "form/reaction_rules.h"

#include <QChar>
#include <cmath>

#include "units/control_names.h"
#include "units/number_format.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"
#include "widgets/key_codes.h"

// With 5 items, positions 0 to 3 are catalogue entries, 4 is the last item, and -1 is none.
bool is_catalogue_position(int index, int count) { return index >= 0 && index <= count - 2; }

int locked_key(int key_ascii) {
  return is_enter_tab_or_backspace(key_ascii) ? key_ascii : 0;
}

QString find_number_people(const QString& key, const QString& area_text, const QString& area_tag,
                           const QString& current) {
  double area = shown_number(area_text);
  // An I-P area is converted to sq.m before the count is made.
  if (unit_system_of_tag(area_tag) == UnitSystem::ip) area *= m2_per_ft2;
  return find_number_people(key, area, current);
}

QString find_number_people(const QString& key, double area_si, const QString& current) {
  const double density = shown_number(key);
  if (density == 0) return current;
  // Int rounds down; the one person is added even to a whole quotient.
  return QString::number(std::floor(density * area_si / 100) + 1, 'f', 0);
}

bool zero_check_fails(const QString& text, const QString& tag, int input_number) {
  const std::optional<UnitKind> kind = unit_kind_of_tag(tag);
  // A tag that names no unit kind is checked on the text's own number.
  if (!kind) return shown_number(text) <= 0;
  // The text is first kept in the tag's own system, and field 3 of the result, the SI number, is
  // then tested.
  const QString kept = kept_tag(KeepMode::value, input_number, *kind, unit_system_of_tag(tag), text.trimmed(), tag);
  if (shown_number(unit_3(kept)) <= 0) return true;
  // Shown again in either system (a unit change shows the other), it stays above zero.
  for (const UnitSystem system : {UnitSystem::si, UnitSystem::ip}) {
    const std::optional<QString> shown =
        display_text(input_number, kept_tag(KeepMode::type, input_number, *kind, system, " ", kept));
    if (!shown || shown_number(*shown) <= 0) return true;
  }
  return false;
}

bool is_zero_checked(const QString& control_name) {
  return control_name == ctl::floor_area || control_name == ctl::zone_height;
}

QString zero_check_message(const QString& control_name) {
  const QString what = control_name == ctl::floor_area ? "Floor Area" : "Zone Height";
  return " !!  " + what + " can not be zero !! " + QChar(13) + "     Please re-enter " + what + ".";
}

std::optional<LightingShown> lighting_shown(const QString& watts_per_sqft, std::optional<UnitSystem> area_unit,
                                            bool user_input) {
  const double d = shown_number(watts_per_sqft);
  LightingShown shown;
  // The SI text divides by m2_per_ft2. The density field keeps that quotient unrounded, while the
  // text rounds it to two decimals.
  if (area_unit == UnitSystem::si) shown = {format_number(d / m2_per_ft2, "##0.00"), " Watt/sq.m.", d / m2_per_ft2};
  else if (area_unit == UnitSystem::ip) shown = {format_number(d, "##0.00"), " Watt/sq.ft.", d};
  else return std::nullopt;
  // With "User Input" the typed number is the zone's whole lighting power.
  if (user_input) shown.caption = " Watt";
  return shown;
}

QString fan_motor_caption(bool catalogue_item, const QString& unit_settings) {
  // A catalogue item reads the motor-power entry, and a typed value reads the heat entry.
  const std::optional<UnitSystem> system = unit_setting(unit_settings, catalogue_item ? ue_motor_power : ue_heat);
  if (!system) return {};
  if (catalogue_item) return system == UnitSystem::si ? "Power (kW) " : "Power (hp)";
  return system == UnitSystem::si ? "Heat Gain from Motor (W) " : "Heat Gain from Motor (Btu/h)";
}
