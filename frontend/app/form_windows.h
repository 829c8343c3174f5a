#pragma once

class Form1;

// Adds the windows the form opens: the U-value pop-up, the calculator's value drop
// and its toolbar button, the library chooser buttons and the unit window.
// The program and the window tests name it with set_form_windows_installer.
void add_form_windows(Form1& form);
