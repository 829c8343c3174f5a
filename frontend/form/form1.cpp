/*
 * Builds the main window: a fixed toolbar, a title button, a hidden progress bar and a picture
 * area in which a taller input area slides up and down under a vertical scroll bar. The
 * constructor sets the program folder, builds the window parts and then the input area's controls,
 * resolves named handles to them, lays out the frames and installs the handler sets last. Controls
 * are found by objectName through findChild, row controls through the named control arrays.
 * Toolbar commands, the close request, thumb drags and double clicks leave through std::function
 * members, which do nothing while empty.
 */
#include "form/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <stdexcept>
#include <string>

#include "form/air_and_tools.h"
#include "form/control_defs.h"
#include "form/form_windows.h"
#include "form/frame_reactions.h"
#include "form/form1_host.h"
#include "form/layout.h"
#include "units/fan_coil_power.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_events.h"
#include "widgets/form_style.h"
#include "widgets/screen_place.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace {
// One toolbar command: its caption with & marking the access key, its tooltip and the standard
// style icon drawn for it.
struct ToolbarButton {
  const char* caption;
  const char* tooltip;
  QStyle::StandardPixmap icon;
};

// Position gives each command its index, 1 for Template up to 11 for Exit; button_click and
// closeEvent rely on those numbers, so inserting an entry shifts every later index.
const ToolbarButton toolbar_buttons[] = {
    {"&Template", "To load Template.zon", QStyle::SP_FileIcon},
    {"&Open", "To open existing Project file", QStyle::SP_DialogOpenButton},
    {"&Save", "To save current Project file", QStyle::SP_DialogSaveButton},
    {"S&ave As", "To save current Project file with new name", QStyle::SP_DriveFDIcon},
    {"&Calculator", "To use the special drag-and-drop Calculator", QStyle::SP_ComputerIcon},
    {"&Run", "To execute KVZ-LD1 Load Calculations Program", QStyle::SP_MediaPlay},
    {"&Graph", "To view Graphic output", QStyle::SP_FileDialogDetailedView},
    {"S&ummary", "To view Summary Text output", QStyle::SP_FileDialogContentsView},
    {"&Print", "To print Graph and Summary Text", QStyle::SP_DriveNetIcon},
    {"&AI", "To request \"AI Assistance\"", QStyle::SP_MessageBoxQuestion},
    {"E&xit", "To Exit KVZ-LD1 ", QStyle::SP_DialogCloseButton},
};
}  // namespace

Form1::Form1(const QString& program_folder, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  // An explicit folder wins; otherwise an already set shared folder stays, and only when both are
  // empty does the executable's folder become it.
  if (!program_folder.isEmpty()) shared_state().program_folder = program_folder;
  else if (shared_state().program_folder.isEmpty())
    shared_state().program_folder = QCoreApplication::applicationDirPath();
  setWindowTitle("KVZ-LD1 ");
  apply_form_look(this);
  build_window();
  build_input_area();
  // Runs only after both build steps, since it looks up controls they create, and throws if any is
  // missing.
  resolve_handles();
  move_frame_update();
  install_row_and_colour_handling(*this);
  install_frame_reactions(*this);
  install_outdoor_air_rate(*this);
  install_form_windows(*this);
}

Form1::~Form1() {
  // The controls go first, while the handlers' state still lives.
  for (QWidget* w : findChildren<QWidget*>()) detach_events(w);
  // The client area, holding toolbar, scroll bar and every input, is taken out and deleted here,
  // so these children go before Form1's own members such as hooks_ and the control arrays are
  // destroyed.
  delete takeCentralWidget();
}

