/*
 * Reads and writes shading files as plain lines. parse_shading_file takes the header, the type and
 * the window size, then only the distance lines that the type's layout points at, storing each
 * value by editor box number. shading_body_lines walks the same layouts table to write the values
 * back between the fixed label lines, so reading and writing share one mapping.
 */
#include "library/shading_file.h"

#include "library/library_kinds.h"
#include "units/input_helpers.h"
#include "units/number_format.h"
#include "units/unit_factors.h"

namespace library {

namespace {

const std::array<QString, 4> type_lines = {"[,type1,]", "[,type2,]", "[,type3,]", "[,type4,]"};
const std::array<QString, 4> label_lines = {
    "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection",
    "b1,b2,b3 distance:floor to window,slab width, end vertical wall",
    "r1,r2,r3 Rightside distance:fin to window,fin width,end vertical wall",
    "a1,a2,a3 Leftside distance:fin to window,fin width,end vertical wall"};
const QString opening_label = "opening hight and beam";

// Lines 6, 8, 10 (right side) and 12 (left side).
const std::array<ShadingLayout, 4> layouts = {{
    {{{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{1, 2, 3}, {0, 0, 0}, {10, 11, 0}, {7, 8, 0}}},
    {{{1, 2, 0}, {4, 5, 0}, {10, 11, 0}, {7, 8, 0}}},
    {{{1, 2, 3}, {4, 5, 6}, {10, 11, 12}, {7, 8, 9}}},
}};

// The second comma field is matched against "type1" to "type4", giving 0 to 3. A line with fewer
// than two fields, or any other text, gives no_shading_type.
int type_of_line(const QString& line) {
  const QStringList f = split_comma(line);
  if (f.size() < 2) return no_shading_type;
  for (int t = 0; t < 4; ++t)
    if (f[1] == "type" + QString::number(t + 1)) return t;
  return no_shading_type;
}

// An empty part (two blanks in a row) reads 0; any other part must be a number the
// engine can read.
std::optional<double> part_number(const QString& part) {
  return part.isEmpty() ? std::optional<double>(0.0) : file_number(part);
}

}  // namespace

const ShadingLayout& shading_layout(int type) { return layouts.at(type); }

QStringList mysplit2(const QString& text) { return text.split(' '); }

std::optional<ShadingFile> parse_shading_file(const QStringList& lines) {
  // A file needs at least four lines: header, type line, label line and opening line.
  if (lines.size() < 4) return std::nullopt;
  ShadingFile s;
  s.header = lines[0];
  s.type = type_of_line(lines[1]);
  const QStringList opening = mysplit2(lines[3]);
  if (opening.size() < 2) return std::nullopt;
  s.metres[13] = part_number(opening[0]);
  s.metres[14] = part_number(opening[1]);
  if (!s.metres[13] || !s.metres[14]) return std::nullopt;
  // A file with no known type still loads, carrying only its height and width.
  if (s.type == no_shading_type) return s;
  const ShadingLayout& layout = layouts[s.type];
  for (int k = 0; k < 4; ++k) {
    // The lines after the last one a type reads are not needed.
    bool reads = false;
    for (int box : layout[k]) reads = reads || box != 0;
    if (!reads && k > 0) continue;
    const int line = 5 + 2 * k;
    if (lines.size() <= line) return std::nullopt;
    const QStringList parts = mysplit2(lines[line]);
    for (int i = 0; i < 3; ++i) {
      if (layout[k][i] == 0) continue;
      if (parts.size() <= i) return std::nullopt;
      s.metres[layout[k][i]] = part_number(parts[i]);
      if (!s.metres[layout[k][i]]) return std::nullopt;
    }
  }
  return s;
}

QStringList shading_body_lines(int type, const std::array<QString, 15>& boxes, double factor,
                               const LoadedBoxes& loaded) {
  auto value = [&](int box) {
    // Layout places marked 0 write 0.00 whatever the boxes hold.
    if (box == 0) return QString("0.00");
    return format_number(kept_number(boxes[box], loaded[box], factor), "##0.00");
  };
  QStringList out;
  if (type >= 0 && type < 4) out << type_lines[type];
  // With a type the result has 11 lines: the type line, the opening label and sizes, then four
  // label/value pairs. Without a type only the two type-free lines are written.
  out << opening_label << value(13) + " " + value(14);
  if (type < 0 || type >= 4) return out;
  for (int k = 0; k < 4; ++k) {
    const auto& boxes_of_line = layouts[type][k];
    out << label_lines[k]
        << value(boxes_of_line[0]) + " " + value(boxes_of_line[1]) + " " + value(boxes_of_line[2]);
  }
  return out;
}

float shading_writer_factor(std::optional<UnitSystem> length_setting) {
  // For I-P, a value in feet times this factor gives metres. Any other setting, or no setting,
  // leaves numbers unchanged.
  return length_setting == UnitSystem::ip ? static_cast<float>(m_per_ft) : 1.0f;
}

float shading_reader_factor(std::optional<UnitSystem> length_setting) {
  return length_setting == UnitSystem::ip ? static_cast<float>(1 / m_per_ft) : 1.0f;
}

}  // namespace library
