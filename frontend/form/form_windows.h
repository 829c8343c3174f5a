#pragma once

class Form1;

// The windows the form opens (U-value pop-up, calculator and its value drop,
// library chooser, unit window) live in the layers above the form. The program
// names what adds them before it builds a form; every new form runs it once its
// own handling is wired. A form built with none named opens none of them.
using FormWindowsInstaller = void (*)(Form1& form);
void set_form_windows_installer(FormWindowsInstaller install);
void install_form_windows(Form1& form);
