#pragma once

// A program folder in a temporary directory holding the result files of a real
// engine run, and a main window on it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/form1.h"
#include "platform/fake_services.h"
#include "results/window_placement.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

struct ResultFixture {
  QTemporaryDir dir;
  FakeServices fake;
  std::unique_ptr<ScopedServices> scope;
  std::unique_ptr<Form1> form;

  QString system() const { return dir.path() + "/data/system"; }

  void start(const QStringList& files = {"g.out", "viewtxt.out", "temp.out", "kvz-ld1.ai3", "kvz-ld1.ai4",
                                         "kvz-ld1.ai6"}) {
    reset_shared_state();
    reset_result_windows_state();
    fake = FakeServices();
    QDir().mkpath(system());
    QDir().mkpath(dir.path() + "/project");
    QDir().mkpath(dir.path() + "/data/default");
    for (const QString& f : files) QFile::copy(QString(KVZ_TEST_DATA) + "/results/" + f, system() + "/" + f);
    scope = std::make_unique<ScopedServices>(fake);
    form = std::make_unique<Form1>(dir.path());
    shared_state().project_folder = dir.path() + "/project";
    shared_state().zone_file_path = dir.path() + "/project/Room3.zon";
  }
  void stop() {
    form.reset();
    scope.reset();
  }
  void set_text(const char* name, const QString& text) {
    if (TextBox* t = form->text_box(name)) t->set_text(text);
    else if (ComboBox* c = form->combo(name)) c->set_text(text);
  }
  void set_units(const QString& units) { set_tag(form->control("main_area"), units); }
};