void Form1::build_window() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  resize(px(design_client_width), px(design_client_height));
  // Centred on the screen by the design's outer size (the frame is not known yet).
  open_at(*this, centred_on(QSize(px(design_outer_width), px(design_outer_height)), screen_of(nullptr)), nullptr);

  build_toolbar();

  auto* option1 = new QRadioButton(client);
  option1->setObjectName("Option1");
  ui_.Option1 = option1;
  place_twips(option1, 120, 960, 255, 255);
  auto* command1 = new QPushButton("Input Form for Cooling Load Calculations", client);
  command1->setObjectName("Command1");
  ui_.Command1 = command1;
  // Command1 shares Option1's top left and, created later, lies above it; a click on it passes
  // focus to the radio button it covers.
  place_twips(command1, 120, 960, 11655, 495);
  connect(command1, &QPushButton::clicked, option1, [option1] { option1->setFocus(); });

  progress_ = new QProgressBar(client);
  progress_->setObjectName("ProgressBar2");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  place_twips(progress_, 120, 1490, 11655, 135);
  progress_->hide();

  picture1_ = new QWidget(client);
  picture1_->setObjectName("Picture1");
  // Picture1 is the fixed visible area; main_area is its taller child, and scrolling moves
  // main_area to a negative y inside it.
  place_twips(picture1_, 120, 1680, 11620, 6780);

  main_area_ = new QWidget(picture1_);
  main_area_->setObjectName("main_area");
  main_area_->setAutoFillBackground(true);
  QPalette palette = main_area_->palette();
  palette.setColor(QPalette::Window, QColor(255, 192, 192));
  main_area_->setPalette(palette);
  // main_area's Tag holds the form's unit settings, which unit_of reads by entry.
  set_tag(main_area_, initial_unit_settings);
  place_twips(main_area_, 0, 0, 11350, main_area_height_);
  // Wheel turns and double clicks on the input area are handled in eventFilter.
  main_area_->installEventFilter(this);
  ControlEvents area_events;
  area_events.key_down = [this](int& code, int) { move_main_area(code); };
  attach_events(main_area_, area_events);

  vscroll_ = new QScrollBar(Qt::Vertical, picture1_);
  vscroll_->setObjectName("VScroll1");
  place_twips(vscroll_, 11350, 0, 255, vscroll_height_);
  // The starting maximum, 18550, is the input area height 25300 minus the visible height 6750, in
  // twips; resizeEvent sets it again through scroll_max.
  vscroll_->setRange(0, 18550);
  vscroll_->setSingleStep(scroll_small_change);
  vscroll_->setPageStep(scroll_large_change);
  // The value is in twips: a value of 1000 puts main_area's top px(1000) pixels above Picture1's
  // top.
  connect(vscroll_, &QScrollBar::valueChanged, this,
          [this](int value) { main_area_->move(0, px(-value)); });
  connect(vscroll_, &QScrollBar::sliderMoved, this, [this](int value) {
    if (before_thumb_scroll) before_thumb_scroll();
    main_area_->move(0, px(-value));
  });
}

void Form1::build_toolbar() {
  // The toolbar is a plain child of the client area placed in twips, not a QMainWindow toolbar, so
  // it neither docks nor moves.
  toolbar_ = new QToolBar(centralWidget());
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(18, 18));  // icon and caption fit the 690-twip bar
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  place_twips(toolbar_, 120, 120, 11850, 690);
  // Indices start at 1 so each button's number is its place in toolbar_buttons counted from one.
  int index = 1;
  for (const auto& b : toolbar_buttons) {
    QAction* action = toolbar_->addAction(style()->standardIcon(b.icon), b.caption);
    action->setObjectName(QString("Toolbar1_%1").arg(index));
    action->setToolTip(b.tooltip);
    action->setProperty("Index", index);
    if (auto* button = toolbar_->widgetForAction(action)) {
      button->setObjectName(QString("Toolbar1_button_%1").arg(index));
      // Buttons take no focus, so a click leaves focus on the input being edited.
      button->setFocusPolicy(Qt::NoFocus);
    }
    connect(action, &QAction::triggered, this, [this, index] { button_click(index); });
    ++index;
  }
}

void Form1::button_click(int index) {
  if (toolbar_handler) toolbar_handler(index);
}

