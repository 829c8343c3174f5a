#pragma once

#include <string_view>

// CLTD method: hourly temperature differences for roofs, sunlit walls,
// glass conduction and outdoor air, in degrees F, corrected from the tables'
// 78 F inside / 85 F mean outdoor basis to the zone's design conditions.
// Hours are solar hours 1..24. Codes are the blank-padded lower-case texts of
// the engine input file; a code the tables don't hold ends the run (EngineFault).

namespace kvz {

float OCLTD(int hour, float inside_temp, float mean_outdoor_temp, float daily_range);
float GCLTD(int hour, float inside_temp, float mean_outdoor_temp);
float WCLTD(char wall_group, std::string_view orientation, int hour, float colour_factor,
            float inside_temp, float mean_outdoor_temp, float latitude, int month);
float RCLTD(int roof_type, int hour, float colour_factor, float inside_temp,
            float mean_outdoor_temp, float latitude, int month, float attic_factor);
// Latitude and month correction LM; orientation "n ", "ne", "nw", "e ", "w ",
// "se", "sw", "s " or "h " (horizontal).
float CLTDC(float latitude, int month, std::string_view orientation);

// The built-in tables as the routines read them (1-based, bounds-checked).
int percent_of_daily_range(int hour);
int glass_cltd_table(int hour);
int wall_cltd_table(int group, int orientation_column, int hour);  // group 1..5, column 1..8
int roof_cltd_table(int roof_type, int hour);
// latitude_table 1..4 for 0, 8, 16, 24 degrees; month_group 1..7 (December .. June);
// column 1..6 for N, NE/NW, E/W, SE/SW, S, HOR.
int lm_table(int latitude_table, int month_group, int column);

}  // namespace kvz
