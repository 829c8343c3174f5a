#pragma once

// Air-handling side of one hour: coil leaving state, supply air, duct leakage
// air, coil entering (mixed) state and reheat. Degrees F, lb/lb, cfm, Btu/h.
// The four design temperatures go through the psychrometric routines, which
// may hand them back changed by rounding: the result holds them as handed
// back, and the engine goes on with those.
// No division is guarded: a zero divisor gives infinity or NaN (IEEE), and the
// caller's checks decide what follows. The coil leaving state lies below the
// inside dry bulb: an hour whose coil sensible heat is zero or less needs no
// air (supply air, leakage air and reheat 0; the coil sees and leaves the room
// air). A coil whose latent heat is zero or less is a dry coil, never sent to
// reheat for it. Both coil searches range from 42.332 F up to 77 F; only
// where neither serves a room warmer than 77 F, and a search ended at 77 F
// without meeting it, does that search go on from 77 F up to the room. A
// leaving state serves the room only where its sensible heat ratio meets the
// room's within the coil search's resolution (a search that ends at an end
// of its range, or next to the room, without meeting it has found none), and
// where it lies at least the hour's least coil drop below the room (1 F
// where the coil load is all sensible, less as latent heat shares it); where
// the coil's own states serve none, the reheat state may.
// At any other hour, where no state serves the room (a room so humid that
// every state dries it more than its ratio asks, a room no moister than the
// reheat state's moisture floor when it needs reheat, one colder than the
// coldest leaving state) the supply air is infinite. Only the reheat state
// takes reheat.

namespace kvz {

struct AirHandlerInput {
  float inside_db = 0, inside_wb = 0;
  float outside_db = 0, outside_wb = 0;
  float supply_duct_pct = 0, return_duct_pct = 0;  // duct heat gain, % of the room sensible heat
  float supply_leak_pct = 0, return_leak_pct = 0;  // duct leakage, % of the supply air
  float oa_cfm = 0;
  float room_sensible = 0, room_latent = 0, fan_heat = 0;
  // The return leakage air of the hour before: the result keeps it when the
  // return leakage is below 0.01 %.
  float return_leak_cfm = 0;
};

struct AirState {
  float db = 0, wb = 0, rh = 0, w = 0;  // F, F, %, lb/lb
};

struct AirHandlerResult {
  // The design temperatures as the psychrometric routines handed them back.
  float inside_db = 0, inside_wb = 0;
  float outside_db = 0, outside_wb = 0;
  float supply_cfm = 0;  // including the supply leakage air
  AirState entering;     // coil entering: return and outdoor air mixed
  AirState leaving;      // coil leaving
  float oa_sensible = 0, oa_latent = 0;
  float return_leak_cfm = 0, supply_leak_cfm = 0;
  float reheat = 0;
};

// AHUCFM keeps three caches from call to call, none of which changes what a
// call gives: the lowest coil state (a constant, worked out on the first
// call), the humidity ratios of the inside and outside design states handed
// in on the call before (every hour of a pass hands in the same ones), and
// the coil search's trial states by their path of halvings for the inside
// state of the call before (worked out anew when it changes). Each kept value
// is what the psychrometric routines give for its inputs, so a call gives
// what it would give on its own; only its cost depends on the calls before.
// Not for use from two threads at once.
AirHandlerResult AHUCFM(const AirHandlerInput& in);

// AHUCFM without the wet bulbs and humidities of the coil states, which no
// result of the engine uses (they are left 0); every other figure and status
// code is that of AHUCFM.
AirHandlerResult AHUCFM_dry_bulbs(const AirHandlerInput& in);

}  // namespace kvz
