#include "supply_air.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <limits>

#include "bisection_tree.h"
#include "psychrometrics.h"
#include "unit_factors.h"

namespace kvz {
namespace {

constexpr int kFahrenheit = 1;
constexpr float kPctThreshold = 0.01f;
constexpr float kLeavingRh = 95.0f;
constexpr float kLowestLeavingDb = fahrenheit_from_celsius(5.74f);
constexpr float kMoistureFloorDb = fahrenheit_from_celsius(5.0f);  // saturated at 5 C
// The upper end of both coil searches; a warmer room unserved by them
// searches on from there up to itself (a leaving state lies below the room).
constexpr float kHighestLeavingDb = 77.0f;
constexpr float kTolerance = 0.001f;
// The least coil drop (inside dry bulb less leaving dry bulb) of a usable
// coil state at an hour whose coil load is all sensible heat; where latent
// heat (of either sign) shares the load, the least drop shrinks with the
// sensible share. Either way the supply air is at most what the whole load
// would need at a 1 F drop, an order of magnitude beyond the air of an
// ordinary coil state. Smaller drops come from rooms near the coil's own
// leaving humidity or with a dew point near 41 F, and give air without bound
// as they near 0; the drops of real zones spread without a gap from there,
// so the bound is the round figure past that order of magnitude.
constexpr float kMinimumCoilDrop = 1.0f;

// Division with IEEE results for a zero divisor, without relying on the compiler.
float divide(float a, float b) {
  if (b != 0.0f) return a / b;
  if (a == 0.0f || std::isnan(a)) return std::numeric_limits<float>::quiet_NaN();
  bool negative = std::signbit(a) != std::signbit(b);
  return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

struct SaturatedState {
  float db, wb, rh, w;
};

// The coil leaving state at a dry bulb and the leaving humidity: FWBW then
// FRHW, as the coil works it out (each call hands back the dry bulb through
// its unit conversion).
SaturatedState saturated_state(float t) {
  SaturatedState s{t, 0.0f, 0.0f, 0.0f};
  float w_unused = 0.0f;
  FWBW(s.db, kLeavingRh, s.wb, w_unused, kFahrenheit);
  FRHW(s.db, s.wb, s.rh, s.w, kFahrenheit);
  return s;
}

struct CoilLoads {
  float sensible;
  float latent;
  float ratio;
};

struct LeavingState {
  float db, wb, rh, w;
  float reheat_per_cfm;
  bool found;  // false: no leaving state serves the room
  // The search ended unmet at its upper end, 77 F, below the room: a state
  // between 77 F and the room may meet it.
  bool unmet_at_77;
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
  // A leaving state cools the room: both searches turn down from a trial at
  // or above the inside dry bulb, whatever its ratio (above the room the
  // ratio divides two negative heats and means nothing). A state serves the
  // room only where its ratio meets the room's within the search's
  // resolution: the room's ratio lies between the ratios at the two ends of
  // the search's last interval. A search that runs to an end of its bracket,
  // or up to the room, without meeting it has found no state: the state at
  // that end has a ratio of its own, and its air grows without bound as the
  // room nears it. A room whose own humidity lies near the coil's leaving
  // humidity gets a coil state next to the room: where that lies closer than
  // the hour's least drop, the reheat state, drier, serves it. `found` tells
  // whether the state returned serves the room: its ratio met, and below the
  // room by the search's resolution and by the least drop.
  // Both searches first halve 42.332 F to 77 F, so that every room served
  // there keeps its state; only a room warmer than 77 F that neither serves
  // searches on from 77 F up to itself, where a search ended unmet at 77 F.
  // with_wet_bulbs: whether the leaving wet bulb and humidity are wanted in
  // the reheat case, where they take a search of their own.
  LeavingState leaving_state(const CoilLoads& loads, bool with_wet_bulbs) const {
    static const SaturatedState lowest = saturated_state(kLowestLeavingDb);
    LeavingState coil{};
    if (!(loads.ratio < shr(lowest.db, lowest.w))) {
      coil = coil_state(loads.ratio, lowest, false);
      if (usable(coil, loads)) return coil;
    }
    LeavingState s = reheat_state(loads.ratio, with_wet_bulbs, false);
    if (usable(s, loads)) return s;
    if (coil.unmet_at_77) {
      const LeavingState above = coil_state(loads.ratio, lowest, true);
      if (usable(above, loads)) return above;
    }
    if (s.unmet_at_77) {
      const LeavingState above = reheat_state(loads.ratio, with_wet_bulbs, true);
      if (usable(above, loads)) return above;
    }
    s.found = false;
    return s;
  }

 private:
  // The least drop is kMinimumCoilDrop for an all-sensible load; an hour
  // whose load is mostly latent (next to no sensible heat, say) may take
  // reheat air just below the room: its air stays small.
  bool usable(const LeavingState& s, const CoilLoads& loads) const {
    const float drop = ti_ - s.db;
    if (!s.found || !(drop >= kTolerance)) return false;
    return drop >= kMinimumCoilDrop ||
           drop >= kMinimumCoilDrop * loads.sensible / (loads.sensible + std::fabs(loads.latent));
  }

  // The reheat states' ratio falls as they warm: the search turns down from
  // a ratio at or below the room's, or from the room. Its last interval
  // meets the room where its lower end has a ratio above the room's and its
  // upper end, below the room, one at or below it; an end the search never
  // moved is the end of its range (the room's own never meets it).
  LeavingState reheat_state(float room_ratio, bool with_wet_bulbs, bool above_77) const {
    LeavingState s{};
    float db = kMoistureFloorDb, wb = kMoistureFloorDb, rh = 0.0f, wf = 0.0f;
    FRHW(db, wb, rh, wf, kFahrenheit);
    // Reheat leaves the air at the moisture floor. A room no moister than
    // that is not dried by it: its states' sensible and latent heat cancel
    // at one dry bulb below the room, where the ratio jumps from above 1
    // to below 0, and the search would end on that jump, whose supply air
    // carries no heat and has no bound.
    if (!(wf < wi_)) {
      s.found = false;
      return s;
    }
    const float low = above_77 ? kHighestLeavingDb : kLowestLeavingDb;
    const float high = above_77 ? ti_ : kHighestLeavingDb;
    float t0 = low;
    float t1 = high;
    for (;;) {
      float t = (t1 + t0) * 0.5f;
      if (with_wet_bulbs)
        FWBRH(t, wf, s.wb, s.rh, kFahrenheit);
      else
        t = FWBRH_dry_bulb(t, kFahrenheit);
      float r = shr(t, wf);
      s.db = t;
      if (std::fabs(t - t0) < kTolerance) break;
      if (r <= room_ratio || t >= ti_)
        t1 = t;
      else
        t0 = t;
    }
    // A trial the search turned up from had a ratio above the room's; one
    // below the room that it turned down from, a ratio at or below it.
    const bool lower_end_meets = t0 != low || (low < ti_ && shr(low, wf) > room_ratio);
    const bool upper_end_meets = t1 != high ? t1 < ti_ : high < ti_ && shr(high, wf) <= room_ratio;
    s.found = lower_end_meets && upper_end_meets;
    s.unmet_at_77 = !s.found && t1 == high && high < ti_;
    s.w = wf;
    s.reheat_per_cfm = (s.db - kLowestLeavingDb) * kSensibleFactor;
    return s;
  }

  // The leaving state on the coil's own leaving humidity. The search turns
  // down from a ratio beyond the room's (negative, or greater), or from the
  // room. Its last interval meets the room where its lower end has a ratio
  // from 0 to the room's and its upper end, below the room, one beyond it;
  // an end the search never moved is the state at the end of its range (the
  // room's own never meets it).
  // Inlined at each call, so that the hourly search up to 77 F works on
  // constants (out of line it costs some 3 % of a run).
  [[gnu::always_inline]] LeavingState coil_state(float room_ratio, const SaturatedState& lowest,
                                                 bool above_77) const {
    static const SaturatedState highest = saturated_state(kHighestLeavingDb);
    LeavingState s{};
    // The trial states by their path of halvings, each with the interval it
    // halves and its ratio for this coil's inside state (worked out anew
    // when that changes), a tree for each range. The lower end starts from
    // the state at it as the psychrometric calls left it; each state narrows
    // the interval to its dry bulb as those calls handed it back.
    struct Trial {
      float t0, t1;
      SaturatedState state;
      float ratio;
      bool last;  // the search ends here
    };
    static BisectionTree<Trial> trials_to_77, trials_above_77;
    static float trials_ti = 0.0f, trials_wi = 0.0f;
    if (std::bit_cast<std::uint32_t>(ti_) != std::bit_cast<std::uint32_t>(trials_ti) ||
        std::bit_cast<std::uint32_t>(wi_) != std::bit_cast<std::uint32_t>(trials_wi)) {
      trials_to_77.clear();
      trials_above_77.clear();
      trials_ti = ti_;
      trials_wi = wi_;
    }
    auto make_trial = [this](float lo, float hi) {
      const SaturatedState at = saturated_state((hi + lo) * 0.5f);
      return Trial{lo, hi, at, shr(at.db, at.w), std::fabs(at.db - lo) < kTolerance};
    };
    auto beyond = [room_ratio](float ratio) { return ratio < 0.0f || ratio > room_ratio; };
    const SaturatedState& low = above_77 ? highest : lowest;
    const float high = above_77 ? ti_ : kHighestLeavingDb;
    BisectionTree<Trial>& trials = above_77 ? trials_above_77 : trials_to_77;
    int node = trials.first([&] { return make_trial(low.db, high); });
    for (;;) {
      const Trial& at = trials.value(node);
      if (at.last) {
        s.db = at.state.db;
        s.wb = at.state.wb;
        s.rh = at.state.rh;
        s.w = at.state.w;
        // A trial the search turned up from had a ratio within the room's; one
        // below the room that it turned down from, a ratio beyond it.
        const bool lower_end_meets = at.t0 != low.db || (low.db < ti_ && !beyond(shr(low.db, low.w)));
        const bool upper_end_meets =
            at.t1 != high ? at.t1 < ti_ : !above_77 && highest.db < ti_ && beyond(shr(highest.db, highest.w));
        s.found = lower_end_meets && upper_end_meets;
        s.unmet_at_77 = !s.found && at.t1 == high && high < ti_;
        break;
      }
      const bool lower = beyond(at.ratio) || at.state.db >= ti_;
      node = trials.next(node, !lower, [&](const Trial& parent) {
        return lower ? make_trial(parent.t0, parent.state.db) : make_trial(parent.state.db, parent.t1);
      });
    }
    s.reheat_per_cfm = 0.0f;
    return s;
  }

  float ti_;
  float wi_;
};

// FRHW of the state it was last given: every hour of a pass hands in the same
// design state, as the call before left it. Equal inputs give equal results
// (0 and -0 alike; NaN is never equal, so it is worked out anew).
struct RememberedFrhw {
  bool known = false;
  float db_in = 0.0f, wb_in = 0.0f;
  float db = 0.0f, wb = 0.0f, w = 0.0f;

  void operator()(float& dry_bulb, float& wet_bulb, float& humidity_ratio) {
    if (!known || dry_bulb != db_in || wet_bulb != wb_in) {
      db_in = dry_bulb;
      wb_in = wet_bulb;
      db = dry_bulb;
      wb = wet_bulb;
      float rh_unused = 0.0f;
      known = false;
      FRHW(db, wb, rh_unused, w, kFahrenheit);
      known = true;
    }
    dry_bulb = db;
    wet_bulb = wb;
    humidity_ratio = w;
  }
};


// AHUCFM up to the coil entering humidity; with_wet_bulbs: whether the
// leaving wet bulb and humidity are worked out in the reheat case.
AirHandlerResult size_air(const AirHandlerInput& in, bool with_wet_bulbs) {
  static RememberedFrhw inside_state;
  static RememberedFrhw outside_state;
  AirHandlerResult r;
  r.inside_db = in.inside_db;
  r.inside_wb = in.inside_wb;
  r.outside_db = in.outside_db;
  r.outside_wb = in.outside_wb;
  r.return_leak_cfm = in.return_leak_cfm;
  float wi = 0.0f, wo = 0.0f;
  inside_state(r.inside_db, r.inside_wb, wi);
  outside_state(r.outside_db, r.outside_wb, wo);
  const float ti = r.inside_db;
  const float to = r.outside_db;

  r.oa_sensible = (to - ti) * in.oa_cfm * kSensibleFactor;
  r.oa_latent = (wo - wi) * in.oa_cfm * kLatentFactor;

  const bool duct_terms = in.return_leak_pct > kPctThreshold || in.supply_leak_pct > kPctThreshold ||
                          in.supply_duct_pct > kPctThreshold || in.return_duct_pct > kPctThreshold;
  const Coil coil(ti, wi);
  float reheat_per_cfm = 0.0f;
  bool cooling_hour = true;

  // Steps 3 to 7: coil room loads, leaving state and supply air.
  auto size_supply_air = [&]() {
    CoilLoads loads{};
    if (duct_terms) {
      loads.sensible = in.return_duct_pct * in.room_sensible / 100.0f +
                       (in.supply_duct_pct * in.room_sensible / 100.0f + (in.room_sensible + in.fan_heat));
      loads.latent = in.room_latent;
    } else {
      loads.sensible = in.room_sensible + in.fan_heat + r.oa_sensible;
      loads.latent = in.room_latent + r.oa_latent;
    }
    // An hour whose coil has no sensible heat to take away (the room needs
    // heating then) needs no cooling air, whatever its latent heat.
    cooling_hour = !(loads.sensible <= 0.0f);
    if (!cooling_hour) {
      r.leaving = {ti, 0.0f, 0.0f, wi};
      if (with_wet_bulbs) {
        float db = ti;
        FWBRH(db, wi, r.leaving.wb, r.leaving.rh, kFahrenheit);
      }
      reheat_per_cfm = 0.0f;
      r.supply_cfm = 0.0f;
      return;
    }
    loads.ratio = divide(loads.sensible, loads.sensible + loads.latent);
    // A coil with no latent heat to take away (outdoor air drier than the
    // room) is a dry coil, whose ratio is 1 or more. Where that dry air's
    // negative latent heat outweighs the sensible heat, the quotient turns
    // negative, which would send it to reheat: its ratio is taken as 1.
    if (loads.latent <= 0.0f && !(loads.ratio >= 1.0f)) loads.ratio = 1.0f;
    LeavingState s = coil.leaving_state(loads, with_wet_bulbs);
    r.leaving = {s.db, s.wb, s.rh, s.w};
    reheat_per_cfm = s.reheat_per_cfm;
    // No usable state: a room so humid that neither search finds one, barely
    // moister than the reheat state, or colder than the lowest leaving state.
    // Without one the supply air has no bound.
    const float cooling = ti - r.leaving.db;
    r.supply_cfm = divide(loads.sensible, s.found ? cooling * kSensibleFactor : 0.0f);
  };

  size_supply_air();
  if (in.return_leak_pct >= kPctThreshold) {
    r.return_leak_cfm = in.return_leak_pct * r.supply_cfm / 100.0f;
    r.oa_sensible = (to - ti) * (in.oa_cfm + r.return_leak_cfm) * kSensibleFactor;
    r.oa_latent = (wo - wi) * (in.oa_cfm + r.return_leak_cfm) * kLatentFactor;
    size_supply_air();
  }

  if (!cooling_hour) {
    // No air passes the coil: it sees the room air and leaves it as it is.
    r.supply_leak_cfm = 0.0f;
    r.entering = r.leaving;
    r.reheat = 0.0f;
    return r;
  }
  r.supply_leak_cfm = in.supply_leak_pct * r.supply_cfm / 100.0f;
  r.supply_cfm = r.supply_cfm + r.supply_leak_cfm;

  float return_air_db =
      ti + divide(in.return_duct_pct * in.room_sensible, r.supply_cfm * kSensibleFactor * 100.0f);
  float outdoor_share = divide(in.oa_cfm + r.return_leak_cfm, r.supply_cfm);
  r.entering.db = (to - return_air_db) * outdoor_share + return_air_db;
  r.entering.w = (wo - wi) * outdoor_share + wi;
  r.reheat = reheat_per_cfm * r.supply_cfm;
  return r;
}

}  // namespace

AirHandlerResult AHUCFM(const AirHandlerInput& in) {
  AirHandlerResult r = size_air(in, true);
  FWBRH(r.entering.db, r.entering.w, r.entering.wb, r.entering.rh, kFahrenheit);
  return r;
}

AirHandlerResult AHUCFM_dry_bulbs(const AirHandlerInput& in) {
  AirHandlerResult r = size_air(in, false);
  r.leaving.wb = 0.0f;
  r.leaving.rh = 0.0f;
  r.entering.db = FWBRH_dry_bulb(r.entering.db, kFahrenheit);
  return r;
}

}  // namespace kvz
