/*
 * Reads the comma-separated fields of one input line. make_line_buffer cuts or pads the line to
 * its width, and EXTRACT records each field's first and last column in FieldColumns. field and
 * length then return field k by its 1-based number, and read_real, read_integer, read_text and
 * read_flag convert it. Numeric fields ignore embedded blanks, and a field that is no number
 * throws EngineFault showing its text.
 */
#include "input_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine_errors.h"
#include "engine_state.h"

namespace kvz {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Drops every blank inside the first width characters, so "1 2" reads as 12.
std::string without_blanks(std::string_view field, int width) {
  std::string out;
  const std::size_t n = std::min(field.size(), static_cast<std::size_t>(width));
  for (std::size_t i = 0; i < n; ++i) {
    if (field[i] != ' ') out += field[i];
  }
  return out;
}

[[noreturn]] void not_a_number(std::string_view field, int width) {
  std::string shown(field.substr(0, std::min(field.size(), static_cast<std::size_t>(width))));
  throw EngineFault("bad number \"" + shown + "\" in an input field");
}

}  // namespace

std::string make_line_buffer(std::string_view line, int width) {
  std::string buffer(line.substr(0, std::min(line.size(), static_cast<std::size_t>(width))));
  buffer.resize(static_cast<std::size_t>(width), ' ');
  return buffer;
}

// A field number past count, or an empty field such as the one between ",,", gives an empty view.
// Columns are 1-based and inclusive.
std::string_view FieldColumns::field(const std::string& buffer, int k) const {
  check_subscript("field columns", k, kMaxFields);
  if (k > count) return {};
  const int s = start[static_cast<std::size_t>(k - 1)];
  const int e = end[static_cast<std::size_t>(k - 1)];
  if (e < s) return {};
  return std::string_view(buffer).substr(static_cast<std::size_t>(s - 1),
                                         static_cast<std::size_t>(e - s + 1));
}

int FieldColumns::length(int k) const {
  check_subscript("field columns", k, kMaxFields);
  if (k > count) return 0;
  const int n = end[static_cast<std::size_t>(k - 1)] - start[static_cast<std::size_t>(k - 1)] + 1;
  return n > 0 ? n : 0;
}

// Trailing blanks before search_from are ignored, each comma closes a field, and the text after
// the last comma is the final field. For example, "1,22,3" gives columns (1,1), (3,4), (6,6) and
// count 3.
void EXTRACT(const std::string& buffer, FieldColumns& columns, int search_from) {
  int last = std::min(search_from, static_cast<int>(buffer.size()));
  while (last >= 1 && buffer[static_cast<std::size_t>(last - 1)] == ' ') --last;

  int k = 0;
  int field_start = 1;
  for (int col = 1; col <= last; ++col) {
    if (buffer[static_cast<std::size_t>(col - 1)] != ',') continue;
    ++k;
    // The check comes before the write, so the final field after the last comma always has a free
    // slot at index k.
    if (k >= kMaxFields) throw EngineFault("input line with more than 15 fields");
    columns.start[static_cast<std::size_t>(k - 1)] = field_start;
    columns.end[static_cast<std::size_t>(k - 1)] = col - 1;
    field_start = col + 1;
  }
  if (k == 0) throw EngineFault("data line without a comma where fields are expected");
  columns.start[static_cast<std::size_t>(k)] = field_start;
  columns.end[static_cast<std::size_t>(k)] = last;
  columns.count = k + 1;
}

// Rebuilds the field as sign, mantissa, "e" and exponent, then parses that text. A blank field
// reads as 0. The exponent may start with E, e, D, d or a bare sign, so "1.5-3" is 1.5e-3.
float read_real(std::string_view field, int width) {
  const std::string s = without_blanks(field, width);
  if (s.empty()) return 0.0f;

  std::size_t i = 0;
  std::string sign;
  if (s[i] == '+' || s[i] == '-') {
    if (s[i] == '-') sign = "-";
    ++i;
  }
  std::string mantissa;
  bool has_point = false;
  int digits = 0;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      mantissa += s[i];
      ++digits;
    } else if (s[i] == '.' && !has_point) {
      mantissa += '.';
      has_point = true;
    } else {
      break;
    }
  }
  if (digits == 0) not_a_number(field, width);

  long exponent = 0;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++i;
    else if (c != '+' && c != '-') not_a_number(field, width);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      negative = s[i] == '-';
      ++i;
    }
    if (i >= s.size()) not_a_number(field, width);
    for (; i < s.size(); ++i) {
      if (!is_digit(s[i])) not_a_number(field, width);
      exponent = exponent * 10 + (s[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // A mantissa without a point has two implied decimals: "1234" reads as 12.34, and "15E2" reads
  // as 15.
  if (!has_point) exponent -= 2;  // implied decimals

  const std::string text = sign + mantissa + "e" + std::to_string(exponent);
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, a value outside the float range, or a result that is not finite all count
  // as no number.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
    not_a_number(field, width);
  }
  return value;
}

// A blank field reads as 0 and there are no implied decimals. A lone "+" leaves an empty string
// and throws.
int read_integer(std::string_view field, int width) {
  std::string s = without_blanks(field, width);
  if (s.empty()) return 0;
  if (s[0] == '+') s.erase(0, 1);
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) not_a_number(field, width);
  return value;
}

std::string read_text(std::string_view field, int n) {
  std::string text(field.substr(0, std::min(field.size(), static_cast<std::size_t>(n))));
  text.resize(static_cast<std::size_t>(n), ' ');
  return text;
}

// Only a lowercase 'y' in the first column is true, so "Y" and an empty field both read as false.
bool read_flag(std::string_view field) { return !field.empty() && field[0] == 'y'; }

std::string trim_trailing_blanks(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

}  // namespace kvz
