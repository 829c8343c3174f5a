#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

// The report page in centimetres on the sheet, from its top-left corner.
inline constexpr float row_height = 0.6f;
inline constexpr std::array<double, 6> column_width{3.75, 2.0, 3.2, 1.7, 3.85, 2.0};
inline constexpr double table_top = 16.0;
inline constexpr double table_left = 2.5;
inline constexpr double table_width = 16.5;
inline constexpr double inner_margin = 0.1;

// Left edge of column 1 to 6.
double column_left(int column);
// Top edge of table row 0 to 16.
double row_top(int row);

// Offset of the printable area from the sheet's corner, in cm, from the device's
// physical offset in dots and its resolution in dots per inch.
float printer_offset(double physical_offset_dots, double dots_per_inch);

// A text fitted into a cell and where it goes (printer coordinates, cm).
struct PlacedText {
  QString text;
  float x = 0;
  float y = 0;
};

// Measures a text in the current font: width or height in cm.
using TextMeasure = std::function<double(const QString&)>;

// The text cut at its end, with a mark "…", to at most `width`; a text that fits
// stays whole.
QString elided_to(const QString& text, double width, const TextMeasure& text_width);

// A text of the project block: its top-left corner and where its column ends.
struct BlockText {
  QString text;
  double x = 0;
  double y = 0;
  double column_end = 0;
};
// The eight texts of the project block: each label whole, each value cut to its
// column (start and "…"); a value moves right of a label wider than its column.
std::vector<BlockText> project_block(const QString& project_name, const QString& room, const QString& calculate,
                                     const QString& date_cal, const TextMeasure& text_width);

// The text as it fits a cell `width` wide under `align` ("c", "l" or "r"): whole when
// it fits, else its start and the mark "…" (labels, headings and values alike).
QString fit_text(const QString& text, const QString& align, double width, const TextMeasure& text_width);
// Fits the text and places it in the cell: centred vertically, aligned horizontally.
PlacedText set_text(const QString& text, const QString& align, double x, double y, double w, double h,
                    const TextMeasure& text_width, const TextMeasure& text_height);
