#include "platform/window_owner.h"

#include <QApplication>
#include <QPointer>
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
