#pragma once

// Moist-air states at standard pressure, single precision.
// The unit switch is 1 for degrees F, anything else for degrees C.
// Dry and wet bulb inputs are converted to kelvin in place and back, so
// they may come back changed by single-precision rounding, as callers expect.

namespace kvz {

// Saturation vapour pressure in kPa at absolute temperature t_k.
float saturation_pressure(float t_k);

// Wet bulb in K whose psychrometer vapour pressure meets target_kpa,
// by bisection in 200..400 K; trial_fault_code is the status for a trial at or below 0 K.
// Keeps the trial wet bulbs and their saturation pressures by their path of
// halvings from call to call (they depend on nothing else): a cache that
// changes no result, only the cost of a call. Not for use from two threads
// at once.
float wet_bulb_by_bisection(float dry_k, float target_kpa, int trial_fault_code);

// Dry bulb and relative humidity (%) to wet bulb and humidity ratio.
void FWBW(float& dry_bulb, float relative_humidity, float& wet_bulb, float& humidity_ratio,
          int unit_switch);

// Dry and wet bulb to relative humidity (%) and humidity ratio.
void FRHW(float& dry_bulb, float& wet_bulb, float& relative_humidity, float& humidity_ratio,
          int unit_switch);

// Dry bulb and humidity ratio to wet bulb and relative humidity (%).
void FWBRH(float& dry_bulb, float humidity_ratio, float& wet_bulb, float& relative_humidity,
           int unit_switch);

// The dry bulb as FWBRH hands it back, without the wet bulb search: status
// 132 at or below absolute zero.
float FWBRH_dry_bulb(float dry_bulb, int unit_switch);

}  // namespace kvz
