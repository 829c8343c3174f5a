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

// The four texts, and whether every figure of their fixed fields was held
// whole by its field with a blank before it (see FixedFields).
struct ResultTexts {
  std::string report, vrf, temp, viewtxt;
  bool figures_whole = true;
};
ResultTexts result_texts(const EngineState& state);

// Writes the report file, vrf.csv, temp.out and viewtxt.out, in this order,
// each created or replaced whole. Throws EngineStatus 138, writing nothing,
// when a figure does not fit its field so, and EngineFault when a file cannot
// be written (a name that holds anything but a regular file included).
void write_result_files(const EngineState& state);

// After a run that ends with a status code other than 100, or with a fault:
// removes the regular files at the four result names, whichever run wrote
// them, so that no window shows a benchmark pass's or another zone's results
// as the zone's. `report_name` is empty when it is not known.
void remove_result_files(const std::string& report_name);

// The report file's name: the input's text without its trailing blanks.
std::string report_file_name(const EngineState& state);

// The names write_result_files writes: the report file's and the three fixed ones.
std::vector<std::string> result_file_names(const EngineState& state);

}  // namespace kvz
