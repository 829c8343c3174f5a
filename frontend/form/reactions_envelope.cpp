#include "form/frame_reactions.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_text.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

#include <stdexcept>
#include <string>

// The base-area link: the first of the floor area and the first roof, ceiling
// and floor areas to be left gives its text and number to the other three, once.

namespace {
// Input n keeps the base area's number (SI) and shows its text, which may show that
// number rounded (32 m2 as 344.46 sq.ft.). The number goes first: the floor area's
// change handling (the people count) reads it as the text comes in.
void write_area(Form1& form, int input_number, const QString& text, const QString& area_si) {
  QWidget* input = form.numbered_input(input_number, 0);
  if (const std::optional<UnitKind> kind = unit_kind_of_tag(tag(input)))
    form.keep_text_tag(KeepMode::value, input_number, *kind, UnitSystem::si, area_si, 0);
  if (auto* c = qobject_cast<ComboBox*>(input)) c->set_text(text);
  else if (auto* t = qobject_cast<TextBox*>(input)) t->set_text(text);
}
}  // namespace

void set_equal_base_area(Form1& form, const QWidget* base_area) {
  MainWindowState& state = main_window_state(form);
  // A toolbar command's focus move neither copies nor closes the link.
  if (shared_state().skip_scroll_3 || !state.base_area_link) return;
  const QString text = control_text(base_area), area_si = unit_3(tag(base_area)).trimmed();
  // The area left keeps its own value and typed text; the others take its text and
  // number. The floor area may not be zero; the first-row areas take any value.
  for (int n : {1, 6, 15, 18}) {
    if (form.numbered_input(n, 0) == base_area || (n == 1 && shown_number(area_si) == 0)) continue;
    write_area(form, n, text, area_si);
  }
  state.base_area_link = false;
}

void install_envelope_reactions(Form1& form) {
  // The first-row areas of the roofs, ceilings and floors.
  for (const char* name : {"Combo6", "Combo15", "Combo18"}) {
    ControlArray<ComboBox>* area = form.combo_array(name);
    if (!area) throw std::logic_error(std::string("The form has no control array ") + name);
    form.hooks(area).after_leave = [&form, area](int row) {
      if (row == 0) set_equal_base_area(form, area->at(0));
    };
  }
}
