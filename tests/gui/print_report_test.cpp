/*
 * Tests the printed cooling-load report on a fresh ResultFixture per test function. One part
 * checks whole print jobs started by print_file, with the printer answers scripted in fx.fake. The
 * other checks single pages drawn by print_result or record_report_page, whose log records each
 * drawn text with its position in cm. init sends the shared printer to a PDF under the fixture
 * path so the tests can count its pages. The tests cover copies, cancelling, failures that show
 * exactly one message, a full disk and a missing input, then page content and ink, and texts cut
 * to fit their column with an ellipsis mark.
 */
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

#include "../private_mounts.h"
#include "gui_test.h"
#include "result_test_support.h"
#include "platform/text_files.h"
#include "results/page_geometry.h"
#include "results/print_command.h"
#include "results/print_report.h"
#include "results/printable_file.h"
#include "results/report_table.h"

namespace print_report_test {

// Counts page objects by matching "/Type /Page" only when followed by a newline, carriage return,
// ">>" or " /", so the "/Type /Pages" tree node is never counted. Returns -1 when the file cannot
// be opened, which the failure tests accept through "<= 0".
int pdf_pages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = f.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>>") +
                          pdf.count("/Type /Page /"));
}

// True only for an exact match of a whole drawn text, not a substring.
bool drawn(const std::vector<DrawnText>& log, const QString& text) {
  return std::any_of(log.begin(), log.end(), [&](const DrawnText& d) { return d.text == text; });
}

class PrintReportTest : public QObject {
  Q_OBJECT
  ResultFixture fx;

  QString pdf() const { return fx.path() + "/report.pdf"; }

  // One page drawn on an A4 image at 100 dpi.
  std::vector<DrawnText> draw_page(const QString& units, QImage* keep = nullptr, FileResult* result = nullptr) {
    // 827 x 1170 pixels is A4 (21.0 x 29.7 cm) at 100 dpi, since 21 / 2.54 * 100 ≈ 827. 3937 dots
    // per metre is the same 100 dpi, so font metrics taken on the image agree with the drawing.
    QImage image(827, 1170, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    // 100 / 2.54 ≈ 39.37 is dots per cm at 100 dpi on both axes. 0.42 is the value printer_margin
    // yields for 4.2 mm margins.
    PageSetup setup{100 / 2.54, 100 / 2.54, 0.42f, 0.42f};
    std::vector<DrawnText> log;
    QPainter painter(&image);
    const FileResult r = print_result(painter, setup, "Tower", "Zone A", "Engineer", "14/12/2026", units, &log);
    // The painter is ended before the image is copied out so all drawing is finished. The image
    // and result are handed back only when the caller passes pointers for them.
    painter.end();
    if (result) *result = r;
    if (keep) *keep = image;
    return log;
  }

 private slots:
  void init() {
    fx.start();
    // Every job in a test writes to the same PDF unless the test changes the output name.
    current_printer().setOutputFormat(QPrinter::PdfFormat);
    current_printer().setOutputFileName(pdf());
  }
  void cleanup() {
    test_mounts::unmount(fx.system().toStdString());  // where a case mounted one
    fx.stop();
  }

  void printsOnePagePerCopyInOneJob() {
    // One printer answer asks for three copies, so a single job must hold three pages.
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 3});
    fx.set_text("Text23", "Tower");
    print_file(*fx.form);
    QVERIFY(fx.fake.messages.empty());
    QCOMPARE(pdf_pages(pdf()), 3);
    QVERIFY(QFileInfo(pdf()).size() > 20000);   // the pages carry their drawing, not blank sheets
    // Setting KVZ_KEEP_PDF keeps a copy of the PDF for viewing by hand.
    if (qEnvironmentVariableIsSet("KVZ_KEEP_PDF")) QFile::copy(pdf(), qEnvironmentVariable("KVZ_KEEP_PDF"));
    QVERIFY(QFile::exists(fx.system() + "/printtxt.out"));
    QCOMPARE(current_printer().pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(current_printer().pageLayout().orientation(), QPageLayout::Portrait);
  }

