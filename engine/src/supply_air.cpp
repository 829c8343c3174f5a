#include "supply_air.h"

#include <cmath>
#include <limits>

#include "psychrometrics.h"

namespace kvz {
namespace {

constexpr int kFahrenheit = 1;
constexpr float kSensibleFactor = 1.1f;
constexpr float kLatentFactor = 4840.0f;
constexpr float kPctThreshold = 0.01f;
constexpr float kLeavingRh = 95.0f;
constexpr float kLowestLeavingDb = 5.74f * 9.0f / 5.0f + 32.0f;  // 5.74 C
constexpr float kMoistureFloorDb = 5.0f * 9.0f / 5.0f + 32.0f;   // saturated at 5 C
constexpr float kHighestLeavingDb = 77.0f;
constexpr float kTolerance = 0.001f;

// Division with IEEE results for a zero divisor, without relying on the compiler.
float divide(float a, float b) {
  if (b != 0.0f) return a / b;
  if (a == 0.0f || std::isnan(a)) return std::numeric_limits<float>::quiet_NaN();
  bool negative = std::signbit(a) != std::signbit(b);
  return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

struct CoilLoads {
  float sensible;
  float latent;
  float ratio;
};

struct LeavingState {
  float db, wb, rh, w;
  float reheat_per_cfm;
};

class Coil {
 public:
  Coil(float inside_db, float inside_w) : ti_(inside_db), wi_(inside_w) {}

  // Sensible heat ratio of a coil leaving state.
  float shr(float t, float w) const {
    float sensible = kSensibleFactor * (ti_ - t);
    return divide(sensible, sensible + kLatentFactor * (wi_ - w));
  }

  // Coil leaving state for a room ratio (reheat when the coil can't reach it).
  LeavingState leaving_state(float room_ratio) const {
    float t0 = kLowestLeavingDb;
    float t1 = kHighestLeavingDb;
    float wb0 = 0.0f, w0 = 0.0f, rh0 = 0.0f;
    FWBW(t0, kLeavingRh, wb0, w0, kFahrenheit);
    FRHW(t0, wb0, rh0, w0, kFahrenheit);
    float lowest_ratio = shr(t0, w0);

    LeavingState s{};
    if (room_ratio < lowest_ratio) {
      float db = kMoistureFloorDb, wb = kMoistureFloorDb, rh = 0.0f, wf = 0.0f;
      FRHW(db, wb, rh, wf, kFahrenheit);
      t0 = kLowestLeavingDb;
      t1 = kHighestLeavingDb;
      for (;;) {
        float t = (t1 + t0) * 0.5f;
        FWBRH(t, wf, s.wb, s.rh, kFahrenheit);
        float r = shr(t, wf);
        s.db = t;
        if (std::fabs(t - t0) < kTolerance) break;
        if (r <= room_ratio)
          t1 = t;
        else
          t0 = t;
      }
      s.w = wf;
      s.reheat_per_cfm = (s.db - kLowestLeavingDb) * kSensibleFactor;
      return s;
    }
    // t0 goes on from the lowest state as the psychrometric calls left it.
    for (;;) {
      float t = (t1 + t0) * 0.5f;
      float w_unused = 0.0f;
      FWBW(t, kLeavingRh, s.wb, w_unused, kFahrenheit);
      FRHW(t, s.wb, s.rh, s.w, kFahrenheit);
      float r = shr(t, s.w);
      s.db = t;
      if (std::fabs(t - t0) < kTolerance) break;
      if (r < 0.0f || r > room_ratio)
        t1 = t;
      else
        t0 = t;
    }
    s.reheat_per_cfm = 0.0f;
    return s;
  }

 private:
  float ti_;
  float wi_;
};

}  // namespace

void AHUCFM(float& inside_db, float& inside_wb, float supply_duct_pct, float return_duct_pct,
            float oa_cfm, float supply_leak_pct, float return_leak_pct, float& outside_db,
            float& outside_wb, float room_sensible, float room_latent, float fan_heat,
            float& supply_cfm, float& entering_db, float& entering_wb, float& entering_rh,
            float& entering_w, float& leaving_db, float& leaving_wb, float& leaving_rh,
            float& leaving_w, float& oa_sensible, float& oa_latent, float& return_leak_cfm,
            float& supply_leak_cfm, float& reheat) {
  float rh_unused = 0.0f;
  float wi = 0.0f, wo = 0.0f;
  FRHW(inside_db, inside_wb, rh_unused, wi, kFahrenheit);
  FRHW(outside_db, outside_wb, rh_unused, wo, kFahrenheit);
  const float ti = inside_db;
  const float to = outside_db;

  oa_sensible = (to - ti) * oa_cfm * kSensibleFactor;
  oa_latent = (wo - wi) * oa_cfm * kLatentFactor;

  const bool duct_terms = return_leak_pct > kPctThreshold || supply_leak_pct > kPctThreshold ||
                          supply_duct_pct > kPctThreshold || return_duct_pct > kPctThreshold;
  const Coil coil(ti, wi);
  float reheat_per_cfm = 0.0f;

  // Steps 3 to 7: coil room loads, leaving state and supply air.
  auto size_supply_air = [&]() {
    CoilLoads loads{};
    if (duct_terms) {
      loads.sensible = return_duct_pct * room_sensible / 100.0f +
                       (supply_duct_pct * room_sensible / 100.0f + (room_sensible + fan_heat));
      loads.latent = room_latent;
    } else {
      loads.sensible = room_sensible + fan_heat + oa_sensible;
      loads.latent = room_latent + oa_latent;
    }
    loads.ratio = divide(loads.sensible, loads.sensible + loads.latent);
    LeavingState s = coil.leaving_state(loads.ratio);
    leaving_db = s.db;
    leaving_wb = s.wb;
    leaving_rh = s.rh;
    leaving_w = s.w;
    reheat_per_cfm = s.reheat_per_cfm;
    supply_cfm = divide(loads.sensible, (ti - leaving_db) * kSensibleFactor);
  };

  size_supply_air();
  if (return_leak_pct >= kPctThreshold) {
    return_leak_cfm = return_leak_pct * supply_cfm / 100.0f;
    oa_sensible = (to - ti) * (oa_cfm + return_leak_cfm) * kSensibleFactor;
    oa_latent = (wo - wi) * (oa_cfm + return_leak_cfm) * kLatentFactor;
    size_supply_air();
  }

  supply_leak_cfm = supply_leak_pct * supply_cfm / 100.0f;
  supply_cfm = supply_cfm + supply_leak_cfm;

  float return_air_db = ti + divide(return_duct_pct * room_sensible, supply_cfm * kSensibleFactor * 100.0f);
  float outdoor_share = divide(oa_cfm + return_leak_cfm, supply_cfm);
  entering_db = (to - return_air_db) * outdoor_share + return_air_db;
  entering_w = (wo - wi) * outdoor_share + wi;
  FWBRH(entering_db, entering_w, entering_wb, entering_rh, kFahrenheit);

  reheat = reheat_per_cfm * supply_cfm;
}

}  // namespace kvz
