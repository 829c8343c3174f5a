#pragma once

// Air-handling side of one hour: coil leaving state, supply air, duct leakage
// air, coil entering (mixed) state and reheat. Degrees F, lb/lb, cfm, Btu/h.
// The four temperatures are handed on to the psychrometric routines in place,
// as the engine always did, so they may come back changed by rounding.
// No division is guarded: a zero divisor gives infinity or NaN (IEEE), and the
// caller's checks decide what follows.

namespace kvz {

void AHUCFM(float& inside_db, float& inside_wb, float supply_duct_pct, float return_duct_pct,
            float oa_cfm, float supply_leak_pct, float return_leak_pct, float& outside_db,
            float& outside_wb, float room_sensible, float room_latent, float fan_heat,
            float& supply_cfm, float& entering_db, float& entering_wb, float& entering_rh,
            float& entering_w, float& leaving_db, float& leaving_wb, float& leaving_rh,
            float& leaving_w, float& oa_sensible, float& oa_latent,
            float& return_leak_cfm,  // left as it was when the return leakage is below 0.01 %
            float& supply_leak_cfm, float& reheat);

// AHUCFM without the wet bulbs and humidities of the coil states, which no
// result of the engine uses; every other output, status code and change to
// the temperatures handed in is that of AHUCFM.
void AHUCFM_dry_bulbs(float& inside_db, float& inside_wb, float supply_duct_pct, float return_duct_pct,
                      float oa_cfm, float supply_leak_pct, float return_leak_pct, float& outside_db,
                      float& outside_wb, float room_sensible, float room_latent, float fan_heat,
                      float& supply_cfm, float& entering_db, float& entering_w, float& leaving_db,
                      float& leaving_w, float& oa_sensible, float& oa_latent, float& return_leak_cfm,
                      float& supply_leak_cfm, float& reheat);

}  // namespace kvz
