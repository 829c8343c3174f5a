#include "platform/window_owner.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The windows that were active, the latest last.
QList<QPointer<QWidget>>& active_history() {
  static QList<QPointer<QWidget>> windows;
  return windows;
}

void note_active(QWidget* w) {
  QList<QPointer<QWidget>>& history = active_history();
  history.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
  if (w) history.append(w);
}

QWidget* widget_of(const QWindow* window) {
  if (!window) return nullptr;
  // A combo box's list or a tooltip asks for nothing.
  if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

bool owned_by(const QWidget* w, const QWidget* owner) {
  return w->windowHandle() && owner->windowHandle() && w->windowHandle()->transientParent() == owner->windowHandle();
}

// The window that keeps `disabled` disabled as far as the user can tell: the shown,
// enabled window that was active last. A window the disabled one owns (the calculator)
// stays above it anyway, so another window comes first: the one the click would bury.
QWidget* window_to_activate_instead(const QWidget* disabled) {
  const QList<QPointer<QWidget>>& history = active_history();
  QWidget* owned = nullptr;
  for (auto it = history.crbegin(); it != history.crend(); ++it) {
    QWidget* w = *it;
    if (!w || w == disabled || !w->isWindow() || !w->isVisible() || !w->isEnabled()) continue;
    if (!owned_by(w, disabled)) return w;
    if (!owned) owned = w;
  }
  return owned;
}

void hand_on_activation(const QPointer<QWidget>& disabled) {
  // Only while the user still sees the disabled window active: a window that was
  // enabled meanwhile, or an activation that has moved on, keeps its activation.
  if (!disabled || disabled->isEnabled() || QApplication::activeWindow() != disabled) return;
  QWidget* target = window_to_activate_instead(disabled);
  if (!target) return;
  // A window put away comes back: the disabled window alone would leave nothing usable.
  if (target->isMinimized()) target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
  target->raise();
  target->activateWindow();
}

}  // namespace

void set_window_owner(QWidget& w, QWidget* owner) {
  if (!owner) return;
  QWidget* owner_window = owner->window();
  if (owner_window == &w || !w.isWindow()) return;
  if (w.windowType() != Qt::Dialog) w.setWindowFlags((w.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  // Both native windows must exist for the link (winId makes them).
  w.winId();
  owner_window->winId();
  w.windowHandle()->setTransientParent(owner_window->windowHandle());
}

QWidget* asking_window() {
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  const QList<QPointer<QWidget>>& history = active_history();
  for (auto it = history.crbegin(); it != history.crend(); ++it)
    if (*it && (*it)->isVisible()) return *it;
  return nullptr;
}

void track_active_windows(QGuiApplication& app) {
  static bool tracking = false;
  if (tracking) return;
  tracking = true;
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [](QWindow* focused) {
    if (QWidget* w = widget_of(focused)) note_active(w);
  });
}

void hand_activation_to_enabled_windows(QGuiApplication& app) {
  static bool handing = false;
  if (handing) return;
  handing = true;
  track_active_windows(app);
  QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [](QWindow* focused) {
    QWidget* w = widget_of(focused);
    if (!w || w->isEnabled()) return;
    // After the activation has been dealt out, not inside it.
    QTimer::singleShot(0, qApp, [disabled = QPointer<QWidget>(w)] { hand_on_activation(disabled); });
  });
}
