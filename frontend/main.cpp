/*
 * Creates the main window, adds the toolbar commands to it before it is shown, and runs the event
 * loop.
 */
#include <QApplication>

#include "mainwindow/form1.h"
#include "mainwindow/toolbar_commands.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Form1 window;
  install_toolbar_commands(window);
  window.show();
  return app.exec();
}
