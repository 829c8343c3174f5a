#pragma once

#include <QColor>
#include <QWidget>

// Colours of the display boxes (the design's BGR values turned into RGB).
inline const QColor label_colour(255, 224, 192);      // C0E0FF
inline const QColor highlight_colour(255, 192, 128);  // 80C0FF
inline const QColor value_colour(255, 255, 255);      // FFFFFF

inline void set_back_colour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}
inline QColor back_colour(const QWidget* w) { return w->palette().color(QPalette::Base); }
