/*
 * Tests FileCommands against a bare form that holds only the line edit Text23, a progress bar and
 * a scroll bar. The hooks built in init write and read zone files made from the shipped default
 * zone, with the project name as the first field of its second line. FakeServices records every
 * message box and gives the queued answers, while shared_state holds the folders and zone file
 * names the commands read and change. Change detection is checked through the snapshot files
 * check_1 and check_2 in the program folder. Some tests put a tmpfs or a read-only bind in a
 * private mount namespace, and cleanup undoes these before it deletes any files.
 */
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>

#include "app/file_commands.h"
#include "../private_mounts.h"
#include "gui_test.h"
#include "platform/text_files.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"

namespace file_commands_test {

// The file commands on a stand-in main window: its only input is the project name
// Text23, which the stand-in writer puts into a copy of the shipped default zone.
class FileCommandsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // ScopedServices is built from this member, and init later assigns a new value to the same
  // object, so the scope keeps pointing at it while its recorded messages and answers are reset.
  FakeServices fake;
  ScopedServices scoped{fake};
  QWidget* form = nullptr;
  QLineEdit* project_name = nullptr;
  FileCommands* commands = nullptr;
  // Holds the last value the commands passed to the set_base_area_link hook.
  bool base_area_link = false;
  // Listed so that cleanup can unmount each one before it removes the temporary folder.
  QStringList mounts;  // in this program's private mount namespace only

  QString program() const { return dir.path(); }
  QString project() const { return dir.path() + "/project"; }

  // qFatal ends the whole test run, not only the current test, when the shipped zone cannot be
  // read.
  static QStringList default_zone() {
    bool ok = false;
    const QStringList lines = read_text_lines(QString(KVZ_SOURCE_DIR) + "/data/default/default.zon", &ok);
    if (!ok) qFatal("default.zon missing");
    return lines;
  }
  // Needs at least two lines in the default zone. For example, a second line "X,a,b" becomes
  // "Hall,a,b" for zone_named("Hall"), and every other line stays the same.
  static QStringList zone_named(const QString& project_text) {
    QStringList lines = default_zone();
    QStringList fields = lines[1].split(',');
    fields[0] = project_text;
    lines[1] = fields.join(',');
    return lines;
  }
  // A failed QVERIFY here leaves only this helper; the test still counts it as a failure.
  void write_zone(const QString& path, const QString& project_text) {
    QVERIFY(write_text_lines(path, zone_named(project_text)));
  }
  // lines.value(1) gives an empty string for a missing or short file, so the line edit is then
  // cleared rather than left unchanged.
  void show_file(const QString& path) {
    const QStringList lines = read_text_lines(path);
    project_name->setText(lines.value(1).section(',', 0, 0));
  }
  // Gives an empty array for a missing file, so comparing a missing file with an empty one shows
  // no difference.
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Gives an empty string past the last message, so a QCOMPARE on a message that was never shown
  // fails cleanly instead of indexing out of range.
  QString message_text(size_t i) const { return i < fake.messages.size() ? fake.messages[i].text : QString(); }

