#pragma once

// A program folder in a temporary directory holding the result files of a real
// engine run, and a main window on it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "form/form1.h"
#include "platform/fake_services.h"
#include "results/window_placement.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

struct ResultFixture {
  std::unique_ptr<QTemporaryDir> tmp;
  FakeServices fake;
  std::unique_ptr<ScopedServices> scope;
  std::unique_ptr<Form1> form;

  QString path() const { return tmp->path(); }
  QString system() const { return path() + "/data/system"; }

  void start(const QStringList& files = {"g.out", "viewtxt.out", "temp.out", "kvz-ld1.ai3", "kvz-ld1.ai4",
                                         "kvz-ld1.ai6"}) {
    tmp = std::make_unique<QTemporaryDir>();
    reset_shared_state();
    reset_result_windows_state();
    fake = FakeServices();
    QDir().mkpath(system());
    QDir().mkpath(path() + "/project");
    QDir().mkpath(path() + "/data/default");
    for (const QString& f : files) QFile::copy(QString(KVZ_TEST_DATA) + "/results/" + f, system() + "/" + f);
    scope = std::make_unique<ScopedServices>(fake);
    form = std::make_unique<Form1>(path());
    shared_state().project_folder = path() + "/project";
    shared_state().zone_file_path = path() + "/project/Room3.zon";
  }
  void stop() {
    form.reset();
    scope.reset();
    tmp.reset();
  }
  void set_text(const char* name, const QString& text) {
    if (TextBox* t = form->text_box(name)) t->set_text(text);
    else if (ComboBox* c = form->combo(name)) c->set_text(text);
  }
  void set_units(const QString& units) { set_tag(form->control("main_area"), units); }
};

// Opens the window that `show` brings up and waits until it is on screen.
template <class Window>
Window* open_result_window(void (*show)(QWidget&), QWidget& main_window) {
  show(main_window);
  Window* w = Window::instance();
  if (w) (void)QTest::qWaitForWindowExposed(w);
  return w;
}

// A mouse move over w, as when the pointer rests on it.
inline void hover(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
}
