#include <QApplication>

#include "form/form1.h"
#include "form/form1_host.h"
#include "app/toolbar_commands.h"
#include "units/shared_state.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shared_state().program_folder = QCoreApplication::applicationDirPath();
  Form1 window;
  install_toolbar_commands(window);
  start_up(window);
  window.show();
  return app.exec();
}
