#pragma once

class QComboBox;

#include <QString>
#include <QStringList>

#include <optional>

#include "units/unit_system.h"

class QWidget;

// The Run command: library check, engine input file, path file, engine start
// and the wait for the status file, with the messages by status code.

// What the run needs of the main window.
class RunWindow {
 public:
  virtual ~RunWindow() = default;
  virtual void let_events_run() = 0;
  virtual void show_progress(int value) = 0;  // the bar shown at this value
  virtual void end_progress() = 0;            // the bar hidden and reset to 0
  virtual void carry_fan_motor_heat() = 0;
  virtual QString missing_library_files() = 0;
  // The refusal of the engine input writer, or empty once written; throws on failure.
  virtual QString print_example_file() = 0;
};

enum class RunOutcome {
  Ignored,          // a run is already waiting for the engine
  MissingFiles,     // library files missing: nothing written
  Refused,          // a value the engine input file cannot hold: nothing written
  TimedOut,         // no status file after six waits
  Success,          // 100
  InputOutOfRange,  // 101 to 199
  SystemFiles,      // 200 and above
  NoKnownCode,      // below 100
};

// Runs the engine for the zone of `window`; `program_folder` holds data/system.
// A failing step (a file that cannot be written, an engine that cannot be
// started, a status file that cannot be read) throws std::runtime_error for the
// caller's failure trap, with the pointer normal and the progress bar hidden.
// When the wait ends without a status file, the engine is ended and its result
// files are removed (remove_result_files).
RunOutcome run_engine(RunWindow& window, const QString& program_folder);

// Removes the regular files at the engine's four result names (report file,
// temp.out, viewtxt.out, vrf.csv, without regard to case) in `system_folder`.
void remove_result_files(const QString& system_folder);

// True from the start of a run until it ends (a second run is then ignored).
bool engine_run_waiting();
// The process id of the engine last started (0 before any start).
qint64 engine_task_id();

// The fan-motor heat gain in Btu/h that a typed value of Combo37 carries over, read
// as its leave reads it; nothing when a catalogue item is shown or the value is
// unchanged (a text the user did not change that shows the kept heat gain).
std::optional<double> carried_fan_motor_heat(const QString& combo37_text, const QStringList& combo37_items,
                                             bool edited, double fan_motor_heat, UnitSystem fan_motor_unit);

// The same for the main form's fan motor (Combo37), stored into fan_motor_heat.
void carry_fan_motor_heat(const QComboBox* fan, double& fan_motor_heat, UnitSystem fan_motor_unit);

// The messages of a finished run by status code (empty below 100).
QString status_code_message(int code);
QString engine_timeout_message();
