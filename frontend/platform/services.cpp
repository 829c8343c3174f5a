/*
 * QtServices implements Services with modal Qt dialogs, each owned by asking_window(), and calls
 * the engine_process functions for the engine. services() returns it unless set_services or
 * ScopedServices installed other services. BusyIndicators switches the wait pointer through
 * whichever services are installed at the time, and it can also reset a progress bar through a
 * callback. Both are undone at most once, either by an explicit end or by the destructor.
 */
#include "platform/services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

#include "platform/engine_process.h"
#include "platform/window_holds.h"
#include "platform/window_owner.h"

// CR LF is replaced before a lone CR; in the other order every CR LF would become two line breaks.
// For example "a\r\nb\rc" gives "a\nb\nc".
QString message_text_lines(const QString& text) {
  QString out = text;
  out.replace("\r\n", "\n");
  out.replace('\r', '\n');
  return out;
}

namespace {

QMessageBox::StandardButton standard_button(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
  }
  // Reached only for a value outside the enum.
  return QMessageBox::Ok;
}

class QtServices : public Services {
 public:
  MsgAnswer message_box(const QString& text, MsgIcon icon, MsgButtons buttons,
                        MsgAnswer default_button) override {
    // A box without a title of its own shows the application's display name.
    return titled_message_box(QApplication::applicationDisplayName(), text, icon, buttons, default_button);
  }

  MsgAnswer titled_message_box(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons,
                               MsgAnswer default_button) override {
    QMessageBox box;
    set_window_owner(box, asking_window());
    box.setTextFormat(Qt::PlainText);
    box.setText(message_text_lines(text));
    box.setWindowTitle(title);
    switch (icon) {
      case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
      case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
      case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
      case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    // escape is the answer given when the box is closed without a button: Cancel where there is
    // one, otherwise No for Yes+No.
    MsgAnswer escape = MsgAnswer::Ok;
    switch (buttons) {
      case MsgButtons::Ok: set = QMessageBox::Ok; escape = MsgAnswer::Ok; break;
      case MsgButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; escape = MsgAnswer::Cancel; break;
      case MsgButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; escape = MsgAnswer::No; break;
      case MsgButtons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = MsgAnswer::Cancel;
        break;
    }
    box.setStandardButtons(set);
    // The default is set only when it is among the shown buttons. For example, Ok buttons with
    // default No get no default.
    if (set.testFlag(standard_button(default_button))) box.setDefaultButton(standard_button(default_button));
    box.setEscapeButton(standard_button(escape));
    // The box counts as open for window_holds during exec, so windows that are released meanwhile
    // stay disabled until it closes.
    const OpenMessageBox open;
    const int r = box.exec();
    switch (r) {
      case QMessageBox::Ok: return MsgAnswer::Ok;
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      case QMessageBox::Cancel: return MsgAnswer::Cancel;
      // Any other result of exec counts as closing the box.
      default: return escape;
    }
  }

  std::optional<QString> input_box(const QString& prompt, const QString& title,
                                    const QString& default_text) override {
    QInputDialog dialog;
    set_window_owner(dialog, asking_window());
    dialog.setWindowTitle(title);
    dialog.setLabelText(message_text_lines(prompt));
    dialog.setTextValue(default_text);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }

  std::optional<QColor> choose_color(const QColor& initial) override {
    QColorDialog dialog(initial);
    set_window_owner(dialog, asking_window());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    // An invalid colour is treated like a cancel.
    if (!c.isValid()) return std::nullopt;
    return c;
  }

  std::optional<QString> choose_file(const QString& caption, const QString& folder,
                                     const QString& filter, bool for_saving) override {
    QFileDialog dialog(nullptr, caption, folder, filter);
    set_window_owner(dialog, asking_window());
    dialog.setAcceptMode(for_saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only existing files; saving also allows a new name.
    if (!for_saving) dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
  }

  std::optional<PrinterChoice> choose_printer(QPrinter& printer) override {
    QPrintDialog dialog(&printer);
    set_window_owner(dialog, asking_window());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A copy count below 1 is reported as 1.
    return PrinterChoice{printer.printerName(), std::max(1, printer.copyCount())};
  }

  bool open_document(const QString& path) override {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }

  void beep() override { QApplication::beep(); }

  void set_busy(bool busy) override {
    // A repeated on or off changes nothing, so exactly one override cursor is pushed and restored,
    // with no nesting.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  }

  qint64 ticks_ms() override {
    // The clock starts at the first reading, so ticks count from then.
    if (!clock_.isValid()) clock_.start();
    return clock_.elapsed();
  }

  void wait_one_second() override {
    // A nested event loop keeps the windows responsive, but other handlers can run before this
    // returns.
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
  }

  std::optional<qint64> start_engine(const QString& program, const QString& working_dir,
                                     QString* error) override {
    return start_detached_program(program, working_dir, error);
  }

  bool end_engine(qint64 pid) override {
    return end_detached_program(pid);
  }

 private:
  bool busy_ = false;
  QElapsedTimer clock_;
};

QtServices& real_services() {
  static QtServices s;
  return s;
}

// nullptr means the real services.
Services* installed = nullptr;

}  // namespace

Services& services() { return installed ? *installed : real_services(); }

void set_services(Services* s) { installed = s; }

BusyIndicators::BusyIndicators(Pointer pointer, std::function<void()> reset_progress)
    : pointer_busy_(pointer == Pointer::busy), reset_progress_(std::move(reset_progress)) {
  // The pointer is switched only for Pointer::busy, and only then does normal_pointer switch it
  // back.
  if (pointer_busy_) services().set_busy(true);
}

BusyIndicators::~BusyIndicators() {
  // end() can run the progress callback, which may throw; a destructor that throws during
  // unwinding would terminate the program.
  try {
    end();
  } catch (...) {
    // Leaving after a failure: what cannot be put back stays.
  }
}

void BusyIndicators::normal_pointer() {
  if (!pointer_busy_) return;
  pointer_busy_ = false;
  services().set_busy(false);
}

void BusyIndicators::end_keeping_progress() {
  normal_pointer();
  // Dropping the callback keeps a later end() or the destructor from resetting the progress bar.
  reset_progress_ = nullptr;
}

void BusyIndicators::end() {
  normal_pointer();
  if (!reset_progress_) return;
  // The callback is taken out before it is called, so it runs at most once, even if it throws or
  // calls end() again.
  const std::function<void()> reset = std::move(reset_progress_);
  reset_progress_ = nullptr;
  reset();
}

// Each scope stores what was installed before it and puts that back when it ends, so nested scopes
// unwind in turn.
ScopedServices::ScopedServices(Services& s) : previous_(installed) { installed = &s; }
ScopedServices::~ScopedServices() { installed = previous_; }
