#pragma once

#include <QString>
#include <QStringList>

#include "units/file_command_rules.h"

// What the open / save-as dialog does, without its widgets: one folder, the files of one
// kind in it, the name box, and the OK, Delete and Rename operations. Questions and
// messages go through the services layer.
class OpenSaveAsModel {
 public:
  enum class Outcome { stay, close };

  OpenSaveAsModel(QString folder, bool open_mode, std::optional<DialogCaller> caller,
                  const QString& profile_kind, QString first_name);

  bool open_mode() const { return open_mode_; }
  const QString& folder() const { return folder_; }
  const QString& pattern() const { return kind_.pattern; }
  const QStringList& files() const { return files_; }
  const QString& selected() const { return selected_; }
  const QString& name_box() const { return name_box_; }
  void set_name_box(const QString& text) { name_box_ = text; }

  // Re-reads the folder; the selection is dropped.
  void refresh();
  // A click on a listed file: it becomes the selection and the name box shows it.
  void select(const QString& file_name);
  // The file becomes the selection; the name box keeps what it holds.
  void select_only(const QString& file_name) { selected_ = file_name; }
  // Leaving the name box: the extension rule (save-as mode only).
  void leave_name_box();

  // OK: on close, chosen_file_path and chosen_file_name hold the result.
  Outcome ok();
  void delete_selected();
  void rename_selected();

  QString chosen_file_path;
  QString chosen_file_name;

 private:
  Outcome ok_open();
  Outcome ok_save_as();
  QString path_of(const QString& name) const { return folder_ + "/" + name; }

  QString folder_;
  bool open_mode_;
  DialogFileKind kind_;
  QStringList files_;
  QString selected_;
  QString name_box_;
};
