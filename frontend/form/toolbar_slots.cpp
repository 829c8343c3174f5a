/*
 * Keeps one process-wide ToolbarCommands as a function-local static that other code fills in.
 * toolbar_button_wired maps each button number to the command it needs, and
 * unwired_toolbar_buttons lists the buttons from 1 to 11 whose command is empty.
 */
#include "form/toolbar_slots.h"

ToolbarCommands& toolbar_commands() {
  static ToolbarCommands commands;
  return commands;
}

bool toolbar_button_wired(int button) {
  const ToolbarCommands& c = toolbar_commands();
  switch (button) {
    case tb_template: return bool(c.new_file);
    case tb_open: return bool(c.open_command);
    case tb_save: return bool(c.save_only);
    case tb_save_as: return bool(c.save_as_command);
    case tb_calculator: return bool(c.show_calculator);
    // Run counts as wired through its fan-motor carry-over; end_program is checked for no button.
    case tb_run: return bool(c.carry_fan_motor_heat);
    case tb_graph: return bool(c.show_graph);
    case tb_summary: return bool(c.show_summary);
    case tb_print: return bool(c.print_file);
    case tb_ai: return bool(c.show_ai);
    case tb_exit: return bool(c.exit_command);
    // Any number outside 1 to 11 counts as unwired.
    default: return false;
  }
}

QList<int> unwired_toolbar_buttons() {
  QList<int> unwired;
  for (int button = tb_template; button <= tb_exit; ++button)
    if (!toolbar_button_wired(button)) unwired.append(button);
  return unwired;
}
