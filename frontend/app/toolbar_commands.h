#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "form/toolbar_slots.h"
#include "units/exchanged_files.h"

class FileCommands;
class Form1;

// The button of a Ctrl shortcut (key code of the letter; shift mask exactly
// Ctrl, 2), else 0.
int shortcut_button(int key_code, int shift);
// Whether the command commits the focused edit first (and runs under the
// failure trap that sends a failing command back once).
bool commits_edit(int button);

// Sets the window's toolbar handler and its Ctrl shortcuts, and points the
// zone file commands, Exit and the Run command's fan-motor carry-over at the
// window's own zone procedures. The window's close request runs button 11.
void install_toolbar_commands(Form1& form);
// Throws std::logic_error naming every toolbar button left without its command.
void require_wired_toolbar();
void use_file_commands(std::shared_ptr<FileCommands> file_commands);
// The toolbar's ButtonClick: runs the command of button 1 to 11. Button 11 (Exit)
// leaves shared_state().exit_cancelled true when the program keeps running.
void toolbar_button_click(Form1& form, int button);
