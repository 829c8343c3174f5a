/*
 * Draws the one-page cooling-load report onto any painter in sheet centimetres. print_result
 * builds a Page over the painter and draws the title and the project block. It then renders the
 * load chart read from g.out, draws the table frame, and fills the table from printtxt.out. Page
 * turns centimetres into device units through the PageSetup offsets and dots per cm, and it
 * measures texts on the text device, so a page recorded on a picture is laid out as the printer
 * will print it. A failed chart ends the page before the table is drawn, and the reason is
 * returned.
 */
#include "results/print_report.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

#include "results/chart_builder.h"
#include "results/page_geometry.h"
#include "results/report_table.h"
#include "units/shared_state.h"

namespace {

const char* const footer = "KVZ-LD1 Desktop Edition Version 1.2 Copyright (C) KVZ-LD1 Team. All rights reserved.";

// Drawing in sheet centimetres on the device. Texts are measured in the font of
// the text device (the printer) and drawn with those very metrics: a page recorded
// at a lower resolution draws them in a font `scale_` times larger, scaled down.
class Page {
 public:
  // scale_ is the text device's vertical dpi over the painted device's: a 1200 dpi printer and a
  // 96 dpi picture give 12.5.
  Page(QPainter& p, const PageSetup& s, std::vector<DrawnText>* log)
      : p_(p), s_(s), log_(log), text_device_(s.text_device ? s.text_device : p.device()),
        scale_(static_cast<double>(text_device_->logicalDpiY()) / p.device()->logicalDpiY()) {}

  // The offset is subtracted first because the device's origin is the printable area's corner, not
  // the sheet's: x = 2.5 cm with a 0.5 cm offset at 472.4 dots/cm lands at about 945 dots.
  QPointF at(double x, double y) const {
    return {(x - s_.offset_x) * s_.dots_per_cm_x, (y - s_.offset_y) * s_.dots_per_cm_y};
  }
  void font(int points, bool bold) {
    // Each call starts from a fresh font, so no size or weight carries over from an earlier call.
    font_ = QFont("Times New Roman");
    font_.setPointSize(points);
    font_.setBold(bold);
  }
  // Divided by the text device's dots per cm, so a width in cm is the same on whichever device the
  // page is recorded.
  double width(const QString& t) const { return metrics().horizontalAdvance(t) / text_dots_per_cm(); }
  double height(const QString&) const { return metrics().height() / text_dots_per_cm(); }

  // Text with its top-left corner at the sheet point.
  void text(double x, double y, const QString& t) {
    // The font is enlarged by scale_ and the painter shrunk by the same factor, so glyphs keep
    // their point size while using the text device's metrics.
    QFont drawn = font_;
    drawn.setPointSizeF(font_.pointSizeF() * scale_);
    p_.save();
    p_.translate(at(x, y));
    p_.scale(1 / scale_, 1 / scale_);
    p_.setFont(drawn);
    // After the scale one unit is one text-device dot, so the ascent from the text device's
    // metrics puts the text's top at the given point.
    p_.drawText(QPointF(0, metrics().ascent()), t);
    p_.restore();
    // The log gets the position asked for, the cell's fitted corner when called from cell_text.
    if (log_) log_->push_back({t, x, y});
  }
  void line(double x1, double y1, double x2, double y2, int pen_dots) {
    // Pen widths are given in printer dots; units_per_dot keeps a line recorded on a picture as
    // wide as it prints.
    p_.setPen(QPen(Qt::black, pen_dots * s_.units_per_dot));
    p_.drawLine(at(x1, y1), at(x2, y2));
  }
  void box(double x1, double y1, double x2, double y2, int pen_dots) {
    p_.setPen(QPen(Qt::black, pen_dots * s_.units_per_dot));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(at(x1, y1), at(x2, y2)));
  }
  // A text fitted into a cell by the table rules; the cell in sheet cm.
  void cell_text(const QString& t, const QString& align, double x, double y, double w) {
    // Every cell is one row high; set_text centres the fitted text vertically in it.
    const PlacedText placed = set_text(t, align, x, y, w, row_height, [this](const QString& s) { return width(s); },
                                       [this](const QString& s) { return height(s); });
    text(placed.x, placed.y, placed.text);
  }
  QPainter& painter() { return p_; }

 private:
  QFontMetricsF metrics() const { return QFontMetricsF(font_, text_device_); }
  double text_dots_per_cm() const { return text_device_->logicalDpiX() / 2.54; }
  QPainter& p_;
  PageSetup s_;
  std::vector<DrawnText>* log_;
  const QPaintDevice* text_device_;
  double scale_;   // text device dots per device unit
  QFont font_;
};

double cell_left(int first_column) { return column_left(first_column); }
// Sums the 1-based columns first to last: columns 1 to 2 give 3.75 + 2.0 = 5.75 cm.
double cell_width(int first_column, int last_column) {
  double w = 0;
  for (int c = first_column; c <= last_column; ++c) w += column_width[c - 1];
  return w;
}

void outline(Page& page, int c1, int c2, int r1, int r2) {
  // The bottom is row r2's top plus one row, so the box encloses the last row.
  page.box(cell_left(c1), row_top(r1), cell_left(c1) + cell_width(c1, c2), row_top(r2) + row_height, 8);
}

void heading(Page& page, const QString& text, int c1, int c2, int row) {
  page.cell_text(text, "c", cell_left(c1), row_top(row), cell_width(c1, c2));
  outline(page, c1, c2, row, row);
}

