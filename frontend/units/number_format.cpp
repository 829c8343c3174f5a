#include "units/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A number text (sign, digits, point, "e" and exponent) that a double cannot hold:
// true when its magnitude is too large, false when it is too small (underflow).
bool overflows(const std::string& s) {
  const std::size_t e = s.find('e');
  const std::string mantissa = s.substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    const char* first = s.data() + e + 1;
    if (*first == '+') ++first;
    const auto r = std::from_chars(first, s.data() + s.size(), exponent);
    if (r.ec == std::errc::result_out_of_range) return *first != '-';
  }
  const std::size_t lead = mantissa.find_first_of("123456789");
  if (lead == std::string::npos) return false;
  std::size_t point = mantissa.find('.');
  if (point == std::string::npos) point = mantissa.size();
  // Decimal exponent of the first significant digit.
  const long long first_digit = lead < point ? static_cast<long long>(point - lead - 1)
                                             : -static_cast<long long>(lead - point);
  return first_digit + exponent > 0;
}

}  // namespace

double shown_number(const QString& text) {
  // Collect the characters that form a number, skipping blanks anywhere.
  std::string s;
  bool digits = false, point = false, exponent = false;
  // An "E" with its sign waits for its first digit before it joins the number.
  bool exponent_pending = false;
  char exponent_sign = 0;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (exponent_pending) {
      if ((c == '+' || c == '-') && exponent_sign == 0) { exponent_sign = char(c); continue; }
      if (c >= '0' && c <= '9') {
        s += 'e';
        if (exponent_sign != 0) s += exponent_sign;
        exponent_pending = false;
        exponent = true;
        s += char(c);
        continue;
      }
      break;
    }
    if ((c == '+' || c == '-') && s.empty()) { s += char(c); continue; }
    if (c >= '0' && c <= '9') { s += char(c); if (!exponent) digits = true; continue; }
    if (c == '.' && !point && !exponent) { s += '.'; point = true; continue; }
    if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) { exponent_pending = true; continue; }
    break;
  }
  if (!digits) return 0.0;
  const char* first = s.data();
  if (*first == '+') ++first;
  double v = 0.0;
  const auto r = std::from_chars(first, s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is infinite, so that every range check refuses it; too small is 0.
    if (!overflows(s)) return 0.0;
    const double inf = std::numeric_limits<double>::infinity();
    return s[0] == '-' ? -inf : inf;
  }
  return v;
}

namespace {

// Adds one to the last digit of a decimal digit string, with carry; may grow by one digit.
void increment(std::string& d) {
  for (int i = static_cast<int>(d.size()) - 1; i >= 0; --i) {
    if (d[i] == '9') { d[i] = '0'; continue; }
    ++d[i];
    return;
  }
  d.insert(d.begin(), '1');
}

}  // namespace

QString format_number(double value, const QString& pattern) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  const int dot = pattern.indexOf('.');
  const QString int_pat = dot < 0 ? pattern : pattern.left(dot);
  const QString frac_pat = dot < 0 ? QString() : pattern.mid(dot + 1);
  const int min_int = static_cast<int>(int_pat.count('0'));
  const bool grouping = int_pat.contains(',');
  const int max_frac = static_cast<int>(frac_pat.count('0') + frac_pat.count('#'));
  const int min_frac = static_cast<int>(frac_pat.count('0'));

  // The value's 15-digit decimal form: digits D with the point after `point` digits.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string sci(buf, r.ptr);
  const std::size_t e = sci.find('e');
  const std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int point = std::stoi(sci.substr(e + 1)) + 1;

  std::string int_digits, frac_digits;
  if (point <= 0) {
    frac_digits = std::string(-point, '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    int_digits = digits + std::string(point - digits.size(), '0');
  } else {
    int_digits = digits.substr(0, point);
    frac_digits = digits.substr(point);
  }
  if (static_cast<int>(frac_digits.size()) < max_frac + 1) frac_digits.resize(max_frac + 1, '0');
  const bool round_up = frac_digits[max_frac] >= '5';
  frac_digits.resize(max_frac);
  if (round_up) {
    std::string all = int_digits + frac_digits;
    const std::size_t before = all.size();
    increment(all);
    const std::size_t int_len = int_digits.size() + (all.size() - before);
    int_digits = all.substr(0, int_len);
    frac_digits = all.substr(int_len);
  }
  while (static_cast<int>(frac_digits.size()) > min_frac && frac_digits.back() == '0') frac_digits.pop_back();
  const std::size_t nz = int_digits.find_first_not_of('0');
  int_digits = nz == std::string::npos ? std::string() : int_digits.substr(nz);
  const bool is_zero = int_digits.empty() && frac_digits.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(int_digits.size()) < min_int) int_digits.insert(0, min_int - int_digits.size(), '0');
  if (grouping)
    for (int i = static_cast<int>(int_digits.size()) - 3; i > 0; i -= 3) int_digits.insert(i, 1, ',');

  std::string out = (value < 0 && !is_zero) ? "-" : "";
  out += int_digits;
  if (dot >= 0) out += "." + frac_digits;
  return QString::fromStdString(out);
}

QString single_text(float value) {
  if (value == 0.0f || !std::isfinite(value)) return std::isfinite(value) ? "0" : format_number(value, "0");
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  if (e != std::string::npos) s[e] = 'E';
  // ".5" and "-.25": no zero before the point.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return QString::fromStdString(s);
}
