#include "form/toolbar_slots.h"

ToolbarCommands& toolbar_commands() {
  static ToolbarCommands commands;
  return commands;
}

