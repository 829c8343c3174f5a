/*
 * Starts the application, takes the per-folder lock, installs the window hooks and the toolbar,
 * then runs the event loop.
 */
#include "app/program_main.h"

#include <QApplication>
#include <QLockFile>

#include <cstdio>
#include <stdexcept>

#include "app/form_windows.h"
#include "app/single_copy.h"
#include "app/toolbar_commands.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "form/form_windows.h"
#include "units/shared_state.h"
#include "platform/window_owner.h"
#include "widgets/disabled_windows.h"

int run_program(int argc, char** argv) {
  QApplication app(argc, argv);
  ignore_input_to_disabled_windows(app);
  track_active_windows(app);
  hand_activation_to_enabled_windows(app);
  const QString program_folder = QCoreApplication::applicationDirPath();
  // The lock stays on the stack for the whole run, so the folder is held until run_program
  // returns.
  QLockFile lock(program_lock_path(program_folder));
  if (!take_program_folder(lock, program_folder)) return 1;
  shared_state().program_folder = program_folder;
  set_form_windows_installer(add_form_windows);
  Form1 window;
  install_toolbar_commands(window);
  try {
    // A toolbar button without a command stops start-up with exit code 1 and a message on stderr,
    // before the window is shown.
    require_wired_toolbar();
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "kvz-ld1-ai: %s\n", e.what());
    return 1;
  }
  start_up(window);
  window.show();
  return app.exec();
}
