#pragma once

class QGuiApplication;
class QWidget;

// A dialog or editor window belongs to the window that opened it: the window manager
// keeps it above that window (X11's WM_TRANSIENT_FOR, Wayland's parent), also while
// that window is disabled under it and the user clicks it. The link is made between
// the native windows only: a Qt parent would disable the dialog together with the
// window that the dialog disables, and delete it with that window.

// Makes the top-level widget `w` a dialog window owned by `owner`'s window (nothing
// when `owner` is null). X11 window managers keep only dialogs above their owner, so
// `w` becomes a dialog window. Call after `w`'s flags are set and before it is shown.
void set_window_owner(QWidget& w, QWidget* owner);

// The window that asks for a message box or a dialog, its owner: the active window,
// else the shown window that was active last (activation follows the window manager,
// so right after a window closes none may be active yet); nullptr when none is shown.
QWidget* asking_window();

// Keeps the order in which windows were active, for asking_window. Installed once,
// when the application starts.
void track_active_windows(QGuiApplication& app);

// A disabled window that gets activated (a click on its title bar or body, or the
// window manager's choice) hands the activation on at once to the shown, enabled
// window that was active last, raised: a result window has no owner to stay above,
// so the window it disables could otherwise come up over it and leave nothing usable
// in sight. Keeps the order of active windows too. Installed once, at start-up.
void hand_activation_to_enabled_windows(QGuiApplication& app);
