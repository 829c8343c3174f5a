#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "app/toolbar_commands.h"
#include "form/form1.h"
#include "form/lifecycle.h"
#include "gui_test.h"
#include "library/profile.h"
#include "library/selectfile.h"
#include "library/u_form.h"
#include "platform/fake_services.h"
#include "results/about_box.h"
#include "text_ways_in.h"
#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "tools/open_save_as.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"
#include "zone_round_trip.h"

Q_DECLARE_METATYPE(MsgAnswer)

// Which window owns each dialog and editor, opened the way the user opens it, a Save
// As that goes when the editor that opened it closes, and a change that reaches the
// main window while its own Open or Save As is shown.
namespace owned_windows_test {

using top_windows::flush;
using top_windows::top_level;
using zone_round_trip::form_text;
using zone_round_trip::text_of;

QByteArray read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Owned as the window manager learns it: a dialog window whose native window names
// its owner's native window. Usable while its owner is disabled under it.
void check_owned(QWidget* w, QWidget* owner) {
  QVERIFY(w && owner);
  QVERIFY2(w->windowType() == Qt::Dialog, qPrintable(w->objectName()));
  QVERIFY2(w->windowHandle() && w->windowHandle()->transientParent() == owner->windowHandle(),
           qPrintable(w->objectName() + " is not owned by " + owner->objectName()));
  QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

class OwnedWindowsTest : public QObject, test_files::ProgramFolderFixture {
  Q_OBJECT
  std::unique_ptr<Form1> form;
  QString project;

  selectfile* press_chooser(const QString& button) {
    form->findChild<QPushButton*>(button)->click();
    return top_level<selectfile>("selectfile");
  }
  template <class E>
  E* view_edit(const QString& chooser_button, const QString& file, const QString& editor) {
    selectfile* chooser = press_chooser(chooser_button);
    if (!chooser) return nullptr;
    chooser->Text1->setText(file);
    chooser->Command3->click();
    flush();
    return top_level<E>(editor);
  }
  static open_save_as* file_dialog() { return top_level<open_save_as>("open_save_as"); }
  static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

 private slots:
  void init() {
    set_up_with_project();
    project = program + "/project";
    form = std::make_unique<Form1>(program);
    install_toolbar_commands(*form);
    form->show();
  }
  void cleanup() {
    top_windows::close_all_but(form.get(), fake);
    form.reset();
    scope.reset();
  }

  // Each window as the user opens it; the main window is disabled under each.
  void everyDialogIsOwnedByTheWindowThatOpenedIt() {
    for (const int command : {tb_open, tb_save_as}) {
      fake.message_answers = {MsgAnswer::Yes};  // go on without saving the form first
      form->button_click(command);
      check_owned(file_dialog(), form.get());
      QVERIFY(!form->isEnabled());
      button(file_dialog(), "Command4")->click();
      flush();
      QVERIFY(!file_dialog() && form->isEnabled());
    }

    form->combo("Combo47")->set_list_index(2);  // Customize
    auto* units = top_level<QWidget>("Unit");
    check_owned(units, form.get());
    QVERIFY(!form->isEnabled());
    button(units, "Command2")->click();
    flush();
    QVERIFY(form->isEnabled());

    QPointer<Aboutme> about = new Aboutme(form.get());
    about->show();
    check_owned(about, form.get());
    about->close();
    flush();

    check_owned(press_chooser("callfilename1"), form.get());
    QVERIFY(!form->isEnabled());
    top_level<selectfile>("selectfile")->Command4->click();
    flush();

    auto* editor = view_edit<u_form>("callfilename1", "default.uta", "u_form");
    check_owned(editor, form.get());
    QVERIFY(!form->isEnabled());
    // The editor's Save As belongs to the editor, which stays usable beside it.
    editor->Command2->click();
    check_owned(file_dialog(), editor);
    QVERIFY(!form->isEnabled() && editor->isEnabled());
    button(file_dialog(), "Command4")->click();
    flush();
    QVERIFY(form->isEnabled() && editor->isVisible());
  }

  // The chooser and each editor keep their owner and have the minimise and maximise
  // boxes of an ordinary window.
  void theChooserAndTheEditorsCanBeMinimisedAndMaximised_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");  // none: the chooser itself
    QTest::addColumn<QString>("window");
    QTest::newRow("chooser") << "callfilename1" << "" << "selectfile";
    QTest::newRow("U-value editor") << "callfilename1" << "default.uta" << "u_form";
    QTest::newRow("shading editor") << "callfilename2_0" << "default.win" << "shade";
    QTest::newRow("profile editor") << "callfilename6" << "default.ven" << "profile";
  }
  void theChooserAndTheEditorsCanBeMinimisedAndMaximised() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, window);
    form->findChild<QPushButton*>(button)->setEnabled(true);  // a glass row's button waits for its glass
    QWidget* w = file.isEmpty() ? press_chooser(button) : view_edit<QWidget>(button, file, window);
    QVERIFY(w);
    check_owned(w, form.get());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint | Qt::WindowTitleHint));
  }

  // However the editor closes, a Save As it opened goes with it, without writing and
  // without calling the editor back; Cancel on the closing question keeps both.
  void anEditorsSaveAsGoesWithTheEditor_data() {
    QTest::addColumn<bool>("u_value");          // the U-value editor, else the profile editor
    QTest::addColumn<bool>("by_exit");          // its Exit button, else the title bar's close box
    QTest::addColumn<bool>("edited");
    QTest::addColumn<MsgAnswer>("answer");      // to "The contents have been changed!"
    QTest::newRow("profile, close box, No") << false << false << true << MsgAnswer::No;
    QTest::newRow("profile, Exit, Yes") << false << true << true << MsgAnswer::Yes;
    QTest::newRow("U-value, close box, unedited") << true << false << false << MsgAnswer::No;
    QTest::newRow("profile, close box, Cancel") << false << false << true << MsgAnswer::Cancel;
  }
  void anEditorsSaveAsGoesWithTheEditor() {
    QFETCH(bool, u_value);
    QFETCH(bool, by_exit);
    QFETCH(bool, edited);
    QFETCH(MsgAnswer, answer);
    const QString file = u_value ? "default.uta" : "default.ven";
    const QString chosen = u_value ? "plant.uta" : "plant.ven";
    const QByteArray before = read_all(project + "/" + file);
    QPointer<LibraryEditor> editor =
        u_value ? static_cast<LibraryEditor*>(view_edit<u_form>("callfilename1", file, "u_form"))
                : view_edit<profile>("callfilename6", file, "profile");
    QVERIFY(editor);
    if (edited) static_cast<profile*>(editor.data())->Text1[0]->setText("40");
    editor->Command2->click();
    QPointer<open_save_as> dialog = file_dialog();
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>("Text1")->setText("plant");

    fake.messages.clear();
    fake.message_answers = {answer};
    if (by_exit) editor->Command1->click();
    else editor->windowHandle()->close();  // as the window manager's close box asks
    flush();
    QCOMPARE(fake.messages.size(), size_t(edited ? 1 : 0));  // no hand-back: nothing was saved

    if (answer == MsgAnswer::Cancel) {
      QVERIFY(editor && editor->isVisible());
      QVERIFY(dialog && dialog->isVisible());
      QVERIFY(!form->isEnabled());
      // Still the editor's: its OK saves the editor's inputs under the name.
      button(dialog, "Command1")->click();
      flush();
      QVERIFY(read_all(project + "/" + chosen).contains("\r\n1,40\r\n"));
      QCOMPARE(editor->windowTitle(), "Ventilation (" + project + "/" + chosen + ")");
      return;
    }
    QVERIFY(!editor);
    QVERIFY(!dialog);
    QVERIFY(!QFile::exists(project + "/" + chosen));
    const bool saved = answer == MsgAnswer::Yes;
    QCOMPARE(read_all(project + "/" + file) == before, !saved);
    if (saved) QVERIFY(read_all(project + "/" + file).contains("\r\n1,40\r\n"));
    QVERIFY(form->isEnabled());
  }

  // With the main window usable again beside the editor, the main window's own Save As
  // is only brought forward by the editor's button and does not go with the editor.
  void theMainWindowsSaveAsStaysWhenAnEditorCloses() {
    auto* editor = view_edit<profile>("callfilename4", "default.occ", "profile");
    QVERIFY(editor);
    editor->Command2->click();
    button(file_dialog(), "Command4")->click();
    flush();
    QVERIFY(form->isEnabled());
    form->button_click(tb_save_as);
    QPointer<open_save_as> dialog = file_dialog();
    check_owned(dialog, form.get());
    editor->Command2->click();
    QCOMPARE(file_dialog(), dialog.data());
    editor->Command1->click();
    flush();
    QVERIFY(!top_level<profile>("profile"));
    QVERIFY(dialog && dialog->isVisible());
    check_owned(dialog, form.get());
    button(dialog, "Command4")->click();
    flush();
    QVERIFY(form->isEnabled());
  }

  // The main window comes back only when none of its windows keeps it disabled any
  // more. The U-value editor's Save As, cancelled, gives it back beside the editor;
  // then another window of the main window's opens, and the editor closes or its
  // Save As is cancelled again: the main window stays disabled under that window
  // (its Open's OK would load a file over what the user typed meanwhile) and comes
  // back once that window has gone too.
  void theMainWindowStaysDisabledWhileAnotherOfItsWindowsIsOpen_data() {
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("editor_closes");  // else the editor's Save As is cancelled again
    for (const char* other : {"Open", "Save As", "chooser", "unit window", "another editor", "message box"})
      QTest::newRow(qPrintable(QString(other) + ", editor closes")) << QString(other) << true;
    // While the main window's Open or Save As is open the editor's Save As only brings it forward.
    for (const char* other : {"chooser", "unit window", "another editor", "message box"})
      QTest::newRow(qPrintable(QString(other) + ", Save As cancelled")) << QString(other) << false;
  }
  void theMainWindowStaysDisabledWhileAnotherOfItsWindowsIsOpen() {
    QFETCH(QString, other);
    QFETCH(bool, editor_closes);
    QPointer<u_form> editor = view_edit<u_form>("callfilename1", "default.uta", "u_form");
    QVERIFY(editor);
    const bool box = other == "message box";
    if (!box) {
      editor->Command2->click();
      button(file_dialog(), "Command4")->click();
      flush();
      QVERIFY(form->isEnabled() && editor->isVisible());
    }

    const auto editor_steps = [&] {
      if (editor_closes) {
        editor->Command1->click();
      } else {
        editor->Command2->click();
        QVERIFY(file_dialog() && file_dialog()->opener() == editor.data());
        button(file_dialog(), "Command4")->click();
      }
      flush();
    };
    if (box) {
      // The editor's step runs while a box is open over the disabled main window;
      // the main window comes back when the box has closed.
      bool disabled_under_box = false;
      fake.while_box_open = [&](const FakeServices::Message&) {
        fake.while_box_open = nullptr;
        editor_steps();
        disabled_under_box = !form->isEnabled();
      };
      QVERIFY(!form->isEnabled());
      services().message_box("Please wait");
      QVERIFY(disabled_under_box);
      QVERIFY(form->isEnabled());
      return;
    }

    QPointer<QWidget> window;
    if (other == "Open" || other == "Save As") {
      fake.message_answers = {MsgAnswer::Yes};  // go on without saving the form first
      form->button_click(other == "Open" ? tb_open : tb_save_as);
      window = file_dialog();
    } else if (other == "chooser") {
      window = press_chooser("callfilename4");
    } else if (other == "unit window") {
      form->combo("Combo47")->set_list_index(2);  // Customize
      window = top_level<QWidget>("Unit");
    } else {
      window = view_edit<profile>("callfilename6", "default.ven", "profile");
    }
    QVERIFY(window);
    QVERIFY(!form->isEnabled());

    editor_steps();
    QVERIFY(window->isVisible());
    QVERIFY2(!form->isEnabled(), "enabled under a window that is still open");

    if (other == "unit window") button(window, "Command2")->click();
    else if (other == "another editor") button(window, "Command1")->click();
    else button(window, "Command4")->click();
    flush();
    QVERIFY(!window);
    QVERIFY(form->isEnabled());
  }

  // The main window's Open or Save As is shown, and a change reaches the form from the
  // lighting editor, whose Save As gave the main window back: Open's OK asks about the
  // hand-back, also when the question at Open was answered already; No keeps the form
  // as it is, Yes loads. Save As's OK saves the form with it, and the saved zone is the
  // baseline. The calculator stays usable beside the dialog, but the main window,
  // disabled under its dialog, takes no drop: OK has nothing to ask.
  void aChangeBehindTheMainWindowsOwnDialogIsNotLost_data() {
    QTest::addColumn<QString>("way");         // "hand-back", "drop" or none
    QTest::addColumn<bool>("open");           // the main window's Open, else its Save As
    QTest::addColumn<bool>("edited_before");  // typed before the dialog (Open asks about it)
    QTest::addColumn<MsgAnswer>("answer");    // at Open's OK
    QTest::newRow("hand-back behind Open, No") << "hand-back" << true << false << MsgAnswer::No;
    QTest::newRow("hand-back behind Open, Yes") << "hand-back" << true << false << MsgAnswer::Yes;
    QTest::newRow("edited, hand-back behind Open, No") << "hand-back" << true << true << MsgAnswer::No;
    QTest::newRow("edited, nothing behind Open") << "" << true << true << MsgAnswer::No;
    QTest::newRow("hand-back behind Save As") << "hand-back" << false << true << MsgAnswer::No;
    QTest::newRow("drop behind Open") << "drop" << true << false << MsgAnswer::No;
    QTest::newRow("drop behind Save As") << "drop" << false << false << MsgAnswer::No;
  }
  void aChangeBehindTheMainWindowsOwnDialogIsNotLost() {
    QFETCH(QString, way);
    QFETCH(bool, open);
    QFETCH(bool, edited_before);
    QFETCH(MsgAnswer, answer);
    const auto name_and_ok = [&](const QString& name) {
      QPointer<open_save_as> dialog = file_dialog();
      QVERIFY(dialog);
      dialog->findChild<QLineEdit*>("Text1")->setText(name);
      button(dialog, "Command1")->click();
      flush();
      QVERIFY(!dialog);
    };
    QMimeData readout;
    readout.setData(calculator_mime_type, "55");
    const auto drop_on = [&](QWidget* input) {
      return start_readout_drag("55") ? text_ways_in::drag_and_drop(input, readout).drop : Qt::IgnoreAction;
    };

    start_up(*form);  // as the program starts: the baseline is the form
    form->button_click(tb_save_as);
    name_and_ok("z26");
    const QByteArray z26 = read_all(project + "/z26.zon");
    QVERIFY(!z26.isEmpty());
    QWidget* lighting = form->control("Combo29_0");
    QCOMPARE(text_of(lighting), QString("default.lig"));
    QPointer<profile> editor = view_edit<profile>("callfilename3", "default.lig", "profile");
    QVERIFY(editor);
    editor->Command2->click();
    name_and_ok("seq26");
    QVERIFY(QFile::exists(project + "/seq26.lig"));
    QVERIFY(form->isEnabled() && editor->isVisible());
    form->button_click(tb_calculator);
    QPointer<QWidget> calculator = form->findChild<QWidget*>("Calculator");
    QVERIFY(calculator && calculator->isVisible());
    if (edited_before) form->text_box("Text23")->setText("Edited");

    fake.messages.clear();
    fake.message_answers = {MsgAnswer::Yes};  // go on without saving the edit
    form->button_click(open ? tb_open : tb_save_as);
    QCOMPARE(fake.messages.size(), size_t(open && edited_before ? 1 : 0));
    QPointer<open_save_as> dialog = file_dialog();
    QVERIFY(dialog && !form->isEnabled());

    QWidget* changed = way == "drop" ? form->control("Text1") : lighting;
    const QString before = text_of(changed);
    QString behind = before;
    if (way == "hand-back") {
      fake.message_answers = {MsgAnswer::Yes};
      editor->Command1->click();
      flush();
      QCOMPARE(fake.last_message(), QString("Do you want also to use this profile file?"));
      behind = "seq26.lig";
    } else if (way == "drop") {
      QVERIFY(calculator->isEnabled());
      QCOMPARE(drop_on(changed), Qt::IgnoreAction);
    }
    QCOMPARE(text_of(changed), behind);
    QVERIFY(dialog && !form->isEnabled());

    fake.messages.clear();
    if (open) {
      auto* list = dialog->findChild<QListWidget*>("File1");
      const QList<QListWidgetItem*> z26_item = list->findItems("z26.zon", Qt::MatchExactly);
      QCOMPARE(z26_item.size(), qsizetype(1));
      list->setCurrentItem(z26_item.first());
      fake.message_answers = {answer};
      button(dialog, "Command1")->click();
      flush();
      QVERIFY(!dialog && form->isEnabled());
      const bool asked = behind != before;
      QCOMPARE(fake.messages.size(), size_t(asked ? 1 : 0));
      if (asked)
        QCOMPARE(fake.last_message(),
                 QString("The content of 'z26.zon' has been changed!\rDo you still want to continue loading?"));
      if (!asked || answer == MsgAnswer::Yes) {
        QVERIFY2(form_text(*form) == z26, qPrintable(zone_round_trip::first_difference(z26, form_text(*form))));
      } else {
        // Nothing loaded: the form keeps the change, which still counts as unsaved.
        QCOMPARE(text_of(changed), behind);
        QCOMPARE(form->text_box("Text23")->text(), edited_before ? QString("Edited") : QString("Project1"));
        QCOMPARE(form->windowTitle(), QString("KVZ-LD1 z26.zon"));
        fake.message_answers = {MsgAnswer::No};
        form->button_click(tb_open);
        QCOMPARE(fake.messages.size(), size_t(2));
        QVERIFY(!file_dialog());
      }
    } else {
      name_and_ok("z27");
      QVERIFY(fake.messages.empty());
      QCOMPARE(read_all(project + "/z27.zon"), form_text(*form));
      QCOMPARE(text_of(changed), behind);
      // The zone as saved is the baseline: Open asks nothing.
      form->button_click(tb_open);
      QVERIFY(fake.messages.empty());
      button(file_dialog(), "Command4")->click();
      flush();
    }
    // With the main window back, the calculator's drop goes in.
    if (way == "drop") {
      QCOMPARE(drop_on(changed), Qt::CopyAction);
      QCOMPARE(text_of(changed), QString("55.00"));
    }
  }
};

KVZ_GUI_TEST(OwnedWindowsTest)

}  // namespace owned_windows_test

#include "owned_windows_test.moc"
