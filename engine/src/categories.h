#pragma once

// The 81 benchmark space categories and what a benchmark pass (1-81)
// replaces in each entry line as it is read. On pass 82 every override
// leaves the user's values alone.

#include "engine_state.h"

namespace kvz {

struct SpaceCategory {
  const char* group;  // up to 40 characters
  const char* name;   // up to 80 characters, Windows-1252
  float cfm_per_person;
  float cfm_per_ft2;
  float exhaust_cfm_per_ft2;
  float people_per_m2;
  float lighting_w_m2;
  float plug_w_m2;
  float sensible_per_person;  // Btu/h
  float latent_per_person;    // Btu/h
};

// Category k, 1..81 (bounds-checked).
const SpaceCategory& space_category(int k);

void override_roof(const EngineState& s, float& colour_factor, float& attic_factor, float& u_value);
void override_wall(const EngineState& s, float& colour_factor);
void override_shading_coefficient(const EngineState& s, float& shading_coefficient);
void override_lights(const EngineState& s, float& watts, float& ballast_factor);
// Sets people_count, people_sensible and people_latent and category_people.
void override_people(EngineState& s);
void override_equipment(const EngineState& s, float& sensible);
// Sets oa_cfm by the outdoor-air rule and records category_oa.
void override_outdoor_air(EngineState& s);
void override_safety(EngineState& s);

}  // namespace kvz
