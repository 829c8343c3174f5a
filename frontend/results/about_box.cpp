/*
 * Builds the about box and opens the user manual from it. The constructor lays out fixed labels in
 * twips and makes the blue label act as a link: an event filter on it calls open_manual, which
 * takes the first manual file manual_path finds. The box is linked to the main form's native
 * window and holds the main form disabled. The OK button, Escape and the window's own close button
 * all end in closeEvent, so unload releases the hold and gives the main form back its focus, after
 * which WA_DeleteOnClose deletes the box.
 */
#include "results/about_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/window_holds.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "platform/window_owner.h"
#include "results/result_window.h"
#include "units/shared_state.h"
#include "widgets/form_style.h"
#include "widgets/twips.h"

namespace {
// The manual's forms, tried in this order.
const char* const manual_names[] = {"kvz-ld1.pdf", "kvz-ld1.html", "kvz-ld1.hlp"};
}

// Returns the first name in manual_names that exists in the program folder, e.g. only the html
// form present gives that path; with none of the three present the result is empty.
QString manual_path() {
  for (const char* name : manual_names) {
    const QString path = resolve_in_folder(shared_state().program_folder, name);
    if (file_exists(path)) return path;
  }
  return {};
}

// No Qt parent, so disabling the main form does not disable this box; it stays above the main form
// through set_window_owner alone.
Aboutme::Aboutme(QWidget* main_form) : QDialog(nullptr), main_form_(main_form) {
  setObjectName("Aboutme");
  apply_form_look(this);
  setWindowTitle("About KVZ-LD1 Cooling Load Calculations Program");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(px(7575), px(5325));
  const auto label = [&](const QString& text, double left, double top, double width, double height) {
    auto* l = new QLabel(text, this);
    place_twips(l, left, top, width, height);
    return l;
  };
  label("KVZ-LD1 for Windows 2000 / XP", 1800, 240, 5000, 255);
  label("Version 1.2", 1800, 600, 3000, 255);
  // Kept so eventFilter can tell the link label's events from others.
  link_ = label("Click here for USER MANUAL", 1800, 960, 2505, 255);
  link_->setObjectName("Label6");
  link_->setStyleSheet("color: rgb(0, 0, 255);");
  link_->setCursor(Qt::PointingHandCursor);   // the link's own pointer
  // The label has no click signal, so its mouse release is caught here instead.
  link_->installEventFilter(this);
  label("Development Team", 1800, 1680, 3000, 255)->setStyleSheet("font-weight: bold;");
  label("Project Advisor\nProject Director\nProduction Manager\nTechnical Support", 1800, 2040, 2000, 1100);
  label(":\n:\n:\n:", 3840, 2040, 200, 1100);
  label("KVZ-LD1 Team\nKVZ-LD1 Team\nKVZ-LD1 Team\nKVZ-LD1 Team", 4080, 2040, 3000, 1100);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command1");
  place_twips(ok, 6120, 4320, 1335, 495);
  // OK goes through close so closeEvent runs and the main form's hold is released.
  connect(ok, &QPushButton::clicked, this, [this] { close(); });
  set_window_owner(*this, main_form_);
  // A null main form, or one already deleted (main_form_ is a QPointer), takes no hold.
  if (main_form_) hold_disabled(*main_form_, *this);
}

void Aboutme::open_manual() {
  const QString path = manual_path();
  // An empty path or a failed open both lead to the same message naming the program folder.
  if (path.isEmpty() || !services().open_document(path))
    services().message_box("The user manual kvz-ld1.pdf can not be opened from " + shared_state().program_folder +
                           ".");
}

bool Aboutme::eventFilter(QObject* watched, QEvent* event) {
  // The release is not consumed: it is still passed on to QDialog::eventFilter.
  if (watched == link_ && event->type() == QEvent::MouseButtonRelease) open_manual();
  return QDialog::eventFilter(watched, event);
}

void Aboutme::keyPressEvent(QKeyEvent* event) {
  // Escape goes through close like OK, so the hold is released on every way out; other keys keep
  // the dialog's handling.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Aboutme::unload() {
  // unloaded_ makes the hold go only once even if closeEvent arrives more than once.
  if (unloaded_) return;
  unloaded_ = true;
  if (main_form_) release_hold_and_focus(*main_form_, this);
}

void Aboutme::closeEvent(QCloseEvent* event) {
  unload();
  QDialog::closeEvent(event);
}
