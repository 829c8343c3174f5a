#pragma once

#include <QPointer>
#include <QWidget>

// Holds back the deletion of a delete-on-close window while a handler of one of its
// controls closes it and then runs more code. That code may let events run (a caller's
// call-back, a message box), and the pending deletion would then take the window, and
// the list or button whose event is still being handled, from under the handler.
// Made in the handler before the close; a window closed meanwhile is deleted once the
// handler has returned to the event loop. Nested holds leave it to the outermost.
class DeletionHeld {
 public:
  explicit DeletionHeld(QWidget* window)
      : window_(window), deletes_on_close_(window && window->testAttribute(Qt::WA_DeleteOnClose)) {
    if (deletes_on_close_) window->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  ~DeletionHeld() {
    if (!deletes_on_close_ || !window_) return;
    window_->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!window_->isVisible()) window_->deleteLater();
  }
  DeletionHeld(const DeletionHeld&) = delete;
  DeletionHeld& operator=(const DeletionHeld&) = delete;

 private:
  QPointer<QWidget> window_;
  bool deletes_on_close_;
};
