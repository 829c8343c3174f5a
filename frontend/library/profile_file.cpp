/*
 * Reads and writes the 24-hour profile file. parse_profile_file checks the 24 hour lines and keeps
 * each percentage text as written. loaded_percents pairs each readable percentage with the whole
 * percentage the box will show. profile_hour_line turns a box text back into a line, and while the
 * box still shows its loaded text it writes the file's own number.
 */
#include "library/profile_file.h"

#include <algorithm>

#include "library/library_kinds.h"
#include "units/input_helpers.h"
#include "units/number_format.h"

namespace library {

std::optional<ProfileFile> parse_profile_file(const QStringList& lines) {
  // Lines after the 25th are ignored, and the header line is not checked here.
  if (lines.size() < 25) return std::nullopt;
  ProfileFile p;
  p.header = lines[0];
  for (int h = 1; h <= 24; ++h) {
    const QStringList f = split_comma(lines[h]);
    // The engine reads both fields as numbers: what it cannot read is not shown.
    if (f.size() < 2 || !file_number(f[1])) return std::nullopt;
    if (!f[0].trimmed().isEmpty() && !file_number(f[0])) return std::nullopt;
    p.percent[h - 1] = f[1];
  }
  return p;
}

QString profile_percent_shown(const QString& box_text) {
  // The cap comes before rounding: "150" becomes 100 and shows "100"; "99.6" rounds to "100".
  return format_number(std::min(shown_number(box_text), 100.0), "##0");
}

LoadedPercents loaded_percents(const ProfileFile& file) {
  LoadedPercents out;
  for (int i = 0; i < 24; ++i)
    if (const auto v = file_number(file.percent[i]))
      out[i] = LoadedNumber{profile_percent_shown(file.percent[i]), *v};
  return out;
}

QString profile_hour_line(int hour, const QString& box_text, const std::optional<LoadedNumber>& loaded) {
  return QString::number(hour) + "," + format_number(kept_number(box_text, loaded), "##0");
}

QStringList profile_file_lines(const QString& header, const std::array<QString, 24>& boxes,
                               const LoadedPercents& loaded) {
  QStringList out{header};
  for (int h = 1; h <= 24; ++h) out << profile_hour_line(h, boxes[h - 1], loaded[h - 1]);
  return out;
}

}  // namespace library
