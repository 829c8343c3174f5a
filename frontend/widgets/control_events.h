#pragma once

#include <QStringView>
#include <functional>
#include <qnamespace.h>

#include "widgets/key_codes.h"

class QWidget;
class TypedText;

// Event handlers of one control, in the order they run:
// got_focus / lost_focus (the leave of the old control runs before the focus of
// the new one; window activation and popups raise neither, but the first control
// focused when a window shows gets its got_focus); key_down with a key
// code and the shift mask (1 Shift, 2 Ctrl, 4 Alt), 0 cancels the key; then
// key_press with the character code, 0 cancels the character, another code
// replaces it; key_up. The codes are named in widgets/key_codes.h. Tab and
// Shift+Tab move the focus and raise no key events.
struct ControlEvents {
  std::function<void()> got_focus = {};
  std::function<void()> lost_focus = {};
  std::function<void(int& key_code, int shift)> key_down = {};
  std::function<void(int& key_ascii)> key_press = {};
  std::function<void(int& key_code, int shift)> key_up = {};
};

// Attaches handlers to a control (replacing earlier ones). For a combo box the
// handlers see the keys of its edit field too.
void attach_events(QWidget* control, ControlEvents events);
// Key preview of a window: its key handlers run before those of the control that
// has the focus, for every control of the window; a key it cancels goes no further.
// This is how the main window's Ctrl shortcuts win over a text box's own.
void attach_key_preview(QWidget* window, ControlEvents events);
// Removes a control's or window's handlers.
void detach_events(QWidget* control);

// The text that the character being handled meets in `control` (a text box, or a
// combo box through its edit field): while keys_accept checks a text for it, the text
// as the characters before this one would have left it; else its own text and selection.
const TypedText& typed_text(const QWidget* control);
// True when the key-press handlers of `control` and of its window let every character
// of `text` through unchanged, typed one after another into `from` (a text with its
// caret or selection: the field's own, or where a drop would put the text). Each
// character is judged on typed_text; nothing is typed or changed.
bool keys_accept(QWidget* control, QStringView text, const TypedText& from);
// Runs the key-up handlers of `control` and of its window as the release of the Qt key
// `qt_key` would (no shift), also while the window is inactive.
void raise_key_up(QWidget* control, int qt_key);
// Gives a control the focus as a click does. An inactive window only notes its focus
// for when it is activated, so there the leave of the control that had the focus and
// the focus handling of this one run now. False when the control that had the focus
// kept it (its leave refused its value).
bool give_focus(QWidget* control);

// Key-code and shift-mask conversions used by the pipeline (exposed for tests).
int key_code_of(int qt_key);
int shift_mask_of(Qt::KeyboardModifiers m);
