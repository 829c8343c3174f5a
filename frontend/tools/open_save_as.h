#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "tools/open_save_as_model.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the dialog reads when it loads.
struct OpenSaveAsRequest {
  QString program_folder;
  bool open_mode = true;
  std::optional<DialogCaller> caller;  // save-as mode: who asks
  QString profile_kind;       // "e", "l", "o" or "v" for the profile editor
  QString zone_file_name;     // first name offered to the zone input form
  QString library_file_path;  // its last element is the first name offered to an editor
};

// The front end's own file window: open a zone file, or name the file to save as. It
// always shows the program folder's project subfolder, disables the main window while it
// is open, and hands its result back after it has closed.
class open_save_as : public QDialog {
  Q_OBJECT
 public:
  // store_choice receives chosen_file_path and chosen_file_name on OK; call_back runs
  // after the window has closed (open_file, or the caller's save_as). The window is
  // owned by `opener`, the window whose command opened it (none: the main window).
  open_save_as(QWidget* main_window, const OpenSaveAsRequest& request,
               std::function<void(const QString& path, const QString& name)> store_choice,
               std::function<void()> call_back, QWidget* opener = nullptr);
  ~open_save_as() override;

  // Positions the window on the main window, disables the main window and shows it.
  void load();
  // Unloads the window; the main window is enabled again.
  void cancel_action();

  OpenSaveAsModel& model() { return *model_; }
  // The window whose command opened the dialog.
  QWidget* opener() const { return opener_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_controls();
  void attach_handlers();
  void apply_layout();
  void show_files();
  void ok_click();
  void delete_click();
  void rename_click();
  void enable_main_window();

  QPointer<QWidget> main_;
  QPointer<QWidget> opener_;
  OpenSaveAsRequest request_;
  std::unique_ptr<OpenSaveAsModel> model_;
  std::function<void(const QString&, const QString&)> store_choice_;
  std::function<void()> call_back_;

  QLineEdit* Text1 = nullptr;
  QListWidget* File1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QLabel* Label1 = nullptr;
};

// Shows the dialog as the shared state asks (file_dialog_open_mode, file_dialog_caller,
// profile_kind, zone_file_name, library_file_path), owned by `opener` (none: the main
// window). On OK it sets chosen_file_path and chosen_file_name, closes, and then runs
// call_back: Form1's open_file, or the save_as of the window that opened it. A dialog
// already shown is only brought forward and returned, with its own opener.
open_save_as* show_open_save_as(QWidget* main_window, std::function<void()> call_back,
                                QWidget* opener = nullptr);
