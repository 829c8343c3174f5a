#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

#include "form/zone_reading.h"
#include "units/unit_system.h"

// What the summary figures are made of: the engine's summary lines, the unit
// settings and the input texts as the form shows them.
struct SummaryInputs {
  QStringList viewtxt;   // lines of Viewtxt.out, L1 first (may be short)
  ZoneReading zone;      // the unit settings and the inputs of the main form
  QString zone_name;     // short name of the zone file, lower case
};

inline constexpr int summary_rows = 44;
inline constexpr int summary_lines = 31;   // numbers of Viewtxt.out read

// The 44 value texts (nothing: the row keeps its design text), the captions of
// the unit-bearing rows by row index, and the two load-unit group captions.
struct SummaryFigures {
  std::array<std::optional<QString>, summary_rows> values;
  std::map<int, QString> captions;
  std::optional<QString> command5;
  std::optional<QString> command6;
};

SummaryFigures summary_figures(const SummaryInputs& in);

// Helpers shared with the printable result file.

// Number of line n (1-based) of Viewtxt.out, nothing when the file is shorter.
std::optional<double> summary_line(const QStringList& viewtxt, int n);
// Rules of the output units (`units`: the unit_settings text); nothing when the
// choosing entry names no system.
std::optional<double> heat(double x, const QString& units);             // H
std::optional<double> heat_per_area(double x, const QString& units);    // P
std::optional<double> supply_air(double x, const QString& units);       // S
std::optional<double> supply_per_capacity(double x, const QString& units);  // K
// The inputs repeated: from the number the form keeps behind the shown text (`kept`,
// in the unit shown), or from the shown text where it keeps none.
double kept_or_shown(std::optional<double> kept, const QString& shown);
std::optional<double> temperature(double shown_unit_value, const QString& units);   // T
std::optional<double> temperature_difference(double shown_unit_value, const QString& units);  // D
// The shown text itself where the output unit is the one shown; else `value` converted.
std::optional<QString> floor_area_text(const QString& shown, double value, const QString& units);  // A
std::optional<QString> height_text(const QString& shown, double value, const QString& units);      // L
// Outdoor air total in the input ventilation unit (entry 6), from the rate basis.
double ventilation_total(const SummaryInputs& in);
std::optional<double> ventilation_output(double t, const QString& units);  // V
// Floor area in the output area unit (entry 11), unrounded.
std::optional<double> output_floor_area(double value, const QString& units);
