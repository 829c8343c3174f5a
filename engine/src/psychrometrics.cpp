#include "psychrometrics.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine_errors.h"
#include "routine_memo.h"

namespace kvz {
namespace {

constexpr float kTotalPressure = 101.325f;
constexpr float kMolarRatio = 0.62197f;

float to_kelvin(float t, int unit_switch) {
  if (unit_switch == 1) return (t - 32.0f) * 5.0f / 9.0f + 273.15f;
  return t + 273.15f;
}

float from_kelvin(float t_k, int unit_switch) {
  if (unit_switch == 1) return (t_k - 273.15f) * 9.0f / 5.0f + 32.0f;
  return t_k - 273.15f;
}

// Psychrometer equation: vapour pressure from dry and wet bulb in K.
// The bisection's trial wet bulbs are midpoints of one fixed interval, so the
// same temperatures come back on every call: their pressures are kept.
float trial_saturation_pressure(float wet_k) {
  using Memo = RoutineMemo<1, float>;
  static Memo memo;
  const Memo::Key key{Memo::word(wet_k)};
  if (const float* found = memo.find(key)) return *found;
  const float p = saturation_pressure(wet_k);
  memo.keep(key, p);
  return p;
}

float psychrometer_pressure(float dry_k, float wet_k, float wet_saturation_pressure) {
  return wet_saturation_pressure - (dry_k - wet_k) * 674.82446f / 10000.0f;
}

float psychrometer_pressure(float dry_k, float wet_k) {
  return psychrometer_pressure(dry_k, wet_k, trial_saturation_pressure(wet_k));
}

// The bisection's trial wet bulb is fixed by the path of halvings that leads
// to it, so its pressure is kept by its place in the tree of halvings (node 1
// the first trial, node n's lower half 2n, upper half 2n+1): a plain array
// look-up on the inner loop. Deeper trials, if any, use the table by bits.
constexpr std::size_t kTrialTreeSize = std::size_t{1} << 17;
float trial_pressure_at(std::size_t node, float wet_k) {
  static std::array<float, kTrialTreeSize> pressures;
  static std::array<bool, kTrialTreeSize> known;
  if (node >= kTrialTreeSize) return trial_saturation_pressure(wet_k);
  if (!known[node]) {
    pressures[node] = trial_saturation_pressure(wet_k);
    known[node] = true;
  }
  return pressures[node];
}

float ratio_from_pressure(float p) { return kMolarRatio * p / (kTotalPressure - p); }

}  // namespace

float saturation_pressure(float t_k) {
  float l = 2.4804f * t_k / 1000.0f + (30.59051f - 8.2f * std::log10(t_k)) - 3142.31f / t_k;
  return std::exp(2.3025851f * l);
}

float wet_bulb_by_bisection(float dry_k, float target_kpa, int trial_fault_code) {
  float lo = 200.0f;
  float hi = 400.0f;
  std::size_t node = 1;
  for (;;) {
    float b = (hi + lo) / 2.0f;
    if (b <= 0.0f) throw EngineStatus(trial_fault_code);
    float pt = psychrometer_pressure(dry_k, b, trial_pressure_at(node, b));
    if (std::fabs(b - lo) < 0.01f) return b;
    if (target_kpa <= pt) {
      hi = b;
      if (node < kTrialTreeSize) node = 2 * node;
    } else {
      lo = b;
      if (node < kTrialTreeSize) node = 2 * node + 1;
    }
  }
}

namespace {

void FWBW_computed(float& dry_bulb, float relative_humidity, float& wet_bulb, float& humidity_ratio,
          int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  if (dry_bulb <= 0.0f) throw EngineStatus(134);
  float p = saturation_pressure(dry_bulb) * relative_humidity / 100.0f;
  humidity_ratio = ratio_from_pressure(p);
  wet_bulb = from_kelvin(wet_bulb_by_bisection(dry_bulb, p, 135), unit_switch);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
}

void FRHW_computed(float& dry_bulb, float& wet_bulb, float& relative_humidity, float& humidity_ratio,
          int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  wet_bulb = to_kelvin(wet_bulb, unit_switch);
  if (dry_bulb <= 0.0f) throw EngineFault("FRHW: dry bulb at or below absolute zero");
  if (wet_bulb <= 0.0f) throw EngineStatus(136);
  float pw = psychrometer_pressure(dry_bulb, wet_bulb);
  relative_humidity = pw * 100.0f / saturation_pressure(dry_bulb);
  humidity_ratio = ratio_from_pressure(pw);
  if (pw <= 0.0f) throw EngineStatus(137);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
  wet_bulb = from_kelvin(wet_bulb, unit_switch);
}

void FWBRH_computed(float& dry_bulb, float humidity_ratio, float& wet_bulb, float& relative_humidity,
           int unit_switch) {
  dry_bulb = to_kelvin(dry_bulb, unit_switch);
  if (dry_bulb <= 0.0f) throw EngineStatus(132);
  float p = humidity_ratio * kTotalPressure / (humidity_ratio + kMolarRatio);
  relative_humidity = p * 100.0f / saturation_pressure(dry_bulb);
  wet_bulb = from_kelvin(wet_bulb_by_bisection(dry_bulb, p, 133), unit_switch);
  dry_bulb = from_kelvin(dry_bulb, unit_switch);
}

}  // namespace

// The air handler asks for the same states over and over (every hour of
// every pass bisects over the same temperatures), so each routine keeps the
// results of the inputs it has seen.
namespace {
struct FourValues {
  float a, b, c, d;
};
using PsychrometricMemo = RoutineMemo<3, FourValues>;
PsychrometricMemo::Key key_of(float x, float y, int unit_switch) {
  return {PsychrometricMemo::word(x), PsychrometricMemo::word(y), PsychrometricMemo::word(unit_switch)};
}
}  // namespace

void FWBW(float& dry_bulb, float relative_humidity, float& wet_bulb, float& humidity_ratio,
          int unit_switch) {
  static PsychrometricMemo memo;
  const auto key = key_of(dry_bulb, relative_humidity, unit_switch);
  if (const auto* r = memo.find(key)) {
    humidity_ratio = r->c;  // in the order the routine last writes them
    wet_bulb = r->b;
    dry_bulb = r->a;
    return;
  }
  FWBW_computed(dry_bulb, relative_humidity, wet_bulb, humidity_ratio, unit_switch);
  memo.keep(key, {dry_bulb, wet_bulb, humidity_ratio, 0.0f});
}

void FRHW(float& dry_bulb, float& wet_bulb, float& relative_humidity, float& humidity_ratio,
          int unit_switch) {
  static PsychrometricMemo memo;
  const auto key = key_of(dry_bulb, wet_bulb, unit_switch);
  if (const auto* r = memo.find(key)) {
    relative_humidity = r->c;
    humidity_ratio = r->d;
    dry_bulb = r->a;
    wet_bulb = r->b;
    return;
  }
  FRHW_computed(dry_bulb, wet_bulb, relative_humidity, humidity_ratio, unit_switch);
  memo.keep(key, {dry_bulb, wet_bulb, relative_humidity, humidity_ratio});
}

// Not kept: the air handler's coil entering states differ from hour to hour.
void FWBRH(float& dry_bulb, float humidity_ratio, float& wet_bulb, float& relative_humidity,
           int unit_switch) {
  FWBRH_computed(dry_bulb, humidity_ratio, wet_bulb, relative_humidity, unit_switch);
}

}  // namespace kvz
