#include "inputform/air_and_tools.h"

#include <QPointer>

#include "inputform/calculator_drop.h"
#include "inputform/calculator_window.h"
#include "inputform/u_value_popup.h"
#include "mainwindow/form1.h"
#include "mainwindow/toolbar_commands.h"

void install_air_and_tools(Form1& form) {
  install_outdoor_air_rate(form);
  install_u_value_popup(form);
  install_calculator_drop(form);
  // The toolbar's calculator button shows it over the window built last.
  toolbar_commands().show_calculator = [window = QPointer<Form1>(&form)] {
    return window && show_calculator(*window);
  };
}
