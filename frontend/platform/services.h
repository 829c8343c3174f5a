#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;

// Everything that would wait for a person or for time goes through Services:
// message and input boxes, colour, file and printer dialogs, beep, busy pointer,
// the clock, the one-second wait and the engine start. Tests install FakeServices.
// Every box and dialog is owned by the window that asks (asking_window), so it stays
// above that window.

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct PrinterChoice {
  QString printer_name;
  int copies = 1;
};

class Services {
 public:
  virtual ~Services() = default;

  // Modal message box without a title of its own; plain text, CR, LF and CR LF
  // all break lines. Closing the box with Esc or the title bar gives Cancel (or No
  // for Yes+No), as the platform does.
  virtual MsgAnswer message_box(const QString& text, MsgIcon icon = MsgIcon::None,
                                MsgButtons buttons = MsgButtons::Ok,
                                MsgAnswer default_button = MsgAnswer::Ok) = 0;
  // The same with a title of its own (the calculator's). Services that keep no
  // titles show the plain message box.
  virtual MsgAnswer titled_message_box(const QString& title, const QString& text,
                                       MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                                       MsgAnswer default_button = MsgAnswer::Ok) {
    (void)title;
    return message_box(text, icon, buttons, default_button);
  }
  // Input box: the typed text, or nothing when cancelled.
  virtual std::optional<QString> input_box(const QString& prompt, const QString& title = {},
                                           const QString& default_text = {}) = 0;
  // Colour chooser: the chosen colour, or nothing when cancelled.
  virtual std::optional<QColor> choose_color(const QColor& initial) = 0;
  // Platform file dialog (for places the program has no chooser window of its own).
  virtual std::optional<QString> choose_file(const QString& caption, const QString& folder,
                                             const QString& filter, bool for_saving) = 0;
  // Printer dialog on `printer`: the chosen printer and copies, or nothing when cancelled.
  virtual std::optional<PrinterChoice> choose_printer(QPrinter& printer) = 0;
  // Opens a document (the manual) with the desktop's viewer; false when it cannot.
  virtual bool open_document(const QString& path) = 0;

  virtual void beep() = 0;
  virtual void set_busy(bool busy) = 0;   // hourglass pointer on or off (not nested)

  virtual qint64 ticks_ms() = 0;          // a monotonic clock in milliseconds
  virtual void wait_one_second() = 0;     // keeps the windows responsive meanwhile

  // Starts `program` detached, without arguments, in `working_dir`; the process id,
  // or nothing with `error` set.
  virtual std::optional<qint64> start_engine(const QString& program, const QString& working_dir,
                                             QString* error = nullptr) = 0;
  // Ends the engine that start_engine started as `pid`, with every process it started,
  // also when it has itself already exited; true when it no longer runs.
  virtual bool end_engine(qint64 pid) = 0;
};

// The services in use: the real Qt ones unless a test installed others.
Services& services();
// Installs `s` (not owned); nullptr goes back to the real services.
void set_services(Services* s);

// Message text with CR LF, lone CR and LF all turned into LF (for plain-text display).
QString message_text_lines(const QString& text);

// The hourglass pointer of one command: on from construction, normal again on every
// way out, a thrown failure included. The progress bar the command shows, when it
// has one, is hidden and reset to 0 with it. end() does both earlier (before a
// message, as the commands do); normal_pointer() only the pointer.
class BusyIndicators {
 public:
  enum class Pointer { busy, unchanged };
  explicit BusyIndicators(Pointer pointer, std::function<void()> reset_progress = {});
  ~BusyIndicators();
  BusyIndicators(const BusyIndicators&) = delete;
  BusyIndicators& operator=(const BusyIndicators&) = delete;

  void normal_pointer();
  void end();
  // Normal pointer; the progress bar stays as it is shown now.
  void end_keeping_progress();

 private:
  bool pointer_busy_;
  std::function<void()> reset_progress_;
};

// Installs services for one scope (tests): restores the previous ones on leaving.
class ScopedServices {
 public:
  explicit ScopedServices(Services& s);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services* previous_;
};
