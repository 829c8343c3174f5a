#pragma once

// The four result files of a pass, rewritten on every pass in the current
// directory: the report file (named in the input), vrf.csv, temp.out and
// viewtxt.out. Lines end in LF; fixed fields as in fixed_format.h.

#include <string>
#include <vector>

#include "engine_state.h"

namespace kvz {

// The 21-character label of LoadItem 1-42 and of month 1-12.
std::string load_item_label(int item);
std::string month_label(int month);

// File texts of the completed pass (peak found, items 16-40 filled).
std::string report_text(const EngineState& state);
std::string vrf_text(const EngineState& state);
std::string temp_text(const EngineState& state);
std::string viewtxt_text(const EngineState& state);

// Writes the report file, vrf.csv, temp.out and viewtxt.out, in this order,
// each created or replaced whole, and remembers their paths for
// remove_result_files. Throws EngineFault when a file cannot be written.
void write_result_files(const EngineState& state);

// Removes every result file written by this run (a run that ends with a
// status code other than 100, so no window shows a benchmark pass's results
// as the zone's). Files of earlier runs are left alone.
void remove_result_files();

// The paths write_result_files has written in this run.
const std::vector<std::string>& written_result_files();

}  // namespace kvz
