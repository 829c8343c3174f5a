/*
 * Keeps top-level windows wholly on a screen. open_over centres a window's outer size over its
 * owner's frame, or over the primary screen, and passes the result to open_at. open_at finds the
 * screen showing that rectangle's centre, else the anchor's screen, and shifts the rectangle onto
 * that screen's available area with kept_on.
 */
#include "widgets/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect kept_on(const QRect& wanted, const QRect& screen) {
  QRect r = wanted;
  // Right and bottom are pulled in before left and top, so a rectangle larger than the screen ends
  // with its top-left corner on it.
  if (r.right() > screen.right()) r.moveRight(screen.right());
  if (r.bottom() > screen.bottom()) r.moveBottom(screen.bottom());
  if (r.left() < screen.left()) r.moveLeft(screen.left());
  if (r.top() < screen.top()) r.moveTop(screen.top());
  return r;
}

QRect centred_on(QSize size, const QRect& over) {
  return {over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2,
          size.width(), size.height()};
}

namespace {

const QScreen* screen_showing(const QWidget* anchor) {
  if (anchor)
    if (const QScreen* s = QGuiApplication::screenAt(anchor->frameGeometry().center())) return s;
  return QGuiApplication::primaryScreen();
}

}  // namespace

QRect screen_of(const QWidget* anchor) {
  const QScreen* s = screen_showing(anchor);
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QSize outer_size(const QWidget& w, const QWidget* anchor) {
  const QSize own = w.frameGeometry().size();
  // Differing sizes mean the frame is known. Otherwise the anchor's frame margins are added:
  // client 400x300 with an anchor of 816x639 around 800x600 gives 416x339.
  if (own != w.size() || !anchor) return own;
  return w.size() + anchor->frameGeometry().size() - anchor->size();
}

void open_at(QWidget& w, const QRect& wanted, const QWidget* anchor) {
  const QRect outer(wanted.topLeft(), outer_size(w, anchor));
  // The screen that shows the wanted place's centre; a place off every screen
  // goes onto the anchor's.
  const QScreen* s = QGuiApplication::screenAt(outer.center());
  if (!s) s = screen_showing(anchor);
  const QRect usable = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  w.move(kept_on(outer, usable).topLeft());
}

void open_over(QWidget& w, const QWidget* owner) {
  const QRect over = owner ? owner->frameGeometry() : screen_of(nullptr);
  open_at(w, centred_on(outer_size(w, owner), over), owner);
}
