#include "tools/open_save_as.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "units/input_helpers.h"
#include "units/shared_state.h"
#include "platform/window_holds.h"
#include "platform/window_owner.h"
#include "widgets/control_events.h"
#include "widgets/deletion_held.h"
#include "widgets/form_style.h"
#include "widgets/screen_place.h"
#include "widgets/twips.h"
#include "units/exchanged_files.h"

open_save_as::open_save_as(QWidget* main_window, const OpenSaveAsRequest& request,
                           std::function<void(const QString&, const QString&)> store_choice,
                           std::function<void()> call_back, QWidget* opener)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      main_(main_window),
      opener_(opener ? opener : main_window),
      request_(request),
      store_choice_(std::move(store_choice)),
      call_back_(std::move(call_back)) {
  setObjectName("open_save_as");
  apply_form_look(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  const QString folder = project_folder_in(request.program_folder);
  model_ = std::make_unique<OpenSaveAsModel>(
      folder, request.open_mode, request.caller, request.profile_kind,
      first_offered_name(request.caller, request.zone_file_name, request.library_file_path));
  build_controls();
  attach_handlers();
  apply_layout();
  show_files();
  Text1->setText(model_->name_box());
  set_window_owner(*this, opener_);
}

open_save_as::~open_save_as() {
  // No handler may reach the model while the controls go.
  detach_events(Text1);
  detach_events(File1);
  detach_events(this);
  enable_main_window();
}

void open_save_as::build_controls() {
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  Command1 = new QPushButton("Ok", this);
  Command1->setObjectName("Command1");
  Command4 = new QPushButton("&Cancel", this);
  Command4->setObjectName("Command4");
  Label1 = new QLabel("File name", this);
  Label1->setObjectName("Label1");
  Command2 = new QPushButton("&Delete", this);
  Command2->setObjectName("Command2");
  Command3 = new QPushButton("&Rename", this);
  Command3->setObjectName("Command3");
  Command1->setDefault(true);

  setTabOrder(Text1, File1);
  setTabOrder(File1, Command1);
  setTabOrder(Command1, Command4);
  setTabOrder(Command4, Command2);
  setTabOrder(Command2, Command3);

  // A click offers the file's name. A move of the current row (by key, or by the list
  // taking the focus on Tab) only selects: in save-as mode it must not replace a typed
  // name; in open mode the read-only box shows the file that OK would open.
  auto pick = [this](int row) {
    if (row < 0 || row >= model_->files().size()) return;
    model_->select(model_->files()[row]);
    Text1->setText(model_->name_box());
  };
  connect(File1, &QListWidget::currentRowChanged, this, [this, pick](int row) {
    if (model_->open_mode()) return pick(row);
    if (row >= 0 && row < model_->files().size()) model_->select_only(model_->files()[row]);
  });
  connect(File1, &QListWidget::itemClicked, this, [this, pick](QListWidgetItem* item) { pick(File1->row(item)); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { ok_click(); });
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) { model_->set_name_box(t); });
  connect(Command1, &QPushButton::clicked, this, [this] { ok_click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { delete_click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { rename_click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { cancel_action(); });
}

void open_save_as::attach_handlers() {
  ControlEvents preview;
  // The window sees keys before its controls: Esc closes it from any of them.
  preview.key_press = [this](int& key_ascii) {
    if (key_ascii != key_escape) return;
    key_ascii = 0;
    cancel_action();
  };
  attach_key_preview(this, preview);

  ControlEvents list;
  // The Del key deletes in both modes, also while the Delete button is greyed.
  list.key_down = [this](int& key_code, int) {
    if (key_code != key_delete) return;
    key_code = 0;
    delete_click();
  };
  attach_events(File1, list);

  ControlEvents name;
  name.got_focus = [this] { select_all_on_focus(Text1); };
  name.lost_focus = [this] {
    model_->set_name_box(Text1->text());
    model_->leave_name_box();
    Text1->setText(model_->name_box());
  };
  attach_events(Text1, name);
}

void open_save_as::apply_layout() {
  const QString shown_folder = project_folder_in(request_.program_folder);
  place_twips(Text1, 960, 2520, 4935, 315);
  place_twips(File1, 120, 120, 5775, 2190);
  place_twips(Command1, 240, 3000, 1215, 375);
  place_twips(Command4, 1680, 3000, 1215, 375);
  place_twips(Label1, 120, 2520, 1335, 255);
  place_twips(Command2, 3120, 3000, 1215, 375);
  place_twips(Command3, 4560, 3000, 1215, 375);
  if (model_->open_mode()) {
    setWindowTitle("Open  (" + shown_folder + ")");
    Command1->setText("&Open");
    // Stretched downwards: outer height 7635 less the design's 405 of frame and caption.
    setFixedSize(px(6000), px(7230));
    place_twips(File1, 120, 120, 5775, 5970);
    Label1->move(px(120), px(6240));
    Text1->move(px(960), px(6240));
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->move(b->x(), px(6720));
    Text1->setReadOnly(true);
  } else {
    setWindowTitle("Save As (" + shown_folder + ")");
    Command1->setText("&Save As");
    setFixedSize(px(6000), px(3510));
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Text1->setReadOnly(false);
  }
}

void open_save_as::load() {
  show();  // the frame's size is known once shown
  if (main_) {
    const QRect m = main_->frameGeometry();
    const QRect d = frameGeometry();
    const int left = m.left() + (m.width() - d.width()) / 2;
    const int top = model_->open_mode() ? m.top() + m.height() * 1305 / 8970
                                        : m.top() + (m.height() - d.height()) / 2;
    open_at(*this, QRect(QPoint(left, top), d.size()), main_);
    hold_disabled(*main_, *this);
  }
  raise();
  activateWindow();
}

void open_save_as::show_files() {
  const QSignalBlocker block(File1);
  File1->clear();
  File1->addItems(model_->files());
  File1->setCurrentRow(-1);
}

void open_save_as::ok_click() {
  model_->set_name_box(Text1->text());
  const OpenSaveAsModel::Outcome outcome = model_->ok();
  Text1->setText(model_->name_box());
  if (outcome == OpenSaveAsModel::Outcome::stay) return;
  store_choice_(model_->chosen_file_path, model_->chosen_file_name);
  // The caller lets events run while the list's double click or the button's click that
  // came here is still being handled: the window may go only after that handler.
  const DeletionHeld held(this);
  cancel_action();
  // The window is closed and the main window enabled before the caller runs.
  if (call_back_) call_back_();
}

void open_save_as::delete_click() {
  model_->delete_selected();
  show_files();
  Text1->setText(model_->name_box());
}

void open_save_as::rename_click() {
  model_->rename_selected();
  show_files();
}

void open_save_as::cancel_action() { close(); }

void open_save_as::reject() { cancel_action(); }

void open_save_as::enable_main_window() {
  if (!main_) return;
  // A Save As that an editor opened gives the main window back although the editor
  // stays open; any other window of the main window's keeps it disabled.
  drop_hold(*main_, opener_);
  release_hold(*main_, this);
}

void open_save_as::closeEvent(QCloseEvent* event) {
  enable_main_window();
  event->accept();
}

open_save_as* show_open_save_as(QWidget* main_window, std::function<void()> call_back, QWidget* opener) {
  // The window exists once: showing it again while it is open only brings it forward.
  static QPointer<open_save_as> shown;
  if (shown && shown->isVisible()) {
    shown->raise();
    shown->activateWindow();
    return shown;
  }
  const SharedState& st = shared_state();
  OpenSaveAsRequest request;
  request.program_folder = st.program_folder;
  request.open_mode = st.file_dialog_open_mode;
  request.caller = st.file_dialog_caller;
  request.profile_kind = st.profile_kind;
  request.zone_file_name = st.zone_file_name;
  request.library_file_path = st.library_file_path;
  auto* dialog = new open_save_as(
      main_window, request,
      [](const QString& path, const QString& name) {
        shared_state().chosen_file_path = path;
        shared_state().chosen_file_name = name;
      },
      std::move(call_back), opener);
  dialog->load();
  shown = dialog;
  return dialog;
}
