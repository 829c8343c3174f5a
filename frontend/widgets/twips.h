#pragma once

#include <QWidget>
#include <cmath>

// Lengths of the forms are twips: 15 twips a pixel at 96 dpi.
inline constexpr int twips_per_pixel = 15;

inline int px(double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }
inline double twips(int pixels) { return static_cast<double>(pixels) * twips_per_pixel; }

// Left/Top/Width/Height of a widget in twips, as the forms give them.
inline void place_twips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}
inline void move_twips(QWidget* w, double left, double top) { w->move(px(left), px(top)); }
inline void resize_twips(QWidget* w, double width, double height) { w->resize(px(width), px(height)); }
inline double left_twips(const QWidget* w) { return twips(w->x()); }
inline double top_twips(const QWidget* w) { return twips(w->y()); }
inline double width_twips(const QWidget* w) { return twips(w->width()); }
inline double height_twips(const QWidget* w) { return twips(w->height()); }
