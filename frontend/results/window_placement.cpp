/*
 * Keeps one process-wide set of result-window records and flags and converts a window's placement
 * to and from those records. apply_placement restores a minimised, maximised or normal state
 * (geometry in twips), and save_placement writes it back.
 */
#include "results/window_placement.h"

#include <QWidget>

#include "widgets/screen_place.h"
#include "widgets/twips.h"

// A function-local static, created on first use and kept until the program ends.
ResultWindowsState& result_windows_state() {
  static ResultWindowsState state;
  return state;
}

void reset_result_windows_state() { result_windows_state() = ResultWindowsState{}; }

void apply_placement(QWidget& w, const WindowPlacement& r, QRect first_place, const QWidget* anchor) {
  switch (r.mode) {
    case 1: w.setWindowState(Qt::WindowMinimized); break;
    case 2: w.setWindowState(Qt::WindowMaximized); break;
    // The saved size is applied first, so open_at receives the real width and height with the
    // saved top-left corner.
    case 3:
      w.resize(px(r.width), px(r.height));
      open_at(w, QRect(px(r.left), px(r.top), w.width(), w.height()), anchor);
      break;
    // Mode 0 (never closed) and any unknown mode use first_place.
    default:
      w.resize(first_place.size());
      open_at(w, first_place, anchor);
      break;
  }
}

void save_placement(const QWidget& w, WindowPlacement& r) {
  if (w.windowState() & Qt::WindowMinimized) {
    r.mode = 1;
  } else if (w.windowState() & Qt::WindowMaximized) {
    r.mode = 2;
  } else {
    r.mode = 3;
    r.top = static_cast<float>(twips(w.y()));
    r.left = static_cast<float>(twips(w.x()));
    r.width = static_cast<float>(twips(w.width()));
    r.height = static_cast<float>(twips(w.height()));
  }
}
