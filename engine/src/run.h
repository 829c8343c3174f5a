#pragma once

#include <functional>

#include "engine_state.h"
#include "peak_totals.h"

namespace kvz {

// Runs the engine in the current directory: 82 passes over "example.txt",
// the comparison files, and last the status file. Returns the process exit
// code: 0 after status 100, 1 after any other status code, 2 after a fault
// that writes no status file (with a one-line diagnostic on standard error).
// Each hour's coil is worked out by `air_handler`.
int MAIN(const AirHandler& air_handler = ahu_air_handler);

// One pass of the run: reset, read the input with its loads (read_input),
// complete the peak month, check that its figures are finite numbers (else
// status 138), write the pass's result files and choose its standard size.
void run_pass(EngineState& s, const std::function<void()>& read_input,
              const AirHandler& air_handler = ahu_air_handler);

}  // namespace kvz
