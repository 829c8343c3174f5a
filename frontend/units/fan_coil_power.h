#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The fan-coil power of Combo37 (no command asks for it): nothing when the shown
// text is exactly "Automatic"; a catalogue motor's value_tag field 5 + k as text
// (items 1 to count - 2, trimmed text); else fan_motor_heat x 1000 / w_per_btuh.
QVariant fcu_power(const QString& combo37_text, const QStringList& combo37_items, const QString& combo37_tag,
                   double fan_motor_heat);
