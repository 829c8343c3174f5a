#pragma once

// The library files that entries of the input file name: the U-Value file,
// shading files and 24-hour profiles. Each is opened, read and closed per entry.

#include <array>
#include <string>

#include "engine_state.h"

namespace kvz {

constexpr int kUTableLineWidth = 80;
constexpr int kUTableMaxLines = 1000;
constexpr int kCodeWidth = 15;

// U value and group text (2 characters) of the first data line of the U-Value
// file whose columns first..last equal the code's columns first..last.
// Status 200 when the file can't be opened, 130 for a U value above 10; a code
// not found within 1000 data lines ends the run without a status file.
void UTABLE(const std::string& u_table_file, const std::string& code, int first, int last,
            float& u_value, std::string& group);

// The 14 values of a shading file: 3 lines skipped, height and width, then
// four times one line skipped and three values.
void read_shading_file(const std::string& file_name, Array1<float, kShadingValues>& values);

// The 24 percents of a profile file, record i giving hour i; 1 line skipped.
std::array<float, kHours> read_profile_percents(const std::string& file_name);

}  // namespace kvz
