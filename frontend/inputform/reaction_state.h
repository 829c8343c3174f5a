#pragma once

#include <QString>

class Form1;

// Values the reactions keep beside the form's controls, one set per window.
struct ReactionState {
  bool form_loading = false;     // the main window is loading: look-ups move no focus
  bool base_area_link = false;   // the next base area left is copied to the other three
  double fan_motor_heat = 0;     // the typed fan-motor heat gain, Btu/h
  QString fan_motor_unit = "SI"; // unit system it is shown and typed in
};
ReactionState& reaction_state(Form1& form);
