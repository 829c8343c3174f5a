/*
 * Holds the dialog's logic without widgets. The constructor works out the file kind and lists the
 * folder's matching files. select, the name box setters and leave_name_box keep selected_ and
 * name_box_ current as the user acts. ok chooses the open or the save-as check, and on close it
 * fills chosen_file_path and chosen_file_name for the caller. Delete and Rename act on selected_,
 * ask through services() message and input boxes, and then re-read the folder, which drops the
 * selection.
 */
#include "tools/open_save_as_model.h"

#include <QDir>
#include <QFile>
#include <utility>

#include "platform/services.h"
#include "platform/text_files.h"

namespace {

// Cancel is the default answer, so any answer other than Ok counts as a refusal.
bool ok_cancel(const QString& text) {
  return services().message_box(text, MsgIcon::None, MsgButtons::OkCancel, MsgAnswer::Cancel) ==
         MsgAnswer::Ok;
}

void tell(const QString& text) { services().message_box(text, MsgIcon::Exclamation); }

QString cannot_delete(const QString& name, const FileResult& removed) {
  return "The file '" + name + "' could not be deleted.\n" + removed.error;
}

}  // namespace

OpenSaveAsModel::OpenSaveAsModel(QString folder, bool open_mode, std::optional<DialogCaller> caller,
                                 const QString& profile_kind, QString first_name)
    : folder_(std::move(folder)),
      open_mode_(open_mode),
      kind_(dialog_file_kind(open_mode, caller, profile_kind)) {
  // In open mode first_name is ignored and the name box stays empty until a file is selected.
  refresh();
  if (!open_mode_) name_box_ = first_name;
}

void OpenSaveAsModel::refresh() {
  files_.clear();
  selected_.clear();
  // Hidden files are included, and the list is sorted by name without regard to case.
  const QStringList all = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : all)
    if (matches_file_pattern(name, kind_.pattern)) files_ << name;
}

void OpenSaveAsModel::select(const QString& file_name) {
  selected_ = file_name;
  name_box_ = file_name;
}

void OpenSaveAsModel::leave_name_box() {
  if (open_mode_) return;
  const QString typed = name_box_.trimmed();
  // A refused name stays as typed; OK tells the user why.
  name_box_ = bare_name_problem(typed).isEmpty() ? apply_extension_rule(typed, kind_.extension) : typed;
}

OpenSaveAsModel::Outcome OpenSaveAsModel::ok() { return open_mode_ ? ok_open() : ok_save_as(); }

OpenSaveAsModel::Outcome OpenSaveAsModel::ok_open() {
  // A blank or whitespace-only selection keeps the dialog open without any message.
  if (selected_.trimmed().isEmpty()) return Outcome::stay;
  chosen_file_path = path_of(selected_);
  chosen_file_name = selected_;
  return Outcome::close;
}

OpenSaveAsModel::Outcome OpenSaveAsModel::ok_save_as() {
  const QString typed = name_box_.trimmed();
  if (const QString problem = bare_name_problem(typed); !problem.isEmpty()) {
    // The trimmed text is put back, so the box shows the name that was actually checked.
    name_box_ = typed;
    tell(problem);
    return Outcome::stay;
  }
  name_box_ = apply_extension_rule(typed, kind_.extension);
  // If the extension rule leaves nothing, the dialog stays open without a message.
  if (name_box_.isEmpty()) return Outcome::stay;
  // An existing zone file is not deleted here: the save replaces it in one step and
  // keeps it when the write fails. A library file is left for its editor to overwrite.
  if (file_exists(path_of(name_box_)) && !ok_cancel(overwrite_question(name_box_))) return Outcome::stay;
  chosen_file_path = path_of(name_box_);
  chosen_file_name = name_box_;
  return Outcome::close;
}

void OpenSaveAsModel::delete_selected() {
  const QString name = selected_;
  if (name.trimmed().isEmpty()) return;
  // No is the default answer. A failed removal is reported, but the folder is re-read and the name
  // box is cleared either way.
  if (services().message_box(delete_question(name), MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No) !=
      MsgAnswer::Yes)
    return;
  if (const FileResult removed = remove_file(path_of(name)); !removed) tell(cannot_delete(name, removed));
  refresh();
  name_box_.clear();
}

void OpenSaveAsModel::rename_selected() {
  const QString old_name = selected_;
  if (old_name.trimmed().isEmpty()) return;
  // The box starts on rename_base_name(old_name). A cancelled input box gives an empty answer, so
  // nothing happens.
  const QString answer = services()
                             .input_box("Please enter new file name without extension", {},
                                        rename_base_name(old_name))
                             .value_or(QString())
                             .trimmed();
  if (answer.isEmpty()) return;
  if (const QString problem = bare_name_problem(answer); !problem.isEmpty()) {
    tell(problem);
    return;
  }
  const QString new_name = rename_target(old_name, answer);
  if (new_name.isEmpty()) return;
  // An existing target is removed only after OK. If that removal fails, the rename is not tried.
  if (file_exists(path_of(new_name))) {
    if (!ok_cancel("File already exist! Do you want to replace it?")) return;
    if (const FileResult removed = remove_file(path_of(new_name)); !removed) {
      tell(cannot_delete(new_name, removed));
      return;
    }
  }
  if (const FileResult renamed = rename_file(path_of(old_name), path_of(new_name)); !renamed)
    tell("The file '" + old_name + "' could not be renamed to '" + new_name + "'.\n" + renamed.error);
  // This is reached after every attempted rename, failed or not, so the selection is dropped in
  // both cases.
  refresh();
}
