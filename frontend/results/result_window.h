#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "results/window_placement.h"
#include "units/exchanged_files.h"
#include "units/shared_state.h"

// The frame the result and guideline windows share: one window of a kind at a
// time, top-level without owner, deleted when closed; its placement record is
// applied when it loads and saved first thing when it closes. While another window
// holds it disabled it does not close.
class ResultWindow : public QWidget {
  Q_OBJECT
 public:
  ResultWindow(const QString& name, const QString& caption, double client_width_twips,
               double client_height_twips, WindowPlacement& record);

  QSize design_size() const;   // client size of the design, pixels
  // True from the start of closing on (the window is then on its way out).
  bool is_unloaded() const { return unloaded_; }

 protected:
  // Applies the placement record (call first in the window's load).
  void apply_placement_record();
  // Where a window goes that was never closed: centred on its opener's screen.
  virtual QRect first_place() const;
  // The window it is opened from, whose screen it opens on (none: the primary screen).
  virtual const QWidget* opener() const { return nullptr; }
  // The window's own steps on closing, after the record was saved.
  virtual void unload() {}
  // Esc (character 27) pressed on `w` closes the window by its close path.
  void close_on_escape(QWidget* w);
  // Esc on `w` does nothing (it would otherwise reach the window).
  void ignore_escape(QWidget* w);

  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize design_;
  WindowPlacement& record_;
  bool unloaded_ = false;
  QList<QObject*> escape_ignored_;
};

// Geometry of the primary screen.
QRect screen_rect();
// True when the summary of the last calculation (temp.out) is there; tells the user when not.
bool summary_file_found();

// The toolbar's result commands: once a run's report file and summary are there, the
// window of kind W opens over the main window, or comes to the front when it is open.
template <class W>
void show_result_window(QWidget& main_window) {
  if (!result_files_exist(shared_state().system_folder())) return;
  if (W* w = W::instance()) {
    w->raise();
    return;
  }
  (new W(&main_window))->show();
}
