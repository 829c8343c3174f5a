#include "form/form_windows.h"

#include <QPointer>

#include "form/form1.h"
#include "form/toolbar_slots.h"
#include "library/library_buttons.h"
#include "library/u_value_popup.h"
#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "tools/unit_selection_window.h"

// Sets up the input form's popup, calculator drop, library buttons and unit selector, and points
// the toolbar's calculator command at this form.
void install_form_windows(Form1& form) {
  install_u_value_popup(form);
  install_calculator_drop(form);
  // The toolbar's calculator button shows it over the window built last.
  toolbar_commands().show_calculator = [window = QPointer<Form1>(&form)] {
    return window && show_calculator(*window);
  };
  install_library_buttons(form);
  install_unit_selector(form);
}
