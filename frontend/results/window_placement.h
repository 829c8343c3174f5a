#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a result or guideline window was when it was last closed. Held in memory
// until the program ends. Geometry is in twips: Top/Left of the window, Width and
// Height of its client area.
struct WindowPlacement {
  int mode = 0;   // 0 not closed yet, 1 minimised, 2 maximised, 3 normal
  float top = 0, left = 0, width = 0, height = 0;
};

// The records and flags the result windows share.
struct ResultWindowsState {
  WindowPlacement graph_window_pos, text_window_pos, ai_window_pos, cat_window_pos,
      ppsqm_window_pos, lpd_window_pos, ppd_window_pos;
  bool cat_is_open = false;
  int selected_category = 0;
};
ResultWindowsState& result_windows_state();
void reset_result_windows_state();   // tests: as at program start

// Applies the record to a window about to be shown; `first_place` is where a
// window never closed goes. Either place is kept on the screen (that of `anchor`,
// the window it is opened from, where the place lies on no screen).
void apply_placement(QWidget& window, const WindowPlacement& record, QRect first_place,
                     const QWidget* anchor = nullptr);
// Stores the window's state and, when normal, its geometry.
void save_placement(const QWidget& window, WindowPlacement& record);
