#include <QLabel>
#include <QLineEdit>

#include "form/frame_reactions.h"
#include "form/reaction_rules.h"
#include "form/form1_host.h"
#include "form/form1.h"
#include "units/fan_motor_heat.h"
#include "units/input_helpers.h"
#include "units/unit_caption_texts.h"
#include "widgets/combo_box.h"
#include "widgets/control_text.h"
#include "widgets/key_codes.h"
#include "widgets/tag.h"

// The fan motor combo in its two modes: a catalogue item (locked against keys)
// or a typed heat gain, kept in Btu/h in fan_motor_heat, not in the value_tag.

namespace {
QStringList items_of(const ComboBox* c) {
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}

struct FanMotor {
  Form1& form;
  ComboBox* combo() const { return form.ui().Combo37; }
  bool catalogue_selected() const {
    return is_catalogue_position(combo()->list_index(), combo()->count());
  }
  bool shows_catalogue_item() const {
    return units::catalogue_item_index(combo()->text(), items_of(combo())) >= 0;
  }

  void key_press(int& key) const {
    if (is_enter_tab_or_backspace(key)) return;
    if (catalogue_selected()) {
      key = 0;
      return;
    }
    if (key == key_escape) {
      form.put_back_focus_text(combo());
      select_all_on_focus(combo());
      key = 0;
      return;
    }
    numeric_key_filter(combo(), key);
    if (catalogue_selected()) key = 0;
  }

  void click() const {
    MainWindowState& state = main_window_state(form);
    const bool catalogue = shows_catalogue_item();
    const QString caption = fan_motor_caption(catalogue, tag(form.ui().main_area));
    if (!caption.isEmpty()) form.ui().Label21_25->setText(caption);
    // "User Input ": the last typed value comes back, and the typed mode with it.
    if (catalogue) return;
    ComboBox* c = combo();
    c->set_text(fan_motor_shown(state.fan_motor_heat, state.fan_motor_unit));
    // Picked by the user: the number shown is selected, so typing replaces it.
    if (c->hasFocus() || c->lineEdit()->hasFocus()) c->lineEdit()->selectAll();
  }

  void leave() const {
    if (shows_catalogue_item()) return;
    MainWindowState& state = main_window_state(form);
    state.fan_motor_heat =
        fan_motor_kept(combo()->text(), user_edited(combo()), state.fan_motor_heat, state.fan_motor_unit);
  }
};
}  // namespace

void install_fan_reactions(Form1& form) {
  const FanMotor fan{form};
  InputHooks& hooks = form.hooks(form.ui().Combo37);
  hooks.key_down = [fan](int& code, int, int) {
    if (fan.catalogue_selected()) code = 0;
  };
  hooks.key_press = [fan](int& key, int) { fan.key_press(key); };
  hooks.click = [fan](int) { fan.click(); };
  hooks.after_leave = [fan](int) { fan.leave(); };
}
