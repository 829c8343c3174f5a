/*
 * Library file chooser window. show_selectfile disables the input form and calls load, which reads
 * library_selector to pick the file pattern and prefill the name box. set_folder then fills the
 * folder list, and refresh_files lists the matching files. There are three ways out, each of which
 * closes the window. OK writes the chosen name into the requesting field. View / Edit opens an
 * editor chosen by the file's header check. Cancel and Esc clear library_selector. closeEvent
 * gives the form its hold back on every close, and WA_DeleteOnClose deletes the window, so each
 * request gets a new one.
 */
#include "library/selectfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "library/library_fields.h"
#include "library/library_kinds.h"
#include "library/profile.h"
#include "library/shade.h"
#include "library/u_form.h"
#include "units/file_command_rules.h"
#include "platform/services.h"
#include "platform/window_holds.h"
#include "platform/window_owner.h"
#include "platform/text_files.h"
#include "units/file_names.h"
#include "units/input_helpers.h"
#include "units/shared_state.h"
#include "widgets/control_events.h"
#include "widgets/deletion_held.h"
#include "widgets/form_style.h"
#include "widgets/screen_place.h"
#include "widgets/twips.h"
#include "units/shared_messages.h"
#include "units/exchanged_files.h"

using namespace library;

selectfile::selectfile(const LibraryHost& host) : QWidget(nullptr, library_window_flags), host_(host) {
  setObjectName("selectfile");
  apply_form_look(this);
  // Because a close deletes the window, choose_file, cancel_action and open_view_edit copy host_
  // into a local before calling close() and use only that copy afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Library Files");
  build_controls();
  attach_keys();
  set_window_owner(*this, host_.window());
}

selectfile::~selectfile() {
  // Removes the handlers that attach_events and attach_key_preview hooked onto every child and
  // onto the window itself.
  for (QWidget* w : findChildren<QWidget*>()) detach_events(w);
  detach_events(this);
}

void selectfile::build_controls() {
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  for (const QFileInfo& d : QDir::drives()) Drive1->addItem(d.absolutePath());
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  // A long folder name is cut at its end; its whole path is its tooltip.
  Dir1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Dir1->setTextElideMode(Qt::ElideRight);
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  Label1 = new QLabel("File name", this);
  Label1->setObjectName("Label1");
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Command1 = new QPushButton("&OK", this);
  Command1->setObjectName("Command1");
  Command3 = new QPushButton(" &View / Edit", this);
  Command3->setObjectName("Command3");
  Command2 = new QPushButton("&Delete", this);
  Command2->setObjectName("Command2");
  Command4 = new QPushButton("&Cancel", this);
  Command4->setObjectName("Command4");

  place_twips(Drive1, 120, 120, 2775, 330);
  place_twips(Dir1, 120, 540, 2775, 2490);
  place_twips(File1, 3000, 120, 2895, 2910);
  place_twips(Label1, 120, 3180, 1000, 255);
  place_twips(Text1, 1140, 3150, 4755, 315);
  place_twips(Command1, 120, 3600, 1335, 375);
  place_twips(Command3, 1600, 3600, 1335, 375);
  place_twips(Command2, 3080, 3600, 1335, 375);
  place_twips(Command4, 4560, 3600, 1335, 375);
  setFixedSize(px(6015), px(4110));

  // activated fires only on a user's choice. The setCurrentIndex calls in set_folder and
  // drive_change therefore never re-enter drive_change.
  connect(Drive1, &QComboBox::activated, this, [this] { drive_change(); });
  // A double click (or Enter) opens a folder, as in a folder list.
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    set_folder(item->data(Qt::UserRole).toString());
  });
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Text1->setText(item->text()); });
  // After a clear the current item can be null; that case is skipped so Text1 keeps its text.
  connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) Text1->setText(item->text());
  });
  connect(Command1, &QPushButton::clicked, this, [this] { choose_file(); });
  connect(Command2, &QPushButton::clicked, this, [this] { delete_file(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    // Pending events run before the typed name is checked and the editor is opened.
    QApplication::processEvents();
    open_view_edit();
  });
  connect(Command4, &QPushButton::clicked, this, [this] { cancel_action(); });
}

