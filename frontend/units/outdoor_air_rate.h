#pragma once

#include <optional>

#include "units/unit_system.h"

// What the outdoor-air factor depends on.
struct OutdoorAirBasis {
  std::optional<UnitSystem> ventilation_system;  // unit_settings entry 6: L/s or cfm
  std::optional<UnitSystem> area_system;         // unit_settings entry 2: m2 or ft2
  int rate_basis = -1;         // Combo53: 0 per person, 1 per area, 2 air changes, 3 total
  double floor_area = 0;       // the floor area in the area system's unit
  double height = 0;           // the zone height in the area system's length unit
};

// The floor area and zone height as their value_tags keep them (m2, m), in the unit of
// `area_system`: never their rounded texts, so that the outdoor air of a zone is the
// same whichever units show it.
OutdoorAirBasis outdoor_air_basis(std::optional<UnitSystem> ventilation_system,
                                  std::optional<UnitSystem> area_system, int rate_basis, double floor_area_si,
                                  double height_si);

// transfer_to_cfm: the factor from the rate to cfm (per person for basis 0), in double
// precision, so that a rate converted there and back gives the same outdoor air.
double outdoor_air_factor(const OutdoorAirBasis& basis);
