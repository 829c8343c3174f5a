#include "results/page_geometry.h"

#include <algorithm>
#include <functional>

double column_left(int column) {
  double x = table_left;
  for (int c = 1; c < column && c <= 6; ++c) x += column_width[c - 1];
  return x;
}

double row_top(int row) { return table_top + static_cast<double>(row_height) * row; }

float printer_offset(double physical_offset_dots, double dots_per_inch) {
  if (dots_per_inch <= 0) return 0;
  return static_cast<float>(physical_offset_dots * 2.54 / dots_per_inch);
}

namespace {

const QChar mark(0x2026);   // "…"

// The longest start of the text that `fits` with a mark after it: a text is never
// printed over the next column, and a cut one shows that it goes on.
QString cut_to(const QString& text, const std::function<bool(const QString&)>& fits) {
  if (fits(text)) return text;
  QString start = text;
  while (!start.isEmpty() && !fits(start + mark)) start.chop(1);
  // Blanks before the mark would hide where the text was cut.
  while (start.endsWith(' ')) start.chop(1);
  return start.isEmpty() ? QString() : start + mark;
}

}  // namespace

QString elided_to(const QString& text, double width, const TextMeasure& text_width) {
  return cut_to(text, [&](const QString& t) { return text_width(t) <= width; });
}

std::vector<BlockText> project_block(const QString& project_name, const QString& room, const QString& calculate,
                                     const QString& date_cal, const TextMeasure& text_width) {
  // Labels at 2.5 and 10.75, values after ":  " at 4.1 and 13.6; the rule above
  // ends at 19.0. A label is whole: where it is wider than its column, its value
  // starts at the label's end (the value begins with its colon). A value stops
  // short of the next label by the inner margin, the last at the rule's right end.
  const double rule_end = 19.0;
  struct Line { QString label; double label_x; QString value; double value_x; double y; double value_end; };
  const Line lines[] = {{"Project", 2.5, project_name, 4.1, 3.5, 10.75 - inner_margin},
                        {"Zone", 2.5, room, 4.1, 4.2, 10.75 - inner_margin},
                        {"Calculated by", 10.75, calculate, 13.6, 3.5, rule_end},
                        {"Date", 10.75, date_cal, 13.6, 4.2, rule_end}};
  std::vector<BlockText> block;
  for (const Line& l : lines) {
    const double label_end = l.label_x + text_width(l.label);
    const double value_x = std::max(l.value_x, label_end);
    block.push_back({l.label, l.label_x, l.y, label_end});
    block.push_back({elided_to(":  " + l.value, l.value_end - value_x, text_width), value_x, l.y, l.value_end});
  }
  return block;
}

QString fit_text(const QString& text, const QString& align, double width, const TextMeasure& text_width) {
  // One rule for every cell, as on screen: a text too wide for its room shows its
  // longest start and the mark, never fewer words or a name without its end and
  // no sign of the cut. A left- or right-aligned text keeps the inner margin on
  // its own side; a centred one has the whole cell.
  const double room = align == "c" ? width : width - inner_margin;
  return elided_to(text, room, text_width);
}

PlacedText set_text(const QString& text, const QString& align, double x, double y, double w, double h,
                    const TextMeasure& text_width, const TextMeasure& text_height) {
  PlacedText p;
  p.text = fit_text(text, align, w, text_width);
  const double tw = text_width(p.text);
  const double th = text_height(p.text);
  double px = x + inner_margin;
  if (align == "c") px = x + (w - tw) / 2;
  else if (align == "r") px = x + w - inner_margin - tw;
  p.x = static_cast<float>(px);
  p.y = static_cast<float>(y + (h - th) / 2);
  return p;
}
