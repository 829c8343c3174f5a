/*
 * Converts the fan-motor heat gain between its Btu/h store and the shown text. fan_motor_kept
 * returns the stored value untouched while the text still equals what fan_motor_shown would give,
 * so two-decimal rounding never drifts the kept figure.
 */
#include "units/fan_motor_heat.h"

#include "units/number_format.h"
#include "units/unit_factors.h"

QString fan_motor_shown(double heat_btuh, UnitSystem fan_motor_unit) {
  return format_number(fan_motor_unit == UnitSystem::si ? heat_btuh * w_per_btuh : heat_btuh, "#,##0.00");
}

double fan_motor_stored(const QString& text, UnitSystem fan_motor_unit) {
  QString digits = text;
  digits.remove(',');
  const double value = shown_number(digits);
  return fan_motor_unit == UnitSystem::si ? value / w_per_btuh : value;
}

double fan_motor_kept(const QString& text, bool edited, double heat_btuh, UnitSystem fan_motor_unit) {
  if (!edited && text == fan_motor_shown(heat_btuh, fan_motor_unit)) return heat_btuh;
  return fan_motor_stored(text, fan_motor_unit);
}
