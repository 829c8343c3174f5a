#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

// What the summary figures are made of: the engine's summary lines, the unit
// settings and the input texts as the form shows them.
struct SummaryInputs {
  QStringList viewtxt;   // lines of Viewtxt.out, L1 first (may be short)
  QStringList units;     // unit_settings split at its commas
  QString floor_area;    // Text1
  QString height;        // Text2
  QString outside_db;    // Text3
  QString outside_wb;    // Text4
  QString db_range;      // Text9
  QString inside_db;     // Text10
  QString inside_rh;     // Text11
  QString latitude;      // Combo46
  QString people;        // Combo30
  QString vent_rate;     // Combo38
  QString vent_basis;    // Combo53
  QString area_type;     // Combo56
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
// Entry i of the unit settings, "" when absent.
QString unit_entry(const QStringList& units, int i);
// Number of line n (1-based) of Viewtxt.out, nothing when the file is shorter.
std::optional<double> summary_line(const QStringList& viewtxt, int n);
// Rules of the output units; nothing when the choosing entry is neither "SI" nor "IP".
std::optional<double> heat(double x, const QStringList& units);             // H
std::optional<double> heat_per_area(double x, const QStringList& units);    // P
std::optional<double> supply_air(double x, const QStringList& units);       // S
std::optional<double> supply_per_capacity(double x, const QStringList& units);  // K
std::optional<double> temperature(const QString& shown, const QStringList& units);   // T
std::optional<double> temperature_difference(const QString& shown, const QStringList& units);  // D
std::optional<QString> floor_area_text(const QString& shown, const QStringList& units);  // A
std::optional<QString> height_text(const QString& shown, const QStringList& units);      // L
// Outdoor air total in the input ventilation unit (entry 6), from the rate basis.
double ventilation_total(const SummaryInputs& in);
std::optional<double> ventilation_output(double t, const QStringList& units);  // V
// Floor area in the output area unit (entry 11), unrounded.
std::optional<double> output_floor_area(const QString& shown, const QStringList& units);
