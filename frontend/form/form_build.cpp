/*
 * Builds the form's input area from its definitions. Each frame definition becomes a group box
 * placed in twips inside main_area_, then each control definition becomes a widget under the
 * widget that frame(def.frame) returns. build_control creates and configures the widget. A
 * row-array definition then goes to register_array, whose load callback wires the rows loaded
 * later, while any other control just takes its objectName. Every control except labels joins
 * tab_order_ and gets its handler chain from attach_chain with row 0, and Command1 and Option1 are
 * appended at the end.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "form/control_defs.h"
#include "form/form1.h"
#include "units/input_helpers.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/control_events.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

// Builds the frames and controls of the input area from their definitions.

namespace {
const QColor caption_blue(0, 0, 255);
const QColor caption_grey(128, 128, 128);

// Height used when a definition leaves its height at 0: labels and buttons have their own
// constants, and every other kind gets input_height.
int default_height(Widget w) {
  switch (w) {
    case Widget::label: return label_height;
    case Widget::button: return button_height;
    default: return input_height;
  }
}

// Text boxes and both combo kinds count as inputs, and only these receive their definition's tag
// in build_control.
bool is_input(Widget w) {
  return w == Widget::text_box || w == Widget::list_combo || w == Widget::text_combo;
}

// A list combo that discards every typed character holds only its items' texts.
bool is_list_only(const ControlDef& def) {
  return def.widget == Widget::list_combo && def.key_press == KeyPress::discard_all;
}

// Only the WindowText role is changed, on a copy of the label's palette, so its other colours are
// kept.
void set_caption_colour(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}
}  // namespace

void Form1::build_input_area() {
  // Every frame is created before any control, in the order of frame_defs(), so the frames exist
  // when control definitions name them.
  for (const FrameDef& f : frame_defs()) {
    auto* frame = new QGroupBox(f.caption, main_area_);
    frame->setObjectName(f.name);
    place_twips(frame, f.left, f.top, f.width, f.height);
  }
  for (const ControlDef& def : control_defs()) {
    QWidget* w = build_control(def, frame(def.frame));
    // An array's first element gets no name here; register_array hands def.name to its
    // ControlArray instead.
    if (def.row_array) register_array(def, w);
    else w->setObjectName(def.name);
    // Labels take no focus, so they are left out of the tab order and get no handler chain.
    if (def.widget != Widget::label) {
      tab_order_.append(w);
      attach_chain(def, w, 0);
    }
  }
  // Command1 and Option1 come after the inputs.
  tab_order_.append(ui_.Command1);
  tab_order_.append(ui_.Option1);
}

QWidget* Form1::build_control(const ControlDef& def, QWidget* parent) {
  QWidget* w = nullptr;
  switch (def.widget) {
    case Widget::text_box: {
      auto* t = new TextBox(parent);
      t->setText(def.text);
      t->setReadOnly(def.read_only);
      // Cursor position 0 shows the start of a text that is longer than the box.
      t->setCursorPosition(0);
      w = t;
      break;
    }
    case Widget::list_combo:
    case Widget::text_combo: {
      auto* c = new ComboBox(parent);
      c->addItems(def.items);
      // List-only holds only for a list combo whose key-press rule discards every typed character.
      c->set_list_only(is_list_only(def));
      c->set_text(def.text);
      c->lineEdit()->setReadOnly(def.read_only);
      // Tab selects only in combos whose focus rule is common, the same rule that selects all text
      // on focus.
      c->set_tab_selects(def.focus == Focus::common);
      // Only text combos pass their events through the form's event filter; list combos do not.
      if (def.widget == Widget::text_combo) c->installEventFilter(this);
      c->lineEdit()->setCursorPosition(0);
      w = c;
      break;
    }
    case Widget::button:
      w = new QPushButton(def.text, parent);
      break;
    case Widget::label: {
      auto* l = new QLabel(def.text, parent);
      l->setWordWrap(def.word_wrap);
      // Wrapped captions sit at the bottom left, and single-line ones are centred vertically.
      l->setAlignment(def.word_wrap ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignVCenter);
      if (def.blue) set_caption_colour(l, caption_blue);
      // Grey is applied after blue, so a definition that sets both ends up grey.
      if (def.grey) set_caption_colour(l, caption_grey);
      w = l;
      break;
    }
  }
  if (is_input(def.widget)) set_tag(w, def.tag);
  // The project texts and the station name are written unquoted into comma-separated
  // Latin-1 lines: a comma would shift every later field, other letters become "?".
  static const QStringList free_texts = {"Text23", "Text24", "Text25", "Text26", "Combo55"};
  if (free_texts.contains(def.name)) limit_to_file_text(w);
  // A height of 0 means the kind's default: for example, a label defined with height 0 gets
  // label_height.
  place_twips(w, def.left, def.top, def.width, def.height ? def.height : default_height(def.widget));
  w->setEnabled(def.enabled);
  w->setVisible(def.visible);
  return w;
}

// Wraps element 0 in a ControlArray of the matching type and stores it by name in that type's map.
// Each load callback repeats on a new element the settings that build_control gave the first one,
// then attaches the chain with the element's own row. The callbacks hold def by reference, so the
// definition must outlive the array.
void Form1::register_array(const ControlDef& def, QWidget* element0) {
  // A loaded element gets the handler chain with its own row index.
  switch (def.widget) {
    case Widget::list_combo:
    case Widget::text_combo: {
      auto a = std::make_unique<ControlArray<ComboBox>>(def.name, static_cast<ComboBox*>(element0));
      a->set_on_load([this, &def](ComboBox* c, int row) {
        c->lineEdit()->setReadOnly(def.read_only);
        c->set_tab_selects(def.focus == Focus::common);
        c->set_list_only(is_list_only(def));
        if (def.widget == Widget::text_combo) c->installEventFilter(this);
        attach_chain(def, c, row);
      });
      combo_arrays_[def.name] = std::move(a);
      break;
    }
    case Widget::text_box: {
      auto a = std::make_unique<ControlArray<TextBox>>(def.name, static_cast<TextBox*>(element0));
      a->set_on_load([this, &def](TextBox* t, int row) { attach_chain(def, t, row); });
      text_arrays_[def.name] = std::move(a);
      break;
    }
    case Widget::button: {
      auto a = std::make_unique<ControlArray<QPushButton>>(def.name, static_cast<QPushButton*>(element0));
      a->set_on_load([this, &def](QPushButton* b, int row) { attach_chain(def, b, row); });
      button_arrays_[def.name] = std::move(a);
      break;
    }
    // Label arrays get no load callback, because labels have no handler chain.
    case Widget::label:
      label_arrays_[def.name] = std::make_unique<ControlArray<QLabel>>(def.name, static_cast<QLabel*>(element0));
      break;
  }
}

void Form1::attach_chain(const ControlDef& def, QWidget* control, int row) {
  // The name is copied for the signal lambdas, while the event lambdas refer to def itself.
  const QString name = def.name;
  // Buttons get only focus scrolling, key scrolling and their click hook, and then leave before
  // the input chain is attached.
  if (def.widget == Widget::button) {
    ControlEvents events;
    events.got_focus = [this, control] {
      // The frame's top is added to the button's top inside it to find its place in the main area.
      scroll_to_active_control(static_cast<float>(top_twips(control->parentWidget())));
    };
    events.key_down = [this](int& code, int) { move_main_area(code); };
    attach_events(control, events);
    connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, [this, name, row] {
      // The hook is looked up at click time, so a hook set after the form is built still runs.
      if (auto& h = hooks(name).click) h(row);
    });
    return;
  }
  ControlEvents events;
  events.got_focus = [this, &def, control] { on_focus(def, control); };
  events.lost_focus = [this, &def, control, row] { on_leave(def, control, row); };
  events.key_down = [this, &def, row](int& code, int shift) { on_key_down(def, code, shift, row); };
  events.key_press = [this, &def, control, row](int& ascii) { on_key_press(def, control, ascii, row); };
  // The roof count combo passes its key up to the scrolling as well.
  if (name == "Combo10") events.key_up = [this](int& code, int) { move_main_area(code); };
  attach_events(control, std::move(events));

  if (auto* c = qobject_cast<ComboBox*>(control)) {
    // Worked out once, so the click lambda does not need to hold def.
    const bool u_entry = def.leave == Leave::u_entry;
    connect(c, &ComboBox::clicked, this, [this, name, row, u_entry] {
      // This flag makes the next scroll_to_active_control clear it and return without scrolling.
      if (u_entry) shared_state().skip_scroll_1 = true;
      // The glass rows' enabled states are updated before the click hook runs.
      if (name == "Combo20") enable_shading_filename(row);
      if (name == "Combo24") enable_room_const(row);
      if (auto& h = hooks(name).click) h(row);
    });
    connect(c, &ComboBox::changed, this, [this, name, row] {
      if (auto& h = hooks(name).change) h(row);
    });
  } else if (auto* t = qobject_cast<TextBox*>(control)) {
    connect(t, &TextBox::changed, this, [this, name, row] {
      if (auto& h = hooks(name).change) h(row);
    });
  }
}
