/*
 * Reads the load curve from the report file: five fixed lines, one per load group, each checked as
 * a line of 24 eight-character hourly fields after a 21-character label. The hourly values fill
 * categories 1 to 24, hour 24 is copied to category 0, and normalize_data then turns the table
 * into percent of the largest hourly total.
 */
#include "results/chart_data.h"

#include "units/number_format.h"
#include "units/exchanged_files.h"

QString category_label(int r) { return " " + QString::number(r); }

float findvalue(int h, const QString& line) {
  // Hour 24 comes from the last 8 characters; hours 1 to 23 come from the text after the label
  // less its final character, hour h at offset (h - 1) * 8, e.g. hour 3 at characters 37 to 44 of
  // the line.
  if (h == 24) return static_cast<float>(shown_number(line.right(8)));
  const QString s = line.mid(21, line.size() - 22);
  return static_cast<float>(shown_number(s.mid((h - 1) * 8, 8)));
}

namespace {

// A field of an item line holds a number (blanks around it) or is blank.
bool is_item_line(const QString& line) {
  // At least 21 + 24 * 8 = 213 characters, and each of the 24 fields must parse as a number once
  // trimmed.
  if (line.size() < 21 + 24 * 8) return false;
  for (int h = 0; h < 24; ++h) {
    const QString field = line.mid(21 + h * 8, 8).trimmed();
    bool ok = false;
    field.toDouble(&ok);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool normalize_data(ChartTable& t) {
  // max is the largest sum over the five groups at any category; with a peak of 2000, a value of
  // 500 becomes 25.
  double max = 0;
  for (int r = 0; r < ChartTable::categories; ++r) {
    double sum = 0;
    for (int g = 0; g < ChartTable::groups; ++g) sum += t.value[g][r];
    if (max < sum) max = sum;
  }
  // Returns false with the table untouched when no total is above zero.
  if (max <= 0) return false;
  for (auto& group : t.value)
    for (double& v : group) v = v * 100 / max;
  return true;
}

ChartResult chart_from_report(const QStringList& lines) {
  ChartResult out;
  const int source_line[ChartTable::groups] = {24, 52, 54, 55, 56};
  for (int g = 0; g < ChartTable::groups; ++g) {
    const int n = source_line[g];
    if (n > lines.size()) {
      out.error = "The report file " + exchanged::report_file + " holds " + QString::number(lines.size()) + " lines; the load curve needs 56.";
      return out;
    }
    const QString& line = lines[n - 1];
    if (!is_item_line(line)) {
      out.error = "Line " + QString::number(n) + " of the report file " + exchanged::report_file + " is not a line of hourly loads.";
      return out;
    }
    for (int h = 1; h <= 24; ++h) out.table.value[g][h] = findvalue(h, line);
    // Category 0 repeats hour 24 so that the curve starts from the midnight value.
    out.table.value[g][0] = out.table.value[g][24];
  }
  if (!normalize_data(out.table)) out.error = "The report file " + exchanged::report_file + " holds no cooling load above zero.";
  return out;
}
