#include <QtTest>

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

#include "form/form1.h"
#include "form/form1_host.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "units/row_groups.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

namespace frame_reactions_test {

// The frames' own reactions through the window: station lock and look-up, zero
// checks, people count, base-area link, catalogue look-ups and the fan motor.

QString field4(const QObject* o) { return tag(o).split(',').value(4); }

class FrameReactionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<FakeServices> fake;
  std::unique_ptr<ScopedServices> scope;
  std::unique_ptr<Form1> form;

  ComboBox* combo(const QString& name) const { return form->combo(name); }
  TextBox* text(const QString& name) const { return form->text_box(name); }
  bool has_focus(const QString& name) const {
    QWidget* w = form->control(name);
    QWidget* f = QApplication::focusWidget();
    return f && (f == w || f->parentWidget() == w);
  }
  void focus(const QString& name) {
    QWidget* w = form->control(name);
    QVERIFY2(w, qPrintable(name));
    w->setFocus(Qt::OtherFocusReason);
    QVERIFY2(has_focus(name), qPrintable(name));
  }
  // Focus, then keys as the user types them (the whole text is selected first).
  void type(const QString& name, const QString& keys) {
    focus(name);
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }
  // Moves the focus where a leave may send it back.
  void try_focus(const QString& name) { form->control(name)->setFocus(Qt::OtherFocusReason); }
  void key(const QString& name, Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); Q_UNUSED(name); }
  void set_units(const QString& settings) { set_tag(form->control("main_area"), settings); }
  // A pick from the open list, as the user makes it: focus, open, click the item.
  void pick(const QString& name, int index) {
    ComboBox* list_combo = combo(name);
    focus(name);
    list_combo->showPopup();
    QAbstractItemView* list = list_combo->view();
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QVERIFY(!list->isVisible());
  }

 private slots:
  void init() {
    reset_shared_state();
    fake = std::make_unique<FakeServices>();
    scope = std::make_unique<ScopedServices>(*fake);
    form = std::make_unique<Form1>();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void cleanup() {
    form.reset();
    scope.reset();
  }

  void stationLookupFillsTheFourFields() {
    combo("Combo55")->set_list_index(6);  // Chiang Mai
    QCOMPARE(combo("Combo46")->text(), QString("18.78"));
    QCOMPARE(text("Text9")->text(), QString("13.10"));
    QCOMPARE(text("Text3")->text(), QString("37.70"));
    QCOMPARE(text("Text4")->text(), QString("22.40"));
    combo("Combo55")->set_list_index(2);  // Bhumibol Dam: "39" shown with two decimals
    QCOMPARE(text("Text3")->text(), QString("39.00"));
    QCOMPARE(combo("Combo46")->text(), QString("17.25"));

    // Shown in degrees F, stored in C; the range as a difference.
    for (const char* name : {"Text9", "Text3", "Text4"}) {
      QStringList f = tag(text(name)).split(',');
      f[3] = "IP";
      set_tag(text(name), f.join(','));
    }
    combo("Combo55")->set_list_index(6);
    QCOMPARE(text("Text9")->text(), QString("23.58"));
    QCOMPARE(text("Text3")->text(), QString("99.86"));
    QCOMPARE(text("Text4")->text(), QString("72.32"));
    // Leaving the station list writes the shown values back, still in C.
    focus("Combo55");
    focus("Combo46");
    QCOMPARE(field4(text("Text9")), QString("13.1"));
    QCOMPARE(field4(text("Text3")), QString("37.7"));
    QCOMPARE(field4(text("Text4")), QString("22.4"));
    QCOMPARE(combo("Combo55")->list_index(), 6);
  }

  void listedStationLocksItsFields() {
    combo("Combo55")->set_list_index(6);
    type("Text3", "5");
    QCOMPARE(text("Text3")->text(), QString("37.70"));
    key("Text3", Qt::Key_Backspace);  // the whole text was selected
    QCOMPARE(text("Text3")->text(), QString());
    key("Text3", Qt::Key_Escape);
    QCOMPARE(text("Text3")->text(), QString("37.70"));
    text("Text3")->setCursorPosition(0);
    key("Text3", Qt::Key_Delete);
    QCOMPARE(text("Text3")->text(), QString("7.70"));
    type("Combo46", "1");
    QCOMPARE(combo("Combo46")->text(), QString("18.78"));
    // The station list itself takes no key.
    type("Combo55", "X");
    key("Combo55", Qt::Key_Delete);
    QCOMPARE(combo("Combo55")->text(), QString("Chiang Mai"));

    // "User Input" fills Bangkok's values and unlocks the fields.
    combo("Combo55")->set_list_index(58);
    QCOMPARE(text("Text3")->text(), QString("35.70"));
    type("Text3", "40.5");
    QCOMPARE(text("Text3")->text(), QString("40.5"));
    type("Combo55", "My town");
    QCOMPARE(combo("Combo55")->text(), QString("My town"));
    QCOMPARE(combo("Combo55")->list_index(), -1);
    type("Text4", "27");
    QCOMPARE(text("Text4")->text(), QString("27"));
    // A text set by code that equals an item is left without a look-up.
    combo("Combo55")->set_text("Chiang Mai");
    focus("Combo55");
    focus("Combo46");
    QCOMPARE(combo("Combo55")->list_index(), -1);
    QCOMPARE(text("Text4")->text(), QString("27"));
  }

  void zeroCheckOfFloorAreaAndZoneHeight() {
    type("Text1", "0");
    try_focus("Text2");
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->messages[0].text,
             QString(" !!  Floor Area can not be zero !! \r     Please re-enter Floor Area."));
    QCOMPARE(fake->messages[0].icon, MsgIcon::Critical);
    QCOMPARE(fake->messages[0].buttons, MsgButtons::Ok);
    QVERIFY(has_focus("Text1"));
    // The field shows again the area it keeps, which a save writes.
    QCOMPARE(text("Text1")->text(), QString("32.00"));
    QCOMPARE(tag(text("Text1")), QString("1,0,area,SI,32.0"));

    // Emptied: the area shown at focus comes back, without a message.
    text("Text1")->setText("32.00");
    focus("Text2");
    focus("Text1");
    text("Text1")->clear();
    focus("Text2");
    QCOMPARE(text("Text1")->text(), QString("32.00"));
    QCOMPARE(fake->messages.size(), size_t(1));

    type("Text2", "0.0");
    try_focus("Text10");
    QCOMPARE(fake->last_message(),
             QString(" !!  Zone Height can not be zero !! \r     Please re-enter Zone Height."));
    QVERIFY(has_focus("Text2"));
    QCOMPARE(tag(text("Text2")), QString("1,0,length,SI,2.7"));
    // In feet the value_tag receives metres.
    set_tag(text("Text2"), "1,0,length,IP,2.7");
    text("Text2")->setText("3");
    focus("Text10");
    QCOMPARE(field4(text("Text2")).toDouble(), 0.9144);
    QCOMPARE(fake->messages.size(), size_t(2));
  }

  void peopleFollowTheFloorArea() {
    combo("Combo54")->set_list_index(3);  // Seated light work typing / Office
    focus("Text1");
    QTest::keyClicks(text("Text1"), "1");
    QCOMPARE(combo("Combo30")->text(), QString("1"));
    QTest::keyClicks(text("Text1"), "0");
    QCOMPARE(combo("Combo30")->text(), QString("1"));
    QTest::keyClicks(text("Text1"), "0");
    QCOMPARE(combo("Combo30")->text(), QString("8"));
    // Square feet.
    set_tag(text("Text1"), "1,0,area,IP,92.9");
    text("Text1")->setText("1000");
    QCOMPARE(combo("Combo30")->text(), QString("7"));
    // "User Input" keeps the number typed.
    combo("Combo54")->set_list_index(11);
    combo("Combo30")->set_text("12");
    text("Text1")->setText("500");
    QCOMPARE(combo("Combo30")->text(), QString("12"));
  }

  void activityLookup() {
    text("Text1")->setText("100");
    combo("Combo54")->set_list_index(3);
    QCOMPARE(combo("Combo30")->text(), QString("8"));
    QCOMPARE(combo("Combo31")->text(), QString("74.74"));
    QCOMPARE(combo("Combo32")->text(), QString("74.74"));
    QCOMPARE(field4(combo("Combo31")), QString("74.7405"));
    QCOMPARE(field4(combo("Combo32")), QString("74.7405"));
    combo("Combo54")->set_list_index(0);
    QCOMPARE(combo("Combo30")->text(), QString("151"));
    // Heats shown in Btu/h.
    set_tag(combo("Combo31"), "1,0,sh,IP,0,210,230,255,255,315,345,345,345,405,565,635,");
    combo("Combo54")->set_list_index(3);
    QCOMPARE(combo("Combo31")->text(), QString("255.00"));
    QCOMPARE(field4(combo("Combo31")), QString("74.7405"));

    focus("Text23");
    combo("Combo54")->set_list_index(11);  // "User Input"
    QCOMPARE(combo("Combo30")->text(), QString("8"));
    QCOMPARE(combo("Combo31")->text(), QString("0.00"));
    QCOMPARE(combo("Combo32")->text(), QString("0.00"));
    QVERIFY(has_focus("Combo30"));
    // While the form loads the focus stays.
    focus("Text23");
    main_window_state(*form).form_loading = true;
    combo("Combo54")->set_list_index(11);
    QVERIFY(has_focus("Text23"));
  }

  void restoredActivityKeepsTheNumberOfPeople() {
    combo("Combo30")->set_text("17");
    Form1Host(*form).combo54_active("  Seated light work typing / Office ");
    QCOMPARE(combo("Combo54")->list_index(), 3);
    QCOMPARE(combo("Combo30")->text(), QString("17"));
    QCOMPARE(combo("Combo31")->text(), QString("74.74"));
    Form1Host(*form).combo54_active("No such activity");
    QCOMPARE(combo("Combo54")->list_index(), 0);
    QCOMPARE(combo("Combo30")->text(), QString("17"));
    QCOMPARE(combo("Combo31")->text(), QString("61.55"));
  }

  void lightingLookup() {
    focus("Text23");
    combo("Combo56")->set_list_index(3);  // Office
    QCOMPARE(combo("Combo27_0")->text(), QString("21.53"));
    QCOMPARE(form->label("Label21_2")->text(), QString(" Watt/sq.m."));
    set_units("SI,SI,IP,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI");
    combo("Combo56")->set_list_index(3);
    QCOMPARE(combo("Combo27_0")->text(), QString("2.00"));
    QCOMPARE(form->label("Label21_2")->text(), QString(" Watt/sq.ft."));
    QVERIFY(has_focus("Text23"));
    combo("Combo56")->set_list_index(11);  // "User Input": the zone's whole power in watts
    QCOMPARE(combo("Combo27_0")->text(), QString("0.00"));
    QCOMPARE(form->label("Label21_2")->text(), QString(" Watt"));
    QVERIFY(has_focus("Combo27_0"));
    QCOMPARE(tag(combo("Combo27_0")).split(',').value(4), QString("1.0"));
  }

  void lightingLookupRefusedAboveTheRowBudget() {
    // 4 + 4 x 8 + 3 + 3 + 3 + 8 x 8 + 5 = 114 rows' worth, as a zone file may leave it.
    combo("Combo9")->set_text("8");
    combo("Combo51")->set_text("8");
    focus("Combo56");
    combo("Combo56")->set_list_index(3);
    QCOMPARE(fake->last_message(),
             QString("Low System Resource! Please try again with a smaller number\n"
                     "or try to lower the number of wall, window,...etc. at some other locations."));
    QCOMPARE(fake->messages.back().icon, MsgIcon::None);
    QCOMPARE(combo("Combo27_0")->text(), QString("10.76"));
    QCOMPARE(form->label("Label21_2")->text(), QString(" Watt/sq.m."));
    QCOMPARE(combo("Combo56")->text(), QString("Theater movie"));
  }

  // Picked from the list, a lighting application whose total the zone file cannot hold
  // is refused; the message names the list picked from.
  void lightingPickRefusedForItsTotalNamesTheList() {
    pick("Combo56", 11);  // "User Input": the zone's whole power in watts
    type("Text1", "3" + QString(37, '0'));
    focus("Text23");
    QVERIFY(fake->messages.empty());
    pick("Combo56", 3);  // Office: 21.53 W/sq.m.
    QCOMPARE(int(fake->messages.size()), 1);
    QCOMPARE(fake->last_message(), QString("The choice in Lighting, Application gives a lighting total too large "
                                           "to be kept.\rThe previous choice is kept."));
    QCOMPARE(combo("Combo56")->text(), QString("User Input"));
    QCOMPARE(combo("Combo27_0")->text(), QString("0.00"));
  }

  void equipmentLookupFillsItsOwnRow() {
    combo("Combo58")->set_list_index(2);
    ComboBox* appliance = form->combo_array("Combo57")->at(1);
    QCOMPARE(appliance->count(), 13);
    appliance->set_list_index(3);  // Motor 1.00 hp/0.75 kW
    QCOMPARE(combo("Combo34_1")->text(), QString("3390.00"));
    QCOMPARE(field4(combo("Combo34_1")), QString("993.609"));
    QCOMPARE(combo("Combo35_1")->text(), QString("0.00"));
    QCOMPARE(combo("Combo34_0")->text(), QString("0.00"));
    QCOMPARE(field4(combo("Combo34_0")), QString("0"));
    QVERIFY(has_focus("Text5_1"));
    // Shown in watts.
    set_tag(combo("Combo34_0"), "1,0,sh,SI,0,2300,2120,2650,3390,4960,6440,9430,15500,22700,29900,44400,58500,0");
    form->combo_array("Combo57")->at(0)->set_list_index(3);
    QCOMPARE(combo("Combo34_0")->text(), QString("993.61"));
    form->combo_array("Combo57")->at(0)->set_list_index(0);  // Hair dryer
    QCOMPARE(combo("Combo35_0")->text(), QString("400.00"));
    QVERIFY(has_focus("Text5_0"));
  }

  void baseAreaLinkCopiesOnce() {
    main_window_state(*form).base_area_link = true;
    type("Text1", "40");
    focus("Text2");
    for (const char* name : {"Combo6_0", "Combo15_0", "Combo18_0"}) {
      QCOMPARE(combo(name)->text(), QString("40"));
      QCOMPARE(field4(combo(name)), QString("40"));
    }
    QVERIFY(!main_window_state(*form).base_area_link);
    type("Text1", "50");
    focus("Text2");
    QCOMPARE(combo("Combo6_0")->text(), QString("40"));

    // From the first roof area; the number of people follows the floor area.
    main_window_state(*form).base_area_link = true;
    combo("Combo54")->set_list_index(3);
    type("Combo6_0", "25");
    focus("Text2");
    QCOMPARE(text("Text1")->text(), QString("25"));
    QCOMPARE(field4(text("Text1")), QString("25"));
    QCOMPARE(combo("Combo18_0")->text(), QString("25"));
    QCOMPARE(combo("Combo30")->text(), QString("2"));

    // A zero reaches the first-row areas but not the floor area.
    main_window_state(*form).base_area_link = true;
    type("Combo15_0", "0");
    focus("Text2");
    QCOMPARE(combo("Combo6_0")->text(), QString("0"));
    QCOMPARE(combo("Combo18_0")->text(), QString("0"));
    QCOMPARE(text("Text1")->text(), QString("25"));
    QVERIFY(!main_window_state(*form).base_area_link);
  }

  void baseAreaLinkIgnoresOtherAreasAndToolbarMoves() {
    main_window_state(*form).base_area_link = true;
    type("Combo8_0", "33");  // a wall
    focus("Text2");
    combo("Combo10")->set_list_index(2);
    form->combo_array("Combo6")->at(1)->show();
    type("Combo6_1", "40");  // the second roof
    focus("Text2");
    QVERIFY(main_window_state(*form).base_area_link);
    QCOMPARE(combo("Combo15_0")->text(), QString("10.00"));
    QCOMPARE(text("Text1")->text(), QString("32.00"));
    // A toolbar command's focus move stores without copying.
    type("Text1", "60");
    shared_state().skip_scroll_3 = true;
    focus("Text2");
    QCOMPARE(field4(text("Text1")), QString("60"));
    QCOMPARE(combo("Combo6_0")->text(), QString("32.00"));
    QVERIFY(main_window_state(*form).base_area_link);
    // Closed (a zone opened from a file): nothing copies.
    shared_state().skip_scroll_3 = false;
    main_window_state(*form).base_area_link = false;
    type("Combo18_0", "70");
    focus("Text2");
    QCOMPARE(text("Text1")->text(), QString("60"));
  }

  void glassRowsReadTheirShadeTextsCaseBlind() {
    combo("Combo51")->set_list_index(2);
    ComboBox* ext1 = form->combo_array("Combo20")->at(1);
    ext1->set_text("YES");
    form->enable_shading_filename(1);
    QVERIFY(combo("Combo26_1")->isEnabled());
    QCOMPARE(form->label("Label5")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // An empty text keeps the row's state and counts as no "yes".
    ext1->set_text("");
    form->enable_shading_filename(1);
    QVERIFY(combo("Combo26_1")->isEnabled());
    QCOMPARE(form->label("Label5")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  }

  void fanMotorModes() {
    ComboBox* fan = combo("Combo37");
    QLabel* caption = form->label("Label21_25");
    fan->set_list_index(14);  // "User Input " before anything was typed
    QCOMPARE(fan->text(), QString("0.00"));
    QCOMPARE(caption->text(), QString("Heat Gain from Motor (W) "));
    QCOMPARE(fan->list_index(), -1);
    type("Combo37", "1500");
    focus("Text23");
    QCOMPARE(fan->text(), QString("1500"));
    QCOMPARE(main_window_state(*form).fan_motor_heat, 1500 / 0.2931);

    fan->set_list_index(5);  // "0.25 hp/0.19 kW"
    QCOMPARE(caption->text(), QString("Power (kW) "));
    focus("Combo37");
    QTest::keyClicks(fan, "12a.");
    key("Combo37", Qt::Key_Delete);
    key("Combo37", Qt::Key_Down);
    key("Combo37", Qt::Key_Up);
    QCOMPARE(fan->text(), QString("0.25 hp/0.19 kW"));
    QCOMPARE(fan->list_index(), 5);
    focus("Text23");
    QCOMPARE(main_window_state(*form).fan_motor_heat, 1500 / 0.2931);

    fan->set_list_index(14);
    QCOMPARE(fan->text(), QString("1,500.00"));
    // The grouped text is read whole on leave.
    focus("Combo37");
    focus("Text23");
    QCOMPARE(main_window_state(*form).fan_motor_heat, 1500 / 0.2931);
    // A text ending in a blank counts as empty.
    focus("Combo37");
    fan->set_text("7 ");
    focus("Text23");
    QCOMPARE(fan->text(), QString("1,500.00"));
    // Esc in typed mode puts back the text from focus time.
    type("Combo37", "9");
    key("Combo37", Qt::Key_Escape);
    QCOMPARE(fan->text(), QString("1,500.00"));
  }

  // A pick of "User Input " from the open list, as the user makes it: the number shown
  // comes selected, so what is typed replaces it ("1500", not "0.001500").
  void pickingUserInputSelectsTheShownNumber() {
    ComboBox* fan = combo("Combo37");
    const auto pick_user_input = [&] { pick("Combo37", fan->count() - 1); };
    pick_user_input();
    QCOMPARE(fan->text(), QString("0.00"));
    QVERIFY(has_focus("Combo37"));
    QCOMPARE(fan->lineEdit()->selectedText(), QString("0.00"));
    QTest::keyClicks(QApplication::focusWidget(), "1500");
    QCOMPARE(fan->text(), QString("1500"));
    focus("Text23");
    QCOMPARE(main_window_state(*form).fan_motor_heat, 1500 / 0.2931);
    // Back from a motor, the stored value comes selected the same way.
    fan->set_list_index(5);
    pick_user_input();
    QCOMPARE(fan->lineEdit()->selectedText(), QString("1,500.00"));
    QTest::keyClicks(QApplication::focusWidget(), "2.5");
    QCOMPARE(fan->text(), QString("2.5"));
    // Set by code while another input has the focus, nothing is selected there.
    focus("Text23");
    fan->set_list_index(14);
    QVERIFY(!fan->lineEdit()->hasSelectedText());
  }

  void fanMotorInInchPound() {
    ComboBox* fan = combo("Combo37");
    QLabel* caption = form->label("Label21_25");
    set_units("IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP");
    main_window_state(*form).fan_motor_unit = UnitSystem::ip;
    fan->set_list_index(3);
    QCOMPARE(caption->text(), QString("Power (hp)"));
    fan->set_list_index(14);
    QCOMPARE(caption->text(), QString("Heat Gain from Motor (Btu/h)"));
    type("Combo37", "1500");
    focus("Text23");
    QCOMPARE(main_window_state(*form).fan_motor_heat, 1500.0);
    fan->set_list_index(0);
    fan->set_list_index(14);
    QCOMPARE(fan->text(), QString("1,500.00"));
  }

  // A count combo's Tag holds its row count, no value_tag: leaving the combo shows no
  // message, whatever count a pick or a removal of rows wrote there last.
  void countComboLeavesShowNoMessage() {
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    // As reported: two ceilings, row 2 typed, back to one (its removal writes the Tag),
    // then Tab from the partition count 0 reaches the ceiling count and leaves it.
    pick("Combo49", 2);
    type("Combo16_1", "12000.7");
    pick("Combo49", 1);
    tab();
    pick("Combo48", 0);
    tab();
    QVERIFY(has_focus("Combo49"));
    tab();
    QVERIFY2(fake->messages.empty(), qPrintable(fake->last_message()));
    QCOMPARE(combo("Combo49")->text(), QString("1"));
    // Every count combo, left after its rows were removed down to one.
    for (const rows::RowGroupDef& g : rows::row_groups()) {
      pick(g.count_combo, 2);
      tab();
      pick(g.count_combo, 1);
      tab();
      focus(g.count_combo);
      tab();
      QVERIFY2(fake->messages.empty(), qPrintable(g.count_combo + ": " + fake->last_message()));
      QCOMPARE(combo(g.count_combo)->text(), QString("1"));
      QVERIFY(!has_focus(g.count_combo));
    }
  }
};

KVZ_GUI_TEST(FrameReactionsTest)

}  // namespace frame_reactions_test

#include "frame_reactions_test.moc"
