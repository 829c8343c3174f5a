#pragma once

#include <QString>
#include <QStringList>

#include "platform/text_files.h"
#include "results/summary_values.h"

class QWidget;

inline constexpr int printable_lines_count = 46;

// The 46 lines of printtxt.out (without line ends). Refused, with the reason,
// when Viewtxt.out holds fewer than 31 lines.
struct PrintableText {
  QStringList lines;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
PrintableText printable_lines(const SummaryInputs& in);

// The inputs of the summary from the files and the form as they are now; false
// with `error` set when Viewtxt.out cannot be read.
bool gather_summary_inputs(const QWidget& form, SummaryInputs& in, QString& error);
// Lower-case file name of the zone file (also for a zone not saved yet).
QString zone_short_name(const QString& zone_file_path);

// Writes printtxt.out in the system folder (replaced whole, or left as it was on
// failure).
FileResult save_data_print(const QWidget& form);
