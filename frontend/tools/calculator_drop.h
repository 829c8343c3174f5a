#pragma once

#include <QString>

class Form1;

// A calculator readout dropped onto an input of the main window.

enum class DropAction { write, refuse, ignore };
struct DropOutcome {
  DropAction action = DropAction::ignore;
  QString text;     // write: the input's new text
  QString message;  // refuse: what the user is told
};

// Whether the control (the array's name for a row input) takes a drop.
bool is_drop_target(const QString& name);
// What a drop of the dragged readout text does to the target: the value in
// "#####0.00", the counts as whole part plus one; floor area and zone height
// refused where the text written would be kept as 0 or less (`tag`: the target's
// value_tag). A text that is no number, or no target, is ignored.
DropOutcome calculator_drop(const QString& name, const QString& drag_value, const QString& tag = {});

// The drop handler of a target (row: the element hit): writes the text, which
// runs the input's change handling, and keeps the value in its value_tag as a
// leave would. True when the text was written.
bool drop_calculator_value(Form1& form, const QString& name, int row);

// Lets the window's drop targets take a dragged readout and set the drag icon.
void install_calculator_drop(Form1& form);
