/*
 * Turns the 46 lines of printtxt.out into the texts of the printed table and their cells. place_of
 * maps each file line to a row and a column pair. report_table walks the lines in order, pairing
 * each label with its value. An error stops the walk but keeps the texts already gathered.
 */
#include "results/report_table.h"
#include "units/exchanged_files.h"

namespace {

const char* const component_labels[16] = {
    "Roof", "Walls", "Glass", "Partitions", "Ceilings", "Floors", "Solar", "Lighting",
    "People - Sensible", "People - Latent", "Appliance - Sensible", "Appliance - Latent",
    "FCU/AHU Fan Motor", "Outdoor Air - Sensible", "Outdoor Air - Latent", "Duct Losses"};
const char* const total_labels[5] = {"Total Conduction Heat Gain", "Total Solar Heat Gain",
                                     "Total Internal Heat Gain", "Total Outdoor Air Load",
                                     "Total Duct Loss & Safety"};

// Table row of file line n (1 to 46) in its column pair; -1 for the headings.
struct Place {
  int label_column;
  int row;
  QString value_align;
};

Place place_of(int n) {
  if (n <= 3) return {1, n, "r"};
  if (n <= 8) return {1, n + 1, "r"};
  if (n <= 10) return {1, n + 2, "r"};
  if (n <= 12) return {1, n + 4, "l"};
  if (n == 13 || n == 30) return {0, -1, ""};
  if (n <= 29) return {3, n - 13, "r"};
  if (n <= 35) return {5, n - 30, "r"};
  if (n <= 45) return {5, n - 29, "r"};
  return {1, 13, "r"};
}

}  // namespace

QStringList mysplit_slash(const QString& text) { return text.split('\\'); }

ReportTable report_table(const QStringList& lines) {
  ReportTable t;
  for (int n = 1; n <= 46; ++n) {
    if (n > lines.size()) {
      t.error = "Input past end of file (" + exchanged::printable_file + " has " + QString::number(lines.size()) + " lines)";
      return t;
    }
    const Place p = place_of(n);
    if (p.row < 0) continue;
    const QStringList parts = mysplit_slash(lines[n - 1]);
    // Component and total lines hold only a number, so their labels come from the tables here.
    if (n >= 14 && n <= 35) {
      const QString label = n <= 29 ? component_labels[n - 14] : total_labels[n - 31];
      t.texts.push_back({label, p.label_column, p.row, "l"});
      t.texts.push_back({parts[0], p.label_column + 1, p.row, "r"});
      continue;
    }
    // Checked only for label lines, where parts[1] and after hold the value.
    if (parts.size() < 2) {
      t.error = "Subscript out of range (" + exchanged::printable_file + " line " + QString::number(n) + " has no \"\\\")";
      return t;
    }
    // The value is all after the label's "\": a zone file name may hold one itself.
    t.texts.push_back({parts[0], p.label_column, p.row, "l"});
    t.texts.push_back({lines[n - 1].section('\\', 1), p.label_column + 1, p.row, p.value_align});
  }
  return t;
}
