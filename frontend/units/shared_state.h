#pragma once

#include <QString>
#include <array>
#include <optional>

#include "units/dialog_caller.h"
#include "units/exchanged_files.h"

// The front end's shared state: one instance for the program, reached by
// shared_state(). Each field is written by the window its comment names.
struct SharedState {
  QString program_folder;        // folder of the front-end executable (or a test's)
  QString project_folder;        // zone and library files; program_folder/project at start
  QString zone_file_path;        // full path of the current zone file (may not exist yet)
  QString zone_file_name;        // its bare name, as in the caption
  QString library_file_path;     // chooser and editors
  QString library_folder;        // folder shown in the chooser at OK
  QString library_selector;      // chooser request: "kind,row"
  QString profile_kind;          // "e", "l", "o", "v" or empty
  std::optional<DialogCaller> file_dialog_caller;  // who last asked for a name
  bool file_dialog_open_mode = false;  // true: open; false: save as
  QString chosen_file_path;      // set by the file dialog on OK
  QString chosen_file_name;
  QString saved_focus_text;      // text of the input when it last got the focus
  bool auto_scroll_off = false;
  bool skip_scroll_1 = false;    // one-shot scroll skips
  bool skip_scroll_3 = false;
  bool skip_scroll_4 = false;
  bool exit_cancelled = false;
  QString calc_drag_value;       // calculator readout at the start of a drag
  // roof, wall, partition, ceiling, floor, glass, equipment
  std::array<bool, 7> zero_row_flags{};

  QString system_folder() const { return system_folder_in(program_folder); }
  QString default_folder() const { return default_folder_in(program_folder); }
};

SharedState& shared_state();
// Puts every field back to its start value (tests).
void reset_shared_state();