  void cancelPrintsAndWritesNothing() {
    // An empty answer stands for the dialog being cancelled: neither the PDF nor printtxt.out may
    // appear.
    fx.fake.printer_answers.push_back(std::nullopt);
    print_file(*fx.form);
    QVERIFY(!QFile::exists(pdf()));
    QVERIFY(!QFile::exists(fx.system() + "/printtxt.out"));
  }

  void aFailureIsShownAndEndsTheJob() {
    // A g.out holding one short line makes the job fail, and the single message must name that
    // file.
    QFile g(fx.system() + "/g.out");
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("too short\n");
    g.close();
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 2});
    print_file(*fx.form);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(fx.fake.last_message().contains("g.out"));
    QVERIFY(pdf_pages(pdf()) <= 0);   // nothing complete went out
  }

  void aFailingOutputIsShownAndTheNextPrintWorks() {
    // Every write to /dev/full fails with ENOSPC, so the message must quote the system's text for
    // that error.
    current_printer().setOutputFileName("/dev/full");
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 2});
    print_file(*fx.form);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    // The system's reason, as the saves give it.
    QCOMPARE(fx.fake.last_message(), "Can not write the file /dev/full: " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // After the failure the printer keeps its output name. The test then points it back at the
    // PDF, and the message count staying at one shows the second print raised nothing new.
    QCOMPARE(current_printer().outputFileName(), QString("/dev/full"));
    current_printer().setOutputFileName(pdf());
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 1});
    print_file(*fx.form);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QCOMPARE(pdf_pages(pdf()), 1);
    QVERIFY(QFileInfo(pdf()).size() > 20000);
  }

  void fullDiskStopsBeforeAnyPage() {
    // Skipped where private mounts cannot be made.
    if (const std::string why = test_mounts::why_no_private_mounts(); !why.empty()) QSKIP(why.c_str());
    // A 64 KiB tmpfs over the system folder, holding real result files, so only the lack of space
    // can stop the job.
    QVERIFY(test_mounts::mount_tmpfs(fx.system().toStdString(), 64 * 1024));
    for (const char* f : {"g.out", "viewtxt.out", "temp.out"})
      QVERIFY(QFile::copy(QString(KVZ_TEST_DATA) + "/results/" + f, fx.system() + "/" + f));
    QFile old(fx.system() + "/printtxt.out");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    // With the disk full, writing printtxt.out must fail before any page: no PDF appears and the
    // earlier printtxt.out keeps its bytes.
    QVERIFY(test_mounts::fill_up(fx.system().toStdString()));
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 1});
    print_file(*fx.form);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(fx.fake.last_message().contains("printtxt.out"));
    QVERIFY(!QFile::exists(pdf()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier"));
  }

  void missingSummaryFileStopsBeforeAnyPage() {
    // Without viewtxt.out the job stops before printtxt.out is written.
    QFile::remove(fx.system() + "/viewtxt.out");
    fx.fake.printer_answers.push_back(PrinterChoice{current_printer().printerName(), 1});
    print_file(*fx.form);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(!QFile::exists(fx.system() + "/printtxt.out"));
  }

  void pageCarriesProjectBlockHeadingsAndTable() {
    // save_data_print writes printtxt.out, which the page table reads.
    QVERIFY(save_data_print(*fx.form));
    QImage image;
    FileResult result;
    // Fourteen comma-separated unit entries; the tenth is IP.
    std::vector<DrawnText> log = draw_page("SI,SI,SI,SI,SI,SI,SI,SI,SI,IP,SI,SI,SI,SI", &image, &result);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(log[0].text, QString("KVZ-LD1 Summary of Cooling Load Calculations"));
    QCOMPARE(log[0].x, 2.5);
    QVERIFY(drawn(log, ":  Tower"));
    QVERIFY(drawn(log, "Load Components in Watt") || drawn(log, "Load"));
    QVERIFY(drawn(log, "Total Cooling Load & Peak Hour") || drawn(log, "Total"));
    QVERIFY(drawn(log, "FCU/AHU Fan Motor"));
    QVERIFY(drawn(log, "room3.zon") || drawn(log, "room3"));
    // title, 8 block texts, 7 headings, footer, 88 table texts
    QCOMPARE(log.size(), size_t(1 + 8 + 7 + 1 + 88));
    if (qEnvironmentVariableIsSet("KVZ_KEEP_PAGE")) image.save(qEnvironmentVariable("KVZ_KEEP_PAGE"));
    // Ink where the chart goes (about 5 to 16 cm down at 100 dpi).
    int ink = 0;
    // Samples every 5 pixels, 80 rows by 128 columns = 10240 points, and needs more than 1000 of
    // them non-white.
    for (int y = 200; y < 600; y += 5)
      for (int x = 100; x < 740; x += 5) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(ink > 1000);
  }

  void headingsFollowTheLoadUnit() {
    QVERIFY(save_data_print(*fx.form));
    const auto log = draw_page("IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP");
    // Either the whole Btu/h heading or a "Total" piece is accepted, and the Watt heading must not
    // appear.
    QVERIFY(drawn(log, "Total Load Components in Btu/h") || drawn(log, "Total"));
    QVERIFY(!drawn(log, "Total Load Components in Watt"));
  }

  void missingPrintableFileStopsAfterTheFrames() {
    FileResult result;
    // No save_data_print here, so printtxt.out is missing: the title and frames are still drawn,
    // but the result fails and names that file.
    const auto log = draw_page("SI", nullptr, &result);
    QVERIFY(!result.ok);
    QVERIFY(result.error.contains("printtxt.out"));
    QVERIFY(drawn(log, "KVZ-LD1 Summary of Cooling Load Calculations"));
  }

  // Long project texts, measured in the page's own font: each stays in its column
  // of the project block, cut with a mark, and shows its start.
  void projectBlockTextsStayInTheirColumns() {
    QVERIFY(save_data_print(*fx.form));
    QImage image(827, 1170, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    const PageSetup setup{100 / 2.54, 100 / 2.54, 0.42f, 0.42f};
    const QString project = "Riverside Medical Centre Extension, Phase Two, Block C";
    const QString zone = "Level 12 north-east open-plan office with meeting rooms";
    const QString by = "Maximilian Alexander Featherstonehaugh-Smythe";
    std::vector<DrawnText> log;
    QPainter painter(&image);
    print_result(painter, setup, project, zone, by, "14/12/2026", "SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI", &log);
    painter.end();
    if (qEnvironmentVariableIsSet("KVZ_KEEP_PAGE")) image.save(qEnvironmentVariable("KVZ_KEEP_PAGE"));
    QFont font("Times New Roman");
    font.setPointSize(14);
    // Times New Roman 14 pt measured on the image's 100 dpi, so the width in cm is advance * 2.54
    // / 100.
    const QFontMetricsF fm(font, &image);
    const auto width_cm = [&](const QString& t) { return fm.horizontalAdvance(t) * 2.54 / 100; };
    // Each text, where it starts and where the next column (or the rule) begins.
    struct Column { QString whole; double x, y, next; bool cut; };
    // x and y are where the drawn text must start, next is where the next column or the rule
    // begins, and cut marks the three texts too long for their column.
    const Column columns[] = {{"Project", 2.5, 3.5, 4.1, false},       {":  " + project, 4.1, 3.5, 10.75, true},
                              {"Zone", 2.5, 4.2, 4.1, false},          {":  " + zone, 4.1, 4.2, 10.75, true},
                              {"Calculated by", 10.75, 3.5, 13.6, false}, {":  " + by, 13.6, 3.5, 19.0, true},
                              {"Date", 10.75, 4.2, 13.6, false},       {":  14/12/2026", 13.6, 4.2, 19.0, false}};
    for (const Column& c : columns) {
      const auto found = std::find_if(log.begin(), log.end(), [&](const DrawnText& d) {
        // A text is found only by its exact position, not by its content.
        return std::abs(d.x - c.x) < 1e-6 && std::abs(d.y - c.y) < 1e-6;
      });
      QVERIFY2(found != log.end(), qPrintable(c.whole));
      const QString& shown = found->text;
      QVERIFY2(c.x + width_cm(shown) <= c.next, qPrintable(shown));
      QCOMPARE(shown.endsWith(QChar(0x2026)), c.cut);
      // Without its trailing mark, a cut text must be the start of the whole text.
      QVERIFY2(c.whole.startsWith(c.cut ? shown.chopped(1) : shown), qPrintable(shown));
    }
  }

  // Lighting application "Factory (very light work)" (item 5) on a PDF printer, with
  // a zone file name too long for its cell that holds a "\": each of the 88 table
  // texts, measured in the printer's font, is whole or its start and the mark, and
  // stays in its cell.
  void everyTableTextIsWholeOrMarkedInItsCell() {
    fx.form->combo("Combo56")->set_list_index(5);
    QCOMPARE(fx.form->combo("Combo56")->text(), QString("Factory (very light work)"));
    // The backslash must be printed as a plain character inside the zone file name.
    shared_state().zone_file_path = fx.path() + "/project/Block\\C level 12 north riverside.zon";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPicture page;
    std::vector<DrawnText> log;
    const FileResult r = record_report_page(*fx.form, printer, page, &log);
    QVERIFY2(r.ok, qPrintable(r.error));
    bool ok = false;
    // report_table parses printtxt.out into the 88 table texts, in the order they are drawn.
    const ReportTable table = report_table(read_text_lines(fx.system() + "/printtxt.out", &ok));
    QVERIFY(ok && table.ok());
    QCOMPARE(table.texts.size(), size_t(88));
    QVERIFY(log.size() >= 88);
    QFont font("Times New Roman");
    font.setPointSize(9);
    const QFontMetricsF fm(font, &printer);
    const auto cm = [&](const QString& t) { return fm.horizontalAdvance(t) * 2.54 / printer.logicalDpiX(); };
    const QChar mark(0x2026);
    QStringList cut;
    // The last 88 log entries are taken as the table, matching table.texts index for index.
    const std::vector<DrawnText> drawn_table(log.end() - 88, log.end());   // the table is drawn last
    for (size_t i = 0; i < drawn_table.size(); ++i) {
      const TableText& whole = table.texts[i];
      const DrawnText& shown = drawn_table[i];
      const double left = column_left(whole.column);
      // column is 1-based, hence the - 1 into column_width.
      const double right = left + column_width[whole.column - 1];
      const QString where = QString("\"%1\" printed as \"%2\"").arg(whole.text, shown.text);
      QVERIFY2(shown.x >= left - 1e-6 && shown.x + cm(shown.text) <= right + 1e-6, qPrintable(where));
      if (shown.text == whole.text) continue;
      QVERIFY2(shown.text.endsWith(mark) && shown.text.size() > 1 && whole.text.startsWith(shown.text.chopped(1)),
               qPrintable(where));
      // A text may be cut only if its whole width exceeds the column width less inner_margin.
      QVERIFY2(cm(whole.text) > column_width[whole.column - 1] - inner_margin, qPrintable(where + " though it fits"));
      cut << shown.text;
    }
    // Exactly two texts are cut, the zone file name and the lighting application, and nothing
    // else.
    QVERIFY2(cut.size() == 2 && cut[0].startsWith("Block\\C lev", Qt::CaseInsensitive) &&
                 cut[1].startsWith("Factory (v"),
             qPrintable(cut.join(" | ")));
  }

  void printerOffsetsComeFromThePrintableArea() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Margins are given in mm (4.2 left, 6.0 top). printer_margin reports them in cm, so 0.42 and
    // 0.60 become 42 and 60 once multiplied by 100 and rounded.
    printer.setPageMargins(QMarginsF(4.2, 6.0, 4.2, 4.2), QPageLayout::Millimeter);
    float x = -1, y = -1;
    printer_margin(printer, x, y);
    QCOMPARE(qRound(x * 100), 42);
    QCOMPARE(qRound(y * 100), 60);
  }
};

KVZ_GUI_TEST(PrintReportTest)

}  // namespace print_report_test

#include "print_report_test.moc"
