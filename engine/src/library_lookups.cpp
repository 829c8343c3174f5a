/*
 * Reads the library files that input entries name, each in its fixed layout. Every call opens its
 * own LineFile through open_library_file and reads it from the top, so nothing is kept between
 * calls. An absent file gives the missing-file status.
 */
#include "library_lookups.h"

#include "engine_errors.h"
#include "input_fields.h"
#include "run_status.h"
#include "text_files.h"

namespace kvz {
namespace {

// Names arrive blank-padded to their field width and are trimmed before opening.
LineFile open_library_file(const std::string& file_name) {
  LineFile file(trim_trailing_blanks(file_name));
  if (!file.is_open()) ERRKVZ(kStatusFileMissing);
  return file;
}

}  // namespace

void read_shading_file(const std::string& file_name, Array1<float, kShadingValues>& values) {
  LineFile file = open_library_file(file_name);
  for (int i = 0; i < 3; ++i) file.skip_line("a shading file");
  const std::vector<std::string> opening = file.read_free_format(2, "a shading file");
  values(1) = free_format_real(opening[0]);
  values(2) = free_format_real(opening[1]);
  for (int group = 0; group < 4; ++group) {
    file.skip_line("a shading file");
    const std::vector<std::string> three = file.read_free_format(3, "a shading file");
    // Group g fills slots 3 + 3g to 5 + 3g, e.g. group 2 → slots 9, 10, 11.
    for (int j = 0; j < 3; ++j) values(3 + group * 3 + j) = free_format_real(three[static_cast<std::size_t>(j)]);
  }
}

std::array<float, kHours> read_profile_percents(const std::string& file_name) {
  LineFile file = open_library_file(file_name);
  file.skip_line("a profile file");
  std::array<float, kHours> percents{};
  for (int i = 0; i < kHours; ++i) {
    const std::vector<std::string> record = file.read_free_format(2, "a profile file");
    // The hour is read and discarded, so the record's position, not its hour, picks the slot.
    free_format_integer(record[0]);  // the hour: read, not used
    percents[static_cast<std::size_t>(i)] = free_format_real(record[1]);
  }
  return percents;
}

void UTABLE(const std::string& u_table_file, const std::string& code, int first, int last,
            float& u_value, std::string& group) {
  // A code as read from the input is 15 wide, so last is also bounded by the code's length.
  if (first < 1 || last > kCodeWidth || last > static_cast<int>(code.size())) {
    throw EngineFault("construction code \"" + code + "\" longer than 15 characters");
  }
  LineFile file = open_library_file(u_table_file);
  file.skip_line("the U-Value file");
  file.skip_line("the U-Value file");
  std::string line;
  FieldColumns columns;
  // At most 1000 data lines after the two skipped; the file's end stops the search sooner.
  for (int n = 0; n < kUTableMaxLines && file.read_line(line, kUTableLineWidth); ++n) {
    const std::string buffer = make_line_buffer(line, kUTableLineWidth);
    EXTRACT(buffer, columns, kUTableLineWidth);
    const auto width = static_cast<std::size_t>(last - first + 1);
    const auto from = static_cast<std::size_t>(first - 1);
    // Columns first..last of the line must equal those of the code, e.g. first 1 and last 6 with
    // "CONC12" match any line beginning "CONC12". When last < first, the first data line matches.
    if (last >= first && buffer.compare(from, width, code, from, width) != 0) continue;
    u_value = read_real7(columns.field(buffer, 2));
    if (u_value > 10.0f) ERRKVZ(kStatusUValue);
    group = read_text(columns.field(buffer, 3), 2);
    return;
  }
  // No line matched within the searched lines.
  throw EngineFault("construction code \"" + trim_trailing_blanks(code) +
                    "\" not found in the U-Value file " + trim_trailing_blanks(u_table_file));
}

}  // namespace kvz
