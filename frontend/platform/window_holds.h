#pragma once

class QWidget;

// A window that disables another while it is open (a dialog, an editor, the library
// chooser, the unit window, a result window over the main window) holds it disabled.
// The held window comes back only when no hold is left and no message box is open:
// when one of several such windows closes, the main window must stay disabled under
// the others, or a value typed into it would be lost by, say, its Open dialog's OK.

// `by` holds `w` disabled until it drops the hold or is closed or deleted.
void hold_disabled(QWidget& w, const QWidget& by);
// `by`'s hold on `w` goes; `w` stays as it is.
void drop_hold(QWidget& w, const QWidget* by);
// Enables `w` when nothing holds it; while only a message box is open, `w` is enabled
// once the last box has closed. True when `w` is enabled now.
bool enable_unless_held(QWidget& w);
// drop_hold, then enable_unless_held.
bool release_hold(QWidget& w, const QWidget* by);
// release_hold (no hold dropped for a null `by`), then, when `w` is enabled, it becomes
// the active window and takes the focus; another window holding it keeps the focus.
void release_hold_and_focus(QWidget& w, const QWidget* by);

// A message box open for the lifetime of this object (the real and the scripted
// services' boxes alike).
class OpenMessageBox {
 public:
  OpenMessageBox();
  ~OpenMessageBox();
  OpenMessageBox(const OpenMessageBox&) = delete;
  OpenMessageBox& operator=(const OpenMessageBox&) = delete;
};
