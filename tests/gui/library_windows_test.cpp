/*
 * Exercises the library file chooser (selectfile) and the three library editors (u_form, shade,
 * profile) on a real Form1 built over a fresh fixture folder with a project subfolder. A form
 * button opens the chooser, disables the form and records its button number and row in
 * shared_state().library_selector; the chooser then picks a file for the form field, opens the
 * matching editor through View / Edit, or deletes a file. The fake services record every message
 * and answer questions from the scripted message_answers, so no dialog blocks. Editors write
 * through Save, Save As (a preset shared_state().chosen_file_path or the file dialog) and the
 * close question, and may hand the file name back to the form row that asked. cleanup undoes
 * private mounts and closes every leftover window before the form is destroyed.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "../private_mounts.h"
#include "gui_test.h"
#include "library/profile.h"
#include "library/selectfile.h"
#include "library/shade.h"
#include "library/u_form.h"
#include "form/form1.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zone_round_trip.h"

// The chooser buttons, the chooser and the three editors on the real main window.
namespace library_windows_test {

using top_windows::top_level;

// The shipped default library files in the source tree, copied in where the project folder has
// been replaced by a tmpfs mount.
const QString kShipped = QStringLiteral(KVZ_SOURCE_DIR) + "/data/default";

// An empty array stands for a file that cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open is recorded as a test failure but only returns from this helper; the caller runs
// on.
void write_all(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}


QString text_of(QWidget* w) {
  if (auto* c = qobject_cast<ComboBox*>(w)) return c->text();
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  return "<none>";
}

class LibraryWindowsTest : public QObject, test_files::ProgramFolderFixture {
  Q_OBJECT
  std::unique_ptr<Form1> form;
  QString project;
  QStringList mounts;  // in this program's private mount namespace only

  // Returns null when the form has no button of that name; otherwise the chooser is looked up
  // afterwards as a top-level window by its object name.
  selectfile* press(const QString& button) {
    auto* b = form->findChild<QPushButton*>(button);
    if (!b) return nullptr;
    b->setEnabled(true);  // a glass row's button waits for external shading
    b->click();
    return top_level<selectfile>("selectfile");
  }
  // The chooser's View / Edit on a typed name.
  void view_edit(selectfile* chooser, const QString& name) {
    chooser->Text1->setText(name);
    chooser->Command3->click();
  }
  // Matching is exact and case-sensitive, so "Office.UTA" and "office.uta" are distinct items; the
  // first match becomes current.
  void select_file(selectfile* chooser, const QString& name) {
    const auto items = chooser->File1->findItems(name, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    chooser->File1->setCurrentItem(items.first());
  }
  // The window active, so that focus and keys reach its controls.
  bool activate(QWidget* w) {
    // Returns false when the window does not become active in time; callers wrap it in QVERIFY.
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }
  // Delivers the pending DeferredDelete events, so objects scheduled with deleteLater are
  // destroyed and QPointers to them read null.
  void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // A row frame's count set as the user picks it.
  void combo_rows(const QString& count_combo, int rows) {
    // The count is picked by its text, so the combo's items must hold each count as a plain
    // number.
    ComboBox* c = form->findChild<ComboBox*>(count_combo);
    QVERIFY(c);
    QVERIFY(c->set_list_index(c->findText(QString::number(rows))));
  }

 private slots:
  void init() {
    // Every test starts from a freshly set-up folder and a new shown main window on it.
    set_up_with_project();
    project = program + "/project";
    form = std::make_unique<Form1>(program);
    form->show();
  }
  void cleanup() {
    // Mounts made by a test are undone and forgotten, so the next test starts with none.
    for (const QString& m : mounts) test_mounts::unmount(m.toStdString());
    mounts.clear();
    // Choosers and editors left open by a failed test are closed before the form they belong to is
    // destroyed.
    top_windows::close_all_but(form.get(), fake);
    form.reset();
    scope.reset();
  }

  void buttonOpensChooserAndOkFillsTheField() {
    // A second .uta file, so that the list holds two entries to choose from.
    write_all(project + "/Office.UTA", read_all(project + "/default.uta"));
    selectfile* chooser = press("callfilename1");
    QVERIFY(chooser);
    QVERIFY(!form->isEnabled());
    // The selector records button 1, row 0; the form stays disabled while the chooser is open.
    QCOMPARE(shared_state().library_selector, QString("1,0"));
    QCOMPARE(chooser->windowTitle(), "Library Files  (" + shared_state().program_folder + "/project)");
    QCOMPARE(chooser->Text1->text(), QString("default.uta"));
    // default.uta and Office.UTA: the list shows the project's files of this kind.
    QCOMPARE(chooser->File1->count(), 2);
    // The name box alone chooses nothing.
    chooser->Command1->click();
    QVERIFY(top_level<selectfile>("selectfile"));
    select_file(chooser, "Office.UTA");
    // OK with a listed file current closes the chooser and fills Text12, while the selector stays
    // set.
    chooser->Command1->click();
    flush();
    QVERIFY(!top_level<selectfile>("selectfile"));
    QVERIFY(form->isEnabled());
    QCOMPARE(text_of(form->control("Text12")), QString("Office.UTA"));
    QCOMPARE(shared_state().library_selector, QString("1,0"));

    // The glass row's button asks for its row's shading file.
    chooser = press("callfilename2_0");
    QVERIFY(chooser);
    QCOMPARE(shared_state().library_selector, QString("2,0"));
    // The chooser's name box starts with the text of the row's field.
    QCOMPARE(chooser->Text1->text(), text_of(form->control("Combo26_0")));
    QCOMPARE(chooser->File1->count(), 1);
    // Command4 leaves without choosing: the selector is cleared and the form enabled again.
    chooser->Command4->click();
    flush();
    QVERIFY(shared_state().library_selector.isEmpty());
    QVERIFY(form->isEnabled());
  }

  // Two files differing only in case: the field names the one chosen. A name the
  // engine input cannot carry is refused where it is chosen; the field keeps its file.
  void chosenNameKeptAndNonAsciiNamesRefused() {
    write_all(project + "/Office.UTA", read_all(project + "/default.uta"));
    write_all(project + "/office.uta", read_all(project + "/default.uta"));
    write_all(project + "/" + QString::fromUtf8("b\u00fcro.lig"), read_all(project + "/default.lig"));
    // Each case-variant name is chosen in turn, and the field must show exactly the one picked,
    // not the other.
    for (const char* name : {"Office.UTA", "office.uta"}) {
      selectfile* chooser = press("callfilename1");
      select_file(chooser, name);
      chooser->Command1->click();
      flush();
      QCOMPARE(text_of(form->control("Text12")), QString(name));
    }
    const QString lighting = text_of(form->control("Combo29_0"));
    selectfile* chooser = press("callfilename3");
    select_file(chooser, QString::fromUtf8("b\u00fcro.lig"));
    // OK on a non-ASCII name shows a message naming the file and keeps the chooser open.
    chooser->Command1->click();
    QVERIFY(fake.last_message().contains(QString::fromUtf8("b\u00fcro.lig")));
    QVERIFY(fake.last_message().contains("can not read"));
    QVERIFY(top_level<selectfile>("selectfile"));
    chooser->Command4->click();
    flush();
    // After the refusal and Cancel the lighting field still holds the name it had before.
    QCOMPARE(text_of(form->control("Combo29_0")), lighting);
  }

  void escAndTheCloseBoxLeaveTheChooser() {
    selectfile* chooser = press("callfilename6");
    QVERIFY(chooser);
    QVERIFY(activate(chooser));
    chooser->File1->setFocus();
    // Esc on the list acts like Cancel: chooser gone, selector cleared, form enabled.
    QTest::keyClick(chooser->File1, Qt::Key_Escape);
    flush();
    QVERIFY(!top_level<selectfile>("selectfile"));
    QVERIFY(shared_state().library_selector.isEmpty());
    QVERIFY(form->isEnabled());

    chooser = press("callfilename6");
    // The close box re-enables the form too, but unlike Esc it leaves the selector at "6,0".
    chooser->close();
    flush();
    QVERIFY(form->isEnabled());
    QCOMPARE(shared_state().library_selector, QString("6,0"));
  }

  // OK closes the chooser, then puts the name into the form, whose change handling may
  // let events run: the chooser, and the OK button whose click is still being handled,
  // stay until that click has returned, and go then.
  void okKeepsTheChooserUntilItsClickReturns() {
    write_all(project + "/Office.UTA", read_all(project + "/default.uta"));
    selectfile* chooser = press("callfilename1");
    QVERIFY(chooser);
    const QPointer<selectfile> window = chooser;
    const QPointer<QPushButton> ok = chooser->Command1;
    bool changed = false, kept = false;
    // The change handler runs nested event processing and then checks that both QPointers are
    // still alive.
    form->hooks("Text12").change = [&](int) {
      changed = true;
      QCoreApplication::processEvents();  // a handler that lets events run
      kept = window && ok;
    };
    select_file(chooser, "Office.UTA");
    // A real mouse click, so the form's change handler runs while the OK button's own click is
    // still on the stack.
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    QVERIFY(changed);
    QVERIFY2(kept, "the chooser was deleted while its OK click was being handled");
    QCOMPARE(text_of(form->control("Text12")), QString("Office.UTA"));
    QVERIFY(form->isEnabled());
    // Right after the click the chooser is hidden but not yet deleted; the flush then deletes it.
    QVERIFY(window && !window->isVisible());
    flush();
    QVERIFY(!window);
  }

  void deleteAsksAndRemovesOnlyTheFileShown() {
    write_all(project + "/old.occ", read_all(project + "/default.occ"));
    selectfile* chooser = press("callfilename4");
    QVERIFY(chooser);
    select_file(chooser, "old.occ");
    // The first delete is answered No, so the file must survive; the question defaults to No.
    fake.message_answers = {MsgAnswer::No};
    chooser->Command2->click();
    QVERIFY(QFile::exists(project + "/old.occ"));
    QCOMPARE(fake.last_message(), QString("Are you sure you want to delete ' old.occ '  ? "));
    QCOMPARE(fake.messages.back().default_button, MsgAnswer::No);
    // The same file is selected again before the second delete, this time answered Yes.
    select_file(chooser, "old.occ");
    fake.message_answers = {MsgAnswer::Yes};
    chooser->Command2->click();
    QVERIFY(!QFile::exists(project + "/old.occ"));
    // Only default.occ is left, and the name box is emptied.
    QCOMPARE(chooser->File1->count(), 1);
    QVERIFY(chooser->Text1->text().isEmpty());
  }

  void viewEditRefusesFilesThatAreNoLibraryFiles() {
    // A line without a comma is refused with a critical message, and the chooser closes with no
    // editor.
    write_all(project + "/plain.lig", "no comma here\r\n");
    // A header with commas that still opens no editor, and shows no message either.
    write_all(project + "/odd.lig", "x,p,L\r\n");
    selectfile* chooser = press("callfilename3");
    view_edit(chooser, "plain.lig");
    flush();
    QCOMPARE(fake.last_message(), QString("This is not the correct file or file may be corrupted!"));
    QCOMPARE(fake.messages.back().icon, MsgIcon::Critical);
    QVERIFY(!top_level<selectfile>("selectfile"));
    QVERIFY(!top_level<profile>("profile"));
    QVERIFY(form->isEnabled());

    fake.messages.clear();
    chooser = press("callfilename3");
    view_edit(chooser, "odd.lig");
    flush();
    QVERIFY(fake.messages.empty());
    QVERIFY(!top_level<profile>("profile"));
    QVERIFY(form->isEnabled());

    // A typed path is refused; the chooser stays.
    chooser = press("callfilename3");
    // A name with a path part is refused at the chooser, which stays open for another name.
    view_edit(chooser, "../default.lig");
    QVERIFY(top_level<selectfile>("selectfile"));
    QVERIFY(fake.last_message().startsWith("Please enter a file name only"));
  }

  void malformedProfileIsReportedAndNotOpened() {
    // A short file, and hour lines the engine could not read either.
    const QByteArray good = read_all(project + "/default.occ");
    QByteArray short_file = good;
    // The file is cut just before the first "20,", so the hour lines from there on are missing.
    short_file.truncate(good.indexOf("20,"));
    // Replaces the whole hour-9 line: at points just past the "\r\n" before "9,", and the span
    // runs to the next "\r\n", so "…\r\n9,<value>\r\n…" becomes "…\r\n9,half\r\n…".
    auto with_hour_9 = [&](const QByteArray& line) {
      QByteArray t = good;
      const qsizetype at = t.indexOf("\r\n9,") + 2;
      return t.replace(at, t.indexOf("\r\n", at) - at, line);
    };
    for (const QByteArray& text : {short_file, with_hour_9("9,"), with_hour_9("9,half"), with_hour_9("9,inf"),
                                   with_hour_9("9,1e40"), with_hour_9("nine,50")}) {
      write_all(project + "/bad.occ", text);
      fake.messages.clear();
      selectfile* chooser = press("callfilename4");
      view_edit(chooser, "bad.occ");
      flush();
      QVERIFY2(!top_level<profile>("profile"), text.constData());
      QCOMPARE(fake.last_message(), QString("This is not the correct file or file may be corrupted!"));
      QVERIFY(form->isEnabled());
      // A refused file is left byte for byte as it was written.
      QCOMPARE(read_all(project + "/bad.occ"), text);
    }
  }

  void editorsKeepTheirEditsWhenTheirFileIsDeleted() {
    selectfile* chooser = press("callfilename3");
    view_edit(chooser, "default.lig");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    editor->Text1[0]->setText("44");
    // A preset chosen_file_path gives save_as its target without a dialog.
    shared_state().chosen_file_path = project + "/mine.lig";
    editor->save_as();
    QVERIFY(QFile::remove(project + "/mine.lig"));
    editor->Text1[1]->setText("55");
    // Save recreates the deleted file silently and keeps both edits, each hour written as
    // "hour,value".
    editor->Command3->click();
    QVERIFY(fake.messages.empty());
    const QByteArray lig = read_all(project + "/default.lig");
    const QByteArray header = lig.left(lig.indexOf('\n') + 1);
    QVERIFY(read_all(project + "/mine.lig").startsWith(header + "1,44\r\n2,55\r\n"));
    QVERIFY(QFile::remove(project + "/mine.lig"));
    shared_state().chosen_file_path = project + "/other.lig";
    editor->save_as();
    QVERIFY(fake.messages.empty());
    QVERIFY(read_all(project + "/other.lig").startsWith(header + "1,44\r\n2,55\r\n"));
    // After Save As the title follows the new path.
    QCOMPARE(editor->windowTitle(), "ligthing (" + project + "/other.lig)");
  }

  void editorsOnAFullDiskKeepTheFileAndTheirEdits() {
    // Skipped where the process cannot make private mounts.
    if (const std::string why = test_mounts::why_no_private_mounts(); !why.empty()) QSKIP(why.c_str());
    // The project folder on a small tmpfs holding the three library files, filled to the last byte.
    QVERIFY(test_mounts::mount_tmpfs(project.toStdString(), 64 * 1024));
    mounts << project;
    for (const char* name : {"default.uta", "default.win", "default.lig"})
      QVERIFY(QFile::copy(kShipped + "/" + name, project + "/" + name));
    // Fills the mount to the last byte after the three library files were copied in.
    QVERIFY(test_mounts::fill_up(project.toStdString()));
    const struct {
      const char* button;
      const char* file;
      const char* editor;
    } cases[] = {{"callfilename1", "default.uta", "u_form"},
                 {"callfilename2_0", "default.win", "shade"},
                 {"callfilename3", "default.lig", "profile"}};
    for (const auto& c : cases) {
      const QByteArray before = read_all(project + "/" + c.file);
      view_edit(press(c.button), c.file);
      flush();
      // All three editors are found through their common LibraryEditor base by object name.
      auto* editor = top_level<LibraryEditor>(c.editor);
      QVERIFY2(editor, c.editor);
      fake.messages.clear();
      // Marked changed so that Save really tries to write.
      editor->contents_changed = true;
      editor->Command3->click();
      // One critical message, the editor stays changed and unsaved, and the file keeps its bytes.
      QCOMPARE(fake.messages.size(), size_t(1));
      QCOMPARE(fake.messages[0].icon, MsgIcon::Critical);
      QVERIFY(editor->contents_changed);
      QVERIFY(!editor->file_saved);
      QCOMPARE(read_all(project + "/" + c.file), before);
      // Save As onto the full disk: nothing new appears, the editor keeps its file.
      shared_state().chosen_file_path = project + "/copy" + QString(c.file).mid(7);
      editor->save_as();
      QVERIFY(!QFile::exists(shared_state().chosen_file_path));
      QCOMPARE(editor->file_path(), project + "/" + c.file);
      // Closing with Yes to the save question: the save fails again and the editor stays.
      fake.message_answers = {MsgAnswer::Yes, MsgAnswer::Ok};
      editor->Command1->click();
      flush();
      QVERIFY(top_level<LibraryEditor>(c.editor));
      // No closes without saving, and the file is still unchanged.
      fake.message_answers = {MsgAnswer::No};
      editor->Command1->click();
      flush();
      QVERIFY(!top_level<LibraryEditor>(c.editor));
      QCOMPARE(read_all(project + "/" + c.file), before);
    }
  }

  void profileSaveAndHandBackToTheFileKind() {
    // An occupancy file opened from the lighting button goes back to the occupancy field.
    write_all(project + "/Hall.occ", read_all(project + "/default.occ"));
    // An occupancy file opened from the lighting button; the editor shows occupancy labels and
    // hides the lighting one.
    selectfile* chooser = press("callfilename3");
    view_edit(chooser, "Hall.occ");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    QVERIFY(!form->isEnabled());
    QCOMPARE(editor->windowTitle(), "Occupancy Profile (" + project + "/Hall.occ)");
    QVERIFY(editor->Label1[2]->isVisibleTo(editor));
    QVERIFY(!editor->Label1[1]->isVisibleTo(editor));
    QVERIFY(!editor->contents_changed);
    // Text1 is indexed from hour 1, so these are hours 9 and 10; 12.4 and 99.6 are saved as whole
    // numbers, 12 and 100.
    editor->Text1[8]->setText("12.4");
    editor->Text1[9]->setText("99.6");
    editor->Command3->click();
    QVERIFY(editor->file_saved);
    QVERIFY(!editor->contents_changed);
    const QByteArray saved = read_all(project + "/Hall.occ");
    QVERIFY(saved.startsWith("KVZ-LD1 default occupancy profile (office day),p,o\r\n1,0\r\n"));
    QVERIFY(saved.contains("\r\n9,12\r\n10,100\r\n"));
    QVERIFY(saved.endsWith("24,0\r\n"));
    // Yes to the hand-back places the name in the occupancy field Combo33, not in the lighting
    // field it was asked from.
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    QCOMPARE(fake.last_message(), QString("Do you want also to use this profile file?"));
    QCOMPARE(text_of(form->control("Combo33")), QString("Hall.occ"));  // as saved
    QCOMPARE(text_of(form->control("Combo29_0")), QString("default.lig"));
    QVERIFY(form->isEnabled());
    // Closing the editor clears the profile kind and file path from the shared state.
    QVERIFY(shared_state().profile_kind.isEmpty());
    QVERIFY(shared_state().library_file_path.isEmpty());
  }

  void closeQuestionSavesWithoutHandBackOrCancels() {
    selectfile* chooser = press("callfilename6");
    view_edit(chooser, "default.ven");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    editor->Text1[0]->setText("40");
    // Cancel to the close question keeps the editor; the question offers Yes, No and Cancel.
    fake.message_answers = {MsgAnswer::Cancel};
    editor->Command1->click();
    QVERIFY(top_level<profile>("profile"));
    QCOMPARE(fake.last_message(), QString("The contents have been changed!\rDo you still want to save changes?"));
    QCOMPARE(fake.messages.back().buttons, MsgButtons::YesNoCancel);
    fake.messages.clear();
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    QVERIFY(!top_level<profile>("profile"));
    // Yes saves and closes; only the save question appears, no hand-back question follows.
    QCOMPARE(fake.messages.size(), size_t(1));  // no hand-back question
    QVERIFY(read_all(project + "/default.ven").contains("\r\n1,40\r\n"));
  }

  void saveAsThroughTheFileDialogAndFailedWrites() {
    selectfile* chooser = press("callfilename5_0");
    QVERIFY(chooser);
    view_edit(chooser, "default.eqp");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    editor->Text1[0]->setText("33");
    // A target that cannot be written: reported, nothing switched.
    QDir().mkpath(project + "/blocked.eqp");
    shared_state().chosen_file_path = project + "/blocked.eqp";
    editor->save_as();
    QCOMPARE(fake.messages.back().icon, MsgIcon::Critical);
    QVERIFY(editor->contents_changed);
    QCOMPARE(shared_state().library_file_path, project + "/default.eqp");

    // Command2 opens the file dialog, which records the profile editor as its caller.
    editor->Command2->click();
    auto* dialog = top_level<QWidget>("open_save_as");
    QVERIFY(dialog);
    QVERIFY(shared_state().file_dialog_caller == DialogCaller::profile);
    auto* name = dialog->findChild<QLineEdit*>("Text1");
    QCOMPARE(name->text(), QString("default.eqp"));
    // A bare name gets the editor's extension: "plant" is saved as plant.eqp.
    name->setText("plant");
    dialog->findChild<QPushButton*>("Command1")->click();
    flush();
    QVERIFY(read_all(project + "/plant.eqp").startsWith("KVZ-LD1 default equipment profile (office day),p,e\r\n1,33\r\n"));
    // The source file keeps its hour 1 of 10; only the new file holds 33.
    QVERIFY(read_all(project + "/default.eqp").contains("\r\n1,10\r\n"));
    QCOMPARE(editor->windowTitle(), "Equipment (" + project + "/plant.eqp)");
    QVERIFY(!editor->contents_changed);
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    // Yes to the hand-back puts the saved name into row 0, where the request came from.
    QCOMPARE(text_of(form->control("Combo36_0")), QString("plant.eqp"));
  }

  void aLaterChooserRequestDoesNotRedirectAnOpenEditor() {
    write_all(project + "/Hall.occ", read_all(project + "/default.occ"));
    selectfile* chooser = press("callfilename4");
    view_edit(chooser, "Hall.occ");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    // The form is usable again after a Save As dialog; another request comes in.
    form->setEnabled(true);
    chooser = press("callfilename1");
    view_edit(chooser, "default.uta");
    flush();
    QVERIFY(top_level<u_form>("u_form"));
    // Opening the U-value editor clears the profile kind from the shared state.
    QVERIFY(shared_state().profile_kind.isEmpty());
    const QByteArray uta = read_all(project + "/default.uta");
    editor->Text1[0]->setText("50");
    editor->Command3->click();
    // Saving the open profile editor writes its own file, not the later request's.
    QCOMPARE(read_all(project + "/default.uta"), uta);
    QVERIFY(read_all(project + "/Hall.occ").contains("\r\n1,50\r\n"));
    // Opening Save As from the profile editor puts its own kind and path back into the shared
    // state.
    editor->Command2->click();
    QCOMPARE(shared_state().profile_kind, QString("o"));
    QCOMPARE(shared_state().library_file_path, project + "/Hall.occ");
  }

  // After a Save As the form is usable under the editor. View / Edit of another file of
  // the kind opens that file, asking first about unsaved changes in the open one; the
  // same file is brought forward. The hand-back fills the row of the latest request.
  void viewEditOfAnotherFileTakesOverTheOpenEditor() {
    // Two equipment rows, so that row 1 has a button of its own.
    combo_rows("Combo58", 2);
    selectfile* chooser = press("callfilename5_0");
    view_edit(chooser, "default.eqp");
    flush();
    QPointer<profile> first = top_level<profile>("profile");
    QVERIFY(first);
    first->Text1[0]->setText("33");
    shared_state().chosen_file_path = project + "/plant.eqp";
    first->save_as();
    form->setEnabled(true);  // as the file dialog leaves it

    // Nothing unsaved: the open editor gives way without a question.
    fake.messages.clear();
    // Row 1 asks for default.eqp; the saved editor on plant.eqp is replaced without a question.
    view_edit(press("callfilename5_1"), "default.eqp");
    flush();
    QVERIFY(!first);
    QPointer<profile> second = top_level<profile>("profile");
    QVERIFY(second);
    QCOMPARE(second->windowTitle(), "Equipment Profile (" + project + "/default.eqp)");
    QVERIFY(fake.messages.empty());
    QVERIFY(!form->isEnabled());

    // Unsaved changes: Cancel keeps the editor and opens nothing, No drops them.
    second->Text1[0]->setText("44");
    form->setEnabled(true);
    fake.message_answers = {MsgAnswer::Cancel};
    // Cancel to the unsaved-changes question keeps the second editor with its edit and opens
    // nothing.
    view_edit(press("callfilename5_0"), "plant.eqp");
    flush();
    QCOMPARE(fake.last_message(), QString("The contents have been changed!\rDo you still want to save changes?"));
    QVERIFY(second);
    QVERIFY(second->contents_changed);
    QCOMPARE(top_level<profile>("profile"), second.data());
    fake.message_answers = {MsgAnswer::No};
    form->setEnabled(true);
    // The name differs in case from plant.eqp yet opens it, as hour 1 showing 33 proves; No drops
    // the unsaved 44.
    view_edit(press("callfilename5_0"), "PLANT.eqp");
    flush();
    QVERIFY(!second);
    QPointer<profile> third = top_level<profile>("profile");
    QVERIFY(third);
    QCOMPARE(third->Text1[0]->text(), QString("33"));
    QVERIFY(read_all(project + "/default.eqp").contains("\r\n1,10\r\n"));
    QCOMPARE(shared_state().profile_kind, QString("e"));

    // Saved, then asked for from row 1 again: the same editor, and its name goes to row 1.
    third->Text1[1]->setText("20");
    third->Command3->click();
    form->setEnabled(true);
    // The file already open is asked for again from row 1: the same editor is brought forward, and
    // the hand-back now targets row 1.
    view_edit(press("callfilename5_1"), "plant.eqp");
    flush();
    QCOMPARE(top_level<profile>("profile"), third.data());
    fake.message_answers = {MsgAnswer::Yes};
    third->Command1->click();
    flush();
    QCOMPARE(fake.last_message(), QString("Do you want also to use this profile file?"));
    QCOMPARE(text_of(form->control("Combo36_1")), QString("plant.eqp"));
    QCOMPARE(text_of(form->control("Combo36_0")), QString("default.eqp"));
  }

  // A Yes to the hand-back that has no row to go to says so and changes no field.
  void handBackWithoutItsRowSaysSo() {
    combo_rows("Combo58", 2);
    view_edit(press("callfilename5_1"), "default.eqp");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    editor->Text1[0]->setText("12");
    editor->Command3->click();
    form->setEnabled(true);
    // One row shown hides row 1, so the hand-back has nowhere to go.
    combo_rows("Combo58", 1);  // the row the request came from is gone from sight
    QVERIFY(form->control("Combo36_1")->isHidden());
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    // An exclamation message names the file and the missing row; the form is enabled again.
    QCOMPARE(fake.last_message(), QString("The file default.eqp was not placed: Equipment / Appliances has no row 2."));
    QCOMPARE(fake.messages.back().icon, MsgIcon::Exclamation);
    QVERIFY(form->isEnabled());

    // A lighting profile asked for from the second glass row: lighting has one row only.
    combo_rows("Combo51", 2);
    view_edit(press("callfilename2_1"), "default.lig");
    flush();
    editor = top_level<profile>("profile");
    QVERIFY(editor);
    editor->Text1[0]->setText("12");
    editor->Command3->click();
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    QCOMPARE(fake.last_message(), QString("The file default.lig was not placed: Lighting has no row 2."));
    QCOMPARE(text_of(form->control("Combo29_0")), QString("default.lig"));
  }

  void profileBoxesKeepZeroToHundred() {
    selectfile* chooser = press("callfilename3");
    view_edit(chooser, "default.lig");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    QVERIFY(activate(editor));
    TextBox* box = editor->Text1[3];
    box->setFocus();
    box->selectAll();
    // Typing is capped as it goes: "105" ends as "100".
    QTest::keyClicks(box, "105");
    QCOMPARE(box->text(), QString("100"));
    box->selectAll();
    // The minus and the letter are refused, so only the 7 remains.
    QTest::keyClicks(box, "-a7");
    QCOMPARE(box->text(), QString("7"));
    shared_state().saved_focus_text = "7";
    // Esc puts back the text saved on focus, here set to "7".
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->text(), QString("7"));
    // A pasted percentage goes in whole or not at all: never cut back to 100.
    // "5" with the caret before it: "10." would pass through 105 and be capped.
    struct Paste { const char* text; const char* field; const char* shown; int beeps; };
    // A "|" in field marks the caret with nothing selected, otherwise the whole text is selected.
    // E.g. "01" after "100." would give 100.01, above 100, so it is refused with one beep; "0"
    // there gives 100.0 and passes.
    const Paste pastes[] = {{"150", "7", "7", 1},   {"1.5e1", "7", "7", 1},  {"55\n", "7", "55", 0},
                            {"100.5", "7", "7", 1}, {"10.", "|5", "5", 1},   {"1.", "|5", "1.5", 0},
                            {"0", "|5", "05", 0},   {"0", "100.|", "100.0", 0}, {"01", "100.|", "100.", 1}};
    for (const Paste& p : pastes) {
      const int beeps = fake.beeps;
      QGuiApplication::clipboard()->setText(p.text);
      const QString field = p.field;
      box->setText(QString(field).remove('|'));
      if (field.contains('|')) box->setCursorPosition(field.indexOf('|'));
      else box->selectAll();
      // Shift+Insert pastes the clipboard.
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(box->text(), QString(p.shown));
      QCOMPARE(fake.beeps, beeps + p.beeps);
      box->selectAll();
    }
  }

  // Enter, Tab and Backspace pass before any other rule; Esc is the editor's own:
  // the U-value editor closes, a profile box gets back its text from the focus.
  void editorBoxesPassEditingKeysFirstAndAnswerEsc() {
    view_edit(press("callfilename3"), "default.lig");
    flush();
    QPointer<profile> hours = top_level<profile>("profile");
    QVERIFY(hours);
    QVERIFY(activate(hours));
    TextBox* box = hours->Text1[5];
    // Set directly, bypassing the key filter, as a file value above 100 would arrive.
    box->setText("150");  // as a hand-edited file may hold it
    box->setFocus();
    box->setCursorPosition(3);
    // Backspace still works on the over-range text: "150" becomes "15".
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("15"));
    // Focus leaves and returns, so "15" is the text saved on focus and the typed 7 replaces the
    // selection.
    hours->Text1[6]->setFocus();
    box->setFocus();
    QTest::keyClicks(box, "7");
    QCOMPARE(box->text(), QString("7"));
    // Esc restores "15" and leaves the profile editor open.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->text(), QString("15"));
    QVERIFY(hours->isVisible());
    // Cleared so that closing asks no question.
    hours->contents_changed = false;
    hours->close();
    flush();

    view_edit(press("callfilename1"), "default.uta");
    flush();
    QPointer<u_form> u = top_level<u_form>("u_form");
    QVERIFY(u);
    QVERIFY(activate(u));
    u->Text2[1]->setFocus();
    // In the U-value editor Esc closes the window and re-enables the form.
    QTest::keyClick(u->Text2[1], Qt::Key_Escape);
    flush();
    QVERIFY(!u);
    QVERIFY(form->isEnabled());
  }

  void shadeReadsAndWritesInFeet() {
    // The second tag field set to IP makes the shading editor show feet.
    set_tag(form->control("main_area"), "SI,IP,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI");
    write_all(project + "/deep.win",
              "x,w\r\n[,type3,]\r\nopening hight and beam\r\n1.50 2.00\r\nt\r\n0.30 0.60 0.90\r\n"
              "b\r\n0.10 0.20 0.30\r\nr\r\n0.40 0.50 0.60\r\na\r\n0.70 0.80 0.90\r\n");
    selectfile* chooser = press("callfilename2_0");
    view_edit(chooser, "deep.win");
    flush();
    auto* editor = top_level<shade>("shade");
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), "External Shading Devices (" + project + "/deep.win)");
    QVERIFY(editor->Option1[2]->isChecked());
    // 1.50 m / 0.3048 = 4.921, shown as 4.92 ft; type3 checks the third option.
    QCOMPARE(editor->Text1[13]->text(), QString("4.92"));
    QCOMPARE(editor->Label1[1]->text(), QString("T1 (ft.)"));
    QCOMPARE(editor->Label3->text(), QString(" Width (ft.)"));
    for (int i : {1, 2, 4, 5, 7, 8, 10, 11}) QVERIFY2(editor->Text1[i]->isEnabled(), qPrintable(QString::number(i)));
    // For this type the third box of each group is disabled and shows zero.
    for (int i : {3, 6, 9, 12}) {
      QVERIFY(!editor->Text1[i]->isEnabled());
      QCOMPARE(editor->Text1[i]->text(), QString("0.00"));
    }
    QCOMPARE(editor->Text1[7]->text(), QString("2.30"));   // a1 = 0.70 m is L1
    QCOMPARE(editor->Text1[10]->text(), QString("1.31"));  // r1 = 0.40 m is R1
    QVERIFY(editor->Image1[2]->isVisibleTo(editor));
    QVERIFY(!editor->Image1[0]->isVisibleTo(editor));
    QVERIFY(!editor->contents_changed);

    // Generic, a value in B3, then back to Overhang: b3 is stored as 0.00.
    editor->Option1[3]->click();
    QVERIFY(editor->UpDown1[6]->isEnabled());
    editor->Text1[6]->setText("5");
    editor->Option1[0]->click();
    QVERIFY(!editor->UpDown1[1]->isEnabled());
    QCOMPARE(editor->Text1[6]->text(), QString("5"));
    editor->Text1[13]->setText("10");
    editor->Command3->click();
    // 10 ft × 0.3048 = 3.048, written as 3.05 m; type1 keeps t1 and t2 only, and every other
    // value, b3 included, is written as 0.00.
    QCOMPARE(read_all(project + "/deep.win"),
             QByteArray("x,w\r\n[,type1,]\r\nopening hight and beam\r\n3.05 2.00\r\n"
                        "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection\r\n0.30 0.60 0.00\r\n"
                        "b1,b2,b3 distance:floor to window,slab width, end vertical wall\r\n0.00 0.00 0.00\r\n"
                        "r1,r2,r3 Rightside distance:fin to window,fin width,end vertical wall\r\n0.00 0.00 0.00\r\n"
                        "a1,a2,a3 Leftside distance:fin to window,fin width,end vertical wall\r\n0.00 0.00 0.00\r\n"));
    // No to the close question leaves the saved file as it is.
    fake.message_answers = {MsgAnswer::No};
    editor->Command1->click();
    flush();
    QVERIFY(form->isEnabled());
  }

  void shadeWithoutTypeIsNotSavedAndShortFileNotOpened() {
    write_all(project + "/none.win", "x,w\r\n[,type9,]\r\nopening hight and beam\r\n1.50 2.00\r\n");
    selectfile* chooser = press("callfilename2_0");
    view_edit(chooser, "none.win");
    flush();
    auto* editor = top_level<shade>("shade");
    QVERIFY(editor);
    // An unknown type selects no option and leaves the boxes disabled.
    QCOMPARE(editor->selected_type(), -1);
    QVERIFY(!editor->Text1[1]->isEnabled());
    QCOMPARE(editor->Text1[14]->text(), QString("2.00"));
    editor->Text1[13]->setText("3");
    editor->Command3->click();
    // Save is refused until a type is chosen, and the file is not touched.
    QCOMPARE(fake.last_message(), QString("Please choose the type of the shading device before saving."));
    QVERIFY(editor->contents_changed);
    QVERIFY(!editor->file_saved);
    QCOMPARE(read_all(project + "/none.win"), QByteArray("x,w\r\n[,type9,]\r\nopening hight and beam\r\n1.50 2.00\r\n"));
    fake.message_answers = {MsgAnswer::No};
    editor->Command1->click();
    flush();
    QVERIFY(form->isEnabled());

    // A type2 file holding only the t line is refused as corrupt and opens no editor.
    write_all(project + "/cut.win", "x,w\r\n[,type2,]\r\nopening hight and beam\r\n1.50 2.00\r\nt\r\n0.1 0.2 0.3\r\n");
    chooser = press("callfilename2_0");
    view_edit(chooser, "cut.win");
    flush();
    QVERIFY(!top_level<shade>("shade"));
    QCOMPARE(fake.last_message(), QString("This is not the correct file or file may be corrupted!"));
    QVERIFY(form->isEnabled());
  }

  void shadeBoxRules() {
    selectfile* chooser = press("callfilename2_0");
    view_edit(chooser, "default.win");
    flush();
    auto* editor = top_level<shade>("shade");
    QVERIFY(editor);
    QVERIFY(activate(editor));
    TextBox* box = editor->Text1[2];
    box->setFocus();
    // Focus saves the box's text, "0.60", for a later restore.
    QCOMPARE(shared_state().saved_focus_text, QString("0.60"));
    QTest::keyClick(box, Qt::Key_Backspace);
    editor->Text1[1]->setFocus();
    // Leaving the box after Backspace brings back the text saved on focus.
    QCOMPARE(box->text(), QString("0.60"));
    const int beeps = fake.beeps;
    editor->Text1[1]->setText("1.5");
    editor->Text1[1]->setCursorPosition(3);
    // A second point and a minus are both refused in "1.5", one beep each.
    QTest::keyClick(editor->Text1[1], Qt::Key_Period);
    QTest::keyClick(editor->Text1[1], Qt::Key_Minus);
    QCOMPARE(editor->Text1[1]->text(), QString("1.5"));
    QCOMPARE(fake.beeps, beeps + 2);
    // Esc closes through the close protocol.
    fake.message_answers = {MsgAnswer::Cancel};
    // Esc asks the close question; Cancel keeps the editor open.
    QTest::keyClick(editor->Text1[1], Qt::Key_Escape);
    QCOMPARE(fake.last_message(), QString("The contents have been changed!\rDo you still want to save changes?"));
    QVERIFY(top_level<shade>("shade"));
  }

  // A number no file can hold is refused on leaving an editor's box, as the input form refuses it.
  void editorsRefuseNumbersOutsideSinglePrecision() {
    // 1 followed by 40 zeros, 1e40, is above the largest single-precision value of about 3.4e38.
    const QString huge = "1" + QString(40, '0');
    const QString refusal = "The number entered in %1 is too large.\rThe previous value is kept.";

    view_edit(press("callfilename2_0"), "default.win");
    flush();
    auto* sh = top_level<shade>("shade");
    QVERIFY(sh);
    QVERIFY(activate(sh));
    sh->Text1[2]->setFocus();
    QTest::keyClicks(sh->Text1[2], huge);
    sh->Text1[1]->setFocus();
    QCOMPARE(sh->Text1[2]->text(), QString("0.60"));
    // The refusal names the box by its label, and the previous value comes back.
    QCOMPARE(fake.last_message(), refusal.arg("Characterristic Dimension, T2"));
    QCOMPARE(fake.messages.back().icon, MsgIcon::Exclamation);
    fake.message_answers = {MsgAnswer::No};
    sh->close();
    flush();

    view_edit(press("callfilename1"), "default.uta");
    flush();
    auto* u = top_level<u_form>("u_form");
    QVERIFY(u);
    u->Combo1[3]->setCurrentIndex(3);
    // The signal is emitted by hand because setCurrentIndex alone does not emit activated.
    emit u->Combo1[3]->activated(3);  // User Define: the row's boxes take typing
    QVERIFY(activate(u));
    const QString ip = u->Text3[3]->text(), si = u->Text2[3]->text();
    const int before = int(fake.messages.size());
    u->Text3[3]->setFocus();
    QTest::keyClicks(u->Text3[3], huge);
    u->Text2[3]->setFocus();
    QCOMPARE(int(fake.messages.size()), before + 1);
    // The message names the row's label with the unit, and neither unit's box changes.
    QCOMPARE(fake.last_message(), refusal.arg(u->findChild<QLabel*>("Label5")->text() + ", U-Value I-P Unit"));
    QCOMPARE(u->Text3[3]->text(), ip);
    QCOMPARE(u->Text2[3]->text(), si);
    // A single-precision I-P value whose SI value is not.
    u->Text3[3]->setFocus();
    // 3e38 fits in single precision, but at 5.678 SI per I-P unit the SI value, about 1.7e39, does
    // not, so it is refused as well.
    QTest::keyClicks(u->Text3[3], "3" + QString(38, '0'));
    u->Text2[3]->setFocus();
    QCOMPARE(int(fake.messages.size()), before + 2);
    QCOMPARE(u->Text2[3]->text(), si);
    QCOMPARE(u->Text3[3]->text(), ip);
  }

  void uFormOpensCatalogueAndUserRows() {
    selectfile* chooser = press("callfilename1");
    view_edit(chooser, "default.uta");
    flush();
    auto* editor = top_level<u_form>("u_form");
    QVERIFY(editor);
    QVERIFY(fake.messages.empty());
    QCOMPARE(editor->windowTitle(), "Overall Heat Transfer Coefficient (U) (" + project + "/default.uta)");
    // 0.134 × 5.678 = 0.761 SI.
    QCOMPARE(editor->Text3[1]->text(), QString("0.134"));
    QCOMPARE(editor->Text2[1]->text(), QString("0.761"));
    QCOMPARE(editor->Combo3[1]->currentText(), QString("Group 16 Roofs"));
    QCOMPARE(editor->Combo3[3]->currentIndex(), 4);
    QVERIFY(editor->Text3[2]->isReadOnly());
    QVERIFY(!editor->contents_changed);

    // Ceiling switch in row 0: groups 14 to 26 and the catalogue with a ceiling.
    editor->Combo1[0]->setCurrentIndex(1);
    emit editor->Combo1[0]->activated(1);
    QCOMPARE(editor->Text3[0]->text(), QString("0.134"));
    QCOMPARE(editor->Text2[0]->text(), QString("0.761"));
    QCOMPARE(editor->Combo3[0]->currentText(), QString("Group 14 Roofs"));
    QVERIFY(fake.messages.empty());

    // User Define in a wall row: message, group f, editable, typed value converted.
    editor->Combo1[3]->setCurrentIndex(3);
    emit editor->Combo1[3]->activated(3);
    QCOMPARE(fake.last_message(), QString("When you select to make a user defined input, You do not have to enter U value in both units.\r"
                                          "You need to input the value in either SI or I-P only. The program will automatically calculate \r"
                                          "the value for the other unit for you."));
    QCOMPARE(editor->Combo3[3]->currentIndex(), 3);
    QVERIFY(!editor->Text3[3]->isReadOnly());
    QVERIFY(activate(editor));
    QCOMPARE(QApplication::focusWidget(), editor->Text3[3]);
    editor->Text3[3]->selectAll();
    QTest::keyClicks(editor->Text3[3], "0.75");
    // 0.75 × 5.678 = 4.2585, shown as 4.259.
    QCOMPARE(editor->Text2[3]->text(), QString("4.259"));
    editor->Text2[3]->setFocus();
    editor->Text2[3]->selectAll();
    QTest::keyClicks(editor->Text2[3], "4.26");
    // 4.26 / 5.678 = 0.7503, shown as 0.750.
    QCOMPARE(editor->Text3[3]->text(), QString("0.750"));
    // A pasted value fills the other unit's box as the typed one does.
    editor->Text2[3]->selectAll();
    QGuiApplication::clipboard()->setText("5.678");
    QTest::keyClick(editor->Text2[3], Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(editor->Text2[3]->text(), QString("5.678"));
    // A pasted 5.678 SI converts the same way: 5.678 / 5.678 = 1.000.
    QCOMPARE(editor->Text3[3]->text(), QString("1.000"));
    editor->Text2[3]->selectAll();
    QTest::keyClicks(editor->Text2[3], "4.26");

    // Roof terrace with a ceiling.
    editor->Combo2[0]->setCurrentIndex(10);
    emit editor->Combo2[0]->activated(10);
    // 0.082 × 5.678 = 0.4656, shown as 0.466.
    QCOMPARE(editor->Text3[0]->text(), QString("0.082"));
    QCOMPARE(editor->Text2[0]->text(), QString("0.466"));
    QCOMPARE(editor->Combo3[0]->currentText(), QString("Group 24 Roofs"));

    editor->Command3->click();
    const QByteArray saved = read_all(project + "/default.uta");
    // The file stores entry, U in Btu/(h.sq.ft.F), group and choices; the terrace row is saved in
    // the I-P unit.
    QVERIFY(saved.startsWith("KVZ-LD1 default U-Value table,u\r\nEntry,U Btu/(h.sq.ft.F),Group,Choices\r\n"
                             "U-Roof1,0.082,24,1,10,10\r\nU-Roof2,0.134,16,1,2,2\r\n"));
    QVERIFY(saved.contains("\r\nU-Wall2,0.750,f,3,0,3\r\n"));
    QVERIFY(saved.endsWith("U-Floor2,0.570,void,0,0,0\r\n"));
    fake.message_answers = {MsgAnswer::Yes};
    editor->Command1->click();
    flush();
    QCOMPARE(fake.last_message(), QString("Do you want also to use this U-Value file?"));
    QCOMPARE(text_of(form->control("Text12")), QString("default.uta"));

    // Reopened: the user row keeps its typed value.
    chooser = press("callfilename1");
    view_edit(chooser, "default.uta");
    flush();
    editor = top_level<u_form>("u_form");
    QVERIFY(editor);
    // Reopened, the row shows the stored 0.750 and its conversion, 4.259, rather than the typed
    // 4.26.
    QCOMPARE(editor->Text3[3]->text(), QString("0.750"));
    QCOMPARE(editor->Text2[3]->text(), QString("4.259"));
  }

  // A library file in the writer's form, opened, every box visited by Tab without an
  // edit, then saved under a new name through the file dialog: the same bytes, also
  // where a box shows the file's value rounded (feet, a U value in SI) or capped (a
  // percentage above 100).
  void openedAndSavedWithoutAnEditKeepsTheBytes() {
    // Feet in the shading editor, so its boxes show rounded conversions of the file's metres.
    set_tag(form->control("main_area"), "SI,IP,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI");
    QByteArray uta = read_all(project + "/default.uta");
    // User and glass rows with I-P values whose SI display is rounded.
    uta.replace("U-Wall2,0.550,g,1,0,4", "U-Wall2,2.113,f,3,0,3");
    uta.replace("U-Glass2,0.610,void,2,0,0", "U-Glass2,1.321,void,5,0,0");
    uta.replace("U-Floor1,0.570,void,0,0,0", "U-Floor1,0.440,void,1,0,0");
    QByteArray lig = read_all(project + "/default.lig");
    // Hours above 100, which the boxes show capped.
    lig.replace("\r\n1,5\r\n", "\r\n1,150\r\n").replace("\r\n8,50\r\n", "\r\n8,1000\r\n");
    const QByteArray win =
        "x,w\r\n[,type4,]\r\nopening hight and beam\r\n1.50 2.00\r\n"
        "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection\r\n0.30 0.61 0.99\r\n"
        "b1,b2,b3 distance:floor to window,slab width, end vertical wall\r\n0.10 0.20 0.33\r\n"
        "r1,r2,r3 Rightside distance:fin to window,fin width,end vertical wall\r\n0.40 0.50 0.67\r\n"
        "a1,a2,a3 Leftside distance:fin to window,fin width,end vertical wall\r\n0.70 0.80 0.91\r\n";
    const struct {
      const char* button;
      const char* file;
      QByteArray text;
      const char* editor;
      const char* first_box;
    } cases[] = {{"callfilename1", "mine.uta", uta, "u_form", "Text2_0"},
                 {"callfilename3", "mine.lig", lig, "profile", "Text1_0"},
                 {"callfilename2_0", "mine.win", win, "shade", "Text1_13"}};
    for (const auto& c : cases) {
      write_all(project + "/" + c.file, c.text);
      view_edit(press(c.button), c.file);
      flush();
      auto* editor = top_level<LibraryEditor>(c.editor);
      QVERIFY2(editor, c.editor);
      QVERIFY(activate(editor));
      auto* first = editor->findChild<QWidget*>(c.first_box);
      first->setFocus();
      // 80 Tabs move the focus through the boxes, entering and leaving each without typing.
      for (int k = 0; k < 80; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      editor->Command2->click();
      auto* dialog = top_level<QWidget>("open_save_as");
      QVERIFY(dialog);
      dialog->findChild<QLineEdit*>("Text1")->setText("copy");
      dialog->findChild<QPushButton*>("Command1")->click();
      flush();
      // mid(4) drops "mine", so "mine.uta" gives "copy.uta"; the copy must match the file byte for
      // byte.
      const QString copy = project + "/copy" + QString(c.file).mid(4);
      QCOMPARE(read_all(copy), c.text);
      // Two No answers, for whatever close questions appear.
      fake.message_answers = {MsgAnswer::No, MsgAnswer::No};
      editor->close();
      flush();
    }
  }

  // Hours nobody edits keep the file's percentages (whole, as the file holds them),
  // while the boxes show at most 100; an edited hour is capped at 100 as it is typed,
  // and is what the file gets, also where it is typed as the box shows the file's.
  void profileKeepsTheHoursNobodyEdited() {
    QByteArray lig = read_all(project + "/default.lig");
    lig.replace("\r\n1,5\r\n", "\r\n1,150\r\n").replace("\r\n2,5\r\n", "\r\n2,100.5\r\n");
    lig.replace("\r\n8,50\r\n", "\r\n8,1000\r\n").replace("\r\n9,90\r\n", "\r\n9,12.4\r\n");
    lig.replace("\r\n3,5\r\n", "\r\n3,150\r\n").replace("\r\n4,5\r\n", "\r\n4,150\r\n");
    write_all(project + "/hours.lig", lig);
    view_edit(press("callfilename3"), "hours.lig");
    flush();
    auto* editor = top_level<profile>("profile");
    QVERIFY(editor);
    QVERIFY(activate(editor));
    // The file holds 150 and 1000 for hours 1 and 8; the boxes show 100.
    QCOMPARE(editor->Text1[0]->text(), QString("100"));
    QCOMPARE(editor->Text1[7]->text(), QString("100"));
    // Untouched hours keep the file's value as a whole number, so 100.5 is written as 101 and 12.4
    // as 12; typed hours are capped at 100, even where "100" is typed over a box showing the
    // capped 150.
    const struct { int hour; const char* typed; const char* line; } cases[] = {
        {1, nullptr, "1,150"},  {2, nullptr, "2,101"}, {8, nullptr, "8,1000"}, {9, nullptr, "9,12"},
        {24, "40", "24,40"},    {10, "105", "10,100"}, {11, "99.6", "11,100"},
        {3, "100", "3,100"},    {4, "105", "4,100"}};  // typed as the box shows the file's 150
    for (const auto& c : cases) {
      if (!c.typed) continue;
      TextBox* box = editor->Text1[c.hour - 1];
      box->setFocus();
      QTest::keyClicks(box, c.typed);
      QTest::keyClick(box, Qt::Key_Tab);
    }
    editor->Command3->click();
    // Header, 24 hours and an empty piece after the last newline give 26; lines[hour] is that
    // hour, and trimmed drops the "\r".
    const QList<QByteArray> lines = read_all(project + "/hours.lig").split('\n');
    QCOMPARE(lines.size(), 26);
    for (const auto& c : cases) QCOMPARE(lines[c.hour].trimmed(), QByteArray(c.line));
  }

  // A U value typed in one unit is kept as typed; the other unit's box shows its
  // conversion and never writes it back, also when the focus passes through it.
  void uFormKeepsTheUnitTyped() {
    const struct {
      bool si;  // typed in the SI box (Text2), else in the I-P box (Text3)
      const char* typed;
      const char* si_shown;
      const char* ip_shown;
      const char* line;
    } cases[] = {{true, "12", "12.000", "2.113", "U-Wall1,2.113,f,3,0,3"},
                 {true, "7.5", "7.500", "1.321", "U-Wall1,1.321,f,3,0,3"},
                 {true, "2.5", "2.500", "0.440", "U-Wall1,0.440,f,3,0,3"},
                 {true, "0.0028", "0.003", "0.001", "U-Wall1,0.001,f,3,0,3"},
                 {false, "0.75", "4.259", "0.750", "U-Wall1,0.750,f,3,0,3"},
                 {false, "0.5", "2.839", "0.500", "U-Wall1,0.500,f,3,0,3"}};
    for (const auto& c : cases) {
      view_edit(press("callfilename1"), "default.uta");
      flush();
      auto* u = top_level<u_form>("u_form");
      QVERIFY(u);
      u->Combo1[2]->setCurrentIndex(3);
      emit u->Combo1[2]->activated(3);  // User Define
      QVERIFY(activate(u));
      TextBox* typed = c.si ? u->Text2[2] : u->Text3[2];
      typed->setFocus();
      QTest::keyClicks(typed, c.typed);
      // On through the row's other box, then back through both.
      if (c.si) QTest::keyClick(typed, Qt::Key_Tab);
      else QTest::keyClick(typed, Qt::Key_Tab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), c.si ? u->Text3[2] : u->Text2[2]);
      // Right only moves the caret, so the other box is visited without an edit.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      u->Text2[2]->setFocus();
      u->Text3[2]->setFocus();
      u->Combo3[2]->setFocus();
      QCOMPARE(u->Text2[2]->text(), QString(c.si_shown));
      QCOMPARE(u->Text3[2]->text(), QString(c.ip_shown));
      u->Command3->click();
      // The stored line holds the I-P value, with group f and choices 3,0,3.
      QVERIFY2(read_all(project + "/default.uta").contains("\r\n" + QByteArray(c.line) + "\r\n"), c.typed);
      fake.message_answers = {MsgAnswer::No};
      u->close();
      flush();
    }
  }

  // Every editor's save runs its reader's check, whatever the file's name: a value the
  // reader would refuse writes nothing.
  void everySaveIsCheckedByItsReader() {
    // 1e300 is far outside single precision, so every reader refuses it.
    const QString huge = "1e300";
    const struct { const char* button; const char* file; const char* editor; } editors[] = {
        {"callfilename1", "default.uta", "u_form"},
        {"callfilename2_0", "default.win", "shade"},
        {"callfilename3", "default.lig", "profile"}};
    for (const auto& e : editors) {
      view_edit(press(e.button), e.file);
      flush();
      auto* editor = top_level<LibraryEditor>(e.editor);
      QVERIFY2(editor, e.editor);
      if (auto* u = qobject_cast<u_form*>(editor)) {
        u->Combo1[2]->setCurrentIndex(3);
        emit u->Combo1[2]->activated(3);
        u->Text3[2]->setText(huge);
      } else if (auto* s = qobject_cast<shade*>(editor)) {
        s->Text1[13]->setText(huge);
      } else {
        static_cast<profile*>(editor)->Text1[0]->setText(huge);
      }
      // mid(7) drops "default" and keeps the extension.
      const QString ext = QString(e.file).mid(7);
      // Names of both cases and spellings: none may be written, and each gets the unreadable-file
      // message for its path.
      for (const char* name : {"checkout", "Check_B", "check_1", "normal1"}) {
        const QString path = project + "/" + name + ext;
        shared_state().chosen_file_path = path;
        editor->save_as();
        QVERIFY2(!QFile::exists(path), qPrintable(path));
        QCOMPARE(fake.last_message(), unreadable_library_message(path));
      }
      fake.message_answers = {MsgAnswer::No};
      editor->close();
      flush();
    }
  }

  void uFormRefusesMalformedFile() {
    // Each line replaces glass row 1 in a copy of the default table: its fourth field changed to
    // 9, no U value, or nan; each file must be refused as corrupt with no editor opened.
    for (const char* line : {"U-Glass1,1.040,void,9,0,0", "U-Glass1,,void,0,0,0", "U-Glass1,nan,void,0,0,0"}) {
      QByteArray text = read_all(project + "/default.uta");
      text.replace("U-Glass1,1.040,void,0,0,0", line);
      write_all(project + "/bad.uta", text);
      fake.messages.clear();
      selectfile* chooser = press("callfilename1");
      view_edit(chooser, "bad.uta");
      flush();
      QVERIFY2(!top_level<u_form>("u_form"), line);
      QCOMPARE(fake.last_message(), QString("This is not the correct file or file may be corrupted!"));
      QVERIFY(form->isEnabled());
    }
  }
};

KVZ_GUI_TEST(LibraryWindowsTest)

}  // namespace library_windows_test

#include "library_windows_test.moc"
