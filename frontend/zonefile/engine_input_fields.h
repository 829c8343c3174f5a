#pragma once

#include <QString>

#include <optional>

// Numbers of the engine input file fitted to their fields.
// The engine reads each number from a fixed-width field: a 7- or 13-character
// real (no decimal point means the last two digits are decimals) or a
// 10-character integer. A value is written with two decimals when that fits,
// else with fewer; when nothing fits the caller refuses the run.
namespace engine_input {

// Fixed-point text with `decimals` decimals ("###0.00" for two), rounded half
// away from zero as every display pattern.
QString fixed(double value, int decimals);

// The text of a real written for a field of `width` characters: two decimals,
// else one, else none (with a trailing point, so the engine does not take the
// last two digits as decimals). Nothing when no form fits or the value is not finite.
std::optional<QString> fit_real(double value, int width);

// The whole-number text ("###0") for a 10-character integer field.
std::optional<QString> fit_integer(double value);

// Field widths of the engine's reader.
inline constexpr int kShortReal = 7;
inline constexpr int kLongReal = 13;

}  // namespace engine_input
