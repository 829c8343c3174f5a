#pragma once

// After the input of a pass is read: the peak hour and month, load items
// 16 to 40 for the peak month, the automatic fan heat, and the pass's
// results kept for the comparison files.

#include <functional>

#include "engine_state.h"

namespace kvz {

// What the air handler gives for one hour of the peak month.
struct CoilResult {
  float supply_cfm = 0;       // including supply leakage
  float entering_db = 0;      // coil entering (mixed air), F
  float entering_w = 0;
  float leaving_db = 0;       // coil leaving, F
  float leaving_w = 0;
  float return_leak_cfm = 0;
  float supply_leak_cfm = 0;
  float reheat = 0;           // Btu/h
};

// Works out the coil for `hour` of the peak month from the room sensible and
// latent heat of that hour and the fan heat of the peak hour.
using AirHandler =
    std::function<CoilResult(EngineState& state, int hour, float& room_sensible, float& room_latent,
                             float& fan_heat)>;

// The air handler of the engine (AHUCFM).
CoilResult ahu_air_handler(EngineState& state, int hour, float& room_sensible, float& room_latent,
                           float& fan_heat);

// The 30 standard equipment sizes, Btu/h, ascending.
constexpr int kStandardSizeCount = 30;
extern const int kStandardSizes[kStandardSizeCount];

// The first standard size not below `load`; 0 when the load exceeds them all
// (or is no number).
int standard_size(WholeNumber load);

// Steps 1-2: finds peak_hour, peak_month and peak_sum over items 1-15 of
// every hour and month (earliest month, then earliest hour, on ties).
// Throws EngineStatus(kStatusNoLoad) when the peak sum is below 0.001.
void find_peak(EngineState& state);

// Completes the peak month once (items 16-40 for hours 1-24).
// Throws EngineStatus 125-129 on a zero subtotal.
void complete_peak_month(EngineState& state, const AirHandler& air_handler);

// The whole completion of a pass, called once the input file of the pass is
// read and closed: peak search, peak month completion, the automatic fan
// rule (second completion) and entries pass_number of category_load,
// category_load_area and category_cfm. Throws EngineStatus 125-129 (or
// a psychrometric code).
void complete_pass(EngineState& state, const AirHandler& air_handler = ahu_air_handler);

// Entry pass_number of category_size from its category_load; called after
// the pass's result files are written. Leaves 0 when no size fits.
void choose_standard_size(EngineState& state);

// Status 138 (an input out of range) when a figure of the completed pass is
// not a finite number (any item of the peak month at any hour: loads, supply
// air, ratios; or a figure the results derive from the peak hour), when the
// supply air of an hour is negative, or when the zone's equipment size (the
// equipment total at the peak of the zone pass) is. Loads may be negative: a
// floor colder than the room, an hour that needs heating.
void check_pass_figures(const EngineState& state);

// The items the results show per m2 of floor area, in their order there.
constexpr LoadItem kPerAreaItems[] = {kEquipmentGth, kExternalLoad, kInternalLoad, kOutdoorAirTotal,
                                      kDuctLossesAndSafety};

// Figures of the peak hour: an item, an item per m2 of floor area, and the
// supply air per ton of the equipment load.
float peak_item(const EngineState& state, int item);
float peak_item_per_area(const EngineState& state, int item);
float peak_cfm_per_ton(const EngineState& state);

// `value` rounded to a whole number, half away from zero, whatever its size;
// an infinite value or one that is no number stays as it is.
WholeNumber whole_number(float value);

}  // namespace kvz
