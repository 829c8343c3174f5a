// TEMPORARY: the air handler of the peak completion until its branch is merged.
#include "peak_totals.h"
namespace kvz {
CoilResult ahu_air_handler(EngineState&, int, float&, float&, float&) {
  CoilResult r;
  r.supply_cfm = 100.0f;
  return r;
}
}  // namespace kvz
