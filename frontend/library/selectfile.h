#pragma once

#include <QWidget>

#include "form/library_host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The library file chooser: picks the library file of one field of the input form,
// deletes a library file, or opens one in its editor. It serves the request in
// library_selector and is unloaded by every way out.
class selectfile : public QWidget {
  Q_OBJECT
 public:
  explicit selectfile(const LibraryHost& host);
  ~selectfile() override;

  // Prepares the window for the request in library_selector.
  void load();
  void choose_file();     // OK
  void cancel_action();   // Cancel and Esc
  void open_view_edit();  // View / Edit
  void delete_file();     // Delete
  // Header check of library_file_path: "u", "w", "pe", "pl", "po", "pv", "no" or empty.
  QString check_open_form() const;

  // The folder whose files are listed (the folder list's path).
  QString folder() const { return folder_; }
  void set_folder(const QString& path);
  void refresh_files();

  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QListWidget* File1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_controls();
  void attach_keys();
  void esc_close(int& key_ascii);
  void drive_change();
  QString selected_file() const;

  LibraryHost host_;
  QString folder_;
  QString pattern_;
};

// Shows the chooser for the request in library_selector (made anew for every request).
selectfile* show_selectfile(const LibraryHost& host);

// Opens the editor that a header check result names; false when none was opened.
bool show_library_editor(const LibraryHost& host, const QString& check);