void selectfile::attach_keys() {
  ControlEvents esc;
  esc.key_press = [this](int& key_ascii) { esc_close(key_ascii); };
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Drive1, Dir1, File1, Command1, Command3, Command4})
    attach_events(w, esc);
  // The window itself, when none of its controls has the focus; Delete has no key handler.
  ControlEvents window;
  // This is a key preview, so it also sees keys meant for the controls. It acts only when no
  // control has the focus, so the controls' own Esc handlers do not run twice.
  window.key_press = [this](int& key_ascii) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this) return;
    esc_close(key_ascii);
  };
  attach_key_preview(this, window);
}

// Setting key_ascii to 0 swallows the Esc before the chooser is cancelled.
void selectfile::esc_close(int& key_ascii) {
  if (key_ascii != key_escape) return;
  key_ascii = 0;
  cancel_action();
}

void selectfile::load() {
  // Clears the file list first. The list only fills once both pattern_ and folder_ are set.
  refresh_files();
  setWindowTitle("Library Files  (" + project_folder_in(shared_state().program_folder) + ")");
  const auto request = parse_request(shared_state().library_selector);
  if (request) {
    // parse_request yields only kinds 1 to 6, and for those library_kind never returns null.
    pattern_ = library_kind(request->kind)->pattern;
    if (host_.window()) Text1->setText(field_text(library_field(host_, request->kind, request->row)));
  }
  // A project folder that does not exist is ignored by set_folder. folder_ then stays empty and
  // the file list stays empty.
  set_folder(shared_state().project_folder);
  shared_state().profile_kind.clear();
}

void selectfile::set_folder(const QString& path) {
  const QDir dir(path);
  // A folder that does not exist leaves the current folder and both lists unchanged.
  if (!dir.exists()) return;
  folder_ = QDir::cleanPath(dir.absolutePath());
  const QSignalBlocker block(Drive1);
  // The drive whose text starts the path is selected; when several match, the last one wins.
  for (int i = 0; i < Drive1->count(); ++i)
    if (folder_.startsWith(Drive1->itemText(i))) Drive1->setCurrentIndex(i);
  // As a folder list shows it: the path from the root down to the open folder
  // (selected), then its sub-folders one step further in.
  Dir1->clear();
  // Worked example: for /home/a the chain is "/", "/home", "/home/a". The list shows "/", "  home"
  // and "    a" (selected), and each sub-folder follows with six spaces of indent.
  QStringList chain;
  for (QDir up(folder_);;) {
    chain.prepend(up.absolutePath());
    // The walk stops at the root, or when cdUp fails.
    if (up.isRoot() || !up.cdUp()) break;
  }
  const QString indent(2, ' ');
  for (int level = 0; level < chain.size(); ++level) {
    const QString name = level == 0 ? chain[0] : QFileInfo(chain[level]).fileName();
    auto* item = new QListWidgetItem(indent.repeated(level) + name, Dir1);
    item->setData(Qt::UserRole, chain[level]);
    item->setToolTip(chain[level]);
    if (level == chain.size() - 1) Dir1->setCurrentItem(item);
  }
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(indent.repeated(static_cast<int>(chain.size())) + sub, Dir1);
    item->setData(Qt::UserRole, dir.absoluteFilePath(sub));
    item->setToolTip(dir.absoluteFilePath(sub));
  }
  refresh_files();
}

