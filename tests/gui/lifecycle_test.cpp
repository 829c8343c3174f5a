/*
 * Checks the design form's start-up and its background-colour choice against a prepared program
 * folder, with fake services scripting and recording every question. Each test starts from the
 * fixture's set_up() and ends by resetting scope; the results of start_up(h) are then read from
 * the shared state, the form's widgets, files under the program folder and the recorded messages.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test.h"
#include "design_form_host.h"
#include "program_folder.h"
#include "form/lifecycle.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "zonefile/zone_file_text.h"
#include "form/zone_file_writer.h"

namespace lifecycle_test {

using namespace test_files;

class LifecycleTest : public QObject, ProgramFolderFixture {
  Q_OBJECT
 private slots:
  void init() { set_up(); }
  void cleanup() { scope.reset(); }

  // Room1.zon and room2.zon already exist, so the expected zone is Room3.zon, which is not yet
  // created; the stale check_2 and .out files must go, and the user-edited default.uta is replaced
  // by the shipped copy.
  void start_up_leaves_the_state_every_command_relies_on() {
    // Stored as red + 256*green + 65536*blue: 255 + 256*192 + 65536*192 = 12632319, padded with
    // spaces and ended by CRLF.
    write_all(program + "/data/system/fcolor.in", " 12632319 \r\n");  // red 255, green 192, blue 192
    write_all(program + "/data/system/g.out", "old");
    write_all(program + "/data/system/viewtxt.out", "old");
    write_all(program + "/check_2", "stale");
    write_all(program + "/project/Room1.zon", "x");
    write_all(program + "/project/room2.zon", "x");
    write_all(program + "/project/default.uta", "edited by the user");

    DesignFormHost h;
    start_up(h);

    const SharedState& s = shared_state();
    QCOMPARE(s.project_folder, program + "/project");
    QCOMPARE(s.zone_file_name, QString("Room3.zon"));
    QCOMPARE(s.zone_file_path, program + "/project/Room3.zon");
    QCOMPARE(h.root.windowTitle(), QString("KVZ-LD1 Room3.zon"));
    QVERIFY(!QFile::exists(s.zone_file_path));
    QCOMPARE(h.text_of("Text24"), QDate::currentDate().toString("d-MM-yyyy"));
    // The baseline holds the loaded zone with today's date, as the form shows it.
    const QByteArray baseline = read_all(program + "/check_1");
    QCOMPARE(baseline, zonefile::zone_file_text(*zonefile::gather_zone_record(h.root, h.fan_heat)));
    QVERIFY(baseline.contains("Project1,0,0," + QDate::currentDate().toString("d-MM-yyyy").toLatin1()));
    QVERIFY(!QFile::exists(program + "/check_2"));
    for (const QString& name : default_library_files())
      QCOMPARE(read_all(program + "/project/" + name), read_all(kShipped + "/" + name));
    QVERIFY(!QFile::exists(program + "/data/system/g.out"));
    QVERIFY(!QFile::exists(program + "/data/system/viewtxt.out"));
    // Loading is expected to be switched on and then off, once each, in that order.
    QCOMPARE(h.loading_steps, QList<bool>({true, false}));
    QVERIFY(h.base_area_link);
    QCOMPARE(h.root.findChild<QWidget*>("main_area")->palette().color(QPalette::Window), QColor(255, 192, 192));
    QVERIFY(fake.messages.empty());
  }

  // Without the default or project folders and with an unreadable colour file, start-up still
  // picks Room1.zon, recreates the project folder and writes check_1, raising one message only.
  void start_up_goes_on_without_its_files() {
    QDir(program + "/data/default").removeRecursively();
    QDir(program + "/project").removeRecursively();
    write_all(program + "/data/system/fcolor.in", "no colour\r\n");
    DesignFormHost h;
    start_up(h);
    QCOMPARE(shared_state().zone_file_name, QString("Room1.zon"));
    QVERIFY(QDir(program + "/project").exists());
    QCOMPARE(fake.messages.size(), size_t(1));  // the missing default zone
    QVERIFY(QFile::exists(program + "/check_1"));
    QCOMPARE(h.text_of("Text1"), QString("32.00"));  // the design data stays
  }

  // Scripted answers drive three calls: Yes saves 1,2,3; Cancel deletes the file yet keeps 4,5,6
  // on screen; a null colour ends the call before any question.
  void colour_choice_keeps_or_forgets_the_colour() {
    DesignFormHost h;
    const QString file = program + "/data/system/fcolor.in";
    fake.color_answers = {QColor(1, 2, 3), QColor(4, 5, 6), std::nullopt};
    fake.message_answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    choose_background_color(h.root);
    // Same order as at start-up: 197121 = 1 + 2*256 + 3*65536.
    QCOMPARE(read_all(file), QByteArray(" 197121 \r\n"));
    QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(fake.messages[0].default_button, MsgAnswer::Cancel);
    QVERIFY(fake.messages[0].text.startsWith("       Do you want to keep this color permanent?"));
    choose_background_color(h.root);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(h.root.findChild<QWidget*>("main_area")->palette().color(QPalette::Window), QColor(4, 5, 6));
    choose_background_color(h.root);  // cancelled: nothing asked, nothing changed
    QCOMPARE(fake.messages.size(), size_t(2));
    QCOMPARE(read_color_file(file), std::nullopt);
  }
};

KVZ_GUI_TEST(LifecycleTest)

}  // namespace lifecycle_test

#include "lifecycle_test.moc"
