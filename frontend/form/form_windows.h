#pragma once

class Form1;

// The windows the form opens (U-value pop-up, calculator and its value drop,
// library chooser, unit window) live in the layers above the form. The window
// layer defines this; every new form calls it once its own handling is wired.
void install_form_windows(Form1& form);
