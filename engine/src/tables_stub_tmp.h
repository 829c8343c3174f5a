/*
 * Declares the table routines that the hourly load calculation calls. Each takes the hour, month,
 * orientation code, latitude, construction or temperatures it needs and returns one float factor.
 */
#pragma once
// TEMPORARY: declarations of the table routines until their branch is merged.
#include <array>
#include <string_view>

#include "engine_state.h"

namespace kvz {
float OCLTD(int hour, float inside_temp, float mean_outdoor_temp, float daily_range);
float GCLTD(int hour, float inside_temp, float mean_outdoor_temp);
float WCLTD(char wall_group, std::string_view orientation, int hour, float colour_factor,
            float inside_temp, float mean_outdoor_temp, float latitude, int month);
float RCLTD(int roof_type, int hour, float colour_factor, float inside_temp,
            float mean_outdoor_temp, float latitude, int month, float attic_factor);
float WSHG1(float latitude, int month, std::string_view orientation);
float WSHG2(int month, std::string_view orientation);
float CLF1(char construction, std::string_view orientation, int hour);
float CLF2(std::string_view orientation, int hour);
// UNSHAD alone also takes an array, passed by reference, of kShadingValues shading values from
// engine_state.h.
float UNSHAD(int month, int hour, std::string_view orientation, float latitude,
             const Array1<float, kShadingValues>& values);
}  // namespace kvz
