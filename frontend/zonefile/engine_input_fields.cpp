#include "zonefile/engine_input_fields.h"

#include <cmath>
#include <limits>

namespace engine_input {

double leading_number(const QString& text) {
  QString digits;
  int i = 0;
  const int n = static_cast<int>(text.size());
  auto skip_blanks = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  skip_blanks();
  if (i < n && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool any_digit = false, point = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c == ' ' || c == '\t') continue;
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
      any_digit = true;
    } else if (c == '.' && !point) {
      digits += c;
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 0.0;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    QString exponent = "e";
    int j = i + 1;
    if (j < n && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    bool exp_digit = false;
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
      exponent += text[j++];
      exp_digit = true;
    }
    if (exp_digit) digits += exponent;
  }
  bool ok = false;
  const double value = digits.toDouble(&ok);
  return ok ? value : 0.0;
}

QString fixed(double value, int decimals) {
  // Rounded on the decimal text of 15 significant digits, so 2.675 gives 2.68
  // as the display pattern does, not the binary neighbour 2.67.
  const QString sci = QString::number(std::fabs(value), 'e', 14);
  const auto e = sci.indexOf('e');
  QString mantissa = sci.left(e);
  mantissa.remove('.');
  const int keep = sci.mid(e + 1).toInt() + 1 + decimals;  // digits of |value| x 10^decimals
  QString scaled;
  if (keep <= 0) {
    scaled = (keep == 0 && mantissa[0] >= '5') ? "1" : "0";
  } else if (keep >= mantissa.size()) {
    scaled = mantissa + QString(keep - mantissa.size(), '0');
  } else {
    scaled = mantissa.left(keep);
    if (mantissa[keep] >= '5') {
      int i = keep - 1;
      for (; i >= 0 && scaled[i] == '9'; --i) scaled[i] = '0';
      if (i >= 0) {
        scaled[i] = QChar(scaled[i].unicode() + 1);
      } else {
        scaled.prepend('1');
      }
    }
  }
  while (scaled.size() > 1 && scaled[0] == '0') scaled.remove(0, 1);
  const bool zero = scaled == "0";
  while (scaled.size() <= decimals) scaled.prepend('0');
  QString text = decimals > 0 ? scaled.left(scaled.size() - decimals) + "." + scaled.right(decimals) : scaled;
  if (value < 0 && !zero) text.prepend('-');
  return text;
}

std::optional<QString> fit_real(double value, int width) {
  if (!std::isfinite(value)) return std::nullopt;
  for (int decimals = 2; decimals >= 0; --decimals) {
    QString text = fixed(value, decimals);
    if (decimals == 0) text += '.';
    if (text.size() <= width) return text;
  }
  return std::nullopt;
}

std::optional<QString> fit_integer(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::round(value);
  if (whole > std::numeric_limits<int>::max() || whole < -std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  const QString text = fixed(value, 0);
  if (text.size() > 10) return std::nullopt;
  return text;
}

}  // namespace engine_input
