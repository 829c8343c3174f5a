/*
 * Runs the window where the user picks SI or I-P for each input and output quantity, and handles
 * the main form's unit selector Combo47 that leads to it. Clicking the selector applies a uniform
 * SI or I-P change after a question, or opens the window for entry 2. The window loads its choice
 * lists from the main area's tag. Save copies the choices into buffers_ after a question. Closing
 * the window applies the buffered settings through carry_out_unit_change only when a save
 * happened; otherwise the selector goes back to its previous entry and the main form is enabled.
 * open_window remembers the shown window so a second request only brings it forward.
 */
#include "tools/unit_selection_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "form/form1.h"
#include "form/form1_host.h"
#include "platform/services.h"
#include "platform/window_holds.h"
#include "platform/window_owner.h"
#include "form/unit_change.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_events.h"
#include "widgets/screen_place.h"
#include "widgets/tag.h"
#include "units/shared_messages.h"

namespace {

// input picks the map the list goes into, and element is its key there. si and ip fill the label
// columns. si_item and ip_item are the list's two entries, so index 0 is SI and 1 is I-P.
struct QuantityRow {
  bool input;
  int element;  // of Combo1 (input) or Combo2 (output)
  const char* caption;
  const char* si;
  const char* ip;
  const char* si_item;
  const char* ip_item;
};

// Row order matters, because build adds a group heading each time input flips. Element numbers
// have gaps (input has no 2 or 4, output has no 4), and choice returns nullptr for those.
const QuantityRow quantity_rows[] = {
    {true, 0, "Temperature", "C", "F", "C", "F"},
    {true, 1, "Height / Width / Depth / Length", "m.", "ft.", "m.", "ft."},
    {true, 3, "Heat Gain", "Watt", "Btu/h", "Watt", "Btu/h"},
    {true, 5, "Power from Motor including FCU/AHU Motor", "kW", "hp", "kW", "hp"},
    {true, 6, "Ventilation / Infiltration", "L/s", "cfm", "L/s", "cfm"},
    {true, 7, "Overall Heat Transfer Coefficient (U)", "Watt/(sq.m.K)", "Btu/(h.sq.ft.F)",
     "Watt(sq.m.K)", "Btu/(h.sq.ft.F)"},
    {false, 0, "Cooling Load / Heat Gain", "Watt", "Btu/h", "Watt", "Btu/h"},
    {false, 1, "Supply Air", "L/s", "cfm", "L/s", "cfm"},
    {false, 2, "Temperature", "C", "F", "C", "F"},
    {false, 3, "Height / Width / Depth / Length", "m.", "ft.", "m.", "ft."},
    {false, 5, "Ventilation / Infiltration Rate", "L/s", "cfm", "L/s", "cfm"},
};

const char* const instruction_lines[] = {
    "Instruction  ",
    "Please select the unit that you want to use in your calculation. Your selection for each "
    "item can either ",
    "be SI or I-P provided as shown in the list box only. These units correspond to the units "
    "shown in the ",
    "SI and I-P  unit column in front of your input column. The program will use your input unit "
    "for all ",
    "subsequent calculations. We do recommend that you revise all of your input \"entered before "
    "this change event\".",
};

// The static lives inside the function so it exists from first use. The QPointer turns null once
// the window is deleted.
QPointer<UnitSelectionWindow>& open_window() {
  static QPointer<UnitSelectionWindow> window;
  return window;
}

// The selector back on the entry of the last unit change. Putting it on the
// entry it already shows runs no Click: the window would open again.
void put_selector_back(Form1& form) {
  ComboBox* selector = form.ui().Combo47;
  const int before = main_window_state(form).index_before;
  // Besides the comparison, a missing selector leaves everything as it is.
  if (selector && selector->list_index() != before) selector->set_list_index(before);
}

void enable_main_form(Form1& form) {
  // The form is activated only when enable_unless_held returns true.
  if (enable_unless_held(form)) form.activateWindow();
}

}  // namespace

// The window is created without a parent; the owner is set through set_window_owner after the
// controls are built and loaded.
UnitSelectionWindow::UnitSelectionWindow(Form1& main_form)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      main_(&main_form) {
  setObjectName("Unit");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("User Select Units");
  setFont(main_form.font());
  build();
  load();
  set_window_owner(*this, &main_form);
  // The window belongs to its main form and goes with it.
  connect(&main_form, &QObject::destroyed, this, [this] {
    // Setting unloaded_ first makes any later unload return at once, so no question or unit change
    // runs while the form goes.
    unloaded_ = true;
    hide();
    deleteLater();
  });
}

