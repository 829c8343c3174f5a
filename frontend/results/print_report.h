#pragma once

#include <QString>
#include <vector>

#include "platform/text_files.h"

class QPaintDevice;
class QPainter;
class QPrinter;

// How sheet centimetres map onto the paint device.
struct PageSetup {
  double dots_per_cm_x = 0;
  double dots_per_cm_y = 0;
  float offset_x = 0;   // printable area's distance from the sheet's left edge, cm
  float offset_y = 0;   // and from its top edge
  double units_per_dot = 1;   // device units of one printer dot (pen widths)
  // Where texts are measured and laid out: the printer, so that what is measured
  // is what prints; none: the device painted on.
  const QPaintDevice* text_device = nullptr;
};
// The setup for recording a page on `device` that is later played on `printer`.
PageSetup recording_setup(const QPaintDevice& device, const QPrinter& printer);
// Offsets of the printable area in cm (printer_margin).
void printer_margin(const QPrinter& printer, float& my_margin_x, float& my_margin_y);

// A text as drawn on the page, in sheet centimetres (for checking a page).
struct DrawnText {
  QString text;
  double x = 0;
  double y = 0;
};

// Draws the report page: title, project block, load curve chart and the table
// from printtxt.out. On a failure the page stops there and the reason comes back.
// `log`, when given, receives every text drawn.
FileResult print_result(QPainter& painter, const PageSetup& page, const QString& name_place,
                        const QString& room_name, const QString& name_cal, const QString& date_calculate,
                        const QString& unit_settings, std::vector<DrawnText>* log = nullptr);
// Splits at every "," (empty pieces kept).
QStringList mysplit(const QString& text);
