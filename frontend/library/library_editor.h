#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "form/library_host.h"
#include "units/shared_state.h"
#include "widgets/screen_place.h"

class QProgressBar;
class QPushButton;
class open_save_as;

// The frame the three library editors share: opening on library_file_path, the
// changed and saved flags, Save, Save As and Exit, the progress bar, the questions on
// closing and the hand-back of the saved file's name into the input form's field.
class LibraryEditor : public QWidget {
  Q_OBJECT
 public:
  explicit LibraryEditor(const LibraryHost& host);
  ~LibraryEditor() override;

  // Load: the editor's own steps, caption, the file read into the inputs, then the
  // main form disabled. A file that does not read is reported and false comes back;
  // the window is then not to be shown.
  bool load();

  bool contents_changed = false;
  bool file_saved = false;

  void save_click();     // Command3
  void save_as_click();  // Command2: the file dialog in Save As mode
  // Writes the inputs to chosen_file_path and switches the editor to that file
  // (called back by the file dialog).
  void save_as();
  // Rewrites library_file_path from the inputs; false (reported) when it failed.
  bool save_data();

  // Makes way for another file of its kind: asks about unsaved changes as a close does
  // and closes without offering its file to the form (the newer request is served by
  // the file opened next). False when the user keeps it (Cancel) or the save failed.
  bool make_way();

  // The file being edited, its name and its folder.
  const QString& file_path() const { return file_path_; }
  QString name_save() const;
  QString path_save() const;

  QPushButton* Command1 = nullptr;  // Exit
  QPushButton* Command2 = nullptr;  // Save As
  QPushButton* Command3 = nullptr;  // Save
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  // What differs between the editors.
  virtual int header_line_count() const = 0;
  virtual DialogCaller caller_name() const = 0;
  virtual QString hand_back_question() const = 0;
  virtual int hand_back_kind() const = 0;
  virtual QString caption_after_load() const = 0;
  virtual QString caption_after_save_as() const = 0;
  virtual bool focus_form_after_close() const { return true; }
  virtual void before_load() {}
  // Runs when Save (Command3) has changes to write, before the inputs are read.
  virtual void before_save() {}
  // Fills the inputs from the file's lines; false, with nothing shown, when the file
  // does not hold what the editor reads.
  virtual bool load_data(const QStringList& lines) = 0;
  // The lines after the header, advancing the progress bar.
  virtual QStringList body_lines() = 0;
  // The editor's own refusal of a save (with its message), checked before writing.
  virtual bool can_save() { return true; }
  // Whether the editor's reader takes the whole file (header and body lines) again.
  virtual bool reads_back(const QStringList& lines) const = 0;
  virtual void after_close() {}
  // Shared state the file dialog reads, set again before it is shown.
  virtual void prepare_file_dialog() {}
  // Runs the close protocol; Esc and the key handlers call it through close().
  void closeEvent(QCloseEvent* event) override;

  // Lays out Save, Save As, Exit and the bar at twips positions.
  void place_buttons(double top, double left, double bar_width);
  void mark_changed() { contents_changed = true; }

  LibraryHost host_;

 private:
  // Kept by the window, so that a later chooser request cannot redirect its saves.
  QString file_path_;
  // The Save As dialog this editor opened, while it is open: it closes with the editor.
  QPointer<open_save_as> save_as_dialog_;
  void close_save_as_dialog();
  QStringList header_;  // the header lines as the file was read
  bool write_file(const QString& path);
  // The close question on unsaved changes; false when the editor is to stay open.
  bool settle_changes();
  void hand_back();
};

// The message of a save refused because the editor's reader would refuse the file.
QString unreadable_library_message(const QString& path);

// Whether two paths name one file (the last element looked up case-blind).
bool same_library_file(const QString& a, const QString& b);

// Makes the editor E on library_file_path and shows it, or reports a file that does
// not read. An editor of that kind open on the same file is brought forward; one open
// on another file makes way first, and stays (false) if the user keeps it.
template <class E>
bool open_library_editor(const LibraryHost& host) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* open = qobject_cast<E*>(w);
    if (!open || !open->isVisible()) continue;
    const bool same = same_library_file(open->file_path(), shared_state().library_file_path);
    if (!same && open->make_way()) break;
    open->raise();
    open->activateWindow();
    return same;
  }
  auto* editor = new E(host);
  if (!editor->load()) {
    delete editor;
    return false;
  }
  open_over(*editor, host.window());
  editor->show();
  editor->activateWindow();
  return true;
}
