#include "fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvz {

namespace {

std::size_t field_width(int width) { return static_cast<std::size_t>(width > 0 ? width : 0); }

void append_right_aligned(std::string& out, std::string_view text, int width) {
  const std::size_t w = field_width(width);
  if (text.size() > w) {
    out.append(w, '*');
    return;
  }
  out.append(w - text.size(), ' ').append(text);
}

std::string right_aligned(std::string_view text, int width) {
  std::string out;
  append_right_aligned(out, text, width);
  return out;
}

// Decimal text of a whole-valued double, without a sign on zero, written
// into buf (the largest double has 309 digits).
using WholeBuffer = char[320];
std::string_view whole_text(double whole, WholeBuffer& buf) {
  if (whole == 0.0) return "0";
  if (std::fabs(whole) < 1e18) {
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(whole)).ptr;
    return {buf, static_cast<std::size_t>(end - buf)};
  }
  std::snprintf(buf, sizeof buf, "%.0f", whole);
  return buf;
}

// Rounded half away from zero; exact for every float.
double rounded(float value) { return std::round(static_cast<double>(value)); }

void append_fixed_whole_number(std::string& out, double whole, int width) {
  if (!std::isfinite(whole)) {
    out.append(field_width(width), '*');
    return;
  }
  WholeBuffer buf;
  append_right_aligned(out, whole_text(std::round(whole), buf), width);
}

}  // namespace

std::string fixed_int(long long value, int width) { return right_aligned(std::to_string(value), width); }

void append_fixed_whole(std::string& line, float value, int width) {
  append_fixed_whole_number(line, rounded(value), width);
}

std::string fixed_whole(float value, int width) {
  std::string out;
  append_fixed_whole(out, value, width);
  return out;
}

std::string fixed_whole_number(double whole, int width) {
  std::string out;
  append_fixed_whole_number(out, whole, width);
  return out;
}

void append_fixed_real(std::string& line, float value, int width, int decimals) {
  // A float times 10^8 or less is exact in a double (24 + 27 bits), so the
  // rounding below works on the float's exact value.
  static constexpr double kPowersOfTen[9] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (!std::isfinite(value) || decimals < 1 || decimals > 8) {
    line.append(field_width(width), '*');
    return;
  }
  const double scaled = std::round(std::fabs(static_cast<double>(value)) * kPowersOfTen[decimals]);
  if (scaled >= 1e18) {
    line.append(field_width(width), '*');
    return;
  }
  // The digits, with leading zeros up to one before the point.
  const std::size_t places = static_cast<std::size_t>(decimals);
  char digits[32];
  const std::size_t count = static_cast<std::size_t>(
      std::to_chars(digits, digits + sizeof digits, static_cast<long long>(scaled)).ptr - digits);
  const std::size_t zeros = count <= places ? places + 1 - count : 0;
  char text[48];
  std::size_t n = 0;
  if (value < 0 && scaled != 0.0) text[n++] = '-';
  const std::size_t int_len = zeros + count - places;
  for (std::size_t i = 0; i < zeros + count; ++i) {
    if (i == int_len) text[n++] = '.';
    text[n++] = i < zeros ? '0' : digits[i - zeros];
  }
  append_right_aligned(line, std::string_view(text, n), width);
}

std::string fixed_real(float value, int width, int decimals) {
  std::string out;
  append_fixed_real(out, value, width, decimals);
  return out;
}

std::string fixed_text(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// The hourly rows set fields side by side: a figure that fills its field
// runs into the one before it, and one too wide for it fills it with
// asterisks. Either way the field's first character is no blank.
std::string FixedFields::checked(std::string field) {
  if (!field.empty() && field[0] != ' ') all_whole_ = false;
  return field;
}

void FixedFields::append_whole(std::string& line, float value, int width) {
  const std::size_t from = line.size();
  append_fixed_whole(line, value, width);
  if (from < line.size() && line[from] != ' ') all_whole_ = false;
}

std::string FixedFields::real(float value, int width, int decimals) {
  for (int d = decimals; d >= 1; --d) {
    std::string field = fixed_real(value, width, d);
    if (field.empty() || field[0] == ' ') return field;
  }
  std::string field = fixed_whole(value, width);
  return checked(!field.empty() && field[0] == ' ' ? field : fixed_real(value, width, decimals));
}

namespace {
// One blank, then the number.
std::string after_blank(std::string_view number) {
  std::string out(1, ' ');
  out.append(number);
  return out;
}
}  // namespace

std::string free_int(long long value) { return after_blank(std::to_string(value)); }

std::string free_whole(float value) {
  if (!std::isfinite(value)) return free_real(value);
  WholeBuffer buf;
  return after_blank(whole_text(rounded(value), buf));
}

std::string free_real(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value > 0 ? " Infinity" : " -Infinity";
  if (value == 0.0f) return " 0.0";
  const float magnitude = std::fabs(value);
  const bool plain = magnitude >= 1e-4f && magnitude < 1e9f;
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buf, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return " " + text;
}

}  // namespace kvz