void selectfile::refresh_files() {
  const QSignalBlocker block(File1);
  File1->clear();
  // With no folder or no pattern the file list stays empty.
  if (folder_.isEmpty() || pattern_.isEmpty()) return;
  for (const QString& name : QDir(folder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (matches_file_pattern(name, pattern_)) File1->addItem(name);
  // No file is selected after a refresh, so selected_file returns empty until the user picks one.
  File1->setCurrentRow(-1);
}

void selectfile::drive_change() {
  const QString drive = Drive1->currentText();
  // An unreadable drive puts the combo back on the drive of the folder shown and keeps the folder.
  if (!QDir(drive).isReadable()) {
    const QSignalBlocker block(Drive1);
    for (int i = 0; i < Drive1->count(); ++i)
      if (folder_.startsWith(Drive1->itemText(i))) Drive1->setCurrentIndex(i);
    return;
  }
  set_folder(drive);
}

QString selectfile::selected_file() const {
  const QListWidgetItem* item = File1->currentItem();
  // The current item counts only while it is also selected.
  return item && item->isSelected() ? item->text() : QString();
}

void selectfile::choose_file() {
  SharedState& st = shared_state();
  // Both values are stored even when no file is selected, so an empty pick clears
  // library_file_path. The window then stays open.
  st.library_file_path = selected_file();
  st.library_folder = folder_;
  if (st.library_file_path.isEmpty()) return;
  const PathResult name = short_name(st.library_folder + "/" + st.library_file_path);
  // When no short name can be made, the message is shown and the chooser stays open.
  if (!name.ok()) {
    services().message_box(name.error);
    return;
  }
  const LibraryHost host = host_;
  // Putting the name into the form runs its handlers, which may let events run.
  const DeletionHeld held(this);
  close();
  QWidget* form = host.window();
  if (!form) return;
  release_hold_and_focus(*form, nullptr);  // closing dropped the chooser's hold
  const auto request = parse_request(st.library_selector);
  // Without a valid request the form only gets its hold back; no field is written.
  if (!request) return;
  QWidget* field = library_field(host, request->kind, request->row);
  if (!field) return;
  // The name as chosen: another file may differ from it only in letter case.
  set_field_text(field, name.path);
  // Fields that are control arrays, where the request row picks the element, do not get the focus.
  if (!library_kind(request->kind)->row_field) field->setFocus();
}

void selectfile::cancel_action() {
  // Clearing the request leaves no field waiting for a file.
  shared_state().library_selector.clear();
  const LibraryHost host = host_;
  close();
  if (QWidget* form = host.window()) release_hold_and_focus(*form, nullptr);
}

void selectfile::delete_file() {
  const QString name = selected_file();
  // A blank selection is ignored. No is the default answer of the question.
  if (name.trimmed().isEmpty()) return;
  const MsgAnswer answer = services().message_box(delete_question(name), MsgIcon::None,
                                                  MsgButtons::YesNo, MsgAnswer::No);
  if (answer == MsgAnswer::No) return;
  // Only the file of the folder shown, never one of that name elsewhere.
  const QString path = folder_ + "/" + name;
  if (const FileResult removed = remove_file(path); !removed)
    services().message_box("The file " + name + " could not be deleted.\n" + removed.error, MsgIcon::Exclamation);
  // The list is refreshed and the name box emptied whether or not the removal worked.
  refresh_files();
  Text1->clear();
}

QString selectfile::check_open_form() const { return header_check_file(shared_state().library_file_path); }

void selectfile::open_view_edit() {
  // The file opened is the typed name in the folder shown, not the list selection.
  const QString typed = Text1->text();
  if (typed.trimmed().isEmpty()) return;
  const QString problem = typed_name_problem(typed);
  if (!problem.isEmpty()) {
    services().message_box(problem, MsgIcon::Exclamation);
    return;
  }
  shared_state().library_file_path = folder_ + "/" + typed;
  const QString check = check_open_form();
  // A "no" result still closes the chooser. show_library_editor opens no editor for "no" or for an
  // empty result.
  if (check == "no") services().message_box(corrupted_file_message, MsgIcon::Critical);
  const LibraryHost host = host_;
  // The editor is shown after events have run, still inside this button's click.
  const DeletionHeld held(this);
  close();
  if (host.window()) show_library_editor(host, check);
}

void selectfile::closeEvent(QCloseEvent* event) {
  // Every way out passes through here, so the form's hold is always released.
  if (QWidget* form = host_.window()) release_hold(*form, this);
  event->accept();
}

selectfile* show_selectfile(const LibraryHost& host) {
  auto* window = new selectfile(host);
  // The form is disabled before load runs, and stays disabled until closeEvent releases it.
  if (QWidget* form = host.window()) hold_disabled(*form, *window);
  window->load();
  open_over(*window, host.window());
  window->show();
  window->activateWindow();
  return window;
}

// Dispatch on the check result: "u" opens u_form and "w" opens shade. "p" plus a letter stores the
// letter in profile_kind before the profile editor opens; for example "pl" stores "l", which
// profile::before_load reads. A std::exception while opening shows window_resource_message and
// gives false.
bool show_library_editor(const LibraryHost& host, const QString& check) {
  try {
    if (check == "u") {
      const bool shown = open_library_editor<u_form>(host);
      QApplication::processEvents();
      return shown;
    }
    if (check == "w") {
      QApplication::processEvents();
      return open_library_editor<shade>(host);
    }
    if (check.size() == 2 && check[0] == 'p') {
      shared_state().profile_kind = check.mid(1);
      QApplication::processEvents();
      return open_library_editor<profile>(host);
    }
  } catch (const std::exception&) {
    services().message_box(window_resource_message);
  }
  return false;
}
