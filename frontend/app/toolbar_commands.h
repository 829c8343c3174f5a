#pragma once

#include <QString>

#include <functional>
#include <memory>

class FileCommands;
class Form1;
namespace zonefile {
class ZoneFormHost;
}

// The toolbar's eleven commands, one dispatcher for buttons and Ctrl shortcuts.
enum ToolbarButton {
  tb_template = 1, tb_open, tb_save, tb_save_as, tb_calculator, tb_run,
  tb_graph, tb_summary, tb_print, tb_ai, tb_exit
};

// The button of a Ctrl shortcut (key code of the letter; shift mask exactly
// Ctrl, 2), else 0.
int shortcut_button(int key_code, int shift);
// Whether the command commits the focused edit first (and runs under the
// failure trap that sends a failing command back once).
bool commits_edit(int button);
// Both result files of a run in the system folder (names case-blind).
bool result_files_exist(const QString& system_folder);

// Commands whose bodies live in other windows. Each is set by the code that
// builds it; an unset one does nothing (the result windows, until they exist).
struct ToolbarCommands {
  std::function<void()> new_file;
  std::function<void()> open_command;       // change check, then the file dialog (open)
  std::function<bool()> save_only;          // false: the zone file was not written
  std::function<void()> save_as_command;    // the file dialog (save as) for the zone
  // Exit's change check and save question: true when the program may end now
  // (else exit_cancelled is set).
  std::function<bool()> exit_command;
  std::function<bool()> show_calculator;    // false: the window cannot be shown
  std::function<void()> show_graph;
  std::function<void()> show_summary;
  std::function<void()> show_ai;
  std::function<void()> print_file;
  std::function<void()> end_program;        // ends at once, no further window events
  // Run: a typed fan-motor heat gain carried into fan_motor_heat first.
  std::function<void()> carry_fan_motor_heat;
};
ToolbarCommands& toolbar_commands();

// Sets the window's toolbar handler and its Ctrl shortcuts, and points the
// zone file commands, Exit and the Run command's fan-motor carry-over at the
// window's own zone procedures. The window's close request runs button 11.
void install_toolbar_commands(Form1& form);
void use_file_commands(std::shared_ptr<FileCommands> file_commands, std::shared_ptr<zonefile::ZoneFormHost> host);
// The toolbar's ButtonClick: runs the command of button 1 to 11. Button 11 (Exit)
// leaves shared_state().exit_cancelled true when the program keeps running.
void toolbar_button_click(Form1& form, int button);