UnitSelectionWindow::~UnitSelectionWindow() {
  // The handlers are detached before QWidget's destructor deletes the child lists and buttons.
  for (auto& [k, c] : input_choices_) detach_events(c);
  for (auto& [k, c] : output_choices_) detach_events(c);
  detach_events(exit_);
}

void UnitSelectionWindow::build() {
  auto* grid = new QGridLayout;
  const char* headings[] = {"Physical Properties", "SI Unit", "I-P Unit", "User Select"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString("    ") + headings[c], this), 0, c);

  // Any key on a choice list or the Exit button closes the window.
  ControlEvents closing;
  // Every key press is swallowed (key set to 0) and closes the window, whatever the key.
  closing.key_press = [this](int& key) {
    key = 0;
    close();
  };
  int row = 1;
  bool group_input = false, first = true;
  for (const QuantityRow& q : quantity_rows) {
    // With the table as given, row 1 is the Input heading, rows 2 to 7 hold the six inputs, row 8
    // is the Output heading, and rows 9 to 13 hold the five outputs.
    if (first || q.input != group_input) {
      grid->addWidget(new QLabel(q.input ? "  Input" : "  Output", this), row++, 0);
      group_input = q.input;
      first = false;
    }
    grid->addWidget(new QLabel(QString("  ") + q.caption, this), row, 0);
    grid->addWidget(new QLabel(q.si, this), row, 1);
    grid->addWidget(new QLabel(q.ip, this), row, 2);
    auto* c = new ComboBox(this);
    // This gives names such as "Combo1_7" for input element 7 or "Combo2_0" for output element 0.
    c->setObjectName(QString("%1_%2").arg(q.input ? "Combo1" : "Combo2").arg(q.element));
    c->addItems({q.si_item, q.ip_item});
    // Because the edit is read-only, only the two list entries can be chosen.
    c->lineEdit()->setReadOnly(true);
    (q.input ? input_choices_ : output_choices_)[q.element] = c;
    attach_events(c, closing);
    grid->addWidget(c, row++, 3);
  }

  auto* instruction = new QPlainTextEdit(this);
  instruction->setObjectName("Text1");
  QString text;
  for (const char* line : instruction_lines) text += QString(line) + "\n";
  instruction->setPlainText(text);
  instruction->setReadOnly(true);
  // Every line of the instruction on one line of the box, and all of them in view.
  instruction->setLineWrapMode(QPlainTextEdit::NoWrap);
  instruction->document()->setDocumentMargin(2);
  instruction->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  instruction->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFontMetrics fm(instruction->font());
  int widest = 0;
  for (const char* line : instruction_lines) widest = std::max(widest, fm.horizontalAdvance(QString(line)));
  // The 2 per side matches the document margin set above. For example, a frame width of 1 gives
  // 2*(1+2)+4 = 10 pixels.
  const int edges = 2 * (instruction->frameWidth() + 2) + 4;
  // The text ends with a newline, which adds an empty last line, so five instruction lines need
  // room for six.
  const int lines = static_cast<int>(std::size(instruction_lines)) + 1;
  instruction->setMinimumSize(widest + edges, lines * fm.lineSpacing() + edges);

  save_ = new QPushButton("&Save", this);
  save_->setObjectName("Command1");
  exit_ = new QPushButton("&Exit", this);
  exit_->setObjectName("Command2");
  attach_events(exit_, closing);
  connect(save_, &QPushButton::clicked, this, &UnitSelectionWindow::save_click);
  connect(exit_, &QPushButton::clicked, this, &UnitSelectionWindow::exit_click);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setTextVisible(false);
  progress_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(progress_, 1);
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(exit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(instruction);
  layout->addLayout(buttons);
}

ComboBox* UnitSelectionWindow::choice(bool input, int element) const {
  const auto& lists = input ? input_choices_ : output_choices_;
  auto it = lists.find(element);
  return it == lists.end() ? nullptr : it->second;
}

void UnitSelectionWindow::load() {
  // An element the loaded choices leave empty keeps its list at its current index.
  const units::UnitChoices c = units::choices_on_load(tag(main_->ui().main_area));
  for (auto& [k, combo] : input_choices_)
    if (c.input[k]) combo->set_list_index(*c.input[k]);
  for (auto& [j, combo] : output_choices_)
    if (c.output[j]) combo->set_list_index(*c.output[j]);
  // Clicks from here on mark a change.
  for (auto* lists : {&input_choices_, &output_choices_})
    for (auto& [k, combo] : *lists)
      connect(combo, &ComboBox::clicked, this, [this] { units_changed_ = true; });
  // Setting this to true means a Save right after opening goes ahead without any click.
  units_changed_ = true;
  units_saved_ = false;
}

