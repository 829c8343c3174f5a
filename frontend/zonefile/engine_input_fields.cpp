/*
 * Formats numbers for the engine's fixed-width fields. fit_real tries two, one, then no decimals.
 * fit_integer requires the rounded value to be within the int range and at most 10 characters.
 */
#include "zonefile/engine_input_fields.h"

#include "units/number_format.h"

#include <cmath>
#include <limits>

namespace engine_input {

QString fixed(double value, int decimals) {
  return format_number(value, decimals > 0 ? "###0." + QString(decimals, '0') : QString("###0"));
}

std::optional<QString> fit_real(double value, int width) {
  if (!std::isfinite(value)) return std::nullopt;
  for (int decimals = 2; decimals >= 0; --decimals) {
    QString text = fixed(value, decimals);
    // A whole number keeps a point so no implied decimals are read. For 12345.678 in width 7,
    // "12345.68" is too long, so "12345.7" is returned.
    if (decimals == 0) text += '.';
    if (text.size() <= width) return text;
  }
  return std::nullopt;
}

std::optional<QString> fit_integer(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::round(value);
  if (whole > std::numeric_limits<int>::max() || whole < -std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  const QString text = fixed(value, 0);
  if (text.size() > 10) return std::nullopt;
  return text;
}

}  // namespace engine_input
