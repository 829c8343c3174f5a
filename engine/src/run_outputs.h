#pragma once

// What the run loop calls for the outputs of a run, in this order:
//   start_run_outputs()          once, before pass 1
//   finish_pass(state)           in every pass, after "example.txt" is read and closed
//   finish_run_outputs(state)    once, after pass 82, before status 100 is written
//   discard_run_outputs()        when the run ends with any status code but 100
// Each may throw EngineStatus (125-129, 132-137 from the coil) or EngineFault.

#include "engine_state.h"

namespace kvz {

// Creates or empties kvz-ld1.ai3, kvz-ld1.ai4 and kvz-ld1.ai6.
void start_run_outputs();

// Peak, load items 16-40, automatic fan heat, the pass's results kept for
// the comparison, the four result files of the pass, then its standard size.
void finish_pass(EngineState& state);

// Sorts the passes by equipment load and writes the three comparison files.
void finish_run_outputs(EngineState& state);

// Removes the report file, vrf.csv, temp.out and viewtxt.out written by this
// run; the comparison files stay as created (empty).
void discard_run_outputs();

}  // namespace kvz
