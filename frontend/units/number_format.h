#pragma once

#include <QString>

// The number at the start of a shown text: sign, digits, point and exponent as far
// as they form a number, blanks skipped, 0 when the text starts with no number
// ("0.75 (Positive Ventilation)" gives 0.75, "User Input" gives 0). Reading stops
// at a comma, so "1,500.00" gives 1. A number too large for a double gives an
// infinity of its sign (400 nines are not 0); one too small gives 0.
double shown_number(const QString& text);

// A value written with a display pattern such as "###0.00", "#,##0.00" or "###0":
// "0" a digit always shown, "#" a digit shown when significant, "," in the integer
// part groups thousands, "." the point. Rounded half away from zero on the value's
// 15-digit decimal form; "." and "," whatever the locale; "-" before a value that
// is still negative after rounding.
QString format_number(double value, const QString& pattern);

// The two-decimal form, pattern "###0.00".
inline QString two_decimals(double value) { return format_number(value, "###0.00"); }

// The text of a kept single-precision value (value_tag field 4): at most seven
// significant digits, no trailing zeros, no zero before the point (".5", "-.25"),
// exponent form ("1E+20", "1.5E-07") for magnitudes that round
// below 1E-04 or to 1E+07 and above (the C "%.7g" rule).
QString single_text(float value);