units::UnitChoices UnitSelectionWindow::choices() const {
  units::UnitChoices c;
  // A list with no entry chosen (index -1) becomes an empty optional.
  auto position = [](const ComboBox* combo) -> std::optional<int> {
    const int i = combo->list_index();
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
  };
  for (const auto& [k, combo] : input_choices_) c.input[k] = position(combo);
  for (const auto& [j, combo] : output_choices_) c.output[j] = position(combo);
  return c;
}

// kept_buffers receives the earlier buffers_ along with the current choices.
void UnitSelectionWindow::keep_to_buffer() { buffers_ = units::kept_buffers(choices(), buffers_); }

void UnitSelectionWindow::save_click() {
  // If nothing has been clicked since the last save, Save does nothing and asks nothing.
  if (!units_changed_) return;
  if (services().message_box(units::unit_change_question(), MsgIcon::None, MsgButtons::OkCancel,
                             MsgAnswer::Cancel) != MsgAnswer::Ok)
    return;
  keep_to_buffer();
  progress_->show();
  progress_->setRange(0, 200);
  progress_->setValue(0);
  // The buffers are already kept before the bar runs from 0 to 200; afterwards it is reset and
  // hidden.
  for (int i = 1; i <= 200; ++i) progress_->setValue(i);
  units_changed_ = false;
  units_saved_ = true;
  progress_->setValue(0);
  progress_->hide();
}

void UnitSelectionWindow::exit_click() { close(); }

void UnitSelectionWindow::closeEvent(QCloseEvent* event) {
  unload();
  event->accept();
}

void UnitSelectionWindow::unload() {
  // The guard makes unload run once per window, and it does nothing once the main form is gone.
  if (unloaded_ || !main_) return;
  unloaded_ = true;
  Form1& form = *main_;
  drop_hold(form, this);
  // Without a save nothing is applied; the selector goes back so it matches the units in use.
  if (!units_saved_) {
    put_selector_back(form);
    enable_main_form(form);
    return;
  }
  // Yes keeps the current choices. No applies the buffers as last saved. Cancel applies nothing
  // and puts the selector back.
  if (units_changed_) {
    const MsgAnswer a = services().message_box(units::save_changes_question(), MsgIcon::Question,
                                               MsgButtons::YesNoCancel, MsgAnswer::Yes);
    if (a == MsgAnswer::Cancel) {
      put_selector_back(form);
      enable_main_form(form);
      return;
    }
    if (a == MsgAnswer::Yes) keep_to_buffer();
  }
  carry_out_unit_change(form, units::settings_from_buffers(buffers_), UnitChangeCaller::window);
}

UnitSelectionWindow* unit_selection_window() { return open_window(); }

void show_unit_selection_window(Form1& form) {
  // The form is disabled before checking for an open window, so it also stays disabled while an
  // existing window is brought forward.
  form.setEnabled(false);
  if (UnitSelectionWindow* open = open_window(); open && !open->isHidden()) {
    open->raise();
    open->activateWindow();
    return;
  }
  try {
    auto* window = new UnitSelectionWindow(form);
    hold_disabled(form, *window);
    window->adjustSize();
    open_over(*window, &form);
    window->show();
    window->activateWindow();
    // The window is recorded last, so a failure above leaves open_window unchanged.
    open_window() = window;
  } catch (const std::exception&) {
    enable_unless_held(form);
    services().message_box(window_resource_message);
  }
}

void unit_selector_click(Form1& form) {
  ComboBox* selector = form.ui().Combo47;
  if (!selector) return;
  const int i = selector->list_index();
  const int before = main_window_state(form).index_before;
  // Choosing the same entry again does nothing, except entry 2, which always opens the window. For
  // example, i 0 with before 0 returns here, but i 2 with before 2 opens the window.
  if (i < 0 || (i == before && before != 2)) return;
  if (i == 2) {
    show_unit_selection_window(form);
    return;
  }
  if (services().message_box(units::unit_change_question(), MsgIcon::None, MsgButtons::OkCancel,
                             MsgAnswer::Cancel) != MsgAnswer::Ok) {
    put_selector_back(form);
    return;
  }
  // Index 0 gives SI; any other index that gets this far gives I-P.
  carry_out_unit_change(form, uniform_unit_settings(i == 0 ? UnitSystem::si : UnitSystem::ip), UnitChangeCaller::selector);
}

void install_unit_selector(Form1& form) {
  // The hook captures the form by reference, so it is valid only while the form exists.
  form.hooks(form.ui().Combo47).click = [&form](int) { unit_selector_click(form); };
}
