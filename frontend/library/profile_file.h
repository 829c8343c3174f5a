#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "library/editor_numbers.h"

// The 24-hour profile file (*.lig, *.occ, *.eqp, *.ven): the library header, then
// one line "h,percent" per solar hour 1 to 24, read by position.
namespace library {

struct ProfileFile {
  QString header;
  std::array<QString, 24> percent;  // field 1 of each hour line, as written
};

// Nothing when the file has fewer than 25 lines, or an hour line has no comma, no
// number after it, or an hour field that is neither empty nor a number.
std::optional<ProfileFile> parse_profile_file(const QStringList& lines);

// The percentage a box shows once left, and shows for a file's value: a whole number
// ("##0", half away from zero: 0.5 gives 1) of at most 100; an edited box's hour line
// holds it.
QString profile_percent_shown(const QString& box_text);

// The box texts as the editor showed them from the file, with the file's percentages.
using LoadedPercents = std::array<std::optional<LoadedNumber>, 24>;
LoadedPercents loaded_percents(const ProfileFile& file);

// Line of hour h (1 to 24): h, a comma and the box text's number rounded ("##0"); a box
// that still shows its `loaded` text writes the file's percentage (kept_number), also
// one above 100 that the box shows as 100.
QString profile_hour_line(int hour, const QString& box_text, const std::optional<LoadedNumber>& loaded = {});
// Header, then the 24 hour lines.
QStringList profile_file_lines(const QString& header, const std::array<QString, 24>& boxes,
                               const LoadedPercents& loaded = {});

}  // namespace library
