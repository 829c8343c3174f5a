// The engine's air handler for the peak-month completion: AHUCFM on the
// pass's design values and the hour's outdoor air. The wet bulbs and
// humidities of the coil states are not worked out: no result uses them.
#include "engine_state.h"
#include "peak_totals.h"
#include "supply_air.h"

namespace kvz {

CoilResult ahu_air_handler(EngineState& state, int hour, float& room_sensible, float& room_latent,
                           float& fan_heat) {
  const AirHandlerResult air = AHUCFM_dry_bulbs({
      .inside_db = state.indoor_db,
      .inside_wb = state.indoor_wb,
      .outside_db = state.oa_db_hour(hour),
      .outside_wb = state.oa_wb_hour(hour),
      .supply_duct_pct = state.supply_duct_pct,
      .return_duct_pct = state.return_duct_pct,
      .supply_leak_pct = state.supply_leak_pct,
      .return_leak_pct = state.return_leak_pct,
      .oa_cfm = state.oa_cfm_hour(hour),
      .room_sensible = room_sensible,
      .room_latent = room_latent,
      .fan_heat = fan_heat,
      .return_leak_cfm = state.return_leak_air,
  });
  // The pass goes on with the design temperatures as the air handler handed them back.
  state.indoor_db = air.inside_db;
  state.indoor_wb = air.inside_wb;
  state.oa_db_hour(hour) = air.outside_db;
  state.oa_wb_hour(hour) = air.outside_wb;
  state.return_leak_air = air.return_leak_cfm;

  CoilResult r;
  r.supply_cfm = air.supply_cfm;
  r.entering_db = air.entering.db;
  r.entering_w = air.entering.w;
  r.leaving_db = air.leaving.db;
  r.leaving_w = air.leaving.w;
  r.return_leak_cfm = air.return_leak_cfm;
  r.supply_leak_cfm = air.supply_leak_cfm;
  r.reheat = air.reheat;
  return r;
}

}  // namespace kvz
