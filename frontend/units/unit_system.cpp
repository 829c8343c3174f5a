/*
 * Reads and writes the "SI" and "IP" names; reading is exact, and no system writes empty text.
 */
#include "units/unit_system.h"

std::optional<UnitSystem> parse_unit_system(const QString& text) {
  if (text == QLatin1String("SI")) return UnitSystem::si;
  if (text == QLatin1String("IP")) return UnitSystem::ip;
  return std::nullopt;
}

QString unit_system_text(UnitSystem system) {
  return system == UnitSystem::si ? QStringLiteral("SI") : QStringLiteral("IP");
}

QString unit_system_text(std::optional<UnitSystem> system) {
  return system ? unit_system_text(*system) : QString();
}
