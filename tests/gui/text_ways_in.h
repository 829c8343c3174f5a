#pragma once

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Ways in for a text besides typing, as a user takes them: the edit field's context menu
// and a drag from another program.
namespace text_ways_in {

// Paste from the edit field's context menu, clicked as a user clicks it.
inline void paste_from_menu(QWidget* w) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* c = qobject_cast<QComboBox*>(w)) edit = c->lineEdit();
  QVERIFY(edit);
  QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(edit, &menu_event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().startsWith("&Paste")) paste = a;
  QVERIFY(paste && paste->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
  QTRY_VERIFY(!QApplication::activePopupWidget());
  // The offscreen platform does not always hand the activation back when a popup closes.
  if (!w->window()->isActiveWindow()) {
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
  }
}

// A drag from another program as the platform hands it to a window of this one: it
// enters the window over a point, moves there and drops. The window finds the widget
// under the point as for a real drag; the answers are what the source is told.

struct Answers {
  Qt::DropAction move = Qt::IgnoreAction;  // before the drop: what the pointer shows
  Qt::DropAction drop = Qt::IgnoreAction;  // what the source is told the drop did
};

// Enter, move and drop sent to `receiver` at `at` (its coordinates), offering a copy
// and a move as a source that moves text on drop does; the move goes out with the
// enter's answer, as the platform sends it. With `only_if_answered` the drop goes out
// only after the move was answered with an action.
inline Answers deliver_drag(QObject* receiver, QPoint at, const QMimeData& mime, bool only_if_answered) {
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
  if (enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction) {
    move.setDropAction(enter.dropAction());
    move.accept();
  }
  QApplication::sendEvent(receiver, &move);
  Answers answers;
  answers.move = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
  if (only_if_answered && answers.move == Qt::IgnoreAction) return answers;
  QDropEvent drop(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  answers.drop = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  return answers;
}

// The drag sent to the window of `target`, over its point `at`.
inline Answers drag_and_drop(QWidget* target, const QMimeData& mime, QPoint at) {
  QWidget* window = target->window();
  return deliver_drag(window->windowHandle(), target->mapTo(window, at), mime, false);
}

// Over the middle of the left end of `target`.
inline Answers drag_and_drop(QWidget* target, const QMimeData& mime) {
  return drag_and_drop(target, mime, QPoint(4, target->height() / 2));
}

// The same drag as an X11 window system hands it over: enter, move and drop go to the
// widget under the pointer that takes drops (a combo box's edit field, or the combo box
// beside it), at that widget's own position, and the focus stays where it is. As a source
// does there, it drops only after the move was answered with an action; what it reports
// is that answer, so a drop must go in whenever the move said it would.
inline Answers drag_to_pointer(QPoint global, const QMimeData& mime) {
  QWidget* target = QApplication::widgetAt(global);
  while (target && !(target->acceptDrops() && target->isEnabled())) target = target->parentWidget();
  if (!target) return {};
  return deliver_drag(target, target->mapFromGlobal(global), mime, true);
}

// Whether the point `at` of `target` shows in its window (not scrolled away or covered).
inline bool shows(QWidget* target, QPoint at) {
  for (QWidget* w = QApplication::widgetAt(target->mapToGlobal(at)); w; w = w->parentWidget())
    if (w == target) return true;
  return false;
}

}  // namespace text_ways_in
