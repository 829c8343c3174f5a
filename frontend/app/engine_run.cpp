/*
 * Runs the calculation engine as a separate process and turns its status code into a message and
 * an outcome. run_engine goes in a fixed order: check the library files, have the window write the
 * engine input, remove the old status and path files, write a new path file, start the engine,
 * then poll once a second for a complete status file. run_waiting is set and cleared by
 * WaitingMark, and a call made while it is set returns Ignored. task_id keeps the started process
 * id for engine_task_id and for ending the engine after the wait.
 */
#include "app/engine_run.h"

#include <QComboBox>
#include <QFile>

#include <stdexcept>

#include "platform/services.h"
#include "platform/text_files.h"
#include "units/fan_motor_heat.h"
#include "units/exchanged_files.h"
#include "units/unit_caption_texts.h"
#include "widgets/control_text.h"
#include "zonefile/run_checks.h"

namespace {

bool run_waiting = false;
qint64 task_id = 0;

// Six one-second waits bound how long the engine has to write a complete status file.
constexpr int kStatusWaits = 6;

// Clears the waiting mark on every way out, a thrown failure included.
struct WaitingMark {
  WaitingMark() { run_waiting = true; }
  ~WaitingMark() { run_waiting = false; }
};

void write_path_file(const QString& system_folder) {
  // The path file holds the system folder with a trailing slash and a CR LF line end. A failed
  // atomic write becomes a runtime_error carrying its message.
  const QByteArray line = (system_folder + "/").toLocal8Bit() + "\r\n";
  if (const FileResult written = write_file_atomic(system_folder + "/" + exchanged::path_file, line); !written)
    throw std::runtime_error(written.error.toStdString());
}

// Both error messages share one layout: the warning icon and an OK button.
MsgIcon icon_of(int code) { return code == 100 ? MsgIcon::Information : MsgIcon::Exclamation; }

}  // namespace

bool engine_run_waiting() { return run_waiting; }
qint64 engine_task_id() { return task_id; }

std::optional<double> carried_fan_motor_heat(const QString& combo37_text, const QStringList& combo37_items,
                                             bool edited, double fan_motor_heat, UnitSystem fan_motor_unit) {
  // A text naming a catalogue item carries nothing. A typed value that reads back exactly as the
  // present heat gain also carries nothing, so the caller leaves the stored value alone.
  if (units::catalogue_item_index(combo37_text, combo37_items) >= 0) return std::nullopt;
  const double kept = fan_motor_kept(combo37_text, edited, fan_motor_heat, fan_motor_unit);
  if (kept == fan_motor_heat) return std::nullopt;
  return kept;
}

void carry_fan_motor_heat(const QComboBox* fan, double& fan_motor_heat, UnitSystem fan_motor_unit) {
  if (!fan) return;
  QStringList items;
  // The items are copied into a list so that carried_fan_motor_heat works on plain texts rather
  // than the widget.
  for (int i = 0; i < fan->count(); ++i) items << fan->itemText(i);
  if (const auto carried =
          carried_fan_motor_heat(fan->currentText(), items, user_edited(fan), fan_motor_heat, fan_motor_unit)) {
    fan_motor_heat = *carried;
  }
}

QString status_code_message(int code) {
  // Every message other than the success text opens with this code line, and its lines are split
  // by CR.
  const QString first = "Error code : " + QString::number(code) + "\r";
  if (code == 100) return "KVZ-LD1 has successfully completed the calculations.";
  if (code >= 101 && code <= 199) {
    return first + "Some of your inputs may be out of range.\r" + "Please revise your inputs and try to run again.\r" +
           "If you still have a problem please contact Aj-Vex";
  }
  if (code >= 200) {
    return first + "Some of KVZ-LD1 system files may have some problem.\r" +
           "Try to remove a program ans reinstall a program.\r" + "If you still have a problem please contact Aj-Vex";
  }
  return {};
}