  // A small tmpfs on `folder`, filled to the last byte after `before_full` has put its
  // files there. False (after a skip) where mounts cannot be made.
  bool make_full(const QString& folder, const std::function<void()>& before_full = {}) {
    // Callers must return at once on false, because the skip or failure is recorded but the test
    // body would go on.
    if (const std::string why = test_mounts::why_no_private_mounts(); !why.empty()) {
      QTest::qSkip(why.c_str(), __FILE__, __LINE__);
      return false;
    }
    QDir().mkpath(folder);
    if (!test_mounts::mount_tmpfs(folder.toStdString(), 64 * 1024)) {
      QTest::qFail("tmpfs mount failed", __FILE__, __LINE__);
      return false;
    }
    // Recorded before the disk is filled, so cleanup unmounts it even when fill_up fails.
    mounts << folder;
    // Runs before the disk is filled, so the files it writes still find room.
    if (before_full) before_full();
    if (!test_mounts::fill_up(folder.toStdString())) {
      QTest::qFail("the tmpfs did not fill up", __FILE__, __LINE__);
      return false;
    }
    return true;
  }
  QStringList files_in(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

 private slots:
  // Runs before every test, so each one starts from Room1.zon in project(), a template named Tmpl
  // and a check_1 baseline of Project1.
  void init() {
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("project"));
    reset_shared_state();
    fake = FakeServices{};
    SharedState& st = shared_state();
    st.program_folder = program();
    st.project_folder = project();
    st.zone_file_name = "Room1.zon";
    st.zone_file_path = project() + "/Room1.zon";
    // new_file loads this template; the name Tmpl shows whether it was loaded.
    write_zone(project() + "/template.zon", "Tmpl");

    form = new QWidget;
    project_name = new QLineEdit(form);
    project_name->setObjectName("Text23");
    project_name->setText("Project1");
    (new QProgressBar(form))->setObjectName("ProgressBar2");
    (new QScrollBar(form))->setObjectName("VScroll1");
    FileCommandHooks hooks;
    // Writes the zone with the current project name. On failure it shows one Critical message,
    // which is the one the failed-save tests count.
    hooks.save_data = [this](const QString& path) {
      const FileResult written = write_text_lines(path, zone_named(project_name->text()));
      if (!written) services().message_box(written.error, MsgIcon::Critical);
      return written.ok;
    };
    // Loads the project name from whatever zone_file_path points at after an open or a new file.
    hooks.display_value = [this] {
      show_file(shared_state().zone_file_path);
      return true;
    };
    hooks.display_template_value = [this] {
      show_file(shared_state().project_folder + "/template.zon");
      return true;
    };
    hooks.clear_form = [this] { project_name->clear(); };
    hooks.form_loading = [] { return false; };
    hooks.set_base_area_link = [this](bool on) { base_area_link = on; };
    commands = new FileCommands(form, hooks);
    form->show();
    // The baseline, as start-up leaves it.
    QVERIFY(write_text_lines(program() + "/check_1", zone_named("Project1")));
  }

