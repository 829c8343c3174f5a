/*
 * Drives FileCommands over a DesignFormHost started the way the program starts, with the shipped
 * default copied into the project as template.zon. It checks the exit question, save, save-as, new
 * and open against the bytes that zonefile::save_data writes. Each test gets a fresh host and
 * command object from init. Message answers are queued in fake.message_answers, and the texts
 * shown are read back from fake.messages. After new and after open, the tests compare check_1 in
 * the program folder with the form, so each of those commands is expected to leave the loaded zone
 * there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test.h"
#include "design_form_host.h"
#include "program_folder.h"
#include "app/file_commands.h"
#include "form/lifecycle.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "form/zone_file_writer.h"

namespace zone_commands_test {

// The file commands on the real zone file writer and reader, over the whole input form.
using namespace test_files;

class ZoneCommandsTest : public QObject, ProgramFolderFixture {
  Q_OBJECT
  std::unique_ptr<DesignFormHost> host;
  std::unique_ptr<FileCommands> commands;

  QString project() const { return program + "/project"; }
  // Text23 holds the project name, and changing it is enough to make the form differ from its
  // baseline.
  void set_project_name(const QString& text) { host->root.findChild<QLineEdit*>("Text23")->setText(text); }
  // What the writer makes of the form as it stands.
  QByteArray written_now() {
    // Saves to a scratch file and reads it back, so the expected bytes come from the same writer
    // the commands use.
    const QString probe = program + "/probe.zon";
    zonefile::save_data(*host, probe);
    return read_all(probe);
  }

 private slots:
  void init() {
    set_up();
    QVERIFY(QFile::copy(kShipped + "/default.zon", project() + "/template.zon"));
    host = std::make_unique<DesignFormHost>();
    start_up(*host);
    // FileCommands keeps a pointer to host->root, which is why cleanup destroys commands before
    // host.
    commands = std::make_unique<FileCommands>(&host->root, zone_file_hooks(*host, [] { return false; }));
  }
  void cleanup() {
    commands.reset();
    host.reset();
    scope.reset();
  }

  void untouchedFormAsksNothingOneLetterAsks() {
    QVERIFY(commands->exit_command());
    QVERIFY(fake.messages.empty());

    // Again from a fresh baseline, with one letter changed.
    zonefile::save_data(*host, program + "/check_1");
    set_project_name("Project2");
    // Cancel on the save question makes exit_command return false and sets exit_cancelled in the
    // shared state.
    fake.message_answers = {MsgAnswer::Cancel};
    QVERIFY(!commands->exit_command());
    QCOMPARE(fake.last_message(), QString("Do you want to save all the changes you have made before Exit?"));
    QVERIFY(shared_state().exit_cancelled);
  }

  void saveAndSaveAsWriteWhatTheWriterWrites() {
    set_project_name("Hall");
    QVERIFY(commands->save_only());
    QCOMPARE(read_all(project() + "/Room1.zon"), written_now());
    QCOMPARE(host->root.windowTitle(), QString("KVZ-LD1 Room1.zon"));

    set_project_name("Office block");
    // save_as takes its target from chosen_file_path and chosen_file_name in the shared state, so
    // the test sets both first.
    shared_state().chosen_file_path = project() + "/Office.zon";
    shared_state().chosen_file_name = "Office.zon";
    QVERIFY(commands->save_as());
    QCOMPARE(read_all(project() + "/Office.zon"), written_now());
    QCOMPARE(host->root.windowTitle(), QString("KVZ-LD1 Office.zon"));
    QVERIFY(commands->exit_command());  // the saved zone is the baseline
    QVERIFY(fake.messages.empty());
  }

  void newAfterSaveNamesTheFileAndNumbersOn() {
    QVERIFY(commands->save_only());  // Room1.zon
    set_project_name("Changed");
    // Yes to the changed-content question lets new_file go on: the form returns to Project1 and
    // the next name, Room2.zon, is taken.
    fake.message_answers = {MsgAnswer::Yes};
    commands->new_file();
    QCOMPARE(fake.last_message(),
             QString("The content of 'Room1.zon' has been changed!\rDo you still want to continue loading?"));
    QCOMPARE(host->text_of("Text23"), QString("Project1"));
    QCOMPARE(shared_state().zone_file_name, QString("Room2.zon"));
    QCOMPARE(host->root.windowTitle(), QString("KVZ-LD1 Room2.zon"));
    QCOMPARE(read_all(program + "/check_1"), written_now());
  }

  void openFromAnotherFolder() {
    const QString other = program + "/elsewhere";
    QDir().mkpath(other);
    set_project_name("Elsewhere");
    zonefile::save_data(*host, other + "/Shop.zon");
    // Back to the start-up name, so the form matches its baseline and open asks nothing, as the
    // empty message list checks.
    set_project_name("Project1");
    shared_state().chosen_file_path = other + "/Shop.zon";
    shared_state().chosen_file_name = "Shop.zon";
    commands->open_file();
    QVERIFY(fake.messages.empty());
    QCOMPARE(host->text_of("Text23"), QString("Elsewhere"));
    // Opening a file from another folder makes that folder the project folder.
    QCOMPARE(shared_state().project_folder, other);
    QCOMPARE(host->root.windowTitle(), QString("KVZ-LD1 Shop.zon"));
    QCOMPARE(read_all(program + "/check_1"), read_all(other + "/Shop.zon"));
  }
};

KVZ_GUI_TEST(ZoneCommandsTest)

}  // namespace zone_commands_test

#include "zone_commands_test.moc"
