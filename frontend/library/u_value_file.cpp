/*
 * Reads and writes the entry lines of a U-Value file. parse_u_value_file takes the two header
 * lines and then one line per row, checks each row's U field and its choice fields against the
 * sizes of the catalogue lists for that row's kind, and gives nothing for the whole file on the
 * first bad row. u_entry_line builds one row's line back from the editor's values, with a field
 * layout that depends on whether the row is a roof, a wall or another kind.
 */
#include "library/u_value_file.h"

#include <cmath>

#include "library/library_kinds.h"
#include "library/u_catalogue.h"
#include "units/input_helpers.h"
#include "units/number_format.h"

namespace library {

namespace {

// The number a choice field starts with (leading blanks skipped), rounded down.
std::optional<int> choice_number(const QString& field) {
  const QString t = field.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const QChar c = t[0];
  // A sign or point counts as a start only when a digit or point follows it, so a lone "-" or "+x"
  // gives nothing rather than zero.
  const bool starts = c.isDigit() || ((c == '-' || c == '+' || c == '.') && t.size() > 1 &&
                                      (t[1].isDigit() || t[1] == '.'));
  if (!starts) return std::nullopt;
  // Rounds down, so "3.7" gives 3 and "-0.5" gives -1, the no-selection value.
  const double v = std::floor(shown_number(t));
  // The bounds keep the cast to int in range.
  if (v < -1000000 || v > 1000000) return std::nullopt;
  return static_cast<int>(v);
}

// -1 is no selection, so a count of 2 admits -1, 0 and 1.
bool in_list(int choice, int count) { return choice >= -1 && choice < count; }

}  // namespace

std::optional<UValueFile> parse_u_value_file(const QStringList& lines) {
  if (lines.size() < 2 + u_row_count) return std::nullopt;
  UValueFile u;
  u.header = lines.mid(0, 2);
  for (int row = 0; row < u_row_count; ++row) {
    const QStringList f = split_comma(lines[2 + row]);
    const URowKind kind = u_row_kind(row);
    const bool six = kind == URowKind::roof || kind == URowKind::wall;
    // Roofs and walls read field 5 and need six fields; the other rows read no further than field
    // 3.
    if (f.size() < (six ? 6 : 4)) return std::nullopt;
    UEntryChoices& e = u.rows[row];
    if (!file_number(f[1])) return std::nullopt;  // the engine reads the U value as a number
    e.u = f[1];
    const int constructions = static_cast<int>(u_construction_list(row).size());
    // Roofs keep the ceiling choice in field 3, which pushes their construction choice to field 4.
    const auto construction = choice_number(f[kind == URowKind::roof ? 4 : 3]);
    if (!construction || !in_list(*construction, constructions)) return std::nullopt;
    e.construction = *construction;
    if (kind == URowKind::roof) {
      // A ceiling field that is not a number becomes 0, but a number outside the list still fails
      // the file.
      e.ceiling = choice_number(f[3]).value_or(0);
      if (!in_list(e.ceiling, 2)) return std::nullopt;
    }
    if (six) {
      e.group = choice_number(f[5]).value_or(0);
      // Roofs have 13 groups to choose from and walls have 5.
      if (!in_list(e.group, kind == URowKind::roof ? 13 : 5)) return std::nullopt;
    }
  }
  return u;
}

QString u_entry_line(int row, double u_ip, int ceiling, int construction, int group,
                     const QString& wall_group_item) {
  const QString head = u_entry_name(row) + "," + format_number(u_ip, "##0.000") + ",";
  switch (u_row_kind(row)) {
    case URowKind::roof: {
      // The group field of a roof is group + 1, or group + 14 when the ceiling choice is 1: group
      // 2 with ceiling 1 writes 16.
      const int offset = ceiling == 1 ? 14 : 1;
      return head + QString::number(group + offset) + "," + QString::number(ceiling) + "," +
             QString::number(construction) + "," + QString::number(group);
    }
    case URowKind::wall:
      // A wall writes the first two characters of the selected group item, trimmed, so an item "c
      // (8-in. Brick wall)" writes "c".
      return head + wall_group_item.left(2).trimmed() + "," + QString::number(construction) +
             ",0," + QString::number(group);
    default:
      // The other rows write "void" as the group and 0 in both trailing choices.
      return head + "void," + QString::number(construction) + ",0,0";
  }
}

}  // namespace library
