#pragma once

// The zone file text a form would save, and a save then an open through the real
// file commands: what window tests use to show that what a form shows opens again.

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

#include "app/engine_run.h"
#include "app/file_commands.h"
#include "zonefile/engine_input_file.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "form/zone_file_writer.h"
#include "platform/fake_services.h"
#include "program_folder.h"
#include "units/row_groups.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "zonefile/zone_file_text.h"

namespace zone_round_trip {

// The text an input shows.
inline QString text_of(QWidget* w) {
  if (auto* c = qobject_cast<ComboBox*>(w)) return c->text();
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  return "<none>";
}

// The first line where two files differ.
inline QString first_difference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
  for (int i = 0; i < std::max(la.size(), lb.size()); ++i)
    if (la.value(i) != lb.value(i))
      return QString("line %1: %2 then %3").arg(i + 1).arg(QString::fromLatin1(la.value(i).trimmed()),
                                                           QString::fromLatin1(lb.value(i).trimmed()));
  return {};
}

inline QByteArray form_text(Form1& form) {
  const auto record = zonefile::gather_zone_record(form, main_window_state(form).fan_motor_heat);
  return record ? zonefile::zone_file_text(*record) : QByteArray("<missing control>");
}

// Saves the zone and opens it again: true when the file opens without a message and
// the form then holds what was saved.
inline bool save_and_open(FileCommands& commands, Form1& form, const FakeServices& fake) {
  if (!commands.save_only()) return false;
  const size_t before = fake.messages.size();
  shared_state().chosen_file_path = shared_state().zone_file_path;
  shared_state().chosen_file_name = QFileInfo(shared_state().zone_file_path).fileName();
  const QByteArray saved = test_files::read_all(shared_state().zone_file_path);
  commands.open_file();
  return fake.messages.size() == before && form_text(form) == saved;
}

// The main window with the real file commands on a program folder of its own, and
// the user's ways in: a test class derives from it, calls start() in init() and
// stop() in cleanup().
struct MainFormFixture : test_files::ProgramFolderFixture {
  std::unique_ptr<Form1> form;
  std::unique_ptr<Form1Host> host;
  std::unique_ptr<FileCommands> commands;

  void start() {
    set_up();
    shared_state().project_folder = program + "/project";
    for (const QString& name : QDir(test_files::kShipped).entryList(QDir::Files))
      QVERIFY(QFile::copy(test_files::kShipped + "/" + name, program + "/project/" + name));
    form = std::make_unique<Form1>();
    start_up(*form);
    host = std::make_unique<Form1Host>(*form);
    commands = std::make_unique<FileCommands>(form.get(), zone_file_hooks(*host, [] { return false; }));
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void stop() {
    commands.reset();
    host.reset();
    form.reset();
    scope.reset();
  }

  QWidget* input(const QString& name) { return form->control(name); }
  // Focus, then the keys as the user types them over the selected text.
  void type(const QString& name, const QString& keys) {
    input(name)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  // Leaves the focused input for the project name (a refused zero check takes it back).
  void leave() { input("Text23")->setFocus(Qt::TabFocusReason); }
  // The unit selector of the form, answered Ok: 0 SI, 1 I-P.
  void choose_units(int item) {
    fake.message_answers = {MsgAnswer::Ok};
    QVERIFY(form->combo("Combo47")->set_list_index(item));
  }
  bool save_and_open() { return zone_round_trip::save_and_open(*commands, *form, fake); }
  // Opens a zone file as the Open dialog's OK does.
  void open(const QString& path) {
    shared_state().chosen_file_path = path;
    shared_state().chosen_file_name = QFileInfo(path).fileName();
    commands->open_file();
  }
  // The engine input a Run writes: the typed fan gain carried first, as the run does.
  QByteArray engine_input() {
    double& heat = main_window_state(*form).fan_motor_heat;
    carry_fan_motor_heat(form->combo("Combo37"), heat, main_window_state(*form).fan_motor_unit);
    const QString refusal = Print_example_file(*form, control_place, heat);
    if (!refusal.isEmpty()) return "refused: " + refusal.toUtf8();
    return test_files::read_all(program + "/data/system/example.txt");
  }
  // Every row group shows at least its first row.
  void show_a_row_of_every_group() {
    for (const rows::RowGroupDef& g : rows::row_groups()) {
      ComboBox* count = form->combo(g.count_combo);
      if (count->text() == "0") QVERIFY(count->set_list_index(count->findText("1")));
    }
  }
  // The numeric inputs the user can type into now (the first row of a row input).
  QList<QWidget*> numeric_inputs() {
    QList<QWidget*> found;
    for (const ControlDef& d : control_defs()) {
      if (d.key_press != KeyPress::general || tag_field(d.tag, 0) != "1") continue;
      QWidget* w = input(d.row_array ? d.name + "_0" : d.name);
      if (w && w->isEnabled() && w->isVisibleTo(form.get())) found << w;
    }
    return found;
  }
};

}  // namespace zone_round_trip

namespace top_windows {

// The visible top-level window of this object name, as its class.
template <class W>
W* top_level(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return qobject_cast<W*>(w);
  return nullptr;
}

// Deletes the windows that closed (deleteLater) before the test looks again.
inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Closes and deletes every shown window but `main`, answering No to what a closing
// editor asks (save the changes?), as a test's cleanup leaves the next test a clean screen.
// A window held disabled refuses until the window holding it has gone: passes repeat
// while one closes something.
inline void close_all_but(const QWidget* main, FakeServices& fake) {
  for (bool closed = true; closed;) {
    closed = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != main && w->isVisible()) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        fake.message_answers = {MsgAnswer::No, MsgAnswer::No};
        closed = w->close() || closed;
      }
    flush();
  }
}

}  // namespace top_windows
