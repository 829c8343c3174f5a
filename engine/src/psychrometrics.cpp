/*
 * Converts moist-air properties at a fixed 101.325 kPa. Each public routine turns its temperatures
 * into kelvin and works through vapour pressure, from which come the humidity ratio, the relative
 * humidity or, by wet_bulb_by_bisection, a wet bulb. It then turns the temperatures back into the
 * caller's unit. Temperatures at or below absolute zero, and impossible vapour pressures, throw
 * status or fault codes.
 */
#include "psychrometrics.h"

#include <cmath>

#include "bisection_tree.h"
#include "engine_errors.h"
#include "run_status.h"
#include "unit_factors.h"

namespace kvz {
namespace {

constexpr float kTotalPressure = 101.325f;
constexpr float kMolarRatio = 0.62197f;

float to_kelvin(float t, int unit_switch) {
  if (unit_switch == 1) return celsius_from_fahrenheit(t) + kKelvinAtZeroCelsius;
  return t + kKelvinAtZeroCelsius;
}

float from_kelvin(float t_k, int unit_switch) {
  if (unit_switch == 1) return fahrenheit_from_celsius(t_k - kKelvinAtZeroCelsius);
  return t_k - kKelvinAtZeroCelsius;
}

// Psychrometer equation: vapour pressure from dry and wet bulb in K.
float psychrometer_drop(float dry_k, float wet_k) { return (dry_k - wet_k) * 674.82446f / 10000.0f; }

float psychrometer_pressure(float dry_k, float wet_k) {
  return saturation_pressure(wet_k) - psychrometer_drop(dry_k, wet_k);
}

// A vapour pressure of 0 gives a ratio of 0, and the ratio grows without bound as p nears the
// total pressure.
float ratio_from_pressure(float p) { return kMolarRatio * p / (kTotalPressure - p); }

}  // namespace

float saturation_pressure(float t_k) {
  // l is the base-10 logarithm of the pressure; multiplying it by ln 10 inside exp gives 10 to the
  // power l.
  float l = 2.4804f * t_k / 1000.0f + (30.59051f - 8.2f * std::log10(t_k)) - 3142.31f / t_k;
  return std::exp(2.3025851f * l);
}

float wet_bulb_by_bisection(float dry_k, float target_kpa, int trial_fault_code) {
  // The trial wet bulbs by their path of halvings: each with the interval it
  // halves, its saturation pressure and whether the search ends there.
  struct Trial {
    float lo, hi, b;
    float pressure;
    bool last;
  };
  // A Trial depends only on lo and hi, never on dry_k or the target, so one node serves every
  // call. The dry bulb and target enter only through the comparison in the loop.
  static BisectionTree<Trial> trials;
  auto trial = [trial_fault_code](float lo, float hi) {
    const float b = (hi + lo) / 2.0f;
    if (b <= 0.0f) throw EngineStatus(trial_fault_code);
    // From 200..400 K, the distance from lo to the midpoint is 100 K at the root and 100/2^d at
    // depth d. Every search therefore ends at depth 14, about 0.006 K, after 15 trials.
    return Trial{lo, hi, b, saturation_pressure(b), std::fabs(b - lo) < 0.01f};
  };
  int node = trials.first([&] { return trial(200.0f, 400.0f); });
  for (;;) {
    const Trial& at = trials.value(node);
    if (at.last) return at.b;
    // The psychrometer pressure rises with the trial wet bulb, so a target at or below it puts the
    // answer in the lower half.
    const bool lower = target_kpa <= at.pressure - psychrometer_drop(dry_k, at.b);
    node = trials.next(node, !lower, [&](const Trial& parent) {
      return lower ? trial(parent.lo, parent.b) : trial(parent.b, parent.hi);
    });
  }
}

void FWBW(float& dry_bulb, float relative_humidity, float& wet_bulb, float& humidity_ratio,
          int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  if (dry_bulb <= 0.0f) throw EngineStatus(kStatusFwbwDryBulb);
  // For example, at 50% the vapour pressure is half the dry bulb's saturation pressure.
  float p = saturation_pressure(dry_bulb) * relative_humidity / 100.0f;
  humidity_ratio = ratio_from_pressure(p);
  wet_bulb = from_kelvin(wet_bulb_by_bisection(dry_bulb, p, kStatusFwbwWetBulb), unit_switch);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
}

void FRHW(float& dry_bulb, float& wet_bulb, float& relative_humidity, float& humidity_ratio,
          int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  wet_bulb = to_kelvin(wet_bulb, unit_switch);
  // Unlike the other routines, this case raises an EngineFault, not a status.
  if (dry_bulb <= 0.0f) throw EngineFault("FRHW: dry bulb at or below absolute zero");
  if (wet_bulb <= 0.0f) throw EngineStatus(kStatusFrhwWetBulb);
  float pw = psychrometer_pressure(dry_bulb, wet_bulb);
  relative_humidity = pw * 100.0f / saturation_pressure(dry_bulb);
  // Both outputs are written before the check below. On that throw they hold the rejected values,
  // and the temperatures are still in kelvin.
  humidity_ratio = ratio_from_pressure(pw);
  if (pw <= 0.0f) throw EngineStatus(kStatusFrhwVapourPressure);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
  wet_bulb = from_kelvin(wet_bulb, unit_switch);
}

void FWBRH(float& dry_bulb, float humidity_ratio, float& wet_bulb, float& relative_humidity,
           int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  if (dry_bulb <= 0.0f) throw EngineStatus(kStatusFwbrhDryBulb);
  // Solves W = 0.62197 p / (P - p) for p, the inverse of ratio_from_pressure.
  float p = humidity_ratio * kTotalPressure / (humidity_ratio + kMolarRatio);
  relative_humidity = p * 100.0f / saturation_pressure(dry_bulb);
  wet_bulb = from_kelvin(wet_bulb_by_bisection(dry_bulb, p, kStatusFwbrhWetBulb), unit_switch);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
}

float FWBRH_dry_bulb(float dry_bulb, int unit_switch) {
  const float dry_k = to_kelvin(dry_bulb, unit_switch);
  if (dry_k <= 0.0f) throw EngineStatus(kStatusFwbrhDryBulb);
  // The same kelvin round trip as FWBRH, so the value keeps the single-precision rounding that
  // FWBRH leaves it with.
  return from_kelvin(dry_k, unit_switch);
}

}  // namespace kvz
