/*
 * GUI tests for Form1's outdoor-air rate controls, the U-value pop-up, reading a station list
 * file, the calculator window, and dropping calculator values onto inputs. Before each test, init
 * resets the shared state and installs FakeServices through ScopedServices, so message boxes go
 * into fake->messages and are never shown. Each test also gets a new Form1 rooted in a fresh
 * temporary directory. Controls are reached by name, and checks compare shown texts and
 * comma-separated tags. The form is shown and activated only where focus or window activation
 * matters.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "form/air_and_tools.h"
#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "form/station_list.h"
#include "library/u_value_popup.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "app/toolbar_commands.h"
#include "tools/open_save_as.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "platform/text_files.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace air_and_tools_test {

// Collects every item text in list order, so the station list can be compared before and after a
// read.
QStringList items_of(const ComboBox* c) {
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}

class AirAndToolsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form1> form;
  // Records the messages the form and calculator would show, and is checked by the message tests.
  std::unique_ptr<FakeServices> fake;
  // Routes the services to *fake for as long as it lives, so it must be destroyed before fake.
  std::unique_ptr<ScopedServices> scoped;
  // Each test's own folder, used as both the form's folder and the project folder. Replacing the
  // pointer in the next init deletes the previous folder.
  std::unique_ptr<QTemporaryDir> dir;

  // Focus checks need an active window. A failing QVERIFY returns only from this helper, so the
  // calling test goes on.
  void show_form() {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  ComboBox* combo(const char* name) const { return form->combo(name); }
  QString rate_text() const { return combo("Combo38")->text(); }
  // The U-value pop-up panel, which the pop-up tests expect to be hidden or shown.
  QWidget* popup() const { return form->control("pic_msg"); }
  // Writes default.uta into the test folder, the file the pop-up tests read U-values from.
  void write_u_file(const QStringList& lines) {
    QVERIFY(write_text_lines(dir->path() + "/default.uta", lines));
  }

 private slots:
  // Shared state is reset before the services and the form are made, so nothing is left over from
  // an earlier test. The project folder is pointed at the new temporary directory.
  void init() {
    reset_shared_state();
    fake = std::make_unique<FakeServices>();
    scoped = std::make_unique<ScopedServices>(*fake);
    dir = std::make_unique<QTemporaryDir>();
    form = std::make_unique<Form1>(dir->path());
    shared_state().project_folder = dir->path();
  }
  // The form goes first, while the services it may still call are installed. Then scoped is
  // removed before fake, which it refers to.
  void cleanup() {
    form.reset();
    scoped.reset();
    fake.reset();
  }

  // Outdoor-air rate.
  void applicationAndRateUnitShowTheCatalogueRate() {
    combo("Combo53")->set_list_index(0);
    combo("Combo59")->set_list_index(3);  // Office: 20 cfm per person, 7 per 1000 sq.ft
    // Office's 20 cfm per person is 20 × 0.4719 = 9.44 L/s.
    QCOMPARE(rate_text(), QString("9.44"));
    const struct { int basis; const char* rate; const char* caption; } cases[] = {
        {1, "0.71", "L/s/sq.m."}, {2, "0.95", "Air Change"}, {3, "22.76", "L/s"}, {0, "9.44", "L/s/Person"}};
    // Worked from Office's 0.14 cfm per sq.ft (7 people per 1000 sq.ft × 20 cfm) on 32 sq.m.: 0.71
    // L/s/sq.m., 22.76 L/s in total, and 0.95 air changes for that flow through the room's volume.
    // Basis 0 comes last, so the form is left per person.
    for (const auto& c : cases) {
      combo("Combo53")->set_list_index(c.basis);
      QCOMPARE(rate_text(), QString(c.rate));
      QCOMPARE(form->label("Label21_5")->text(), QString(c.caption));
    }
    // Ventilation in I-P per person: the base rate itself.
    set_tag(form->control("main_area"), "SI,SI,SI,SI,SI,SI,IP,SI,SI,SI,SI,SI,SI,SI");
    combo("Combo59")->set_list_index(3);
    QCOMPARE(rate_text(), QString("20.00"));
    // No value_tag is written by a pick.
    QCOMPARE(tag(combo("Combo38")).section(',', 4, 4), QString("0"));
  }

  // "User Input" (index 11) has no catalogue rate, so the rate is 0.00. The application pick moves
  // focus to the basis combo, and the basis pick moves it on to the rate.
  void userInputApplicationMovesTheFocus() {
    show_form();
    combo("Combo53")->set_list_index(1);
    combo("Combo59")->set_list_index(11);
    QCOMPARE(rate_text(), QString("0.00"));
    QTRY_VERIFY(combo("Combo53")->hasFocus());
    combo("Combo53")->set_list_index(0);
    QCOMPARE(rate_text(), QString("0.00"));
    QTRY_VERIFY(combo("Combo38")->hasFocus());

    // While the form loads, picks move no focus.
    form->text_box("Text23")->setFocus();
    // form_loading stops the picks from moving focus. It is cleared again afterwards so later
    // steps behave as usual.
    main_window_state(*form).form_loading = true;
    combo("Combo59")->set_list_index(11);
    combo("Combo53")->set_list_index(2);
    QVERIFY(form->text_box("Text23")->hasFocus());
    main_window_state(*form).form_loading = false;

    // With another window active (the calculator) the rate keeps no focus.
    form->text_box("Text23")->setFocus();
    QTRY_VERIFY(form->text_box("Text23")->hasFocus());
    QVERIFY(toolbar_commands().show_calculator());
    auto* calc = form->findChild<CalculatorWindow*>("Calculator");
    // Only when the calculator is the active window does a basis pick leave focus where it was.
    QApplication::setActiveWindow(calc);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(calc));
    combo("Combo53")->set_list_index(1);
    QVERIFY(!combo("Combo38")->hasFocus());
    calc->close();
  }

  void leavingTheRateKeepsTheBaseRate() {
    show_form();
    combo("Combo53")->set_list_index(0);
    combo("Combo38")->setFocus();
    QTRY_VERIFY(combo("Combo38")->hasFocus());
    combo("Combo38")->lineEdit()->selectAll();
    QTest::keyClicks(combo("Combo38")->lineEdit(), "10");
    form->text_box("Text23")->setFocus();
    QTRY_VERIFY(form->text_box("Text23")->hasFocus());
    QCOMPARE(rate_text(), QString("10"));
    // Typing 10 L/s per person keeps the text "10" and stores the base as 10 / 0.4719 = 21.19093
    // cfm.
    QCOMPARE(tag(combo("Combo38")).section(',', 0, 5), QString("1,0,area,SI,21.19093,15"));
    QCOMPARE(tag(combo("Combo53")), QString("1,0,rate,SI,0"));

    // Per floor area for "User Input": nothing to divide by, base rate 0.
    combo("Combo59")->set_list_index(11);
    combo("Combo53")->set_list_index(1);
    QTRY_VERIFY(combo("Combo38")->hasFocus());
    combo("Combo38")->lineEdit()->selectAll();
    QTest::keyClicks(combo("Combo38")->lineEdit(), "10");
    form->text_box("Text23")->setFocus();
    QTRY_VERIFY(form->text_box("Text23")->hasFocus());
    QCOMPARE(tag(combo("Combo38")).section(',', 4, 4), QString("0"));
    QCOMPARE(tag(combo("Combo53")).section(',', 4, 4), QString("1"));
  }

  void keepTagRateTypeModeAndApplicationRestore() {
    // Combo53's tag takes the rate kind and the IP system passed in, while the first five fields
    // of Combo38's tag read area, SI and a base of 0.
    keep_tag_rate(*form, RateKeep::type1, UnitKind::rate_basis, UnitSystem::ip, " ", UnitKind::area, UnitSystem::ip, " ");
    QCOMPARE(tag(combo("Combo53")), QString("1,0,rate,IP,0"));
    QCOMPARE(tag(combo("Combo38")).section(',', 0, 4), QString("1,0,area,SI,0"));

    // The zone file reader's restore runs the application's click.
    Form1Host host(*form);
    combo("Combo53")->set_list_index(0);
    // Surrounding spaces are ignored when the name is matched. An unknown name such as "Library"
    // falls back to index 0, "Theater movie".
    host.combo59_active("  Office ");
    QCOMPARE(combo("Combo59")->list_index(), 3);
    QCOMPARE(rate_text(), QString("9.44"));
    host.combo59_active("Library");
    QCOMPARE(combo("Combo59")->list_index(), 0);
    QCOMPARE(combo("Combo59")->text(), QString("Theater movie"));
  }

  // U-value pop-up.
  void uEntryPickShowsThePopupAndLeavingHidesIt() {
    // U-values in the file are I-P. For example 0.170 × 5.678 gives the 0.965 W/(sq.m.K) shown in
    // msg1.
    write_u_file({"u,U-Value table", "U-Roof1,0.170,2,0,0", "U-Wall2,0.350,d,1,0,1"});
    show_form();
    QVERIFY(popup()->isHidden());
    ComboBox* roof = form->combo_array("Combo5")->at(0);
    roof->setFocus();
    QTRY_VERIFY(roof->hasFocus());
    // The roof frame at the top of the viewport, so that the panel fits below the combo.
    form->findChild<QScrollBar*>("VScroll1")->setValue(int(top_twips(form->frame("Fr_roof"))));
    roof->set_list_index(0);
    QVERIFY(!popup()->isHidden());
    QVERIFY(!form->control("pic_msg_back")->isHidden());
    QCOMPARE(form->findChild<QLineEdit*>("msg1")->text(),
             QString(" U-Roof1 = 0.965 (Watt/(sq.m.K))  CLTD Group 2 Roofs"));
    QCOMPARE(form->findChild<QLineEdit*>("msg2")->text(),
             QString(" Steel Sheet witn 1-in.(or 2-in.) insulation  ( Without Suspended Ceiling )"));
    // The flag stays set while the pop-up is shown.
    QVERIFY(shared_state().skip_scroll_1);
    // The panel lies just below the combo and its shadow 45 twips lower right.
    const QPoint below = roof->mapTo(form->centralWidget(), QPoint(0, roof->height()));
    // The panel lies 495/4 twips below the combo's lower edge. px converts twips to pixels, and 1
    // pixel is allowed for rounding.
    QVERIFY(qAbs(popup()->y() - (below.y() + px(495 / 4.0))) <= 1);
    // The long first line pulls it left to stay inside the viewport.
    QWidget* viewport = form->control("Picture1");
    // The panel's right edge plus 495/2 twips meets the viewport's right edge, which is how a wide
    // first line shifts it left.
    QVERIFY(qAbs(popup()->x() + popup()->width() + px(495 / 2.0) - (viewport->x() + viewport->width())) <= 1);
    // The shadow's 3 pixels are 45 twips at 15 twips per pixel.
    QCOMPARE(form->control("pic_msg_back")->x(), popup()->x() + 3);

    form->text_box("Text23")->setFocus();
    QTRY_VERIFY(popup()->isHidden());
    QVERIFY(form->control("pic_msg_back")->isHidden());
  }

  // Each way of hiding the panel is checked after picking the same wall entry again to show it:
  // the OK button, a click on a text line, and the start of a thumb scroll.
  void popupHidesOnOkLinesAndThumbScroll() {
    write_u_file({"U-Wall2,0.350,d,1,0,1"});
    ComboBox* wall = form->combo_array("Combo7")->at(0);
    wall->set_list_index(1);
    QVERIFY(!popup()->isHidden());
    QCOMPARE(form->findChild<QLineEdit*>("msg1")->text(),
             QString(" U-Wall2 = 1.987 (Watt/(sq.m.K))  CLTD Group d (8-in. Brick wall)"));
    form->findChild<QPushButton*>("Cmd_msg")->click();
    QVERIFY(popup()->isHidden());

    wall->set_list_index(1);
    QTest::mouseClick(form->findChild<QLineEdit*>("msg2"), Qt::LeftButton);
    QVERIFY(popup()->isHidden());

    wall->set_list_index(1);
    form->before_thumb_scroll();
    QVERIFY(popup()->isHidden());
  }

  // The panel appears only when the U file exists and has a line for the picked entry. The file
  // named in Text12 is matched without regard to case.
  void popupShowsNothingWithoutItsEntry() {
    ComboBox* wall = form->combo_array("Combo7")->at(0);
    wall->set_list_index(0);  // no U-Value file
    QVERIFY(popup()->isHidden());
    write_u_file({"U-Wall2,0.350,d,1,0,1"});
    wall->set_list_index(0);  // no line for U-Wall1
    QVERIFY(popup()->isHidden());
    form->text_box("Text12")->set_text("DEFAULT.UTA");
    wall->set_list_index(1);  // found without regard to case
    QVERIFY(!popup()->isHidden());
  }

  // Station list file.
  void stationFileReplacesTheCatalogue() {
    // Each line holds a name, a latitude and design figures. The file's stations go between
    // "Bangkok" and "User Input", their latitudes and temperatures are added to the tags, and the
    // current pick and Text3's text stay as they were.
    QVERIFY(write_text_lines(dir->path() + "/station.in",
                             {"Chiang Mai,18.78,13.1,37.7,22.4", "Phuket,7.88,6.6,34.2,25.6"}));
    QVERIFY(read_station(*form, dir->path()));
    ComboBox* station = combo("Combo55");
    QCOMPARE(items_of(station), QStringList({"Bangkok", "Chiang Mai", "Phuket", "User Input"}));
    QCOMPARE(station->list_index(), -1);
    QCOMPARE(station->text(), QString());
    QCOMPARE(tag(form->control("Combo46")), QString("1,0,0,0,0,13.73,18.78,7.88,"));
    QCOMPARE(tag(form->control("Text3")), QString("1,0,temperature,SI,35.00,35.00,37.7,34.2,"));
    QCOMPARE(form->text_box("Text3")->text(), QString("35.7"));
  }

  void unusableStationFileKeepsTheCatalogue() {
    const QStringList before = items_of(combo("Combo55"));
    const QString latitude = tag(form->control("Combo46"));
    // A missing file and a line with too few fields both return false, and both leave the list and
    // the latitude tag unchanged.
    QVERIFY(!read_station(*form, dir->path()));
    QVERIFY(write_text_lines(dir->path() + "/station.in", {"Chiang Mai,18.78,13.1"}));
    QVERIFY(!read_station(*form, dir->path()));
    QCOMPARE(items_of(combo("Combo55")), before);
    QCOMPARE(tag(form->control("Combo46")), latitude);
  }

  // Calculator.
  void toolbarShowsOneCalculatorBesideTheEnabledForm() {
    show_form();
    QVERIFY(toolbar_commands().show_calculator());
    auto* calc = form->findChild<CalculatorWindow*>("Calculator");
    QVERIFY(calc);
    QVERIFY(calc->isVisible());
    QVERIFY(form->isEnabled());
    QCOMPARE(calc->windowTitle(), QString("Calculator"));
    // These four clicks leave 5 in the readout. Showing the calculator again reuses the same
    // window and keeps the readout.
    for (const char* b : {"Number_2", "Operator_1", "Number_3", "Operator_4"})
      QTest::mouseClick(calc->findChild<QPushButton*>(b), Qt::LeftButton);
    QCOMPARE(calc->findChild<QLabel*>("Readout")->text(), QString("5"));
    QVERIFY(toolbar_commands().show_calculator());
    QCOMPARE(form->findChildren<CalculatorWindow*>().size(), 1);
    QCOMPARE(calc->findChild<QLabel*>("Readout")->text(), QString("5"));

    // Esc unloads it; the next one starts cleared.
    QPointer<CalculatorWindow> closing = calc;
    QTest::keyClick(calc->findChild<QPushButton*>("Number_2"), Qt::Key_Escape);
    QTRY_VERIFY(!closing);
    QVERIFY(toolbar_commands().show_calculator());
    calc = form->findChild<CalculatorWindow*>("Calculator");
    QVERIFY(calc && calc->isVisible());
    QCOMPARE(calc->findChild<QLabel*>("Readout")->text(), QString("0."));
  }

  // The file dialog disables the main window; the calculator stays usable, and still
  // counts after the dialog has gone.
  void calculatorStaysUsableWhileTheMainWindowIsDisabled() {
    show_form();
    QVERIFY(toolbar_commands().show_calculator());
    auto* calc = form->findChild<CalculatorWindow*>("Calculator");
    shared_state().program_folder = dir->path();
    shared_state().file_dialog_open_mode = false;
    shared_state().file_dialog_caller = DialogCaller::form1;
    // The dialog disables the form but not the calculator. Typing 7 now and 2 after the dialog has
    // closed gives "72.", so the entry survives the dialog.
    QPointer<open_save_as> dialog = show_open_save_as(form.get(), [] {});
    QVERIFY(!form->isEnabled());
    QVERIFY(calc->isEnabled());
    QVERIFY(calc->findChild<QPushButton*>("Number_7")->isEnabled());
    QTest::mouseClick(calc->findChild<QPushButton*>("Number_7"), Qt::LeftButton);
    QCOMPARE(calc->findChild<QLabel*>("Readout")->text(), QString("7."));
    dialog->close();
    QVERIFY(form->isEnabled());
    form->setEnabled(false);  // as the summary window does
    QVERIFY(calc->isEnabled());
    form->setEnabled(true);
    QTest::mouseClick(calc->findChild<QPushButton*>("Number_2"), Qt::LeftButton);
    QCOMPARE(calc->findChild<QLabel*>("Readout")->text(), QString("72."));
    calc->close();
  }

  void divisionByZeroIsReported() {
    CalculatorWindow calc(form.get());
    // The division leaves one exclamation message and keeps 7 in the readout.
    for (const char* k : {"7", "/", "0", "="}) calc.press(k);
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->messages[0].text, QString("Can't divide by zero"));
    QCOMPARE(fake->messages[0].title, QString("Calculator"));
    QCOMPARE(fake->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(calc.findChild<QLabel*>("Readout")->text(), QString("7."));
  }

  void negativeReadoutStartsNoDrag() {
    shared_state().calc_drag_value = "9";
    // A negative readout starts no drag and leaves the earlier drag value in place. 12.5 starts a
    // drag and is stored.
    QVERIFY(!start_readout_drag("-3."));
    QCOMPARE(shared_state().calc_drag_value, QString("9"));
    QVERIFY(start_readout_drag("12.5"));
    QCOMPARE(shared_state().calc_drag_value, QString("12.5"));
  }

  // Calculator value drop.
  void dropWritesTheTextAndTheValueTag() {
    ControlArray<ComboBox>& walls = *form->combo_array("Combo8");
    // load(1) adds a second wall row at run time. The drop writes 12.50 (two decimals) to it and
    // puts 12.5 in its tag, and row 0 keeps 10.0.
    ComboBox* second = walls.load(1);
    shared_state().calc_drag_value = "12.5";
    QVERIFY(drop_calculator_value(*form, "Combo8", 1));
    QCOMPARE(second->text(), QString("12.50"));
    QCOMPARE(tag(second), QString("1,0,area,SI,12.5"));
    QCOMPARE(walls.at(0)->text(), QString("10.0"));

    // The floor area's change handling runs: the number of people follows it.
    combo("Combo54")->set_list_index(3);
    const QString people = combo("Combo30")->text();
    shared_state().calc_drag_value = "320";
    QVERIFY(drop_calculator_value(*form, "Text1", 0));
    QVERIFY(combo("Combo30")->text() != people);

    // Shown in I-P, the value_tag keeps square metres.
    set_tag(form->control("Text1"), "1,0,area,IP,32.0");
    shared_state().calc_drag_value = "100";
    QVERIFY(drop_calculator_value(*form, "Text1", 0));
    QCOMPARE(form->text_box("Text1")->text(), QString("100.00"));
    QCOMPARE(tag(form->control("Text1")), QString("1,0,area,IP,9.29"));

    shared_state().calc_drag_value = "3";
    QVERIFY(drop_calculator_value(*form, "Combo30", 0));
    QCOMPARE(combo("Combo30")->text(), QString("4"));

    combo("Combo53")->set_list_index(0);
    shared_state().calc_drag_value = "10";
    // A rate dropped per person keeps its base in cfm, 10 / 0.4719 = 21.19093, the same as a typed
    // rate.
    QVERIFY(drop_calculator_value(*form, "Combo38", 0));
    QCOMPARE(rate_text(), QString("10.00"));
    QCOMPARE(tag(combo("Combo38")).section(',', 4, 4), QString("21.19093"));
    QVERIFY(fake->messages.empty());
  }

  void zeroFloorAreaIsRefused() {
    // A zero floor area is refused with a critical message and keeps its text of 32.00. Text3
    // takes the same zero.
    shared_state().calc_drag_value = "0.";
    QVERIFY(!drop_calculator_value(*form, "Text1", 0));
    QCOMPARE(form->text_box("Text1")->text(), QString("32.00"));
    QCOMPARE(fake->last_message(),
             QString(" !!  Floor Area can not be zero !! \r     Please re-enter Floor Area."));
    QCOMPARE(fake->messages.back().icon, MsgIcon::Critical);
    QVERIFY(drop_calculator_value(*form, "Text3", 0));
    QCOMPARE(form->text_box("Text3")->text(), QString("0.00"));
  }

  void dragEventsReachOnlyTheTargets() {
    shared_state().calc_drag_value = "20";
    QMimeData mime;
    mime.setData(calculator_mime_type, "20");
    QWidget* outside_db = form->control("Text3");
    // Entering with the calculator's mime type is accepted and sets the valid drag icon, and
    // leaving sets the invalid one. A second enter comes before the drop, since the leave ended
    // the first drag.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outside_db, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(current_drag_icon(), DragIcon::valid);
    QDragLeaveEvent leave;
    QApplication::sendEvent(outside_db, &leave);
    QCOMPARE(current_drag_icon(), DragIcon::invalid);
    QDragEnterEvent again(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outside_db, &again);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outside_db, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(form->text_box("Text3")->text(), QString("20.00"));

    // A row added at run time takes the drop on its own row.
    ComboBox* second_wall = form->combo_array("Combo8")->load(1);
    QDragEnterEvent row_enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(second_wall->lineEdit(), &row_enter);
    QVERIFY(row_enter.isAccepted());
    QDropEvent row_drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(second_wall->lineEdit(), &row_drop);
    QCOMPARE(second_wall->text(), QString("20.00"));
    QCOMPARE(form->combo_array("Combo8")->at(0)->text(), QString("10.0"));

    // A list-only input takes nothing.
    QWidget* unit_edit = combo("Combo53")->lineEdit();
    // The list-only basis combo refuses both the enter and the drop, so its text is still
    // "L/s/Person".
    QDragEnterEvent refused(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(unit_edit, &refused);
    QVERIFY(!refused.isAccepted());
    QDropEvent no_drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(unit_edit, &no_drop);
    QCOMPARE(combo("Combo53")->text(), QString("L/s/Person"));
  }
};

KVZ_GUI_TEST(AirAndToolsTest)

}  // namespace air_and_tools_test

#include "air_and_tools_test.moc"
