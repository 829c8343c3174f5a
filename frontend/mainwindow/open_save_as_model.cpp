/*
 * Keeps the state of the open and save-as file dialog apart from its widgets: the folder's files
 * that match the kind's pattern, the selected name and the text of the name box. The user is asked
 * and told through the Questions callbacks (tell, ok_cancel, yes_no, input). ok returns stay or
 * close, and on close fills chosen_file_path and chosen_file_name. Deleting and renaming act on
 * the selected file and then refresh the list.
 */
#include "mainwindow/open_save_as_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

OpenSaveAsModel::OpenSaveAsModel(QString folder, bool open_mode, QString caller,
                                 QString profile_kind, QString first_name, Questions questions)
    : folder_(std::move(folder)),
      open_mode_(open_mode),
      caller_(std::move(caller)),
      kind_(dialog_file_kind(open_mode, caller_, profile_kind)),
      ask_(std::move(questions)) {
  // refresh filters by kind_.pattern, so it runs in the body, after kind_ has been initialised.
  refresh();
  // Only save-as starts with a suggested name in the box.
  if (!open_mode_) name_box_ = first_name;
}

void OpenSaveAsModel::refresh() {
  files_.clear();
  selected_.clear();
  // Hidden files are included, and the list is sorted by name ignoring case.
  const QStringList all = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : all)
    if (matches_file_pattern(name, kind_.pattern)) files_ << name;
}

void OpenSaveAsModel::select(const QString& file_name) {
  selected_ = file_name;
  name_box_ = file_name;
}

QString OpenSaveAsModel::existing(const QString& name) const {
  // An exact match is tried first, then a case-blind one, so "A.uta" still finds "a.uta" where
  // file names are case-sensitive.
  const QStringList all = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& n : all)
    if (n == name) return n;
  for (const QString& n : all)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
  return {};
}

void OpenSaveAsModel::leave_name_box() {
  if (open_mode_) return;
  const QString typed = name_box_.trimmed();
  // A refused name stays as typed; OK tells the user why.
  name_box_ = bare_name_problem(typed).isEmpty() ? apply_extension_rule(typed, kind_.extension) : typed;
}

OpenSaveAsModel::Outcome OpenSaveAsModel::ok() { return open_mode_ ? ok_open() : ok_save_as(); }

OpenSaveAsModel::Outcome OpenSaveAsModel::ok_open() {
  // Open needs a selected file; with none, the dialog stays open.
  if (selected_.trimmed().isEmpty()) return Outcome::stay;
  chosen_file_path = path_of(selected_);
  chosen_file_name = selected_;
  return Outcome::close;
}

OpenSaveAsModel::Outcome OpenSaveAsModel::ok_save_as() {
  const QString typed = name_box_.trimmed();
  if (const QString problem = bare_name_problem(typed); !problem.isEmpty()) {
    name_box_ = typed;
    ask_.tell(problem);
    return Outcome::stay;
  }
  name_box_ = apply_extension_rule(typed, kind_.extension);
  const QString name = name_box_;
  // A name that ends up empty keeps the dialog open without a message.
  if (name.isEmpty()) return Outcome::stay;
  if (const QString found = existing(name); !found.isEmpty()) {
    if (!ask_.ok_cancel(overwrite_question(name_box_))) return Outcome::stay;
    // The zone's save replaces a file of exactly this name in one step, keeping the old
    // one if the write fails; only a file whose name differs in letter case goes now.
    if ((name == "template.zon" || is_zone_caller(caller_)) && found != name &&
        !QFile::remove(path_of(found))) {
      ask_.tell("The file '" + found + "' could not be deleted.");
      return Outcome::stay;
    }
  }
  chosen_file_path = path_of(name);
  chosen_file_name = name;
  return Outcome::close;
}

void OpenSaveAsModel::delete_selected() {
  const QString name = selected_;
  if (name.trimmed().isEmpty()) return;
  if (!ask_.yes_no(delete_question(name))) return;
  const QString found = existing(name);
  // A file that is already gone is not reported; the list is refreshed either way.
  if (!found.isEmpty() && !QFile::remove(path_of(found)))
    ask_.tell("The file '" + found + "' could not be deleted.");
  refresh();
  name_box_.clear();
}

void OpenSaveAsModel::rename_selected() {
  const QString old_name = selected_;
  if (old_name.trimmed().isEmpty()) return;
  const QString answer =
      ask_.input("Please enter new file name without extension", rename_base_name(old_name)).trimmed();
  if (answer.isEmpty()) return;
  if (const QString problem = bare_name_problem(answer); !problem.isEmpty()) {
    ask_.tell(problem);
    return;
  }
  const QString new_name = rename_target(old_name, answer);
  if (new_name.isEmpty()) return;
  if (const QString found = existing(new_name); !found.isEmpty()) {
    if (!ask_.ok_cancel("File already exist! Do you want to replace it?")) return;
    if (!QFile::remove(path_of(found))) {
      ask_.tell("The file '" + found + "' could not be deleted.");
      return;
    }
  }
  // A failed rename is reported, and the list is still refreshed afterwards.
  if (!QFile::rename(path_of(old_name), path_of(new_name)))
    ask_.tell("The file '" + old_name + "' could not be renamed to '" + new_name + "'.");
  refresh();
}
