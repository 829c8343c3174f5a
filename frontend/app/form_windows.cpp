/*
 * Installs the form's pop-up windows and points the toolbar's calculator command at the form built
 * last.
 */
#include "app/form_windows.h"

#include <QPointer>

#include "form/form1.h"
#include "form/library_host.h"
#include "form/toolbar_slots.h"
#include "library/library_buttons.h"
#include "library/u_value_popup.h"
#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "tools/unit_selection_window.h"

void add_form_windows(Form1& form) {
  const LibraryHost host(form);
  install_u_value_popup(host);
  install_calculator_drop(form);
  // The toolbar's calculator button shows it over the window built last.
  toolbar_commands().show_calculator = [window = QPointer<Form1>(&form)] {
    return window && show_calculator(*window);
  };
  install_library_buttons(host);
  install_unit_selector(form);
}
