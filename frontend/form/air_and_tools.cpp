#include "form/air_and_tools.h"

#include <QPointer>

#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "library/u_value_popup.h"
#include "form/form1.h"
#include "app/toolbar_commands.h"

void install_air_and_tools(Form1& form) {
  install_outdoor_air_rate(form);
  install_u_value_popup(form);
  install_calculator_drop(form);
  // The toolbar's calculator button shows it over the window built last.
  toolbar_commands().show_calculator = [window = QPointer<Form1>(&form)] {
    return window && show_calculator(*window);
  };
}
