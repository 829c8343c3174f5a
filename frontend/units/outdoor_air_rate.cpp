/*
 * Converts the floor area and zone height kept in SI into the area system's units, then works out
 * the factor that takes an outdoor-air rate to cfm for the chosen rate basis.
 */
#include "units/outdoor_air_rate.h"

#include "units/unit_factors.h"

OutdoorAirBasis outdoor_air_basis(std::optional<UnitSystem> ventilation_system,
                                  std::optional<UnitSystem> area_system, int rate_basis, double floor_area_si,
                                  double height_si) {
  // Only the IP system converts; SI or unknown keeps m2 and m.
  const bool ip = area_system == UnitSystem::ip;
  return {ventilation_system, area_system, rate_basis, ip ? floor_area_si / m2_per_ft2 : floor_area_si,
          ip ? height_si / m_per_ft : height_si};
}

double outdoor_air_factor(const OutdoorAirBasis& b) {
  const double a = b.floor_area;
  const double h = b.height;
  const bool cfm = b.ventilation_system == UnitSystem::ip;
  const bool litres = b.ventilation_system == UnitSystem::si;
  double factor = 0;
  // Bases 1 to 3 need both systems known, else 0; air changes (case 2) ignore whether the rate is
  // cfm or L/s.
  if ((cfm || litres) && b.area_system) {
    switch (b.rate_basis) {
      case 1: factor = cfm ? a : a * cfm_per_l_s; break;
      case 2: factor = b.area_system == UnitSystem::si ? a * cfm_per_m3_h * h : h * a / minutes_per_hour; break;
      case 3: factor = cfm ? 1 : cfm_per_l_s; break;
      default: break;
    }
  }
  // Per person needs only the ventilation system; unknown gives 0.
  if (b.rate_basis == 0) factor = cfm ? 1 : (litres ? 1 / l_s_per_cfm : 0);
  return factor;
}
