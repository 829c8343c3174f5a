/*
 * Gives Combo37's fan-coil power: nothing for "Automatic", a listed motor's tag field, else the
 * converted heat gain.
 */
#include "units/fan_coil_power.h"

#include "units/unit_factors.h"

QVariant fcu_power(const QString& combo37_text, const QStringList& combo37_items, const QString& combo37_tag,
                   double fan_motor_heat) {
  if (combo37_text == "Automatic") return {};
  const QString shown = combo37_text.trimmed();
  // Item 1 reads tag field 6; item 0 and the last item never match.
  for (int k = 1; k + 1 < combo37_items.size(); ++k) {
    if (combo37_items[k] == shown) return combo37_tag.split(',').value(5 + k);
  }
  return fan_motor_heat * 1000 / w_per_btuh;
}
