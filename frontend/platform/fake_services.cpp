/*
 * FakeServices answers every dialog from its public queues and records each call in its public
 * vectors, so a test queues answers first and checks the record afterwards. Optional hooks let a
 * test act in the middle of a call: while a message box counts as open, at each one-second wait,
 * and at engine start and end. The clock moves only in wait_one_second, by 1000 ms each time.
 */
#include "platform/fake_services.h"

#include "platform/window_holds.h"

namespace {
// Pops the front answer. An empty queue gives nothing, which the dialogs report as cancelled, and
// a queued nullopt does the same, so a test can script one cancel between real answers.
template <class T>
std::optional<T> take(std::deque<std::optional<T>>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> v;
  v.swap(queue.front());
  queue.pop_front();
  return v;
}
}  // namespace

MsgAnswer FakeServices::message_box(const QString& text, MsgIcon icon, MsgButtons buttons,
                                    MsgAnswer default_button) {
  messages.push_back({text, icon, buttons, default_button});
  if (while_box_open) {
    // The box counts as open while the hook runs, as a real box does during exec, so a window
    // enabled by the hook waits until the box closes.
    const OpenMessageBox open;
    // A copy: the hook may replace itself.
    const auto hook = while_box_open;
    // A copy of the record, because the hook may open a nested box whose push_back can reallocate
    // messages.
    const Message shown = messages.back();
    hook(shown);
  }
  // With no queued answer, a lone Ok box gives Ok and any other box its default button; for
  // example YesNo with default No gives No.
  if (message_answers.empty()) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : default_button;
  const MsgAnswer a = message_answers.front();
  message_answers.pop_front();
  return a;
}

MsgAnswer FakeServices::titled_message_box(const QString& title, const QString& text, MsgIcon icon,
                                           MsgButtons buttons, MsgAnswer default_button) {
  const MsgAnswer a = message_box(text, icon, buttons, default_button);
  // The title is added after message_box recorded the box, so while_box_open saw the message
  // without it.
  messages.back().title = title;
  return a;
}

std::optional<QString> FakeServices::input_box(const QString& prompt, const QString&, const QString&) {
  input_prompts.push_back(prompt);
  return take(input_answers);
}

std::optional<QColor> FakeServices::choose_color(const QColor&) { return take(color_answers); }

std::optional<QString> FakeServices::choose_file(const QString&, const QString&, const QString&, bool) {
  return take(file_answers);
}

std::optional<PrinterChoice> FakeServices::choose_printer(QPrinter&) { return take(printer_answers); }

bool FakeServices::open_document(const QString& path) {
  opened_documents.push_back(path);
  return open_document_result;
}

void FakeServices::wait_one_second() {
  ++waits;
  // The clock moves before the hook, so the hook already reads the new time through ticks_ms.
  clock_ms += 1000;
  if (on_wait) on_wait(waits);
}

std::optional<qint64> FakeServices::start_engine(const QString& program, const QString& working_dir,
                                                 QString* error) {
  engine_starts.push_back({program, working_dir});
  if (on_engine_start) on_engine_start(engine_starts.back());
  // The hook has already run when the start fails; error is set only on failure.
  if (!engine_pid && error) *error = "The program could not be started.";
  return engine_pid;
}

bool FakeServices::end_engine(qint64 pid) {
  engine_ends.push_back({pid});
  return on_engine_end ? on_engine_end(engine_ends.back()) : true;
}
