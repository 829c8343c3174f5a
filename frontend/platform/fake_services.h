#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/services.h"

// Scripted services for tests: queued answers (an empty queue gives the default
// button / cancel), every message and beep recorded, a clock that only moves
// when waited on, and an engine start that runs a test hook instead of a program.
class FakeServices : public Services {
 public:
  struct Message {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
    MsgAnswer default_button;
    QString title = {};  // empty: the box has no title of its own
  };
  struct EngineStart {
    QString program;
    QString working_dir;
  };
  struct EngineEnd {
    qint64 pid;
  };

  // Answers, taken front first.
  std::deque<MsgAnswer> message_answers;
  std::deque<std::optional<QString>> input_answers;
  std::deque<std::optional<QColor>> color_answers;
  std::deque<std::optional<QString>> file_answers;
  std::deque<std::optional<PrinterChoice>> printer_answers;
  bool open_document_result = true;

  // What happened.
  std::vector<Message> messages;
  std::vector<QString> input_prompts;
  std::vector<QString> opened_documents;
  std::vector<EngineStart> engine_starts;
  std::vector<EngineEnd> engine_ends;
  int beeps = 0;
  bool busy = false;
  int waits = 0;
  qint64 clock_ms = 0;

  // Engine start: the pid to report (nothing = the start fails), and a hook run at
  // the start (for instance to write the status file as the engine would).
  std::optional<qint64> engine_pid = 4242;
  std::function<void(const EngineStart&)> on_engine_start;
  // Engine end: the hook's answer (for instance the real end of a started stand-in);
  // without a hook the engine counts as ended.
  std::function<bool(const EngineEnd&)> on_engine_end;
  // Run while a message box is open, after it was recorded and before it is answered.
  std::function<void(const Message&)> while_box_open;
  // Run at every one-second wait, after the clock moved on.
  std::function<void(int wait_number)> on_wait;

  QString last_message() const { return messages.empty() ? QString() : messages.back().text; }

  MsgAnswer message_box(const QString& text, MsgIcon icon, MsgButtons buttons,
                        MsgAnswer default_button) override;
  MsgAnswer titled_message_box(const QString& title, const QString& text, MsgIcon icon,
                               MsgButtons buttons, MsgAnswer default_button) override;
  std::optional<QString> input_box(const QString& prompt, const QString& title,
                                   const QString& default_text) override;
  std::optional<QColor> choose_color(const QColor& initial) override;
  std::optional<QString> choose_file(const QString& caption, const QString& folder,
                                     const QString& filter, bool for_saving) override;
  std::optional<PrinterChoice> choose_printer(QPrinter& printer) override;
  bool open_document(const QString& path) override;
  void beep() override { ++beeps; }
  void set_busy(bool b) override { busy = b; }
  qint64 ticks_ms() override { return clock_ms; }
  void wait_one_second() override;
  std::optional<qint64> start_engine(const QString& program, const QString& working_dir,
                                     QString* error) override;
  bool end_engine(qint64 pid) override;
};
