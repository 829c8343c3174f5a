/*
 * Draws a device sketch scaled to the widget: a window in the middle, an overhang above it, fins
 * at its sides and a slab below it, with the parts chosen by the type. A negative type also writes
 * text marks for the distances and the window size.
 */
#include "library/shade_sketch.h"

#include <QPainter>

ShadeSketch::ShadeSketch(int type, QWidget* parent) : QWidget(parent), type_(type) {}

void ShadeSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int w = width(), h = height();
  // The window takes the middle 40% each way, so a 200 x 100 widget gives a rect at (60, 30) sized
  // 80 x 40. Every device part is offset from it by fractions of the widget.
  const QRect window(w * 3 / 10, h * 3 / 10, w * 4 / 10, h * 4 / 10);
  p.setPen(QPen(Qt::black, 1));
  p.fillRect(window, QColor(200, 230, 255));
  p.drawRect(window);
  p.setBrush(Qt::gray);
  // Type 0 draws the overhang only, type 1 adds the fins and type 2 adds the slab as well. Type 3
  // and the negative types draw every part.
  const bool all = type_ < 0 || type_ == 3;
  // Overhang above the window.
  if (type_ != -2) p.drawRect(window.left() - w / 10, window.top() - h / 8, window.width() + w / 5, h / 20);
  // Fins at both sides.
  if (type_ == 1 || type_ == 2 || all) {
    p.drawRect(window.left() - w / 8, window.top() - h / 10, w / 30, window.height() + h / 5);
    p.drawRect(window.right() + w / 12, window.top() - h / 10, w / 30, window.height() + h / 5);
  }
  // Slab below the window.
  if (type_ == 2 || all) p.drawRect(window.left() - w / 10, window.bottom() + h / 12, window.width() + w / 5, h / 20);
  // Only negative types go on to the text marks.
  if (type_ >= 0) return;
  p.setPen(Qt::darkRed);
  p.drawText(window.left(), window.top() - h / 6, "T1 T2 T3");
  p.drawText(window.left(), window.bottom() + h / 5, "B1 B2 B3");
  p.drawText(2, window.center().y(), "L1 L2 L3");
  p.drawText(window.right() + w / 8, window.center().y(), "R1 R2 R3");
  p.drawText(window.adjusted(4, 4, -4, -4), Qt::AlignCenter, "Width x Height");
}