FileResult print_graph(Page& page) {
  bool ok = false;
  const QStringList lines =
      read_text_lines(resolve_in_folder(shared_state().system_folder(), "g.out"), &ok);
  if (!ok) return FileResult::failure("File not found: g.out");
  const ChartResult data = chart_from_report(lines);
  if (!data.ok()) return FileResult::failure(data.error);
  // The chart drawn at screen size, then scaled into its place on the sheet.
  QGraphicsScene scene;
  QChart* chart = build_load_chart(data.table, false);
  // addItem gives the scene ownership of the chart, so it is deleted with the scene on return.
  scene.addItem(chart);
  // A 643 by 435 source stretched into 17 by 11.5 cm: both ratios are about 1.478, so
  // IgnoreAspectRatio barely distorts it.
  const QRectF source(0, 0, 643, 435);
  chart->setGeometry(source);
  const QRectF target(page.at(2.2, 5.0), page.at(2.2 + 17.0, 5.0 + 11.5));
  scene.render(&page.painter(), target, source, Qt::IgnoreAspectRatio);
  return {};
}

QString load_unit_heading(const QString& unit_settings, const char* what) {
  const QStringList u = mysplit(unit_settings);
  // Only the ninth field chooses SI or IP; any other value, or a shorter list, gives an empty
  // heading, whose cell is still outlined.
  const QString e = u.size() > 8 ? u[8] : QString();
  if (e == "SI") return QString(what) + " in Watt";
  if (e == "IP") return QString(what) + " in Btu/h";
  return {};
}

FileResult print_data(Page& page) {
  bool ok = false;
  const QStringList lines =
      read_text_lines(resolve_in_folder(shared_state().system_folder(), "printtxt.out"), &ok);
  if (!ok) return FileResult::failure("File not found: printtxt.out");
  const ReportTable table = report_table(lines);
  // Texts are drawn before the error is checked, so a short file still prints the rows read before
  // the failure.
  for (const TableText& t : table.texts)
    page.cell_text(t.text, t.align, column_left(t.column), row_top(t.row), column_width[t.column - 1]);
  if (!table.ok()) return FileResult::failure(table.error);
  return {};
}

}  // namespace

QStringList mysplit(const QString& text) { return text.split(','); }

void printer_margin(const QPrinter& printer, float& my_margin_x, float& my_margin_y) {
  my_margin_x = 0;
  my_margin_y = 0;
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  // The printable rectangle's left and top, in millimetres, are the margins; dividing by 10 gives
  // cm.
  my_margin_x = static_cast<float>(printable.left() / 10);
  my_margin_y = static_cast<float>(printable.top() / 10);
}

PageSetup recording_setup(const QPaintDevice& device, const QPrinter& printer) {
  PageSetup s;
  s.dots_per_cm_x = device.logicalDpiX() / 2.54;
  s.dots_per_cm_y = device.logicalDpiY() / 2.54;
  // A 96 dpi picture and a 1200 dpi printer give 0.08, so an 8-dot box line is 0.64 picture units.
  s.units_per_dot = static_cast<double>(device.logicalDpiX()) / printer.logicalDpiX();
  s.text_device = &printer;
  printer_margin(printer, s.offset_x, s.offset_y);
  return s;
}

FileResult print_result(QPainter& painter, const PageSetup& setup, const QString& project_name,
                        const QString& room, const QString& calculate, const QString& date_cal,
                        const QString& unit_settings, std::vector<DrawnText>* log) {
  Page page(painter, setup, log);
  page.font(16, true);
  page.text(2.5, 1.95, "KVZ-LD1 Summary of Cooling Load Calculations");
  page.font(14, false);
  for (const BlockText& t :
       project_block(project_name, room, calculate, date_cal, [&page](const QString& s) { return page.width(s); }))
    page.text(t.x, t.y, t.text);
  page.line(2.5, 3.0, 19.0, 3.0, 10);

  // A missing or unreadable chart stops here, before any table line is drawn.
  if (FileResult r = print_graph(page); !r) return r;

  page.font(10, true);
  heading(page, "Total Cooling Load & Peak Hour", 1, 2, 0);
  heading(page, load_unit_heading(unit_settings, "Load Components"), 3, 4, 0);
  heading(page, load_unit_heading(unit_settings, "Total Load Components"), 5, 6, 0);
  // Each column of a pair gets its own box over rows r1 to r2.
  const auto columns = [&](int c1, int c2, int r1, int r2) {
    for (int c = c1; c <= c2; ++c) outline(page, c, c, r1, r2);
  };
  columns(1, 2, 1, 3);
  columns(3, 4, 1, 16);
  columns(5, 6, 1, 5);
  heading(page, "Check Figures", 1, 2, 4);
  columns(1, 2, 5, 9);
  heading(page, "Important Input Parameters", 5, 6, 6);
  columns(5, 6, 7, 16);
  heading(page, "Supply Air", 1, 2, 10);
  columns(1, 2, 11, 13);
  heading(page, "Input Filename & Type of Area", 1, 2, 14);
  page.font(10, false);
  columns(1, 2, 15, 16);

  page.line(2.5, 26.7, 12.0, 26.7, 1);
  page.font(9, false);
  page.text(2.5, 26.8, footer);
  // Seventeen full-width rules at the tops of rows 0 to 16.
  for (int i = 0; i <= 16; ++i) page.line(2.5, row_top(i), 2.5 + table_width, row_top(i), 1);

  page.font(9, false);
  return print_data(page);
}
