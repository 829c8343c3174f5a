#include "results/page_geometry.h"

#include <QStringList>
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
// The longest start of the text that `fits`: a text is never printed over the next column.
QString cut_to(QString text, const std::function<bool(const QString&)>& fits) {
  while (!text.isEmpty() && !fits(text)) text.chop(1);
  return text;
}
}  // namespace

QString fit_text(const QString& text, const QString& align, double width, const TextMeasure& text_width) {
  if (align == "c") {
    const auto fits = [&](const QString& t) { return width - text_width(t) >= 0; };
    if (!fits(text)) return cut_to(text.section(' ', 0, 0), fits);
    return text;
  }
  if (align != "l") return text;
  const auto fits = [&](const QString& t) { return width - text_width(t) - inner_margin >= 0; };
  if (fits(text)) return text;
  // A zone file name prints without its extension.
  if (text.right(3).toLower() == "zon") return cut_to(text.section('.', 0, 0), fits);
  // Drop trailing words until the rest fits; the first word stays in any case.
  const QStringList words = text.split(' ');
  QString fitted = words[0];
  for (int keep = static_cast<int>(words.size()) - 1; keep >= 1; --keep) {
    const QString candidate = words.mid(0, keep).join(' ');
    if (fits(candidate) || keep == 1) {
      fitted = candidate;
      break;
    }
  }
  if (fitted.contains('(')) fitted = words[0];
  return cut_to(fitted, fits);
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
