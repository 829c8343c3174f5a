#pragma once

// One pass's forward sweep over the engine input file: 20 sections in their
// fixed order, each entry line tested and turned at once into hourly loads.

#include <string>

#include "engine_state.h"

namespace kvz {

constexpr const char* kInputFileName = "example.txt";

// Reads the input file for the current pass (status 200 when it can't be
// opened). The end of the file where a data line or list entry is expected
// ends the reading early; the pass goes on with what was read.
void read_input_file(EngineState& s, const std::string& path = kInputFileName);

// The report file's name as the input file gives it (the references line,
// without trailing blanks), for a run that ended before reading it; empty
// when the file cannot tell.
std::string report_name_in_input(const std::string& path = kInputFileName) noexcept;

}  // namespace kvz
