/*
 * The shared base of the library editors builds the Save, Save As and Exit buttons and a hidden
 * progress bar. load reads library_file_path through the subclass's load_data and keeps the header
 * lines. Saves write the header plus body_lines, and only when reads_back accepts the text. A
 * close settles unsaved changes and may hand the saved name back to the input form field of the
 * latest chooser request. It then releases the hold on the main form.
 */
#include "library/library_editor.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>

#include "library/library_fields.h"
#include "library/library_kinds.h"
#include "tools/open_save_as.h"
#include "platform/services.h"
#include "platform/window_holds.h"
#include "platform/window_owner.h"
#include "platform/text_files.h"
#include "units/file_names.h"
#include "units/shared_state.h"
#include "widgets/control_events.h"
#include "widgets/form_style.h"
#include "widgets/twips.h"
#include "units/shared_messages.h"

using namespace library;

LibraryEditor::LibraryEditor(const LibraryHost& host) : QWidget(nullptr, library_window_flags), host_(host) {
  apply_form_look(this);
  // An accepted close deletes the editor, which runs the destructor's cleanup.
  setAttribute(Qt::WA_DeleteOnClose);
  Command3 = new QPushButton("&Save", this);
  Command3->setObjectName("Command3");
  Command2 = new QPushButton("S&ave As", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("&Exit", this);
  Command1->setObjectName("Command1");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  connect(Command3, &QPushButton::clicked, this, [this] { save_click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { save_as_click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
  set_window_owner(*this, host_.window());
}

LibraryEditor::~LibraryEditor() {
  // Cancels a still visible Save As dialog of this editor, then detaches event hooks from each
  // child and the window itself before Qt deletes them.
  close_save_as_dialog();
  for (QWidget* w : findChildren<QWidget*>()) detach_events(w);
  detach_events(this);
}

// Buttons are 1215 twips wide with left edges 1335 apart, leaving 120 twips between them. The bar
// starts after the third, at left+4005, 60 twips lower.
void LibraryEditor::place_buttons(double top, double left, double bar_width) {
  place_twips(Command3, left, top, 1215, 375);
  place_twips(Command2, left + 1335, top, 1215, 375);
  place_twips(Command1, left + 2670, top, 1215, 375);
  place_twips(ProgressBar1, left + 4005, top + 60, bar_width, 255);
}

bool LibraryEditor::load() {
  file_path_ = shared_state().library_file_path;
  before_load();
  setWindowTitle(caption_after_load());
  bool ok = false;
  const QStringList lines = read_text_lines(file_path_, &ok);
  // A failed read and a load_data refusal get the same message. The main form is held disabled
  // only on success, so a failed load leaves it as it was.
  if (!ok || !load_data(lines)) {
    services().message_box(corrupted_file_message, MsgIcon::Critical);
    contents_changed = false;
    return false;
  }
  // Every save writes this header, so a file deleted or changed meanwhile cannot
  // keep the edits from being saved.
  header_ = lines.mid(0, header_line_count());
  contents_changed = false;
  // The hold keeps the main form disabled while this editor is open; closeEvent releases it.
  if (QWidget* form = host_.window()) hold_disabled(*form, *this);
  return true;
}

QString LibraryEditor::name_save() const {
  const QString& path = file_path_;
  const qsizetype slash = path.lastIndexOf('/');
  // Only '/' counts as a separator: "x/y/name" gives "name" here and "x/y" in path_save, and a
  // path without a slash has an empty folder.
  return slash < 0 ? path : path.mid(slash + 1);
}

QString LibraryEditor::path_save() const {
  const QString& path = file_path_;
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QString() : path.left(slash);
}

bool LibraryEditor::write_file(const QString& path) {
  if (!can_save()) return false;
  ProgressBar1->show();
  const QStringList lines = header_ + body_lines();
  // A file the editor would refuse to open is not written; the old one stays.
  const FileResult result = reads_back(lines) ? write_text_lines(path, lines)
                                              : FileResult::failure(unreadable_library_message(path));
  // body_lines moves the bar; whatever the write's result, the bar is reset and hidden.
  ProgressBar1->setValue(0);
  ProgressBar1->hide();
  if (!result) services().message_box(result.error, MsgIcon::Critical);
  return result.ok;
}

QString unreadable_library_message(const QString& path) {
  // QChar(13) splits the message in two lines, as the "\r" in the close question does.
  return "The file " + path + " was not saved: it could not be opened again." + QString(QChar(13)) +
         "The file keeps what it held before.";
}

bool LibraryEditor::save_data() { return write_file(file_path_); }

void LibraryEditor::save_click() {
  if (!contents_changed) return;
  before_save();
  // A failed save keeps contents_changed set, so the next close asks again.
  if (!save_data()) return;
  file_saved = true;
  contents_changed = false;
}

void LibraryEditor::save_as_click() {
  SharedState& st = shared_state();
  // The dialog reads its mode, caller and current path from shared state, so they are set before
  // it is shown.
  st.file_dialog_open_mode = false;
  st.file_dialog_caller = caller_name();
  st.library_file_path = file_path_;
  prepare_file_dialog();
  // The callback holds a QPointer, so an OK given after this editor is deleted does nothing.
  QPointer<LibraryEditor> self = this;
  open_save_as* dialog = show_open_save_as(
      host_.window(), [self] {
        if (self) self->save_as();
      },
      this);
  // A dialog another window opened is only brought forward; it is not this editor's.
  if (dialog && dialog->opener() == this) save_as_dialog_ = dialog;
}

void LibraryEditor::close_save_as_dialog() {
  // Closed without OK: nothing is written and nothing is called back.
  if (save_as_dialog_ && save_as_dialog_->isVisible()) save_as_dialog_->cancel_action();
  save_as_dialog_.clear();
}

void LibraryEditor::save_as() {
  SharedState& st = shared_state();
  // A failed write leaves the editor on its old file, with its changes still marked.
  if (!write_file(st.chosen_file_path)) return;
  contents_changed = false;
  file_saved = true;
  file_path_ = st.chosen_file_path;
  st.library_file_path = file_path_;
  setWindowTitle(caption_after_save_as());
}

void LibraryEditor::hand_back() {
  if (!host_.window()) return;
  // The row of the latest chooser request, whichever request opened this editor.
  const auto request = parse_request(shared_state().library_selector);
  // Without a valid request the row is 0, so row kinds look for the "_0" element.
  const int row = request ? request->row : 0;
  QWidget* field = library_field(host_, hand_back_kind(), row);
  const PathResult name = short_name(shared_state().project_folder + "/" + name_save());
  // When the short name cannot be made, its error is shown and the field is left alone.
  if (!name.ok()) {
    services().message_box(name.error, MsgIcon::Exclamation);
    return;
  }
  if (!field || field->isHidden()) {
    // The row was removed meanwhile (hidden until its count combo is left), or the
    // request was for a field with more rows.
    services().message_box(not_placed_message(host_, hand_back_kind(), row, name.path),
                           MsgIcon::Exclamation);
    return;
  }
  set_field_text(field, name.path);
}

bool LibraryEditor::settle_changes() {
  if (!contents_changed) return true;
  const MsgAnswer answer = services().message_box(
      "The contents have been changed!\rDo you still want to save changes?", MsgIcon::Exclamation,
      MsgButtons::YesNoCancel, MsgAnswer::Yes);
  // A save that failed keeps the editor open, as Cancel does.
  return !(answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !save_data()));
}

bool LibraryEditor::make_way() {
  if (!settle_changes()) return false;
  // Closing empties the shared file path and profile kind that the next editor reads.
  SharedState& st = shared_state();
  const QString next_path = st.library_file_path;
  const QString next_kind = st.profile_kind;
  // Both flags are cleared first, so the closeEvent that close() runs asks nothing and offers no
  // hand-back.
  contents_changed = false;
  file_saved = false;
  close();
  st.library_file_path = next_path;
  st.profile_kind = next_kind;
  return true;
}

void LibraryEditor::closeEvent(QCloseEvent* event) {
  if (!settle_changes()) {
    event->ignore();
    return;
  }
  // The editor closes: the Save As it opened goes with it.
  close_save_as_dialog();
  // Only a file saved while this editor was open is offered to the form.
  if (file_saved) {
    const MsgAnswer answer =
        services().message_box(hand_back_question(), MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes);
    if (answer == MsgAnswer::Yes) hand_back();
  }
  file_saved = false;
  shared_state().library_file_path.clear();
  after_close();
  if (QWidget* form = host_.window()) {
    // focus_form_after_close decides whether releasing the hold also focuses the main form.
    if (focus_form_after_close()) release_hold_and_focus(*form, this);
    else release_hold(*form, this);
  }
  event->accept();
}

bool same_library_file(const QString& a, const QString& b) {
  const QFileInfo fa(resolve_path(a));
  const QFileInfo fb(resolve_path(b));
  const QString ca = fa.canonicalFilePath();
  const QString cb = fb.canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist; then the absolute paths are
  // compared as text.
  if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}
