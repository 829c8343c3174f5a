#pragma once

#include <QList>

#include <functional>

// The toolbar's eleven commands, one dispatcher for buttons and Ctrl shortcuts.
enum ToolbarButton {
  tb_template = 1, tb_open, tb_save, tb_save_as, tb_calculator, tb_run,
  tb_graph, tb_summary, tb_print, tb_ai, tb_exit
};

// Commands whose bodies live in other windows. Each is set by the code that
// builds it; the program refuses to start while a button has none.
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

// Whether button 1 to 11 has its command set (Run: its fan-motor carry-over; the
// run itself belongs to the toolbar's dispatcher).
bool toolbar_button_wired(int button);
// The buttons, 1 to 11, whose command is not set.
QList<int> unwired_toolbar_buttons();
