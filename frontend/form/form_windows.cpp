/*
 * Stores the registered installer; install_form_windows runs it, or does nothing when none is set.
 */
#include "form/form_windows.h"

namespace {
FormWindowsInstaller installer = nullptr;
}

void set_form_windows_installer(FormWindowsInstaller install) { installer = install; }

void install_form_windows(Form1& form) {
  if (installer) installer(form);
}
