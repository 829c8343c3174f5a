/*
 * Drives the open_save_as dialog as a real window over a temporary project folder holding two
 * zones and one .uta file, with a plain QWidget as its parent main window. Each test builds the
 * dialog through show_dialog, whose callbacks record the chosen path and name and, in the second,
 * the main window's enabled state and whether the dialog was still visible. init recreates the
 * files and resets the fakes and counters, and cleanup deletes any dialog left open, so every test
 * starts with none. Keys and clicks go through QTest only after focus() has made the target window
 * active.
 */
#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "tools/open_save_as.h"
#include "form/form1.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"

namespace open_save_as_test {

// The dialog as a window: layout, Esc, the main window's enabled state and the order of
// closing and calling back. Its rules are tested through its model elsewhere.
class OpenSaveAsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // Parent of every dialog built here; its enabled state shows whether the dialog is holding it
  // disabled.
  QWidget main_window;
  FakeServices fake;
  ScopedServices scoped{fake};
  QString chosen_path, chosen_name;
  // Both flags are captured inside the second callback, so a test can check that the dialog was
  // already gone and the main window re-enabled before that callback ran.
  bool main_enabled_at_call_back = false;
  bool dialog_gone_at_call_back = false;
  // Counts calls to the second callback; Esc, the close box, a refused name and a cancelled
  // overwrite all leave it unchanged.
  int call_backs = 0;

  // A form1 request whose name, Room7.zon, is what the name box shows in Save As mode.
  OpenSaveAsRequest request(bool open_mode) {
    OpenSaveAsRequest r;
    r.program_folder = dir.path();
    r.open_mode = open_mode;
    r.caller = DialogCaller::form1;
    r.zone_file_name = "Room7.zon";
    return r;
  }

  // Builds the dialog with main_window as parent and calls load(); after that the tests expect the
  // list filled, the caption set and main_window disabled. The pointer is not kept: the dialog
  // deletes itself when closed, and cleanup deletes any left over.
  open_save_as* show_dialog(bool open_mode) {
    auto* d = new open_save_as(
        &main_window, request(open_mode),
        [this](const QString& p, const QString& n) { chosen_path = p; chosen_name = n; },
        [this] {
          ++call_backs;
          main_enabled_at_call_back = main_window.isEnabled();
          dialog_gone_at_call_back = !window_shown();
        });
    d->load();
    return d;
  }

