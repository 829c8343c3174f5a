#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "library/editor_numbers.h"
#include "units/unit_system.h"

// The shading file (*.win): header, type line, then window height and width and the
// device distances in metres, on lines 4, 6, 8, 10 and 12 between fixed label lines.
// Boxes are numbered as the editor's: 1-3 T, 4-6 B, 7-9 L (a of the file), 10-12 R,
// 13 height, 14 width.
namespace library {

inline constexpr int no_shading_type = -1;

// Which box each value of lines 6, 8, 10 and 12 comes from, by device type 0 to 3;
// 0 stands for the fixed value 0.00.
using ShadingLayout = std::array<std::array<int, 3>, 4>;
const ShadingLayout& shading_layout(int type);

struct ShadingFile {
  QString header;
  int type = no_shading_type;                      // 0 to 3, from "[,type1,]" to "[,type4,]"
  std::array<std::optional<double>, 15> metres{};  // by box number; set for the boxes read
};

// The parts between single blanks (two blanks give an empty part).
QStringList mysplit2(const QString& text);

// Nothing when a line or a value that the type reads is missing or is no number
// (an empty part between two blanks reads 0).
std::optional<ShadingFile> parse_shading_file(const QStringList& lines);

// Each box's text as the editor showed it from the file, and the metres the file held.
using LoadedBoxes = std::array<std::optional<LoadedNumber>, 15>;

// Lines 2 onwards for the boxes' texts (index = box number), each number times
// `factor` (metres per shown unit) written "##0.00". A box that still shows its
// `loaded` text writes the metres read (kept_number), so that a save in feet keeps the
// file's values.
// With no type only the type-free lines are written (the editor refuses such a save).
QStringList shading_body_lines(int type, const std::array<QString, 15>& boxes, double factor,
                               const LoadedBoxes& loaded = {});

// Length factors for the length setting (unit_settings entry 1), single precision as
// the editor keeps them; feet only for I-P.
float shading_writer_factor(std::optional<UnitSystem> length_setting);
float shading_reader_factor(std::optional<UnitSystem> length_setting);

}  // namespace library
