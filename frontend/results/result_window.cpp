/*
 * Implements the frame shared by result windows. The constructor sizes the window from its design
 * in twips and ties it to a placement record. apply_placement_record places the window by that
 * record, and closeEvent saves the record once before the subclass's unload runs. Esc handling is
 * an event filter installed on chosen widgets, and widgets in the ignore list swallow Esc without
 * closing.
 */
#include "results/result_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/window_holds.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "units/shared_state.h"
#include "widgets/form_style.h"
#include "widgets/key_codes.h"
#include "widgets/screen_place.h"
#include "widgets/twips.h"
#include "units/exchanged_files.h"

ResultWindow::ResultWindow(const QString& name, const QString& caption, double w, double h,
                           WindowPlacement& record)
    : QWidget(nullptr), design_(px(w), px(h)), record_(record) {
  setObjectName(name);
  apply_form_look(this);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(design_);
}

QSize ResultWindow::design_size() const { return design_; }

QRect screen_rect() { return screen_of(nullptr); }

QRect ResultWindow::first_place() const { return centred_on(design_, screen_of(opener())); }

void ResultWindow::apply_placement_record() { apply_placement(*this, record_, first_place(), opener()); }

void ResultWindow::close_on_escape(QWidget* w) { w->installEventFilter(this); }

void ResultWindow::ignore_escape(QWidget* w) {
  escape_ignored_ << w;
  w->installEventFilter(this);
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Esc is matched by key code or by its character, so an event that carries only the text still
    // counts; the event is consumed either way, so an ignored widget never passes Esc on.
    if (key->key() == Qt::Key_Escape || key->text() == QString(QChar(key_escape))) {
      if (!escape_ignored_.contains(watched)) close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ResultWindow::closeEvent(QCloseEvent* event) {
  // A window held disabled (the benchmark window under a guideline window) refuses, as
  // the main window does: closed, it would leave the window that holds it behind alone.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  // The flag stops a second close from saving or unloading again, and from here on the subclasses'
  // instance() no longer returns this window.
  if (!unloaded_) {
    unloaded_ = true;
    save_placement(*this, record_);
    unload();
  }
  event->accept();
}

bool summary_file_found() {
  if (file_exists(shared_state().system_folder() + "/" + exchanged::temp_file)) return true;
  services().message_box("KVZ-LD1 cannot find a Summary of Calculation file.\rPlease try to run again. "
                         "If problem still persist, please contact Aj-Vex");
  return false;
}