  // Looks the dialog up by object name among visible top-level widgets, so the callback can tell
  // whether it is still on screen without holding a pointer to it.
  static bool window_shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "open_save_as" && w->isVisible()) return true;
    return false;
  }

  void touch(const QString& name) {
    QFile f(dir.path() + "/project/" + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
  }

 private slots:
  // Recreates the project files that cleanup removed; main_window is re-enabled because a test
  // that ends with the dialog still open leaves it disabled.
  void init() {
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkpath("project");
    touch("Room1.zon");
    touch("Room2.zon");
    touch("a.uta");
    main_window.setGeometry(100, 100, 798, 571);
    main_window.setEnabled(true);
    main_window.show();
    fake = FakeServices{};
    chosen_path.clear();
    chosen_name.clear();
    call_backs = 0;
  }

  // Dialogs are deleted before the folder goes, so none outlives the test that opened it.
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "open_save_as") delete w;
    QDir(dir.path() + "/project").removeRecursively();
  }

  void openLayoutAndCaption() {
    open_save_as* d = show_dialog(true);
    QCOMPARE(d->windowTitle(), "Open  (" + dir.path() + "/project)");
    auto* ok = d->findChild<QPushButton*>("Command1");
    QCOMPARE(ok->text(), QString("&Open"));
    QCOMPARE(ok->y(), 448);
    QCOMPARE(d->findChild<QListWidget*>("File1")->height(), 398);
    QCOMPARE(d->findChild<QLineEdit*>("Text1")->y(), 416);
    QVERIFY(d->findChild<QLineEdit*>("Text1")->isReadOnly());
    QVERIFY(d->findChild<QPushButton*>("Command2")->isEnabled());
    QCOMPARE(d->size(), QSize(400, 482));
    const QRect m = main_window.frameGeometry(), g = d->frameGeometry();
    QCOMPARE(g.left(), m.left() + (m.width() - g.width()) / 2);
    // The Open dialog is centred across but not down: its top is the main window's top plus
    // 1305/8970 of its height, with integer division.
    QCOMPARE(g.top(), m.top() + m.height() * 1305 / 8970);
    // Only the two .zon files are listed; a.uta is left out in open mode for a form1 caller.
    QCOMPARE(d->findChild<QListWidget*>("File1")->count(), 2);
    QVERIFY(!main_window.isEnabled());
  }

  void saveAsLayoutAndTabOrder() {
    open_save_as* d = show_dialog(false);
    QCOMPARE(d->windowTitle(), "Save As (" + dir.path() + "/project)");
    QCOMPARE(d->findChild<QPushButton*>("Command1")->text(), QString("&Save As"));
    QCOMPARE(d->size(), QSize(400, 234));
    // In Save As mode Command2 and Command3 are disabled, while in open mode Command2 is enabled.
    QVERIFY(!d->findChild<QPushButton*>("Command2")->isEnabled());
    QVERIFY(!d->findChild<QPushButton*>("Command3")->isEnabled());
    auto* name = d->findChild<QLineEdit*>("Text1");
    QVERIFY(!name->isReadOnly());
    QCOMPARE(name->text(), QString("Room7.zon"));
    QCOMPARE(name->geometry(), QRect(64, 168, 329, 21));
    // The focus chain also holds widgets that are not direct children or take no focus, so each
    // step skips ahead to the next direct child of the dialog that accepts focus before comparing.
    const char* order[] = {"Text1", "File1", "Command1", "Command4", "Command2", "Command3"};
    for (int i = 0; i + 1 < 6; ++i) {
      QWidget* next = d->findChild<QWidget*>(order[i])->nextInFocusChain();
      while (next->parentWidget() != d || next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next->objectName(), QString(order[i + 1]));
    }
    // Centred on the main window.
    const QRect m = main_window.frameGeometry(), g = d->frameGeometry();
    QCOMPARE(g.left(), m.left() + (m.width() - g.width()) / 2);
    QCOMPARE(g.top(), m.top() + (m.height() - g.height()) / 2);
  }

  // Esc from each control must hide the dialog at once and re-enable the main window; deletion may
  // come later, hence the waiting check, and no callback may run.
  void escFromAnyControlClosesAndEnables() {
    for (const char* control : {"Text1", "File1", "Command1", "Command2", "Command3", "Command4"}) {
      QPointer<open_save_as> d = show_dialog(true);
      QVERIFY(!main_window.isEnabled());
      QWidget* w = d->findChild<QWidget*>(control);
      focus(w);
      QTest::keyClick(w, Qt::Key_Escape);
      QVERIFY2(!window_shown(), control);
      QVERIFY2(main_window.isEnabled(), control);
      QTRY_VERIFY(d.isNull());
    }
    QCOMPARE(call_backs, 0);
  }

  // Return in the name box adds .zon to Office, and the captured flags prove the dialog closed
  // before calling back.
  void okClosesBeforeCallingBack() {
    show_dialog(false);
    auto* d = findChild_dialog();
    auto* name = d->findChild<QLineEdit*>("Text1");
    focus(name);
    name->setText("Office");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(call_backs, 1);
    QVERIFY(main_enabled_at_call_back);
    QVERIFY(dialog_gone_at_call_back);
    QCOMPARE(chosen_name, QString("Office.zon"));
    QCOMPARE(chosen_path, dir.path() + "/project/Office.zon");
  }

  // Tab from the name box gives the list the focus, which makes its first file current:
  // the typed name must stay, with its extension; only a click offers a listed name.
  void saveAsTabKeepsTypedNameClickOffersListed() {
    open_save_as* d = show_dialog(false);
    auto* name = d->findChild<QLineEdit*>("Text1");
    auto* list = d->findChild<QListWidget*>("File1");
    focus(name);
    QTest::keyClicks(name, "Office");
    QTest::keyClick(name, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(name->text(), QString("Office.zon"));
    // Moving the current row by key still leaves the typed name in place.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(name->text(), QString("Office.zon"));

    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(name->text(), QString("Room2.zon"));
    focus(name);
    name->setText("Office");
    // After a listed name was offered, retyping and tabbing must again keep Office.zon rather than
    // the current row.
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::keyClick(d->findChild<QPushButton*>("Command1"), Qt::Key_Space);
    QVERIFY(fake.messages.empty());  // no question about replacing a listed zone
    QCOMPARE(call_backs, 1);
    QCOMPARE(chosen_name, QString("Office.zon"));
  }

  void openDoubleClickLoads() {
    open_save_as* d = show_dialog(true);
    auto* list = d->findChild<QListWidget*>("File1");
    QTest::keyClick(d->findChild<QPushButton*>("Command1"), Qt::Key_Space);  // nothing selected
    QCOMPARE(call_backs, 0);
    // In open mode making a row current copies its name into the read-only box.
    list->setCurrentRow(1);
    QCOMPARE(d->findChild<QLineEdit*>("Text1")->text(), QString("Room2.zon"));
    emit list->itemDoubleClicked(list->item(1));
    QCOMPARE(call_backs, 1);
    QCOMPARE(chosen_name, QString("Room2.zon"));
    QVERIFY(main_enabled_at_call_back);
  }

  // Del asks with the fake answering Yes, removes the file, drops it from the list and clears the
  // name box, while the dialog stays open.
  void delKeyDeletesInSaveAsMode() {
    open_save_as* d = show_dialog(false);
    auto* list = d->findChild<QListWidget*>("File1");
    list->setCurrentRow(0);
    focus(list);
    fake.message_answers = {MsgAnswer::Yes};
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(fake.last_message(), QString("Are you sure you want to delete ' Room1.zon '  ? "));
    QVERIFY(!QFile::exists(dir.path() + "/project/Room1.zon"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(d->findChild<QLineEdit*>("Text1")->text(), QString());
    QVERIFY(window_shown());
  }

  // Typed names through the window: the extension rule, the overwrite question with
  // Cancel as its default, names with a path refused, then Rename in open mode.
  void typedNamesExtensionOverwriteAndRename() {
    show_dialog(false);
    auto* name = findChild_dialog()->findChild<QLineEdit*>("Text1");
    focus(name);
    // A typed extension is replaced from the last dot, so a.b.c becomes a.b.zon, and a name with
    // no dot gets .zon. Each Return closes the dialog, so a fresh one is shown for the next name.
    const std::pair<const char*, const char*> names[] = {{"a.b.c", "a.b.zon"}, {"abc", "abc.zon"}};
    for (const auto& [typed, chosen] : names) {
      name->setText(typed);
      QTest::keyClick(name, Qt::Key_Return);
      QCOMPARE(chosen_name, QString(chosen));
      show_dialog(false);
      name = findChild_dialog()->findChild<QLineEdit*>("Text1");
      focus(name);
    }
    QCOMPARE(call_backs, 2);

    // Room1 becomes Room1.zon, which exists, so the OK/Cancel question appears and the dialog
    // stays open.
    name->setText("Room1");
    QTest::keyClick(name, Qt::Key_Return);  // no answer scripted: the default, Cancel
    QCOMPARE(fake.messages.back().buttons, MsgButtons::OkCancel);
    QCOMPARE(fake.messages.back().default_button, MsgAnswer::Cancel);
    QCOMPARE(call_backs, 2);
    QVERIFY(window_shown());

    // Each name with a slash raises one message and no callback; the check after the loop confirms
    // nothing was written as x.zon in the program folder.
    for (const char* typed : {"../x", "a/b"}) {
      const size_t before = fake.messages.size();
      name->setText(typed);
      QTest::keyClick(name, Qt::Key_Return);
      QCOMPARE(fake.messages.size(), before + 1);
      QCOMPARE(call_backs, 2);
    }
    QVERIFY(!QFile::exists(dir.path() + "/x.zon"));
    QTest::keyClick(name, Qt::Key_Escape);

    // Command3 renames the current file in open mode: the fake input Hall gives Hall.zon and
    // Room1.zon is gone.
    open_save_as* d = show_dialog(true);
    auto* list = d->findChild<QListWidget*>("File1");
    list->setCurrentRow(0);
    fake.input_answers = {QString("Hall")};
    QTest::mouseClick(d->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QVERIFY(QFile::exists(dir.path() + "/project/Hall.zon"));
    QVERIFY(!QFile::exists(dir.path() + "/project/Room1.zon"));
  }

  void closeBoxEnablesMainWindow() {
    open_save_as* d = show_dialog(false);
    d->close();
    QVERIFY(main_window.isEnabled());
    QCOMPARE(call_backs, 0);
  }

  // Uses the real show_open_save_as on Form1, which reads its request from the shared state: the
  // shade caller's library path gives old.win in the name box, a typed plan.txt is saved as
  // plan.win, and the result lands in the shared chosen_file fields.
  void onTheMainWindowOnceAtATime() {
    Form1 form;
    form.show();
    reset_shared_state();
    shared_state().program_folder = dir.path();
    shared_state().file_dialog_open_mode = false;
    shared_state().file_dialog_caller = DialogCaller::shade;
    shared_state().library_file_path = dir.path() + "/project/old.win";
    open_save_as* d = show_open_save_as(&form, [this] { ++call_backs; });
    QCOMPARE(show_open_save_as(&form, [] {}), d);  // a second Save As brings the same one forward
    QVERIFY(!form.isEnabled());
    form.close();  // ignored while the dialog is open
    QVERIFY(form.isVisible());
    auto* name = d->findChild<QLineEdit*>("Text1");
    QCOMPARE(name->text(), QString("old.win"));
    focus(name);
    name->setText("plan.txt");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(call_backs, 1);
    QVERIFY(form.isEnabled());
    QCOMPARE(shared_state().chosen_file_path, dir.path() + "/project/plan.win");
    QCOMPARE(shared_state().chosen_file_name, QString("plan.win"));
  }

 private:
  // Key clicks go to the focused widget and window activation may finish after the call returns,
  // so this waits for both the active window and the focus.
  static void focus(QWidget* w) {
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    QTRY_COMPARE(QApplication::focusWidget(), w);
  }
  // Returns the visible dialog, or null if none; needed where show_dialog's result was not kept or
  // a later dialog replaced the first.
  open_save_as* findChild_dialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "open_save_as" && w->isVisible()) return static_cast<open_save_as*>(w);
    return nullptr;
  }
};

KVZ_GUI_TEST(OpenSaveAsTest)

}  // namespace open_save_as_test

#include "open_save_as_test.moc"
