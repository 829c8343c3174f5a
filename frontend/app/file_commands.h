#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services.h"


class MainWindowHost;

// What the zone file commands need of the main window; zone_file_hooks wires them to
// the zone file procedures.
struct FileCommandHooks {
  // Writes the whole form as a zone file in one step; reports its own failure (the old
  // file stays) and then gives false.
  std::function<bool(const QString& path)> save_data;
  std::function<bool()> display_value;           // zone_file_path into the form
  std::function<bool()> display_template_value;  // template.zon (default.zon while loading)
  std::function<void()> clear_form;
  std::function<bool()> form_loading;
  std::function<void(bool)> set_base_area_link;
};

// The hooks on the zone file procedures of the main window.
FileCommandHooks zone_file_hooks(MainWindowHost& host, std::function<bool()> form_loading);

// The main window's zone file commands: New, Open, Save, Save As, the unsaved-change
// check that guards New, Open and Exit, and the copy of default library files.
// The progress bar (ProgressBar2), the scroll bar (VScroll1) and the project name (Text23)
// are found once, when the commands are made; the library file fields by their table.
class QAbstractSlider;
class QProgressBar;

class FileCommands {
 public:
  FileCommands(QWidget* main_window, FileCommandHooks hooks);

  void new_file();
  // Loads chosen_file_path (named chosen_file_name) without a change check; Open's
  // dialog calls load_chosen_file, which checks again first.
  void open_file();
  // True when the zone file was written; a failure is reported and changes no baseline.
  bool save_only();
  bool save_as();
  void copy_library(const QString& old_path, const QString& new_path);

  // Toolbar bodies that lead into the file dialog.
  void open_command();     // change check, then the dialog in open mode
  void save_as_command();  // the dialog in save-as mode for the zone
  // Exit's change check and save question: true when the program may end now;
  // otherwise exit_cancelled is set (Cancel, or a save that failed).
  bool exit_command();

 private:
  QString snapshot(const QString& name) const;
  bool save(const QString& path);
  bool changed_since_baseline();
  void renew_baseline();  // check_1 := the form, or no check_1 when that write fails
  bool continue_loading();
  // open_file; with `recheck`, a change made since Open's check is asked about first,
  // and No loads nothing.
  void load_chosen_file(bool recheck);
  bool changed_since_open_question();
  void progress(int value, bool visible);
  // The busy pointer (or none) and the progress bar, put back on every way out.
  BusyIndicators busy_with_progress();
  BusyIndicators progress_only();
  void set_caption();
  void scroll_to_top_and_focus_project_name();
  void final_focus();
  bool zone_file_usable(const QString& path);
  bool write_zone(const QString& path);

  QPointer<QWidget> main_;
  QPointer<QProgressBar> progress_bar_;
  QPointer<QAbstractSlider> scroll_bar_;
  QPointer<QWidget> project_name_;
  FileCommandHooks hooks_;
  // The form as Open's change check saw it (check_2 then); none when it was not written.
  std::optional<QStringList> form_at_open_;
};

// true when the two text files differ within the first file's lines (or one of them
// cannot be read): the unsaved-change test of the snapshots check_1 and check_2.
bool check_change(const QString& first_file, const QString& second_file);

// One library file field of the form: its kind (0 U-value table, 1 window shading,
// 2 lighting, 3 occupancy, 4 equipment, 5 ventilation profile) and its text.
struct LibraryField {
  int kind;
  QString text;
};
QString default_library_name(int kind);
// The form's library file fields in the order copy_library takes them: each kind in
// turn, glass and equipment rows from row 0 up to the count shown in their count combo.
std::vector<LibraryField> library_fields(const QWidget* form);
// The trimmed, lower-cased name when the field names its kind's default file, else "".
QString default_library_in_field(const LibraryField& field);
