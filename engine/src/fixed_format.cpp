#include "fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvz {

namespace {

std::string stars(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*'); }

std::string right_aligned(std::string_view text, int width) {
  if (static_cast<int>(text.size()) > width) return stars(width);
  std::string out(static_cast<std::size_t>(width) - text.size(), ' ');
  out.append(text);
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

}  // namespace

std::string fixed_int(long long value, int width) { return right_aligned(std::to_string(value), width); }

std::string fixed_whole(float value, int width) { return fixed_whole_number(rounded(value), width); }

std::string fixed_whole_number(double whole, int width) {
  if (!std::isfinite(whole)) return stars(width);
  WholeBuffer buf;
  return right_aligned(whole_text(std::round(whole), buf), width);
}

std::string fixed_real(float value, int width, int decimals) {
  // A float times 10^8 or less is exact in a double (24 + 27 bits), so the
  // rounding below works on the float's exact value.
  if (!std::isfinite(value) || decimals < 1 || decimals > 8) return stars(width);
  const double scaled = std::round(std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals));
  if (scaled >= 1e18) return stars(width);
  std::string digits = std::to_string(static_cast<long long>(scaled));
  const std::size_t places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const std::size_t int_len = digits.size() - places;
  const std::string sign = (value < 0 && scaled != 0.0) ? "-" : "";
  return right_aligned(sign + digits.substr(0, int_len) + "." + digits.substr(int_len), width);
}

std::string fixed_text(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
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
