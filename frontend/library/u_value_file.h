#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The U-Value file (*.uta): two header lines, then the 14 entry lines in fixed order,
// "name,U,group,choice,choice,choice" with U in Btu/(h.sq.ft.F).
namespace library {

// One row as the editor's reader takes it from an entry line.
struct UEntryChoices {
  QString u;             // field 1 as stored
  int ceiling = 0;       // roofs: field 3
  int construction = 0;  // roofs field 4, others field 3
  int group = 0;         // roofs and walls: field 5
};

struct UValueFile {
  QStringList header;  // the first two lines
  std::array<UEntryChoices, 14> rows;
};

// Nothing when the file has fewer than 16 lines, a line has fewer fields than its
// kind uses, a U value is not a number, a construction choice is not a number, or a choice is no position of
// its list (-1, no selection, is allowed). A non-numeric ceiling or group choice counts as 0.
std::optional<UValueFile> parse_u_value_file(const QStringList& lines);

// The entry line of one row, with the U value `u_ip` in Btu/(h.sq.ft.F); `wall_group_item`
// is the selected wall group item's text.
QString u_entry_line(int row, double u_ip, int ceiling, int construction, int group,
                     const QString& wall_group_item = {});

}  // namespace library
