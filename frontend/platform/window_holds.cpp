/*
 * Keeps windows disabled for as long as another window holds them, and delays re-enabling while a
 * message box is open. A hold is a pair of a held window and its holder, both tracked by QPointer
 * so that deleted windows drop out. A release enables the window only when no visible holder is
 * left. If a box is open at that moment, the window is queued, and the last OpenMessageBox to
 * close retries every queued window.
 */
#include "platform/window_holds.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace {

struct Hold {
  QPointer<QWidget> held;
  QPointer<const QWidget> by;
};

QList<Hold>& holds() {
  static QList<Hold> list;
  return list;
}

// Windows left disabled only because a message box was open.
QList<QPointer<QWidget>>& waiting_for_boxes() {
  static QList<QPointer<QWidget>> list;
  return list;
}

int open_boxes = 0;

// A window closed (hidden) but not yet deleted holds nothing; one made but not yet
// shown does.
bool holding(const QWidget* by) {
  // Qt sets the explicit show/hide flag once a window has been shown or hidden, so a window that
  // was never shown still counts as holding.
  return by && (!by->isHidden() || !by->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

bool held(const QWidget& w) {
  // Holds whose window or holder was deleted are removed first.
  holds().removeIf([](const Hold& h) { return !h.held || !h.by; });
  for (const Hold& h : holds())
    if (h.held == &w && holding(h.by)) return true;
  return false;
}

}  // namespace

void hold_disabled(QWidget& w, const QWidget& by) {
  bool known = false;
  // The same pair is recorded only once.
  for (const Hold& h : holds()) known = known || (h.held == &w && h.by == &by);
  if (!known) holds().append({&w, &by});
  w.setEnabled(false);
}

void drop_hold(QWidget& w, const QWidget* by) {
  holds().removeIf([&w, by](const Hold& h) { return h.held == &w && h.by == by; });
}

bool enable_unless_held(QWidget& w) {
  if (held(w)) return false;
  if (open_boxes > 0) {
    // A disabled window is queued once and stays disabled for now; the result tells whether it is
    // enabled at this moment.
    if (!w.isEnabled() && !waiting_for_boxes().contains(&w)) waiting_for_boxes().append(&w);
    return w.isEnabled();
  }
  w.setEnabled(true);
  return true;
}

bool release_hold(QWidget& w, const QWidget* by) {
  drop_hold(w, by);
  return enable_unless_held(w);
}

void release_hold_and_focus(QWidget& w, const QWidget* by) {
  // Activation and focus happen only if the window was really enabled.
  if (!release_hold(w, by)) return;
  w.activateWindow();
  w.setFocus();
}

OpenMessageBox::OpenMessageBox() { ++open_boxes; }

OpenMessageBox::~OpenMessageBox() {
  // Only the outermost box releases the queue. The list is emptied before the loop, and windows
  // deleted meanwhile are skipped.
  if (--open_boxes > 0) return;
  const QList<QPointer<QWidget>> waiting = std::exchange(waiting_for_boxes(), {});
  for (const QPointer<QWidget>& w : waiting)
    if (w) enable_unless_held(*w);
}
