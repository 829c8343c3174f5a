#include "fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvz {

namespace {

std::string stars(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*'); }

std::string right_aligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return stars(width);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Decimal text of a whole-valued double, without a sign on zero.
std::string whole_text(double whole) {
  if (whole == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", whole);
  return buf;
}

}  // namespace

double round_half_away(float value) { return std::round(static_cast<double>(value)); }

std::string fixed_int(long long value, int width) { return right_aligned(std::to_string(value), width); }

std::string fixed_whole(float value, int width) {
  if (!std::isfinite(value)) return stars(width);
  return right_aligned(whole_text(round_half_away(value)), width);
}

std::string fixed_real(float value, int width, int decimals) {
  if (!std::isfinite(value) || decimals < 1 || decimals > 20) return stars(width);
  const double x = std::fabs(static_cast<double>(value));
  // Enough digits that the one after the last kept digit is exact.
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 40, x);
  std::string digits(buf);
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(decimals));
  if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0) {
      --i;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
      if (i == 0) kept.insert(kept.begin(), '1');
    }
  }
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  const std::size_t int_len = kept.size() - static_cast<std::size_t>(decimals);
  std::string text = (value < 0 && !zero) ? "-" : "";
  text += kept.substr(0, int_len) + "." + kept.substr(int_len);
  return right_aligned(text, width);
}

std::string fixed_text(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string free_int(long long value) { return " " + std::to_string(value); }

std::string free_whole(float value) {
  if (!std::isfinite(value)) return free_real(value);
  return " " + whole_text(round_half_away(value));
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
