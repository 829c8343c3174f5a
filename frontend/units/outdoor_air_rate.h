#pragma once

#include <optional>

#include "units/unit_system.h"

// What the outdoor-air factor depends on, as the form shows it.
struct OutdoorAirBasis {
  std::optional<UnitSystem> ventilation_system;  // unit_settings entry 6: L/s or cfm
  std::optional<UnitSystem> area_system;         // unit_settings entry 2: m2 or ft2
  int rate_basis = -1;         // Combo53: 0 per person, 1 per area, 2 air changes, 3 total
  double floor_area = 0;       // shown number of Text1
  double height = 0;           // shown number of Text2
};

// The factor from the shown outdoor-air rate to cfm (per person for basis 0).
float transfer_to_cfm(const OutdoorAirBasis& basis);