void Form1::closeEvent(QCloseEvent* event) {
  // A disabled window (a tool window is open) ignores the request.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  // The flag is cleared first so that only the Exit command run here can cancel the close by
  // setting it.
  shared_state().exit_cancelled = false;
  // Index 11 is Exit in toolbar_buttons; without a handler nothing sets the flag and the window
  // closes.
  if (toolbar_handler) button_click(11);
  if (shared_state().exit_cancelled) event->ignore();
  else event->accept();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (vscroll_) vscroll_->setMaximum(scroll_max(main_area_height_, vscroll_height_));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == main_area_) {
    if (event->type() == QEvent::Wheel) {
      // The wheel over the input area moves the scroll bar by its small change.
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      // Only the sign of the delta counts: a step up, such as +120, lowers the value by
      // scroll_small_change, a step down raises it by the same amount.
      if (delta != 0) set_scroll_value(vscroll_->value() + (delta > 0 ? -1 : 1) * scroll_small_change);
      // Wheel events on main_area are always consumed, even with zero vertical delta, so they
      // never reach a parent.
      return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
      if (main_area_double_click) main_area_double_click();
      return true;
    }
    return false;
  }
  // Text combos have no list: a click on their arrow opens nothing.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    if (auto* c = qobject_cast<ComboBox*>(watched)) {
      c->setFocus(Qt::MouseFocusReason);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

InputHooks& Form1::hooks(const QString& name) {
  // A name already hooked returns its entry at once, without checking the definitions again.
  if (const auto it = hooks_.find(name); it != hooks_.end()) return it->second;
  if (!find_control_def(name)) throw std::logic_error("The input area has no control " + name.toStdString() + ".");
  return hooks_[name];
}

QWidget* Form1::control(const QString& name) const {
  // The form's own name gives the form itself; any other name searches all descendants and gives
  // nullptr when none matches.
  if (name == objectName()) return const_cast<Form1*>(this);
  return findChild<QWidget*>(name);
}

ComboBox* Form1::combo(const QString& name) const { return findChild<ComboBox*>(name); }
TextBox* Form1::text_box(const QString& name) const { return findChild<TextBox*>(name); }
QLabel* Form1::label(const QString& name) const { return findChild<QLabel*>(name); }
QGroupBox* Form1::frame(const QString& name) const { return findChild<QGroupBox*>(name); }

namespace {
template <class T>
void resolve(const Form1& form, T*& handle, const char* name) {
  // qobject_cast also fails on a control of another type, so a handle of the wrong kind throws as
  // well.
  handle = qobject_cast<T*>(form.control(name));
  if (!handle) throw std::logic_error(std::string("The form has no control ") + name);
}

template <class T>
void resolve(ControlArray<T>*& handle, ControlArray<T>* array, const char* name) {
  handle = array;
  if (!handle) throw std::logic_error(std::string("The form has no control array ") + name);
}
}  // namespace

