#include <QtTest>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include "form/form1.h"
#include "form/form1_host.h"
#include "app/toolbar_commands.h"
#include "gui_test.h"
#include "program_folder.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/control_events.h"
#include "widgets/text_box.h"
#include "form/zone_file_writer.h"
#include "platform/text_files.h"

namespace toolbar_commands_test {

void touch(const QString& path, const QByteArray& bytes = "x\r\n") {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The file window the toolbar shows, while it is shown.
QWidget* file_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "open_save_as" && w->isVisible()) return w;
  return nullptr;
}

// A double click on a listed file as the user makes it: press and release, then the
// double click and its release.
void double_click_listed(QListWidget* list, const QString& name) {
  const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  const QPoint at = list->visualItemRect(found[0]).center();
  QPointer<QWidget> viewport = list->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  if (viewport) QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The project name a zone file holds.
QString project_name_in(const QString& path) { return read_text_lines(path).value(1).section(',', 0, 0); }

class ToolbarCommandsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<FakeServices> fake;
  std::unique_ptr<ScopedServices> scoped;
  std::unique_ptr<Form1> form;
  int saves = 0;
  int ends = 0;

  QString folder() const { return dir->path(); }
  void show_active() {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QDir(folder()).mkpath("data/system");
    QDir(folder()).mkpath("project");
    reset_shared_state();
    shared_state().program_folder = folder();
    shared_state().project_folder = folder() + "/project";
    fake = std::make_unique<FakeServices>();
    scoped = std::make_unique<ScopedServices>(*fake);
    toolbar_commands() = ToolbarCommands{};
    form = std::make_unique<Form1>();
    install_toolbar_commands(*form);
    saves = 0;
    ends = 0;
    toolbar_commands().save_only = [this] { return ++saves, true; };
    toolbar_commands().end_program = [this] { ++ends; };
  }
  void cleanup() {
    form.reset();
    scoped.reset();
  }

  void shortcutsNeedExactlyCtrl() {
    show_active();
    TextBox* name = form->text_box("Text23");
    name->setFocus();
    name->setText("Plant");
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves, 1);
    QCOMPARE(name->text(), QString("Plant"));  // the key went no further
    // The first input of the tab order commits forward and back.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
    // Other modifiers: no command; the key goes on to the input.
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(saves, 1);
    form->button_click(tb_save);
    QCOMPARE(saves, 2);
  }

  void saveSeesTheValueJustTyped() {
    show_active();
    TextBox* area = form->text_box("Text1");
    QString kept;
    toolbar_commands().save_only = [&] {
      kept = area->property("Tag").toString().split(',').value(4);
      return true;
    };
    area->setFocus();
    area->selectAll();
    QTest::keyClicks(area, "50");
    QTest::keyClick(area, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(kept, QString("50"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(area));

    // A combo box's edit field: an emptied safety factor gets its text back on leaving.
    ComboBox* safety = form->combo("Combo45");
    const QString before = safety->text();
    safety->setFocus();
    safety->lineEdit()->clear();
    QTest::keyClick(safety->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(safety->text(), before);
  }

  void resultCommandsActOnlyWithBothResultFiles() {
    int graphs = 0, prints = 0, summaries = 0;
    toolbar_commands().show_graph = [&] { ++graphs; };
    toolbar_commands().print_file = [&] { ++prints; };
    toolbar_commands().show_summary = [&] { ++summaries; };
    form->button_click(tb_graph);
    touch(folder() + "/data/system/g.out");
    form->button_click(tb_graph);
    form->button_click(tb_print);
    QCOMPARE(graphs + prints, 0);
    touch(folder() + "/data/system/viewtxt.out");  // the engine writes it in lower case
    form->button_click(tb_graph);
    form->button_click(tb_print);
    form->button_click(tb_summary);
    QCOMPARE(summaries, 1);
    QCOMPARE(graphs, 1);
    QCOMPARE(prints, 1);
    QVERIFY(fake->messages.empty());
  }

  // Exit on the window's own file commands: the baseline check_1 against the form.
  void exitAsksOnlyAboutChanges() {
    const QString check_1 = folder() + "/check_1", check_2 = folder() + "/check_2";
    Form1Host host(*form);
    TextBox* name = form->text_box("Text23");
    const QString before = name->text();
    QVERIFY(zonefile::save_data(host, check_1));
    form->button_click(tb_exit);
    QVERIFY(fake->messages.empty());
    QCOMPARE(ends, 1);
    QVERIFY(!QFile::exists(check_1) && !QFile::exists(check_2));

    // Changed, Cancel: the program stays, the baseline is kept.
    QVERIFY(zonefile::save_data(host, check_1));
    name->setText(before + "X");
    fake->message_answers = {MsgAnswer::Cancel};
    form->button_click(tb_exit);
    QCOMPARE(fake->last_message(), QString("Do you want to save all the changes you have made before Exit?"));
    QCOMPARE(fake->messages.back().buttons, MsgButtons::YesNoCancel);
    QCOMPARE(fake->messages.back().default_button, MsgAnswer::Yes);
    QCOMPARE(fake->messages.back().icon, MsgIcon::Information);
    QVERIFY(shared_state().exit_cancelled);
    QVERIFY(QFile::exists(check_1) && !QFile::exists(check_2));
    QCOMPARE(ends, 1);

    // Yes with a save that fails (its folder does not exist): cancelled too.
    shared_state().zone_file_path = folder() + "/no such folder/Room1.zon";
    shared_state().zone_file_name = "Room1.zon";
    fake->message_answers = {MsgAnswer::Yes};
    form->button_click(tb_exit);
    QVERIFY(shared_state().exit_cancelled);
    QCOMPARE(ends, 1);

    // Yes and saved: ends.
    shared_state().zone_file_path = folder() + "/project/Room1.zon";
    fake->message_answers = {MsgAnswer::Yes};
    form->button_click(tb_exit);
    QVERIFY(QFile::exists(folder() + "/project/Room1.zon"));
    QVERIFY(!shared_state().exit_cancelled);
    QCOMPARE(ends, 2);
  }

  // The close request and Ctrl+X take the toolbar's Exit.
  void closingTheWindowRunsExit() {
    show_active();  // no baseline check_1: the form counts as changed
    fake->message_answers = {MsgAnswer::Cancel};
    form->close();
    QVERIFY(form->isVisible());
    form->text_box("Text23")->setFocus();
    fake->message_answers = {MsgAnswer::Cancel};
    QTest::keyClick(form->text_box("Text23"), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(fake->messages.size(), size_t{2});
    QCOMPARE(fake->last_message(), QString("Do you want to save all the changes you have made before Exit?"));
    QVERIFY(shared_state().exit_cancelled);
    QCOMPARE(ends, 0);
    fake->message_answers = {MsgAnswer::No};
    form->close();
    QVERIFY(!form->isVisible());
    QCOMPARE(ends, 1);
  }

  void failureTrapSendsTheCommandBackOnce() {
    int calls = 0;
    toolbar_commands().save_only = [&]() -> bool {
      if (++calls == 1) throw std::runtime_error("disk busy");
      return true;
    };
    form->button_click(tb_save);
    QCOMPARE(calls, 2);
    QVERIFY(fake->messages.empty());

    // A second failure: one message with its cause; bar and pointer put back.
    calls = 0;
    toolbar_commands().save_only = [&]() -> bool {
      ++calls;
      fake->set_busy(true);
      auto* bar = form->findChild<QProgressBar*>("ProgressBar2");
      bar->show();
      bar->setValue(50);
      throw std::runtime_error("disk full");
    };
    form->button_click(tb_save);
    QCOMPARE(calls, 2);
    QCOMPARE(fake->messages.size(), size_t{1});
    QVERIFY(fake->last_message().contains("disk full"));
    QVERIFY(!fake->busy);
    QVERIFY(form->findChild<QProgressBar*>("ProgressBar2")->isHidden());
    QCOMPARE(form->findChild<QProgressBar*>("ProgressBar2")->value(), 0);

    // Print arms no trap: one call, one message.
    touch(folder() + "/data/system/g.out");
    touch(folder() + "/data/system/Viewtxt.out");
    int prints = 0;
    toolbar_commands().print_file = [&] {
      ++prints;
      throw std::runtime_error("no printer");
    };
    form->button_click(tb_print);
    QCOMPARE(prints, 1);
    QCOMPARE(fake->messages.size(), size_t{2});
  }

  void aFailingCommitIsPassedOver() {
    show_active();
    TextBox* name = form->text_box("Text23");
    ControlEvents failing;
    failing.lost_focus = [] { throw std::runtime_error("leave failed"); };
    attach_events(name, failing);
    name->setFocus();
    form->button_click(tb_save);
    QCOMPARE(saves, 1);  // the command ran once, after the commit
    QVERIFY(fake->messages.empty());
    detach_events(name);
  }

  void allElevenButtonsAreWired() {
    for (int button = tb_template; button <= tb_exit; ++button)
      QVERIFY2(toolbar_button_wired(button), qPrintable(QString("button %1").arg(button)));
    require_wired_toolbar();

    // A button left without its command stops the start-up, named.
    toolbar_commands().show_graph = nullptr;
    toolbar_commands().exit_command = nullptr;
    QCOMPARE(unwired_toolbar_buttons(), (QList<int>{tb_graph, tb_exit}));
    QString refusal;
    try {
      require_wired_toolbar();
    } catch (const std::logic_error& e) {
      refusal = e.what();
    }
    QCOMPARE(refusal, QString("Toolbar buttons without a command: 7, 11"));
  }

  void calculatorButtonShowsTheCalculator() {
    form->button_click(tb_calculator);
    QWidget* calculator = form->findChild<QWidget*>("Calculator");
    QVERIFY(calculator && calculator->isVisible());
    QVERIFY(form->isEnabled());
    QVERIFY(fake->messages.empty());
  }

  void exitAfterStartUpAsksOnlyAfterAnEdit() {
    test_files::make_program_folder(folder());
    start_up(*form);
    fake->messages.clear();
    TextBox* name = form->text_box("Text23");
    const QString before = name->text();
    name->setText(before + "X");
    fake->message_answers = {MsgAnswer::Cancel};
    form->button_click(tb_exit);
    QCOMPARE(fake->messages.size(), size_t{1});
    QVERIFY(shared_state().exit_cancelled);
    name->setText(before);
    show_active();
    QVERIFY(form->close());  // closing the untouched form asks nothing
    QCOMPARE(fake->messages.size(), size_t{1});
    QCOMPARE(ends, 1);
  }

  // A double click on a listed file is OK: the dialog closes and the command runs while
  // the list is still handling the click, and the program goes on.
  void openAndSaveAsByDoubleClickOnTheList() {
    test_files::make_program_folder(folder());
    start_up(*form);
    show_active();
    Form1Host host(*form);
    TextBox* name = form->text_box("Text23");
    const QString office = folder() + "/project/Office.zon";
    const QString before = name->text();
    name->setText("Office block");
    QVERIFY(zonefile::save_data(host, office));
    name->setText(before);
    fake->messages.clear();

    form->button_click(tb_open);
    QPointer<QWidget> dialog = file_window();
    QVERIFY(dialog);
    double_click_listed(dialog->findChild<QListWidget*>("File1"), "Office.zon");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(name->text(), QString("Office block"));
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Office.zon"));
    QCOMPARE(shared_state().zone_file_path, office);
    QVERIFY(form->isEnabled());
    QVERIFY(fake->messages.empty());
    QTRY_VERIFY(dialog.isNull());  // deleted once the click was handled

    // Save As onto the listed name, the question to replace it answered OK.
    name->setText("Hall");
    fake->message_answers = {MsgAnswer::Ok};
    form->button_click(tb_save_as);
    dialog = file_window();
    QVERIFY(dialog);
    double_click_listed(dialog->findChild<QListWidget*>("File1"), "Office.zon");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(fake->last_message(), QString("File already exist, Do you still want to replace it?"));
    QCOMPARE(project_name_in(office), QString("Hall"));
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Office.zon"));
    QVERIFY(form->isEnabled());
    QTRY_VERIFY(dialog.isNull());
    form->button_click(tb_exit);  // the saved zone is the baseline: nothing asked
    QCOMPARE(fake->messages.size(), size_t{1});
    QCOMPARE(ends, 1);
  }

  // The run reads the fan motor's text as its leave does: a typed text is carried
  // over whatever it equals; the text shown for the kept heat gain carries nothing.
  void runCarriesTheTypedFanMotorHeatOver() {
    const struct {
      const char* text;
      bool by_keys;
      double kept_before, kept_after;
    } cases[] = {
        {"586.2", false, 0, 586.2 / 0.2931},
        {"109.19", false, 372.552, 372.552},  // an opened file's 372.552 Btu/h, shown in W
        {"109.19", true, 372.552, 109.19 / 0.2931},
    };
    ComboBox* fan = form->combo("Combo37");
    for (const auto& c : cases) {
      MainWindowState& state = main_window_state(*form);
      state.fan_motor_unit = UnitSystem::si;
      state.fan_motor_heat = c.kept_before;
      QVERIFY(fan->set_list_index(fan->count() - 1));  // "User Input " shows the kept gain
      if (c.by_keys) {
        fan->lineEdit()->selectAll();
        QTest::keyClicks(fan->lineEdit(), c.text);
      } else {
        fan->set_text(c.text);
      }
      QCOMPARE(fan->text(), QString(c.text));
      form->button_click(tb_run);  // stops at the missing library files
      QVERIFY(fake->last_message().startsWith(" !!! Can not find filename in list below. !!! \r"));
      QCOMPARE(state.fan_motor_heat, c.kept_after);
    }
  }

  void calculatorThatCannotBeShown() {
    toolbar_commands().show_calculator = [] { return false; };
    form->button_click(tb_calculator);
    QCOMPARE(fake->last_message(),
             QString("Low System Resource! Try to decrease the number of windows and wall, and then try again (You "
                     "don't need to RUN again)."));
    QCOMPARE(fake->messages.back().icon, MsgIcon::None);
  }
};

KVZ_GUI_TEST(ToolbarCommandsTest)

}  // namespace toolbar_commands_test

#include "toolbar_commands_test.moc"
