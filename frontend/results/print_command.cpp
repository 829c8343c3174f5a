#include "results/print_command.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <vector>

#include "form/zone_reading.h"
#include "platform/services.h"
#include "results/print_report.h"
#include "results/printable_file.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

QPrinter& current_printer() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

void print_dialog(int& my_copy, bool& my_cancel_status) {
  my_copy = 1;
  my_cancel_status = false;
  QPrinter& printer = current_printer();
  const QString before = printer.printerName();
  const std::optional<PrinterChoice> choice = services().choose_printer(printer);
  if (!choice) {
    my_cancel_status = true;
    return;
  }
  const QString name = choice->printer_name.toUpper();
  if (name != before.toUpper()) {
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
      if (info.printerName().toUpper() == name) printer.setPrinterName(info.printerName());
  }
  my_copy = choice->copies;
}

void print_file(QWidget& form) {
  int copies = 1;
  bool cancelled = false;
  print_dialog(copies, cancelled);
  if (cancelled) return;
  QPrinter& printer = current_printer();
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setCopyCount(1);   // the copies are pages of the one job

  // Every page is drawn before anything goes to the printer, so that a failure
  // ends the job with nothing sent.
  std::vector<QPicture> pages(std::max(copies, 1));
  for (QPicture& page : pages) {
    FileResult r = save_data_print(form);
    if (r) {
      QPainter painter(&page);
      const ZoneReading zone = read_zone(form);
      r = print_result(painter, recording_setup(page, printer), zone.name_place, zone.room_name,
                       zone.name_cal, zone.date_calculate, zone.unit_settings);
    }
    if (!r) {
      services().message_box(r.error);
      return;
    }
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    services().message_box("The printer can not be started.");
    return;
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) printer.newPage();
    painter.drawPicture(0, 0, pages[i]);   // played at the printer's resolution
  }
  painter.end();
}