  // Unmounting comes first: a tmpfs or read-only bind left in place would stop removeRecursively
  // from emptying the folder.
  void cleanup() {
    for (const QString& m : mounts) test_mounts::unmount(m.toStdString());
    mounts.clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "open_save_as") delete w;
    // commands is deleted before the form it was built on.
    delete commands;
    delete form;
    // The folder is made again empty, so the next init finds dir valid and can create project in
    // it.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
  }

  void checkChangeComparesContent() {
    QVERIFY(commands->exit_command());  // untouched form: nothing asked, snapshots deleted
    QVERIFY(fake.messages.empty());
    // The first exit_command deleted the snapshots, so the baseline has to be written again before
    // the second exit.
    QVERIFY(write_text_lines(program() + "/check_1", zone_named("Project1")));
    project_name->setText("Project2");
    // The text ends up equal to the baseline, so the comparison goes by content and not by edit
    // events.
    project_name->setText("Project1");  // typed and deleted again: no change
    QVERIFY(commands->exit_command());
    QVERIFY(fake.messages.empty());
    QVERIFY(!QFile::exists(program() + "/check_1"));
    QVERIFY(!QFile::exists(program() + "/check_2"));
  }

  void newWithChangesAsksAndNoKeepsEverything() {
    // Differs from Project1 only in case, and still counts as a change.
    project_name->setText("project1");  // only the letter case changed
    const QByteArray baseline = bytes(program() + "/check_1");
    // No answer is queued, and the asserts below expect the form, the zone path and the baseline
    // all untouched.
    commands->new_file();
    QCOMPARE(fake.messages.size(), size_t(1));
    // Room1.zon does not exist on disk here, and the expected question names no file. In
    // newWithChangesYesLoadsTemplate, where the file exists, the question names it.
    QCOMPARE(message_text(0), QString("The content has been changed!\rDo you still want to continue loading?"));
    QCOMPARE(fake.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(fake.messages[0].default_button, MsgAnswer::No);
    QCOMPARE(project_name->text(), QString("project1"));
    QCOMPARE(shared_state().zone_file_path, project() + "/Room1.zon");
    QCOMPARE(bytes(program() + "/check_1"), baseline);
    // No second snapshot is left behind after the question is declined.
    QVERIFY(!QFile::exists(program() + "/check_2"));
    QVERIFY(!fake.busy);
  }

  void newWithChangesYesLoadsTemplate() {
    // Writing Room1.zon makes the file exist on disk, which the question text below reflects.
    write_zone(project() + "/Room1.zon", "Saved");
    project_name->setText("Changed");
    fake.message_answers = {MsgAnswer::Yes};
    commands->new_file();
    QCOMPARE(message_text(0),
             QString("The content of 'Room1.zon' has been changed!\rDo you still want to continue loading?"));
    QCOMPARE(project_name->text(), QString("Tmpl"));
    // The new zone is numbered one past the current one: Room1.zon becomes Room2.zon.
    QCOMPARE(shared_state().zone_file_name, QString("Room2.zon"));
    QCOMPARE(shared_state().zone_file_path, project() + "/Room2.zon");
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Room2.zon"));
    QVERIFY(base_area_link);
    // check_change is false, so the baseline now holds the template's content.
    QVERIFY(!check_change(program() + "/check_1", project() + "/template.zon"));
    QVERIFY(!form->findChild<QProgressBar*>("ProgressBar2")->isVisible());
    QCOMPARE(form->findChild<QProgressBar*>("ProgressBar2")->value(), 0);
  }

  void newWithoutTemplateChangesNothing() {
    // Without the template, new_file shows one message and leaves the form unchanged.
    QFile::remove(project() + "/template.zon");
    project_name->setText("Changed");
    commands->new_file();
    QCOMPARE(message_text(0), "TEMPLATE.ZON not found in \" " + project() + " \"");
    QCOMPARE(project_name->text(), QString("Changed"));
    QCOMPARE(fake.messages.size(), size_t(1));
  }

  void openFromAnotherFolderMovesProjectFolder() {
    const QString other = dir.path() + "/elsewhere";
    QDir().mkpath(other);
    write_zone(other + "/Office.zon", "Other");
    shared_state().chosen_file_path = other + "/Office.zon";
    shared_state().chosen_file_name = "Office.zon";
    // Set first, so the assert below shows that open_file turns the link off.
    base_area_link = true;
    commands->open_file();
    QVERIFY(fake.messages.empty());
    QCOMPARE(project_name->text(), QString("Other"));
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Office.zon"));
    QCOMPARE(shared_state().project_folder, other);
    QCOMPARE(shared_state().zone_file_path, other + "/Office.zon");
    QVERIFY(!base_area_link);
    // The baseline becomes a byte-for-byte copy of the opened file.
    QCOMPARE(bytes(program() + "/check_1"), bytes(other + "/Office.zon"));
  }

  void openOfMalformedFileChangesNothing() {
    QFile bad(project() + "/bad.zon");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // Has a header line and a second line with only three fields, which open_file rejects.
    bad.write("[PROJECT INFO]\r\nonly,a,line\r\n");
    bad.close();
    project_name->setText("Mine");
    shared_state().chosen_file_path = project() + "/bad.zon";
    shared_state().chosen_file_name = "bad.zon";
    commands->open_file();
    QCOMPARE(fake.messages.size(), size_t(1));
    // After the rejection, the name, the zone path and the project folder all keep their old
    // values.
    QVERIFY(message_text(0).startsWith("This is not the correct file or file may be corrupted!"));
    QCOMPARE(project_name->text(), QString("Mine"));
    QCOMPARE(shared_state().zone_file_path, project() + "/Room1.zon");
    QCOMPARE(shared_state().project_folder, project());
  }

  void saveWritesWhatSaveDataWritesAndRenewsBaseline() {
    project_name->setText("Hall");
    QVERIFY(commands->save_only());
    QCOMPARE(bytes(project() + "/Room1.zon"), QByteArray(join_crlf(zone_named("Hall")).toLatin1()));
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Room1.zon"));
    QVERIFY(commands->exit_command());  // the baseline is the saved zone: nothing asked
    QVERIFY(fake.messages.empty());
  }

  void saveAsThroughTheDialog() {
    project_name->setText("Hall");
    commands->save_as_command();
    QWidget* dialog = nullptr;
    // Only the visible dialog is taken; cleanup deletes every dialog named open_save_as after each
    // test.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "open_save_as" && w->isVisible()) dialog = w;
    QVERIFY(dialog);
    QVERIFY(!form->isEnabled());
    auto* name = dialog->findChild<QLineEdit*>("Text1");
    QCOMPARE(name->text(), QString("Room1.zon"));
    // Each name with a path separator is refused with one message, and the dialog stays open. This
    // gives two messages, and nothing is written above project() or into a subfolder.
    for (const char* typed : {"../x", "a/b"}) {
      name->setText(typed);
      QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
      QVERIFY(dialog->isVisible());
    }
    QCOMPARE(fake.messages.size(), size_t(2));
    QVERIFY(!QFile::exists(dir.path() + "/x.zon"));
    QVERIFY(!QDir(project() + "/a").exists());
    // The spaces are trimmed and .zon is added, so " Office " is saved as Office.zon in the
    // project folder.
    name->setText(" Office ");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(form->isEnabled());
    QCOMPARE(bytes(project() + "/Office.zon"), QByteArray(join_crlf(zone_named("Hall")).toLatin1()));
    QCOMPARE(form->windowTitle(), QString("KVZ-LD1 Office.zon"));
    QCOMPARE(shared_state().zone_file_name, QString("Office.zon"));
    QCOMPARE(shared_state().project_folder, project());
    // The message count stays at 2, so exit found the baseline equal to the saved file and asked
    // nothing.
    QVERIFY(commands->exit_command());
    QCOMPARE(fake.messages.size(), size_t(2));
  }

  void failedSaveKeepsUnsavedStateAndCancelsExit() {
    // A folder that cannot be made: its parent is a regular file.
    QFile blocker(dir.path() + "/blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Creating folder blocker fails because blocker is a regular file, so every save to this path
    // fails.
    shared_state().zone_file_path = dir.path() + "/blocker/Room1.zon";
    project_name->setText("Changed");
    QVERIFY(!commands->save_only());
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.messages[0].icon, MsgIcon::Critical);
    // Yes to the save question at exit leads to a second failed save; that makes three messages in
    // all, and the exit is cancelled.
    fake.message_answers = {MsgAnswer::Yes};
    QVERIFY(!commands->exit_command());  // asked, the save failed again: no exit
    QVERIFY(shared_state().exit_cancelled);
    QCOMPARE(message_text(1), QString("Do you want to save all the changes you have made before Exit?"));
    QCOMPARE(fake.messages.size(), size_t(3));
    // The baseline still holds Project1, so the unsaved change is still known.
    QCOMPARE(bytes(program() + "/check_1"), QByteArray(join_crlf(zone_named("Project1")).toLatin1()));
  }

  void failedSaveAsKeepsOldFileAndName() {
    write_zone(project() + "/Office.zon", "Old");
    // A read-only folder: a read-only bind of the project folder onto itself.
    if (const std::string why = test_mounts::why_no_private_mounts(); !why.empty()) QSKIP(why.c_str());
    QVERIFY(test_mounts::bind_read_only(project().toStdString()));
    // Recorded so that cleanup removes the read-only bind before it deletes the project folder.
    mounts << project();
    project_name->setText("New");
    shared_state().chosen_file_path = project() + "/Office.zon";
    shared_state().chosen_file_name = "Office.zon";
    // Save As into the read-only folder fails with one message, and the file keeps its old
    // content.
    QVERIFY(!commands->save_as());
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(bytes(project() + "/Office.zon"), QByteArray(join_crlf(zone_named("Old")).toLatin1()));
    QCOMPARE(shared_state().zone_file_name, QString("Room1.zon"));
    // The baseline was not renewed to Office.zon's content, so the difference still shows.
    QVERIFY(check_change(program() + "/check_1", project() + "/Office.zon"));
    shared_state().zone_file_path = project() + "/Office.zon";
    // Pointing the zone path at the file does not help: a plain save fails too and leaves the old
    // bytes.
    QVERIFY(!commands->save_only());
    QCOMPARE(bytes(project() + "/Office.zon"), QByteArray(join_crlf(zone_named("Old")).toLatin1()));
  }

  // The longest name the file system takes is saved again and again; a longer one
  // is refused with the reason, and the zone keeps its name.
  void longestNameSavesAgainAndALongerOneIsExplained() {
    // 251 letters plus ".zon" make 255 characters, one byte each, which is the longest name the
    // comment above says the file system accepts.
    const QString longest = QString(251, 'z') + ".zon";  // 255 bytes
    shared_state().chosen_file_path = project() + "/" + longest;
    shared_state().chosen_file_name = longest;
    project_name->setText("First");
    QVERIFY(commands->save_as());
    // Each save replaces the content in place, under the same long name.
    for (const char* text : {"Second", "Third"}) {
      project_name->setText(text);
      QVERIFY(commands->save_only());
      QCOMPARE(bytes(project() + "/" + longest), QByteArray(join_crlf(zone_named(text)).toLatin1()));
    }
    QVERIFY(fake.messages.empty());
    // Hidden files are listed too, so any temporary file left beside the zone would show here.
    QCOMPARE(files_in(project()), QStringList({"template.zon", longest}));  // no temporary left

    // 252 letters plus ".zon" make 256 bytes, one over the limit.
    const QString too_long = QString(252, 'z') + ".zon";
    shared_state().chosen_file_path = project() + "/" + too_long;
    shared_state().chosen_file_name = too_long;
    QVERIFY(!commands->save_as());
    QCOMPARE(fake.messages.size(), size_t(1));
    // The message ends with the refused name and the reason the system gives for it.
    QVERIFY(message_text(0).endsWith(too_long + ": File name too long"));
    QCOMPARE(shared_state().zone_file_name, longest);
    QCOMPARE(files_in(project()), QStringList({"template.zon", longest}));
  }

  void saveOntoAFullDiskKeepsOldFileAndBaseline() {
    const QString old_zone = join_crlf(zone_named("Old"));
    // Room1.zon is written inside the tmpfs before it is filled. A false return means the test was
    // already skipped or failed.
    if (!make_full(project(), [&] { write_zone(project() + "/Room1.zon", "Old"); })) return;
    const QByteArray baseline = bytes(program() + "/check_1");
    project_name->setText("Changed");
    // The save fails with one Critical message that names Room1.zon; the old bytes and the
    // baseline are both kept.
    QVERIFY(!commands->save_only());
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.messages[0].icon, MsgIcon::Critical);
    QVERIFY(message_text(0).contains("Room1.zon"));
    QCOMPARE(bytes(project() + "/Room1.zon"), old_zone.toLatin1());
    QCOMPARE(bytes(program() + "/check_1"), baseline);
    // Save As onto the full disk: nothing new, not even a partial file; the name stays.
    shared_state().chosen_file_path = project() + "/Office.zon";
    shared_state().chosen_file_name = "Office.zon";
    // Save As onto the full disk also fails.
    QVERIFY(!commands->save_as());
    QStringList left = files_in(project());
    left.sort();
    // Only the old zone and the filler file from fill_up remain.
    QCOMPARE(left, QStringList({"Room1.zon", "filler"}));
    QCOMPARE(shared_state().zone_file_name, QString("Room1.zon"));
    // The changes are still known at Exit.
    fake.message_answers = {MsgAnswer::Cancel};
    // Cancel at the save question makes exit return false, which shows the change was still
    // detected after both failed saves.
    QVERIFY(!commands->exit_command());
    QCOMPARE(fake.messages.back().text, QString("Do you want to save all the changes you have made before Exit?"));
  }

  // The program folder sits on a full tmpfs that holds a baseline and a stale check_2 equal to it.
  // Exit must report that the snapshot failed, naming check_2, and then still ask to save.
  void snapshotsOnAFullDiskNeverHideChanges() {
    // A check_2 left from an earlier check that matches the baseline, then the disk is full.
    const QString full = dir.path() + "/full";
    if (!make_full(full, [&] {
          QVERIFY(write_text_lines(full + "/check_1", zone_named("Project1")));
          QVERIFY(write_text_lines(full + "/check_2", zone_named("Project1")));
        }))
      return;
    // Points the snapshots at the full tmpfs; the zone file itself stays in project(), which is
    // not full.
    shared_state().program_folder = full;
    project_name->setText("Changed");
    fake.message_answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    QVERIFY(!commands->exit_command());
    QCOMPARE(fake.messages.size(), size_t(2));
    QVERIFY(message_text(0).contains("check_2"));
    QCOMPARE(message_text(1), QString("Do you want to save all the changes you have made before Exit?"));

    // A save whose zone file is written but whose new baseline is not: Exit still asks.
    QVERIFY(test_mounts::fill_up(full.toStdString()));  // the deleted check_2 made room
    fake = FakeServices{};
    // The zone file is written, so the save succeeds. The new baseline cannot be written: a
    // message names check_1, and check_1 is removed rather than left stale.
    QVERIFY(commands->save_only());
    QCOMPARE(bytes(project() + "/Room1.zon"), QByteArray(join_crlf(zone_named("Changed")).toLatin1()));
    QVERIFY(message_text(0).contains("check_1"));
    QVERIFY(!QFile::exists(full + "/check_1"));
    QVERIFY(test_mounts::fill_up(full.toStdString()));
    fake = FakeServices{};
    fake.message_answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    // With no baseline on disk, exit still treats the form as changed and asks.
    QVERIFY(!commands->exit_command());
    QCOMPARE(fake.messages.back().text, QString("Do you want to save all the changes you have made before Exit?"));
  }

  void copyLibraryCopiesOnlyDefaultFiles() {
    // Adds an editable combo with the given name and text to the form.
    auto field = [this](const char* name, const char* text) {
      auto* c = new QComboBox(form);
      c->setEditable(true);
      c->setObjectName(name);
      c->setEditText(text);
    };
    // Spaces and capitals around the name still match default.uta, as the first question below
    // shows.
    auto* uta = new QLineEdit(" Default.UTA ", form);
    uta->setObjectName("Text12");
    field("Combo51", "1");
    field("Combo26_0", "default.win");
    field("Combo29_0", "mine.lig");
    field("Combo33", "default.occ");
    field("Combo58", "0");
    field("Combo36_0", "default.eqp");  // beyond the equipment count: not looked at
    field("Combo40", " default.ven");
    const QString from = dir.path() + "/from", to = dir.path() + "/to";
    QDir().mkpath(from);
    QDir().mkpath(to);
    for (const char* n : {"default.uta", "default.win", "default.lig", "default.occ", "default.eqp", "default.ven"}) {
      QVERIFY(write_text_lines(from + "/" + n, {QString("new ") + n}));
    }
    QVERIFY(write_text_lines(to + "/default.uta", {"old"}));
    QVERIFY(write_text_lines(to + "/default.occ", {"old"}));
    // default.win is an exact copy of the source and gets the source's modification time below.
    QVERIFY(QFile::copy(from + "/default.win", to + "/default.win"));
    {
      QFile w(to + "/default.win");
      QVERIFY(w.open(QIODevice::ReadWrite));
      QVERIFY(w.setFileTime(QFileInfo(from + "/default.win").lastModified(), QFileDevice::FileModificationTime));
    }
    // Copies into the target folder (the second argument) the library files the form names, if
    // they are default files.
    commands->copy_library(from, to);  // every question takes its default button
    QCOMPARE(fake.messages.size(), size_t(2));
    QCOMPARE(message_text(0),
             "File  \" " + to + "/default.uta \" already exist! \nDo you still want to overwrite it?");
    QCOMPARE(fake.messages[0].icon, MsgIcon::Question);
    QCOMPARE(fake.messages[0].default_button, MsgAnswer::No);
    QCOMPARE(fake.messages[1].default_button, MsgAnswer::Yes);
    // The file keeps "old": the question with default No declined the overwrite. The CRLF comes
    // from write_text_lines.
    QCOMPARE(bytes(to + "/default.uta"), QByteArray("old\r\n"));
    QCOMPARE(bytes(to + "/default.occ"), QByteArray("new default.occ\r\n"));
    QCOMPARE(bytes(to + "/default.ven"), QByteArray("new default.ven\r\n"));
    // default.eqp is not copied, because Combo36_0 lies beyond the equipment count of 0.
    // default.lig is not copied, because the form names mine.lig.
    QVERIFY(!QFile::exists(to + "/default.eqp"));
    QVERIFY(!QFile::exists(to + "/default.lig"));
  }

  // Cancel at exit keeps check_1, removes check_2, and sets exit_cancelled. The question's default
  // button is Yes.
  void exitCancelKeepsBaseline() {
    project_name->setText("Changed");
    fake.message_answers = {MsgAnswer::Cancel};
    QVERIFY(!commands->exit_command());
    QVERIFY(shared_state().exit_cancelled);
    QCOMPARE(fake.messages[0].default_button, MsgAnswer::Yes);
    QVERIFY(QFile::exists(program() + "/check_1"));
    QVERIFY(!QFile::exists(program() + "/check_2"));
  }
};

KVZ_GUI_TEST(FileCommandsTest)

}  // namespace file_commands_test

#include "file_commands_test.moc"
