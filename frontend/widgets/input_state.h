#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "widgets/combo_box.h"

// What an input of a form holds: its text (a combo's choice and the number kept
// behind its text), whether the user edited it, its Tag and its typed-text record.
// A cancelled edit writes back, as they were at focus, the inputs that its change
// handling rewrote while the user typed.
struct InputState {
  QPointer<QWidget> input;
  std::optional<ComboBox::State> combo;  // a combo box
  QString text;                          // a text box
  bool modified = false;                 // a text box
  QString tag, typed;
};

InputState input_state(QWidget* input);
// Writes the state back without running any click or change handling; an input gone
// since is left alone.
void restore_input_state(const InputState& state);
