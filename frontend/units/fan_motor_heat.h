#pragma once

#include <QString>

#include "units/unit_system.h"

// The typed fan-motor heat gain: kept in Btu/h (fan_motor_heat), shown in the heat
// unit of `fan_motor_unit`.

// The heat gain as shown: "#,##0.00", W for SI.
QString fan_motor_shown(double heat_btuh, UnitSystem fan_motor_unit);
// The heat gain in Btu/h that a shown text stands for.
// Digit grouping is read whole ("1,500.00" is 1500); a text that is no number is 0.
double fan_motor_stored(const QString& text, UnitSystem fan_motor_unit);
// What the combo's text leaves kept: the kept heat gain while the text is what the
// program showed for it (a file's digits, or those a unit change showed again), the
// text's own number once the user changed it, whatever that equals.
double fan_motor_kept(const QString& text, bool edited, double heat_btuh, UnitSystem fan_motor_unit);
