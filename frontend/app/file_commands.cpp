/*
 * Runs the zone file commands New, Open, Save, Save As and Exit over a form reached only through
 * FileCommandHooks, and guards New, Open and Exit with a change test on two text snapshots in the
 * program folder. renew_baseline writes the baseline snapshot after each load or save;
 * changed_since_baseline writes the current snapshot and compares the two with check_change, so a
 * missing baseline reads as a change. Open works in two steps: open_command checks and remembers
 * the form, then the dialog's callback load_chosen_file(true) checks again against that memory.
 * Progress and focus go through widgets found once in the constructor and held in QPointer
 * members.
 */
#include "app/file_commands.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <cmath>
#include <exception>

#include "units/file_command_rules.h"
#include "form/lifecycle.h"
#include "tools/open_save_as.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "units/control_names.h"
#include "units/file_names.h"
#include "units/number_format.h"
#include "units/row_groups.h"
#include "units/shared_state.h"
#include "widgets/control_text.h"
#include "form/zone_file_reader.h"
#include "form/zone_file_writer.h"
#include "units/exchanged_files.h"

namespace {

// Delivers pending events so progress, caption and focus changes are painted between steps; events
// queued by other windows also run here.
void let_events_run() { QCoreApplication::processEvents(); }

// New ignores the failure of a step and goes on with the next one.
template <class F>
void ignoring_failure(F&& step) {
  // Only std::exception is swallowed; any other thrown type still reaches the caller.
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Copies a library file so that the copy keeps the source's date and time of last change.
FileResult copy_library_file(const QString& source, const QString& target) {
  QFile in(resolve_path(source));
  if (!in.open(QIODevice::ReadOnly))
    return FileResult::failure("Can not read the file " + source + ": " + in.errorString());
  const QByteArray bytes = in.readAll();
  // Taken before the write, while the source is still as it was.
  const QDateTime changed = QFileInfo(in).lastModified();
  in.close();
  // The target is replaced through write_file_atomic; the date is set only after a successful
  // write.
  FileResult written = write_file_atomic(target, bytes);
  if (written) {
    QFile out(resolve_path(target));
    // If this open fails the copy keeps the write's own time, and the result still reports
    // success, as it is the write's result.
    if (out.open(QIODevice::ReadWrite)) out.setFileTime(changed, QFileDevice::FileModificationTime);
  }
  return written;
}

}  // namespace

bool check_change(const QString& first_file, const QString& second_file) {
  bool first_ok = false, second_ok = false;
  const QStringList first = read_text_lines(first_file, &first_ok);
  const QStringList second = read_text_lines(second_file, &second_ok);
  // An unreadable snapshot on either side gives true, so a missing file is always taken as a
  // change; otherwise lines_differ decides.
  if (!first_ok || !second_ok) return true;
  return lines_differ(first, second);
}

QString default_library_name(int kind) {
  static const char* names[] = {"default.uta", "default.win", "default.lig",
                                "default.occ", "default.eqp", "default.ven"};
  // Kinds 0 to 5 follow LibraryField's kinds; any other kind gives an empty name.
  return (kind >= 0 && kind < 6) ? QString(names[kind]) : QString();
}

QString default_library_in_field(const LibraryField& field) {
  // Case and surrounding spaces are ignored: " Default.WIN " in a shading field (kind 1) yields
  // "default.win"; any other text yields an empty string.
  const QString name = field.text.trimmed().toLower();
  return name == default_library_name(field.kind) ? name : QString();
}

std::vector<LibraryField> library_fields(const QWidget* form) {
  std::vector<LibraryField> fields;
  auto add = [&](int kind, const QString& name) {
    // A field whose widget is absent is skipped, so the vector can hold fewer entries than kinds.
    if (const QWidget* w = form->findChild<QWidget*>(name)) fields.push_back({kind, control_text(w)});
  };
  // Each row the group's count combo shows.
  auto add_rows = [&](int kind, rows::RowGroupId group, const char* array) {
    const QWidget* w = form->findChild<QWidget*>(rows::row_group(group).count_combo);
    // The combo's shown number is rounded: a shown 3 gives rows 0, 1 and 2, and a missing combo
    // gives no rows.
    const int n = w ? static_cast<int>(std::lround(shown_number(control_text(w)))) : 0;
    for (int i = 0; i < n; ++i) add(kind, rows::element_name(array, i));
  };
  add(0, ctl::u_value_library);
  add_rows(1, rows::RowGroupId::glass, ctl::shading_file);
  add(2, ctl::lighting_profile);
  add(3, ctl::occupancy_profile);
  add_rows(4, rows::RowGroupId::equipment, ctl::equipment_profile);
  add(5, ctl::ventilation_profile);
  return fields;
}

// Every hook captures host by reference, so host must outlive the returned hooks.
FileCommandHooks zone_file_hooks(MainWindowHost& host, std::function<bool()> form_loading) {
  FileCommandHooks hooks;
  hooks.save_data = [&host](const QString& path) { return zonefile::save_data(host, path); };
  hooks.display_value = [&host] { return zonefile::display_value(host); };
  hooks.display_template_value = [&host, form_loading] {
    // form_loading was copied into this lambda before the move below empties it; an empty function
    // counts as not loading.
    return zonefile::display_template_value(host, form_loading && form_loading());
  };
  hooks.clear_form = [&host] { zonefile::clear_form(host); };
  hooks.form_loading = std::move(form_loading);
  hooks.set_base_area_link = [&host](bool open) { host.set_base_area_link(open); };
  return hooks;
}

FileCommands::FileCommands(QWidget* main_window, FileCommandHooks hooks)
    : main_(main_window), hooks_(std::move(hooks)) {
  // With no main window the widget pointers stay null and every step that touches widgets does
  // nothing.
  if (!main_) return;
  progress_bar_ = main_->findChild<QProgressBar*>(ctl::progress_bar);
  scroll_bar_ = main_->findChild<QAbstractSlider*>(ctl::scroll_bar);
  project_name_ = main_->findChild<QWidget*>(ctl::project_name);
}

QString FileCommands::snapshot(const QString& name) const {
  // Both snapshots are named inside shared_state().program_folder, which run_program sets before
  // the window is built.
  return snapshot_path(shared_state().program_folder, name);
}

// An empty save_data hook counts as a failed write.
bool FileCommands::save(const QString& path) { return hooks_.save_data && hooks_.save_data(path); }

bool FileCommands::changed_since_baseline() {
  // A snapshot that could not be written counts as a change: no stale check_2 may
  // ever make unsaved changes look saved.
  const bool written = save(snapshot(current_snapshot));
  const bool changed = !written || check_change(snapshot(baseline_snapshot), snapshot(current_snapshot));
  // Removing it leaves no current snapshot behind from an earlier check.
  if (!written) remove_file(snapshot(current_snapshot));
  return changed;
}

void FileCommands::renew_baseline() {
  // Without a baseline every later check finds a change, so a failed write asks too often
  // rather than never.
  if (!save(snapshot(baseline_snapshot))) remove_file(snapshot(baseline_snapshot));
}

bool FileCommands::continue_loading() {
  const SharedState& st = shared_state();
  const QString question = continue_loading_question(file_exists(st.zone_file_path), st.zone_file_name);
  // The default answer is No, so Enter keeps the current form; the wording depends on whether the
  // zone file exists on disk.
  return services().message_box(question, MsgIcon::Exclamation, MsgButtons::YesNo, MsgAnswer::No) ==
         MsgAnswer::Yes;
}

BusyIndicators FileCommands::busy_with_progress() {
  // The reset callback sets the bar to 0 and hides it, however the command ends.
  return BusyIndicators(BusyIndicators::Pointer::busy, [this] { progress(0, false); });
}

BusyIndicators FileCommands::progress_only() {
  // Same reset as busy_with_progress, but the mouse pointer is left as it is.
  return BusyIndicators(BusyIndicators::Pointer::unchanged, [this] { progress(0, false); });
}

void FileCommands::progress(int value, bool visible) {
  if (!main_) return;
  if (progress_bar_) {
    progress_bar_->setValue(value);
    progress_bar_->setVisible(visible);
  }
}

void FileCommands::set_caption() {
  if (main_) main_->setWindowTitle("KVZ-LD1 " + shared_state().zone_file_name);
}

void FileCommands::scroll_to_top_and_focus_project_name() {
  if (!main_) return;
  if (scroll_bar_) scroll_bar_->setValue(0);
  if (project_name_) project_name_->setFocus();
}

void FileCommands::final_focus() {
  SharedState& st = shared_state();
  // The flag is raised around the focus change and the event pass, because the focus events arrive
  // during let_events_run; while the form is loading the focus stays where it is.
  st.auto_scroll_off = true;
  const bool loading = hooks_.form_loading && hooks_.form_loading();
  if (!loading && main_ && project_name_) project_name_->setFocus();
  let_events_run();
  st.auto_scroll_off = false;
}

bool FileCommands::zone_file_usable(const QString& path) {
  const QString problem = zonefile::zone_file_problem(path);
  // An empty problem means usable; otherwise the user sees the reason and the caller changes
  // nothing.
  if (problem.isEmpty()) return true;
  services().message_box(zonefile::zone_file_message(problem), MsgIcon::Critical);
  return false;
}

bool FileCommands::write_zone(const QString& path) { return save(path); }

void FileCommands::new_file() {
  SharedState& st = shared_state();
  const QString template_path = st.project_folder + "/" + template_zone_name;
  if (!file_exists(template_path)) {
    services().message_box(template_missing_message(st.project_folder), MsgIcon::Exclamation);
    return;
  }
  // A template that the reader would not take leaves everything as it was.
  if (!zone_file_usable(template_path)) return;
  BusyIndicators busy = busy_with_progress();
  bool changed = false;
  // A check that throws counts as no change, so New goes on without asking.
  ignoring_failure([&] { changed = changed_since_baseline(); });
  if (changed) {
    busy.normal_pointer();
    if (!continue_loading()) {
      // Answering No drops the snapshot the check wrote and leaves the form and the zone names as
      // they were.
      remove_file(snapshot(current_snapshot));
      return;
    }
  }
  scroll_to_top_and_focus_project_name();
  progress(8, true);
  // Both snapshots go before the form is cleared, so no earlier baseline survives into the new
  // zone.
  remove_file(snapshot(baseline_snapshot));
  remove_file(snapshot(current_snapshot));
  // The new name comes from next_room_file_name over the project folder, and the path is built
  // from that name.
  st.zone_file_name = next_room_file_name(st.project_folder);
  st.zone_file_path = st.project_folder + "/" + st.zone_file_name;
  set_caption();
  progress(15, true);
  let_events_run();
  ignoring_failure([&] { if (hooks_.clear_form) hooks_.clear_form(); });
  progress(20, true);
  ignoring_failure([&] { if (hooks_.display_template_value) hooks_.display_template_value(); });
  // Visible false hides the bar during renew_baseline; 98 shows it again.
  progress(95, false);
  // Written after the template is shown, so a new zone that nobody edited tests as unchanged.
  ignoring_failure([&] { renew_baseline(); });
  progress(98, true);
  final_focus();
  // New passes true to set_base_area_link, Open passes false.
  if (hooks_.set_base_area_link) hooks_.set_base_area_link(true);
  progress(100, false);
  busy.end();
}

void FileCommands::open_file() { load_chosen_file(false); }

bool FileCommands::changed_since_open_question() {
  // True only when the form differs from the baseline and also from what Open's question saw.
  // Example: the user answered Yes at Open while the form was A, then an editor changed it to B,
  // so B differs from A and the user is asked again. An unreadable current snapshot or no memory
  // from Open counts as a change.
  if (!changed_since_baseline()) return false;
  bool read = false;
  const QStringList now = read_text_lines(snapshot(current_snapshot), &read);
  return !read || !form_at_open_ || now != *form_at_open_;
}

void FileCommands::load_chosen_file(bool recheck) {
  let_events_run();
  SharedState& st = shared_state();
  if (!zone_file_usable(st.chosen_file_path)) return;
  // An editor's hand-back reaches the form while the dialog is shown: a change made
  // after Open's check is asked about before the form is replaced.
  if (recheck) {
    const bool changed = changed_since_open_question();
    // The memory is dropped whatever the answer, so the next Open starts from its own check.
    form_at_open_.reset();
    if (changed && !continue_loading()) {
      remove_file(snapshot(current_snapshot));
      return;
    }
  }
  // The chosen file becomes the zone before loading; after this point no step asks the user
  // anything.
  st.zone_file_path = st.chosen_file_path;
  st.zone_file_name = st.chosen_file_name;
  BusyIndicators busy = busy_with_progress();
  scroll_to_top_and_focus_project_name();
  if (main_)
    for (const char* save_button : {"Toolbar1_3", "Toolbar1_4"})
      if (auto* action = main_->findChild<QAction*>(save_button)) action->setEnabled(true);
  progress(10, true);
  let_events_run();
  // Unlike in new_file these hooks run without ignoring_failure, so an exception from them ends
  // the load and reaches the caller; busy still puts the pointer and the bar back.
  if (hooks_.clear_form) hooks_.clear_form();
  progress(20, true);
  set_caption();
  // An empty file name skips display_value and leaves the form cleared.
  if (!st.zone_file_name.isEmpty()) if (hooks_.display_value) hooks_.display_value();
  progress(95, false);
  renew_baseline();
  progress(98, true);
  final_focus();
  if (hooks_.set_base_area_link) hooks_.set_base_area_link(false);
  progress(100, false);
  busy.end();
  // The project folder follows the loaded file, and is derived from its path and name only after
  // the load has finished.
  st.project_folder = parent_folder(st.zone_file_path, st.zone_file_name);
}

bool FileCommands::save_only() {
  let_events_run();
  const SharedState& st = shared_state();
  // No delete first: the write replaces the old file in one step, or leaves it.
  set_caption();
  const BusyIndicators bar = progress_only();
  progress(10, true);
  // A failed write returns before renew_baseline, so the old baseline stays and the change still
  // shows at Exit.
  if (!write_zone(st.zone_file_path)) return false;
  progress(50, true);
  renew_baseline();
  progress(90, true);
  progress(100, false);
  return true;
}

bool FileCommands::save_as() {
  let_events_run();
  SharedState& st = shared_state();
  const QString old_path = st.zone_file_path, old_name = st.zone_file_name;
  // The chosen path and name are set before the write; the old pair is kept so it can be put back.
  st.zone_file_path = st.chosen_file_path;
  st.zone_file_name = st.chosen_file_name;
  const BusyIndicators bar = progress_only();
  progress(10, true);
  if (!write_zone(st.zone_file_path)) {
    // Nothing was saved: the zone keeps its old name.
    st.zone_file_path = old_path;
    st.zone_file_name = old_name;
    return false;
  }
  progress(50, true);
  renew_baseline();
  progress(90, true);
  // The caption changes only after a successful write.
  set_caption();
  progress(100, false);
  return true;
}

void FileCommands::copy_library(const QString& old_path, const QString& new_path) {
  if (!main_) return;
  for (const LibraryField& field : library_fields(main_)) {
    const QString name = default_library_in_field(field);
    // Only a field that names its kind's default file is copied; any other file name is left
    // alone.
    if (name.isEmpty()) continue;
    const QString source = old_path + "/" + name;
    const QString target = new_path + "/" + name;
    if (file_exists(target)) {
      // A shading file (kind 1) whose modification time matches at both ends is taken as already
      // copied and skipped without a question; copy_library_file keeps the time, so after a copy
      // the times match.
      if (field.kind == 1 && QFileInfo(resolve_path(source)).lastModified() ==
                                 QFileInfo(resolve_path(target)).lastModified())
        continue;
      // The default button is No for kinds 0 and 1 and Yes for the profiles, kinds 2 to 5.
      const MsgAnswer safe = field.kind <= 1 ? MsgAnswer::No : MsgAnswer::Yes;
      if (services().message_box(copy_library_question(target), MsgIcon::Question, MsgButtons::YesNo,
                                 safe) != MsgAnswer::Yes)
        continue;
    }
    // A failed copy is reported and the loop goes on with the next field.
    if (const FileResult copied = copy_library_file(source, target); !copied)
      services().message_box(copied.error, MsgIcon::Critical);
  }
}

void FileCommands::open_command() {
  {
    BusyIndicators busy(BusyIndicators::Pointer::busy);
    const bool changed = changed_since_baseline();
    // The busy pointer ends before the question, so the user answers under the normal pointer.
    busy.end();
    if (changed && !continue_loading()) {
      remove_file(snapshot(current_snapshot));
      return;
    }
    // What the user has now been asked about (or what needed no question).
    bool read = false;
    // Read after the question, so it holds the form the user agreed to replace; load_chosen_file
    // compares against it.
    form_at_open_ = read_text_lines(snapshot(current_snapshot), &read);
    if (!read) form_at_open_.reset();
  }
  shared_state().file_dialog_open_mode = true;
  // load_chosen_file(true) is the dialog's callback, so the second check runs when the dialog
  // hands back a file.
  show_open_save_as(main_, [this] { load_chosen_file(true); });
}

void FileCommands::save_as_command() {
  SharedState& st = shared_state();
  st.file_dialog_open_mode = false;
  st.file_dialog_caller = DialogCaller::form1;
  show_open_save_as(main_, [this] { save_as(); });
}

bool FileCommands::exit_command() {
  SharedState& st = shared_state();
  // Reset first, so an earlier Cancel does not linger.
  st.exit_cancelled = false;
  if (changed_since_baseline()) {
    // The default answer is Yes; No goes on to exit without saving.
    const MsgAnswer answer =
        services().message_box("Do you want to save all the changes you have made before Exit?",
                               MsgIcon::Information, MsgButtons::YesNoCancel, MsgAnswer::Yes);
    // A save that failed keeps the program running, as Cancel does.
    if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !save_only())) {
      st.exit_cancelled = true;
      remove_file(snapshot(current_snapshot));
      return false;
    }
  }
  // On exit both snapshots are removed, so none is left in the program folder.
  remove_file(snapshot(baseline_snapshot));
  remove_file(snapshot(current_snapshot));
  return true;
}
