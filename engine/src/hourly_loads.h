#pragma once

// What each entry line of the input file adds to the load table of the pass:
// LoadItems 1-15 and 42, for every month 1-12 and solar hour 1-24, in Btu/h.
// The entry values passed in are those after the benchmark replacements.

#include <array>
#include <cstddef>
#include <string>

#include "engine_state.h"
#include "unit_factors.h"

namespace kvz {

struct SolarGlassEntry {
  bool external_shading = false;
  std::string orientation;  // 3 characters
  float area = 0.0f;        // m2
  float shading_coefficient = 0.0f;
  bool internal_shading = false;
  char construction = ' ';
};

// A table per month and hour, index (month - 1) * 24 + (hour - 1).
using MonthHourTable = std::array<float, kMonths * kHours>;
inline std::size_t month_hour(int month, int hour) {
  return static_cast<std::size_t>((month - 1) * kHours + (hour - 1));
}

struct SolarTables {
  MonthHourTable load;
  MonthHourTable sunlit;  // item 42: the sunlit fraction, 0 without an external device
};

// What a roof, wall or solar glass line adds, month by hour: the same for
// every pass that gives the line the same values.
MonthHourTable roof_loads(const EngineState& s, float area, float u_value, int roof_type,
                          float colour_factor, float attic_factor);
MonthHourTable wall_loads(const EngineState& s, float area, float u_value, char wall_group,
                          const std::string& orientation, float colour_factor);
// Uses s.shading_values when the entry is externally shaded.
SolarTables solar_loads(const EngineState& s, const SolarGlassEntry& e);
void add_month_hour_table(EngineState& s, int item, const MonthHourTable& loads);
// Adds the solar load to item 7 and sets item 42.
void add_solar_tables(EngineState& s, const SolarTables& t);

void add_roof_load(EngineState& s, float area, float u_value, int roof_type, float colour_factor,
                   float attic_factor);
void add_wall_load(EngineState& s, float area, float u_value, char wall_group,
                   const std::string& orientation, float colour_factor);
void add_glass_conduction_load(EngineState& s, float area, float u_value);
// Partitions, ceilings and floors: a constant load at every hour of every month.
void add_constant_conduction_load(EngineState& s, int item, float area, float u_value,
                                  float temperature_difference);
// Uses s.shading_values when the entry is externally shaded.
void add_solar_load(EngineState& s, const SolarGlassEntry& e);
// Uses s.profile_fraction.
void add_lights_load(EngineState& s, float watts, float ballast_factor);
void add_people_load(EngineState& s);
void add_equipment_load(EngineState& s, float sensible, float latent);
// Sets fan_heat from fan_value and adds it to item 13.
void add_fan_load(EngineState& s);
// Uses oa_cfm_hour and the design conditions.
void add_outdoor_air_load(EngineState& s);

}  // namespace kvz