QString engine_timeout_message() {
  return QString("KVZ-LD1 could not complete the calculation from unknow reason!") + "\n" +
         "Please save your input file, exit KVZ-LD1, reboots your system and try to run KVZ-LD1 again." + "\n" +
         "If problem still persist, please contact Aj-Vex for their assistance.";
}

void remove_result_files(const QString& system_folder) {
  // The report file that the engine input names, then the three fixed ones.
  for (const QString& name :
       {exchanged::report_file, exchanged::temp_file, exchanged::summary_file, exchanged::benchmark_file})
    remove_regular_files_named(system_folder, name);
}

RunOutcome run_engine(RunWindow& window, const QString& program_folder) {
  // This is tested before WaitingMark is made. A call arriving while a run waits (let_events_run
  // lets events through mid-run) therefore returns without clearing the running call's flag.
  if (run_waiting) return RunOutcome::Ignored;
  WaitingMark waiting;
  Services& sv = services();
  const QString system_folder = system_folder_in(program_folder);

  window.let_events_run();
  window.carry_fan_motor_heat();
  window.show_progress(0);
  // busy is given window.end_progress for its end. Each return below ends it before any message
  // box appears.
  BusyIndicators busy(BusyIndicators::Pointer::busy, [&window] { window.end_progress(); });

  const QString missing = window.missing_library_files();
  if (!missing.isEmpty()) {
    window.show_progress(100);
    busy.end();
    sv.message_box(missing, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
    return RunOutcome::MissingFiles;
  }
  window.show_progress(40);

  const QString refusal = window.print_example_file();
  if (!refusal.isEmpty()) {
    busy.end();
    sv.message_box(refusal, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
    return RunOutcome::Refused;
  }

  // The old status and path files are removed first, so a status file left by an earlier run
  // cannot be read as this run's. A failed removal throws.
  for (const QString& name : {exchanged::status_file, exchanged::path_file}) {
    if (const FileResult removed = remove_file(system_folder + "/" + name); !removed)
      throw std::runtime_error(removed.error.toStdString());
  }
  write_path_file(system_folder);

  QString error;
  const std::optional<qint64> pid =
      sv.start_engine(resolve_in_folder(system_folder, "kvz-ld2"), system_folder, &error);
  // An empty error text is replaced by a general message.
  if (!pid) throw std::runtime_error(error.isEmpty() ? "The calculation engine can not be started." : error.toStdString());
  task_id = *pid;

  window.let_events_run();
  window.show_progress(80);

  const QString status_path = system_folder + "/" + exchanged::status_file;
  bool found = false;
  for (int wait = 0; wait < kStatusWaits && !found; ++wait) {
    sv.wait_one_second();
    window.show_progress(90);
    window.let_events_run();
    // The file is first checked after one second, so the wait takes from one to six seconds. The
    // bar shows 90 throughout.
    found = status_file_complete(resolve_path(status_path));
  }
  // Whatever the engine started and left behind is ended with it, so that no later
  // write of theirs lands on this run's or a later run's results.
  sv.end_engine(task_id);
  if (!found) {
    // What was written so far goes, so that no window shows a part of a run.
    remove_result_files(system_folder);
    window.show_progress(100);
    busy.end();
    sv.message_box(engine_timeout_message(), MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok);
    return RunOutcome::TimedOut;
  }

  // The bar goes back from 90 to 80 while the code is read.
  window.show_progress(80);
  window.let_events_run();
  const int code = read_engine_error_code(resolve_path(status_path));
  if (code < 100) {
    busy.end_keeping_progress();  // the bar stays at 80
    return RunOutcome::NoKnownCode;
  }
  // The pointer is made normal before the message. Only code 100 takes the bar to 100 and uses the
  // information icon.
  busy.normal_pointer();
  if (code == 100) window.show_progress(100);
  busy.end();
  sv.message_box(status_code_message(code), icon_of(code), MsgButtons::Ok, MsgAnswer::Ok);
  if (code == 100) return RunOutcome::Success;
  // Codes 101 to 199 give InputOutOfRange; 200 and above give SystemFiles.
  return code < 200 ? RunOutcome::InputOutOfRange : RunOutcome::SystemFiles;
}
