#pragma once

// Fixed-width fields of the engine's input lines: the line buffer, EXTRACT
// and the conversions of one field into a number, a text or a flag.

#include <array>
#include <string>
#include <string_view>

namespace kvz {

constexpr int kLineWidth = 160;
constexpr int kMaxFields = 15;

// A line cut or blank-padded to a fixed width (160 for the input file,
// 80 for the U-Value file).
std::string make_line_buffer(std::string_view line, int width = kLineWidth);

struct FieldColumns {
  std::array<int, kMaxFields> start{};  // 1-based columns
  std::array<int, kMaxFields> end{};
  int count = 0;

  // The text of field k (1-based); a field beyond count reads as blanks.
  std::string_view field(const std::string& buffer, int k) const;
  // Columns in the line of field k: end - start + 1 (0 when empty or missing).
  int length(int k) const;
};

// Finds the fields of a line buffer. The end column is searched from
// search_from down to 1. More than 15 fields, or no comma at all, is a
// subscript fault (EngineFault).
void EXTRACT(const std::string& buffer, FieldColumns& columns, int search_from = kLineWidth - 1);

// Real read from the first `width` characters of the field, blanks ignored;
// without a decimal point the last two digits are decimals. EngineFault
// when the text is not a number.
float read_real(std::string_view field, int width);
inline float read_real7(std::string_view field) { return read_real(field, 7); }
inline float read_real13(std::string_view field) { return read_real(field, 13); }

// Integer from the first `width` characters, blanks ignored (all blank = 0).
int read_integer(std::string_view field, int width);
inline int read_int10(std::string_view field) { return read_integer(field, 10); }
inline int read_int2(std::string_view field) { return read_integer(field, 2); }

// The field cut to n characters or padded with blanks to n.
std::string read_text(std::string_view field, int n);

// True only when the field's first character is a lower-case "y".
bool read_flag(std::string_view field);

// A blank-padded file name without its trailing blanks.
std::string trim_trailing_blanks(std::string_view text);

}  // namespace kvz
