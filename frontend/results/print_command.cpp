#include "results/print_command.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <vector>

#include "form/zone_reading.h"
#include "platform/services.h"
#include "platform/text_files.h"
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

namespace {

// Plays the recorded pages as one job.
FileResult play_pages(QPrinter& printer, const std::vector<QPicture>& pages) {
  QPainter painter;
  if (!painter.begin(&printer)) return FileResult::failure("The printer can not be started.");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return FileResult::failure("The printer failed before page " + QString::number(i + 1) + ".");
    }
    painter.drawPicture(0, 0, pages[i]);   // played at the printer's resolution
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return FileResult::failure("The printer failed while the page was written.");
  return {};
}

// The document goes to the chosen output file with every write checked; a regular
// file is replaced whole or not at all.
FileResult copy_document(const QString& document, const QString& target) {
  QFile in(document);
  QByteArray bytes;
  if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
  // Qt's PDF writer does not report a failed write: a whole document ends with its trailer.
  if (bytes.isEmpty() || !bytes.trimmed().endsWith("%%EOF"))
    return FileResult::failure("The printed document could not be written whole.");
  const QFileInfo info(target);
  if (!info.exists() || info.isFile()) return write_file_atomic(target, bytes);
  return write_in_place(target, bytes);
}

}  // namespace

FileResult record_report_page(QWidget& form, const QPrinter& printer, QPicture& page, std::vector<DrawnText>* log) {
  if (FileResult r = save_data_print(form); !r) return r;
  QPainter painter(&page);
  const ZoneReading zone = read_zone(form);
  return print_result(painter, recording_setup(page, printer), zone.name_place, zone.room_name, zone.name_cal,
                      zone.date_calculate, zone.unit_settings, log);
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
    if (const FileResult r = record_report_page(form, printer, page); !r) {
      services().message_box(r.error);
      return;
    }
  }
  FileResult printed;
  const QString output_file = printer.outputFileName();
  if (output_file.isEmpty()) {
    printed = play_pages(printer, pages);
  } else {
    // Printing to a file: the job is written to a file of our own and checked first,
    // and the printer keeps the user's file name for the next job.
    QTemporaryDir scratch;
    const QString document = scratch.path() + "/job.pdf";
    printer.setOutputFileName(document);
    printed = scratch.isValid() ? play_pages(printer, pages)
                                : FileResult::failure("No room for the printed document.");
    printer.setOutputFileName(output_file);
    if (printed) printed = copy_document(document, output_file);
  }
  if (!printed) services().message_box(printed.error);
}
