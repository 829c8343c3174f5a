#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The benchmark grid: up to nine size-group rows of 14 record lines each.
inline constexpr int benchmark_rows = 9;
inline constexpr int record_lines = 14;

// A record line shown with its column's display pattern (">" upper case, the
// others numbers with grouping); a line that is not a number is shown unchanged.
QString benchmark_cell_text(int line, const QString& text);
// Heading caption of record line 0 to 13.
QString benchmark_heading(int line);

// The rows of kvz-ld1.ai3: whole records of 14 lines, at most nine; a record cut
// short by the end of the file is not shown.
std::vector<QStringList> benchmark_records(const QStringList& ai3_lines);
// The zone's group number from kvz-ld1.ai4, 0 when missing or not a whole number.
int zone_group(const QStringList& ai4_lines);
// Grid row (1 to 9) of a cell index (0 to 125), 0 outside.
int benchmark_row_of(int cell_index);

// Names of SpaceCategory 1 to 82.
const std::array<QString, 82>& category_names();
// The category names of one size group from kvz-ld1.ai6, in the file's order.
// Lines whose category is outside 1 to 82 add nothing.
QStringList group_members(const QStringList& ai6_lines, int group);
