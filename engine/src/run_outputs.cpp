/*
 * Forwards each output step of a run to the comparison-file, peak-total and result-file routines;
 * a pass is completed before its results are written.
 */
#include "run_outputs.h"

#include "comparison_files.h"
#include "peak_totals.h"
#include "result_files.h"

namespace kvz {

void start_run_outputs() { create_comparison_files(); }

void finish_pass(EngineState& state) {
  complete_pass(state);
  write_result_files(state);
  choose_standard_size(state);
}

void finish_run_outputs(EngineState& state) { write_comparison_files(state); }

void discard_run_outputs() { remove_result_files(); }

}  // namespace kvz