// Every handle named here must exist after the build steps; the first one missing throws
// std::logic_error out of the constructor.
void Form1::resolve_handles() {
  FormHandles& h = ui_;
  resolve(*this, h.main_area, "main_area");
  resolve(*this, h.Picture1, "Picture1");
  resolve(*this, h.VScroll1, "VScroll1");
  resolve(*this, h.ProgressBar2, "ProgressBar2");
  resolve(*this, h.Text1, "Text1");
  resolve(*this, h.Text2, "Text2");
  resolve(*this, h.Text3, "Text3");
  resolve(*this, h.Text4, "Text4");
  resolve(*this, h.Text9, "Text9");
  resolve(*this, h.Text12, "Text12");
  resolve(*this, h.Text23, "Text23");
  resolve(*this, h.Text24, "Text24");
  resolve(*this, h.Text25, "Text25");
  resolve(*this, h.Text26, "Text26");
  resolve(*this, h.Text10, "Text10");
  resolve(*this, h.Text11, "Text11");
  resolve(*this, h.Combo46, "Combo46");
  resolve(*this, h.Combo47, "Combo47");
  resolve(*this, h.Combo55, "Combo55");
  resolve(*this, h.Combo27_0, "Combo27_0");
  resolve(*this, h.Combo30, "Combo30");
  resolve(*this, h.Combo37, "Combo37");
  resolve(*this, h.Combo38, "Combo38");
  resolve(*this, h.Combo45, "Combo45");
  resolve(*this, h.Combo53, "Combo53");
  resolve(*this, h.Combo54, "Combo54");
  resolve(*this, h.Combo56, "Combo56");
  resolve(*this, h.Combo59, "Combo59");
  resolve(*this, h.Label21_2, "Label21_2");
  resolve(*this, h.Label21_5, "Label21_5");
  resolve(*this, h.Label21_25, "Label21_25");
  resolve(*this, h.Label3_3, "Label3_3");
  resolve(*this, h.Label5, "Label5");
  resolve(*this, h.Combo10, "Combo10");
  resolve(*this, h.Combo9, "Combo9");
  resolve(*this, h.Combo48, "Combo48");
  resolve(*this, h.Combo49, "Combo49");
  resolve(*this, h.Combo50, "Combo50");
  resolve(*this, h.Combo51, "Combo51");
  resolve(*this, h.Combo58, "Combo58");
  resolve(*this, h.Fr_roof, "Fr_roof");
  resolve(*this, h.Fr_wall, "Fr_wall");
  resolve(*this, h.Fr_partition, "Fr_partition");
  resolve(*this, h.Fr_ceiling, "Fr_ceiling");
  resolve(*this, h.Fr_floor, "Fr_floor");
  resolve(*this, h.Fr_glass, "Fr_glass");
  resolve(*this, h.Fr_light, "Fr_light");
  resolve(*this, h.Fr_people, "Fr_people");
  resolve(*this, h.Fr_equip, "Fr_equip");
  resolve(*this, h.Fr_heatgain, "Fr_heatgain");
  resolve(*this, h.Fr_outdoor, "Fr_outdoor");
  resolve(*this, h.Fr_ductheat, "Fr_ductheat");
  resolve(*this, h.Fr_ductleak, "Fr_ductleak");
  resolve(*this, h.Fr_safety, "Fr_safety");
  resolve(h.Combo20, combo_array("Combo20"), "Combo20");
  resolve(h.Combo24, combo_array("Combo24"), "Combo24");
  resolve(h.Combo25, combo_array("Combo25"), "Combo25");
  resolve(h.Combo26, combo_array("Combo26"), "Combo26");
  resolve(h.Combo57, combo_array("Combo57"), "Combo57");
  resolve(h.Text5, text_array("Text5"), "Text5");
  resolve(h.callfilename2, button_array("callfilename2"), "callfilename2");
}

namespace {
template <class T>
ControlArray<T>* find_array(const std::map<QString, std::unique_ptr<ControlArray<T>>>& arrays,
                            const QString& name) {
  auto it = arrays.find(name);
  // An unknown name gives nullptr, so the lookup adds no map entry.
  return it == arrays.end() ? nullptr : it->second.get();
}
}  // namespace

ControlArray<ComboBox>* Form1::combo_array(const QString& name) const {
  return find_array(combo_arrays_, name);
}
ControlArray<TextBox>* Form1::text_array(const QString& name) const {
  return find_array(text_arrays_, name);
}
ControlArray<QLabel>* Form1::label_array(const QString& name) const {
  return find_array(label_arrays_, name);
}
ControlArray<QPushButton>* Form1::button_array(const QString& name) const {
  return find_array(button_arrays_, name);
}

QVariant Form1::find_fcu_Power() {
  const ComboBox* fan = combo("Combo37");
  QStringList items;
  for (int i = 0; i < fan->count(); ++i) items << fan->itemText(i);
  // fcu_power gets the shown text, every item text, the combo's value_tag and the fan motor heat
  // kept in the window state.
  return fcu_power(fan->currentText(), items, tag(fan), main_window_state(*this).fan_motor_heat);
}
