#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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

// The percentage a box shows once left: the whole number its hour line will hold
// ("##0", half away from zero: 0.5 gives 1), at most 100.
QString profile_percent_shown(const QString& box_text);

// Line of hour h (1 to 24): h, a comma and the box text's number rounded ("##0").
QString profile_hour_line(int hour, const QString& box_text);
// Header, then the 24 hour lines.
QStringList profile_file_lines(const QString& header, const std::array<QString, 24>& boxes);

}  // namespace library
