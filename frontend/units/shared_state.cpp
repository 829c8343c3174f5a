/*
 * Keeps one SharedState, built on first call; reset assigns fresh defaults.
 */
#include "units/shared_state.h"

SharedState& shared_state() {
  static SharedState state;
  return state;
}

void reset_shared_state() { shared_state() = SharedState{}; }
