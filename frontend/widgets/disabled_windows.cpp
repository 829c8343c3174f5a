/*
 * An application-wide event filter swallows pointer, key, drag, context-menu, touch and tablet
 * events aimed at any widget of a disabled window. Installing it more than once per process has no
 * effect.
 */
#include "widgets/disabled_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool is_user_input(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      return true;
    default:
      return false;
  }
}

class DisabledWindowInput : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Non-widget targets and event types outside the list pass on. For a widget, returning true
    // stops the event before the widget and its own filters see it.
    if (!watched->isWidgetType() || !is_user_input(event->type())) return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    return !window->isEnabled();
  }
};

}  // namespace

void ignore_input_to_disabled_windows(QCoreApplication& app) {
  // The static pointer turns a second call into a no-op. The application, as parent, owns the
  // filter.
  static DisabledWindowInput* filter = nullptr;
  if (filter) return;
  filter = new DisabledWindowInput(&app);
  app.installEventFilter(filter);
}
