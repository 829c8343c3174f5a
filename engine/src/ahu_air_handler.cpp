// The engine's air handler for the peak-month completion: AHUCFM on the
// pass's design values and the hour's outdoor air. The wet bulbs and
// humidities of the coil states are not worked out: no result uses them.
#include "engine_state.h"
#include "peak_totals.h"
#include "supply_air.h"

namespace kvz {

CoilResult ahu_air_handler(EngineState& state, int hour, float& room_sensible, float& room_latent,
                           float& fan_heat) {
  CoilResult r;
  float oa_sensible = 0, oa_latent = 0;
  AHUCFM_dry_bulbs(state.indoor_db, state.indoor_wb, state.supply_duct_pct, state.return_duct_pct,
                   state.oa_cfm_hour(hour), state.supply_leak_pct, state.return_leak_pct,
                   state.oa_db_hour(hour), state.oa_wb_hour(hour), room_sensible, room_latent, fan_heat,
                   r.supply_cfm, r.entering_db, r.entering_w, r.leaving_db, r.leaving_w, oa_sensible,
                   oa_latent, state.return_leak_air, r.supply_leak_cfm, r.reheat);
  r.return_leak_cfm = state.return_leak_air;
  return r;
}

}  // namespace kvz
