#include "form/frame_reactions.h"

// Installs the location, envelope, loads and fan reactions, in that order.
void install_frame_reactions(Form1& form) {
  install_location_reactions(form);
  install_envelope_reactions(form);
  install_loads_reactions(form);
  install_fan_reactions(form);
}
