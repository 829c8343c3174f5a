#include "units/outdoor_air_rate.h"

#include <QStringList>

#include "units/number_format.h"

float transfer_to_cfm(const OutdoorAirBasis& b) {
  const double a = b.floor_area;
  const double h = b.height;
  const bool cfm = b.ventilation_system == "IP";
  const bool litres = b.ventilation_system == "SI";
  double factor = 0;
  if ((cfm || litres) && (b.area_system == "SI" || b.area_system == "IP")) {
    switch (b.rate_basis) {
      case 1: factor = cfm ? a : a * 2.1191; break;
      case 2: factor = b.area_system == "SI" ? a * 0.5886 * h : h * a / 60; break;
      case 3: factor = cfm ? 1 : 2.1191; break;
      default: break;
    }
  }
  if (b.rate_basis == 0) factor = cfm ? 1 : (litres ? 1 / 0.4719 : 0);
  return static_cast<float>(factor);
}
