/*
 * Tests the input form window (Form1) through Qt Test. Each test gets a new form from init, built
 * after reset_shared_state, and cleanup destroys it, so tests share only what shared_state holds.
 * The checks cover the design state against control_defs and twip tables, how frames restack when
 * row counts change, what happens when focus leaves an input (unit conversion into the tag,
 * restoring blanks, refusing numbers out of range, hooks), and key, wheel and tab behaviour. Tests
 * that need focus events call show_form first. Tests that count beeps or messages install
 * FakeServices through ScopedServices for their own scope.
 */
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include "form/control_defs.h"
#include "form/form1.h"
#include "tools/calculator_drop.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace input_form_test {

// Design tops of the frames with one row in each row frame, in twips.
const std::vector<std::pair<QString, double>>& design_tops() {
  // Some pairs share a top: Fr_ceiling and Fr_floor, Fr_equip and Fr_heatgain, Fr_ductheat and
  // Fr_ductleak. A growing frame therefore moves only frames whose top is strictly below its own,
  // which is how moreRowsMoveTheFramesBelow uses this table.
  static const std::vector<std::pair<QString, double>> tops = {
      {"Fr_roof", 5880},      {"Fr_wall", 8040},      {"Fr_partition", 10200}, {"Fr_ceiling", 12360},
      {"Fr_floor", 12360},    {"Fr_glass", 14520},    {"Fr_light", 16680},     {"Fr_people", 18000},
      {"Fr_equip", 19320},    {"Fr_heatgain", 19320}, {"Fr_outdoor", 21480},   {"Fr_ductheat", 22800},
      {"Fr_ductleak", 22800}, {"Fr_safety", 24120}};
  return tops;
}

// Collects the list entries in order, so a QCOMPARE against def.items checks both the contents and
// the order.
QStringList items_of(const ComboBox* c) {
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}

// The form is rebuilt for every test function by init and released by cleanup, so no control state
// carries over from one test to the next.
class InputFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form1> form;

  // The form shown and active, so that focus changes raise their events.
  void show_form() {
    form->show();
    form->activateWindow();
    // Waits until the window is reported active. Without this, setFocus may not produce the
    // focus-in and focus-out events that the leave checks depend on.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  // Looked up by object name on each call, so it follows whichever form init built last.
  QScrollBar* scroll_bar() const { return form->findChild<QScrollBar*>("VScroll1"); }
  // Typing any character, also those the test keyboard has no key for.
  static void type_text(QWidget* w, const QString& text) {
    // Sends Key_unknown together with the character as its text, so the widget's key handling sees
    // characters that keyClicks could not map to a key code.
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  void focus(const QString& name) {
    QWidget* w = form->control(name);
    QVERIFY2(w, qPrintable(name));
    w->setFocus(Qt::OtherFocusReason);
    // The focus may land on a child of the named control, such as the line edit inside an editable
    // combo, so either counts as focused.
    QCOMPARE(QApplication::focusWidget() == w || QApplication::focusWidget()->parentWidget() == w, true);
  }

 private slots:
  void init() {
    // Cleared before the form is built, so flags set in an earlier test (exit_cancelled,
    // skip_scroll_1, saved_focus_text) cannot steer this form.
    reset_shared_state();
    form = std::make_unique<Form1>();
  }
  void cleanup() { form.reset(); }

  void windowAtDesignSize() {
    QCOMPARE(form->objectName(), QString("Form1"));
    // Sizes are compared in twips through width_twips and height_twips, not in pixels, so the
    // check does not depend on screen scaling.
    QCOMPARE(width_twips(form.get()), 11850.0);
    QCOMPARE(height_twips(form.get()), 8565.0);
    for (const char* name : {"Toolbar1", "ProgressBar2", "Picture1", "main_area", "VScroll1",
                             "Command1", "Option1"})
      QVERIFY2(form->control(name), name);
    // The main area's tag holds fourteen comma-separated "SI" fields at design time.
    QCOMPARE(tag(form->control("main_area")), QString("SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI"));
    QVERIFY(!form->control("ProgressBar2")->isVisible());
  }

  // The handler receives one-based positions: triggering actions[5] reports 6, while button_click
  // passes its number straight through, so 2 arrives as 2.
  void toolbarButtonsRunTheHandler() {
    const QList<QAction*> actions = form->toolbar()->actions();
    QCOMPARE(actions.size(), 11);
    QCOMPARE(actions[0]->text(), QString("&Template"));
    QCOMPARE(actions[3]->text(), QString("S&ave As"));
    QCOMPARE(actions[9]->toolTip(), QString("To request \"AI Assistance\""));
    QCOMPARE(actions[10]->toolTip(), QString("To Exit KVZ-LD1 "));
    QList<int> pressed;
    form->toolbar_handler = [&pressed](int index) { pressed << index; };
    actions[5]->trigger();
    form->button_click(2);
    QCOMPARE(pressed, (QList<int>{6, 2}));
  }

  // The close request calls the handler with 11, the last of the eleven actions counted one-based.
  // Setting exit_cancelled makes close() return false. Once the form is disabled, close is still
  // refused but the handler does not run, so exits stays at 1.
  void closeRequestRunsExitAndCanBeCancelled() {
    int exits = 0;
    form->toolbar_handler = [&exits](int index) {
      if (index == 11) ++exits;
      shared_state().exit_cancelled = true;
    };
    show_form();
    QVERIFY(!form->close());
    QCOMPARE(exits, 1);
    form->setEnabled(false);
    QVERIFY(!form->close());
    QCOMPARE(exits, 1);
  }

  // Every control of the definitions exists with its design state.
  void everyControlExistsAtDesignState() {
    int inputs = 0;
    for (const ControlDef& def : control_defs()) {
      // Row-array controls exist as numbered elements, and element 0 carries the suffix "_0".
      const QString name = def.row_array ? def.name + "_0" : def.name;
      QWidget* w = form->control(name);
      QVERIFY2(w, qPrintable(name));
      QCOMPARE(w->parentWidget()->objectName(), def.frame);
      QCOMPARE(w->isEnabled(), def.enabled);
      // Only combos and text boxes count as inputs and have their tags checked. Labels are checked
      // for text only, and other widgets only for parent frame and enabled state.
      if (auto* c = qobject_cast<ComboBox*>(w)) {
        QCOMPARE(c->text(), def.text);
        QCOMPARE(items_of(c), def.items);
        QCOMPARE(tag(c), def.tag);
        ++inputs;
      } else if (auto* t = qobject_cast<TextBox*>(w)) {
        QCOMPARE(t->text(), def.text);
        QCOMPARE(tag(t), def.tag);
        ++inputs;
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), def.text);
      }
    }
    QCOMPARE(inputs, 71);
    QCOMPARE(form->findChildren<QGroupBox*>().size(), 19);
  }

  // A sample per frame against the design tables.
  void sampleControlsPerFrame() {
    QCOMPARE(form->text_box("Text24")->text(), QString(" "));
    // The label text is padded with 73 trailing spaces. The padding is part of the design text, so
    // it must match exactly.
    QCOMPARE(form->label("Label18")->text(), "Calculated By" + QString(73, ' '));
    // "&&" is Qt's escape for a literal ampersand in a mnemonic title, so the title shows a single
    // "&".
    QCOMPARE(form->frame("Frame9")->title(), QString("Unit && Library of U-Value"));
    QCOMPARE(tag(form->text_box("Text12")), QString());
    QVERIFY(form->text_box("Text12")->isReadOnly());
    QCOMPARE(form->combo("Combo55")->count(), 59);
    QCOMPARE(form->combo("Combo55")->itemText(58), QString("User Input"));
    QCOMPARE(tag(form->combo("Combo6_0")), QString("1,0,area,SI,32.00"));
    QCOMPARE(form->combo("Combo2_0")->text(), QString("1.0   (No Attic or Ducts)"));
    QCOMPARE(form->combo("Combo9")->count(), 9);
    QCOMPARE(form->combo("Combo19_0")->itemText(0), QString("0.0 (Floor on Ground)"));
    QCOMPARE(form->label("Label3_2")->text(), QString("Temp Diff. (TD,C)"));
    QCOMPARE(form->combo("Combo23_0")->itemText(2), QString("0.64 (Clear, Venetion Blinds)"));
    QVERIFY(!form->combo("Combo26_0")->isEnabled());
    QVERIFY(!form->control("callfilename2_0")->isEnabled());
    // Label5 starts grey. glassRowsFollowTheirShadeChoices shows it turning blue once a glass row
    // chooses external shading.
    QCOMPARE(form->label("Label5")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(form->label("Label21_9")->text().size(), 154);
    QCOMPARE(form->combo("Combo54")->text(), QString(" Seated at Rest / Theater movie"));
    QCOMPARE(form->combo("Combo54")->itemText(6), QString("Walking  3mph  light machine work  / Factory"));
    QCOMPARE(form->combo("Combo57_0")->text(), QString("User Input "));
    QCOMPARE(form->label("Label21_20")->text(), QString("SH (Watt)           "));
    QCOMPARE(form->combo("Combo37")->itemText(14), QString("User Input "));
    QCOMPARE(form->combo("Combo38")->text(), QString());
    QCOMPARE(form->label("Label21_6")->text(), "Supply Duct (%)" + QString(20, ' '));
    QCOMPARE(form->combo("Combo45")->text(), QString("5.0"));
    QVERIFY(form->combo_array("Combo36"));
    QVERIFY(form->text_array("Text5"));
    QVERIFY(form->label_array("Label206"));
    QVERIFY(form->button_array("callfilename5"));
  }

  void designLayoutAndScrollRange() {
    QCOMPARE(top_twips(form->frame("Fr_glass")), 14520.0);
    QCOMPARE(top_twips(form->frame("Fr_safety")), 24120.0);
    // Design scroll range in twips. The stacking tests below check this value grown by the extra
    // rows.
    QCOMPARE(scroll_bar()->maximum(), 18590);
    QCOMPARE(top_twips(form->control("Combo6_0")), double(row_first_top));
    for (const auto& [name, top] : design_tops()) QCOMPARE(top_twips(form->frame(name)), top);
    // px converts twips to pixels, so the area height must match the 25340-twip design exactly
    // after rounding.
    QCOMPARE(form->control("main_area")->height(), px(25340));  // to the pixel
  }

  // More rows in a row frame move every frame below it by 360 twips a row.
  void moreRowsMoveTheFramesBelow() {
    // Each pair is a row-count combo and the frame whose rows it sets. own_top holds the design
    // top of that frame, index for index.
    const std::pair<const char*, const char*> groups[] = {
        {"Combo10", "Fr_roof"},    {"Combo9", "Fr_wall"},   {"Combo48", "Fr_partition"}, {"Combo49", "Fr_ceiling"},
        {"Combo50", "Fr_floor"},   {"Combo51", "Fr_glass"}, {"Combo58", "Fr_equip"}};
    const double own_top[] = {5880, 8040, 10200, 12360, 12360, 14520, 19320};
    for (size_t g = 0; g < std::size(groups); ++g) {
      // A count of 3 adds two rows of 360 twips, which is 720. For Combo49 (Fr_ceiling at 12360),
      // Fr_glass moves from 14520 to 15240, while Fr_floor, which shares 12360, stays put.
      form->combo(groups[g].first)->set_text("3");
      form->move_frame_update();
      for (const auto& [name, top] : design_tops()) {
        const double moved = top > own_top[g] ? 720 : 0;
        QCOMPARE(top_twips(form->frame(name)), top + moved);
      }
      QCOMPARE(scroll_bar()->maximum(), 18590 + 720);
      QCOMPARE(form->control("main_area")->height(), px(25340 + 720));
      // The count goes back to 1 before the next group, so every pass starts from the design
      // layout.
      form->combo(groups[g].first)->set_text("1");
      form->move_frame_update();
    }
  }

  // The ceiling gains one row and the floor loses its only row. Fr_glass is then placed 225 twips
  // below the ceiling's bottom: 12360 + 2295 + 225 = 14880, which is 360 more than its design top.
  // The scroll range grows by 360 even though the floor shrank.
  void countChangeRestacksFrames() {
    form->combo("Combo49")->set_text("2");
    form->combo("Combo50")->set_text("0");
    form->move_frame_update();
    QCOMPARE(height_twips(form->frame("Fr_ceiling")), 2295.0);
    QCOMPARE(height_twips(form->frame("Fr_floor")), 1185.0);
    QCOMPARE(top_twips(form->frame("Fr_glass")), 12360.0 + 2295 + 225);
    QCOMPARE(scroll_bar()->maximum(), 18590 + 360);
  }

  // Doubling the window height gives scl_h 2. The roof keeps its top, but the roof's 1935-twip
  // height plus the 225-twip gap below it are doubled in the stacking, so Fr_wall lands at 5880 +
  // 4320 = 10200.
  void tallerWindowScalesTheStacking() {
    form->resize(form->width(), form->height() * 2);
    QCOMPARE(form->scl_h(), 2.0f);
    form->move_frame_update();
    QCOMPARE(top_twips(form->frame("Fr_roof")), 5880.0);
    QCOMPARE(top_twips(form->frame("Fr_wall")), 5880.0 + 2 * (1935 + 225));
    QCOMPARE(height_twips(form->frame("Fr_light")), 1095.0);
  }

  // On leave, the typed number is read in the tag's unit system and the last tag field is
  // rewritten in SI, while the text stays as typed. Examples: 100 ft² gives 9.29 m², and a
  // temperature difference of 9 °F gives 5.
  void leaveStoresTheValueInSi() {
    show_form();
    set_tag(form->text_box("Text1"), "1,0,area,IP,32");
    focus("Text1");
    form->text_box("Text1")->setText("100");
    focus("Text2");
    QCOMPARE(tag(form->text_box("Text1")), QString("1,0,area,IP,9.29"));
    QCOMPARE(form->text_box("Text1")->text(), QString("100"));
    // A temperature difference in a row combo.
    set_tag(form->combo("Combo13_0"), "1,0,temperature,IP,15");
    focus("Combo13_0");
    form->combo("Combo13_0")->set_text("9");
    focus("Combo12_0");
    QCOMPARE(tag(form->combo("Combo13_0")), QString("1,0,temperature,IP,5"));
  }

  // Focus selects the whole text and saves it in saved_focus_text. A numeric input left blank gets
  // that text back, and its tag gets the value 2.7. A project text such as Text25 is allowed to
  // stay empty.
  void blankRestoreAndEsc() {
    show_form();
    focus("Text2");
    QCOMPARE(shared_state().saved_focus_text, QString("2.70"));
    QCOMPARE(form->text_box("Text2")->selectedText(), QString("2.70"));
    form->text_box("Text2")->clear();
    focus("Text10");
    QCOMPARE(form->text_box("Text2")->text(), QString("2.70"));
    QCOMPARE(tag(form->text_box("Text2")), QString("1,0,length,SI,2.7"));
    // A project text stays empty.
    focus("Text25");
    form->text_box("Text25")->clear();
    focus("Text23");
    QCOMPARE(form->text_box("Text25")->text(), QString());
    // Esc puts back the text shown at focus.
    focus("Text11");
    QTest::keyClicks(form->text_box("Text11"), "7");
    QCOMPARE(form->text_box("Text11")->text(), QString("7"));
    // Esc restores the text saved at focus ("50.00"), not the last text that was typed.
    QTest::keyClick(form->text_box("Text11"), Qt::Key_Escape);
    QCOMPARE(form->text_box("Text11")->text(), QString("50.00"));
  }

  void keyRules() {
    show_form();
    // Numeric filter: letters dropped, one point.
    focus("Text11");
    // The fake services count beeps instead of sounding them, and they are uninstalled when scoped
    // goes out of scope at the end of the test.
    FakeServices fake;
    ScopedServices scoped(fake);
    // Typing "1a2" then ".5." then "-" gives "12.5". The letter is dropped without a beep, while
    // the second point and the minus sign are each dropped with one beep.
    QTest::keyClicks(form->text_box("Text11"), "1a2");
    QCOMPARE(fake.beeps, 0);  // a letter is swallowed without a beep
    QTest::keyClicks(form->text_box("Text11"), ".5.");
    QCOMPARE(fake.beeps, 1);  // the second point
    QTest::keyClicks(form->text_box("Text11"), "-");
    QCOMPARE(fake.beeps, 2);  // no minus sign in this input
    QCOMPARE(form->text_box("Text11")->text(), QString("12.5"));
    // Text input takes every Latin-1 character but the comma, which would shift the
    // fields of the zone file; other scripts would be saved as "?".
    focus("Text23");
    // The comma and the two characters outside Latin-1 are dropped, while é and ! are kept, giving
    // "A bé!".
    type_text(form->text_box("Text23"), QString::fromUtf8("A, b\u00e9\u0e01\u0416!"));
    QCOMPARE(form->text_box("Text23")->text(), QString::fromUtf8("A b\u00e9!"));
    // List-only combo and file-name input take no key.
    focus("Combo4_0");
    QTest::keyClicks(form->combo("Combo4_0"), "S");
    QTest::keyClick(form->combo("Combo4_0"), Qt::Key_Delete);
    // The list-only combo keeps "N": neither a letter nor Delete changes it.
    QCOMPARE(form->combo("Combo4_0")->text(), QString("N"));
    focus("Combo33");
    QTest::keyClicks(form->combo("Combo33"), "x");
    QTest::keyClick(form->combo("Combo33"), Qt::Key_Escape);
    QCOMPARE(form->combo("Combo33")->text(), QString("default.occ"));
    // Up and Down on a list combo scroll the form, never change the choice.
    form->combo("Combo1_0")->set_list_index(0);
    focus("Combo1_0");
    const int before = scroll_bar()->value();
    QTest::keyClick(form->combo("Combo1_0"), Qt::Key_Down);
    QCOMPARE(form->combo("Combo1_0")->list_index(), 0);
    // Down scrolls the form by 1000, capped at the scroll maximum, and leaves the list index at 0.
    QCOMPARE(scroll_bar()->value(), std::min(before + 1000, scroll_bar()->maximum()));
  }

  // The free texts that go to the zone file refuse, typed or pasted, what it cannot hold.
  void freeTextsRefuseWhatTheFilesCannotHold() {
    show_form();
    for (const char* name : {"Text23", "Text24", "Text25", "Text26", "Combo55"}) {
      focus(name);
      QLineEdit* edit = qobject_cast<QLineEdit*>(form->control(name));
      if (!edit) edit = form->combo(name)->lineEdit();
      edit->selectAll();
      type_text(edit, QString::fromUtf8("R\u0e01o,m 1"));
      QCOMPARE(edit->text(), QString("Rom 1"));
      edit->selectAll();
      // insert stands in for a paste. A pasted string that holds any refused character is rejected
      // as a whole, so even the "x" does not appear.
      edit->insert(QString::fromUtf8("x\u0e01"));  // as a paste does
      QCOMPARE(edit->text(), QString("Rom 1"));
    }
  }

  // A number beyond single precision is refused on leaving, with a message naming the
  // input; its text and value_tag stay. One that fits in SI but not in I-P likewise.
  void numbersBeyondSingleAreRefusedOnLeaving() {
    show_form();
    FakeServices fake;
    ScopedServices scoped(fake);
    // 4e38 is above the largest single-precision value, about 3.4e38. 3.3e38 fits as an area in
    // m², but converted to ft² (about 10.76 times as much) it no longer fits, so it is refused
    // too. The place text is what the message must name.
    const struct { const char* name; const char* typed; const char* place; } cases[] = {
        {"Combo8_0", "400000000000000000000000000000000000000", "Conduction Wall, A, row 1"},
        {"Text1", "400000000000000000000000000000000000000", "Basic Dimension, Floor Area"},
        {"Combo8_0", "330000000000000000000000000000000000000", "Conduction Wall, A, row 1"},
        {"Text11", "400000000000000000000000000000000000000", "Inside Design Condition"},
    };
    for (const auto& c : cases) {
      QWidget* input = form->control(c.name);
      const QString text_before = qobject_cast<ComboBox*>(input) ? form->combo(c.name)->text()
                                                                 : form->text_box(c.name)->text();
      const QString tag_before = tag(input);
      focus(c.name);
      QLineEdit* edit = qobject_cast<QLineEdit*>(input);
      if (!edit) edit = form->combo(c.name)->lineEdit();
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      const size_t messages = fake.messages.size();
      // Moving the focus to Text23 triggers the leave, which must add exactly one message. It must
      // also put back both the text and the tag as they were before typing, and must never store
      // an infinity.
      focus("Text23");
      QCOMPARE(fake.messages.size(), messages + 1);
      QVERIFY2(fake.last_message().contains(c.place), qPrintable(fake.last_message()));
      QCOMPARE(edit->text(), text_before);
      QCOMPARE(tag(input), tag_before);
      QVERIFY(!tag(input).contains("inf", Qt::CaseInsensitive));
    }
    // A calculator readout beyond single precision is refused the same way.
    const QString tag_before = tag(form->control("Combo8_0"));
    // The same single-precision check applies to a calculator drop: the drop returns false, a
    // message is shown, and the tag stays unchanged.
    shared_state().calc_drag_value = "1E+300";
    QVERIFY(!drop_calculator_value(*form, "Combo8", 0));
    QVERIFY(fake.last_message().contains("Conduction Wall, A, row 1"));
    QCOMPARE(tag(form->control("Combo8_0")), tag_before);
  }

  // A value_tag whose kind names no unit the form knows keeps no number: the leave and
  // a calculator drop refuse it with a message naming the input; text and tag stay.
  void aRecordOfUnknownKindKeepsNoNumber() {
    show_form();
    FakeServices fake;
    ScopedServices scoped(fake);
    QWidget* input = form->control("Combo8_0");
    // "Area" differs from the form's "area" only in case and is still treated as an unknown kind,
    // so kind matching is case-sensitive.
    set_tag(input, "1,0,Area,IP,10.0");
    const QString text_before = form->combo("Combo8_0")->text();
    focus("Combo8_0");
    QLineEdit* edit = form->combo("Combo8_0")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "100");
    const size_t messages = fake.messages.size();
    focus("Text23");
    QCOMPARE(fake.messages.size(), messages + 1);
    QVERIFY2(fake.last_message().contains("Conduction Wall, A, row 1"), qPrintable(fake.last_message()));
    QVERIFY2(fake.last_message().contains("unit is unknown"), qPrintable(fake.last_message()));
    QCOMPARE(edit->text(), text_before);
    QCOMPARE(tag(input), QString("1,0,Area,IP,10.0"));
    shared_state().calc_drag_value = "12";
    QVERIFY(!drop_calculator_value(*form, "Combo8", 0));
    QVERIFY(fake.last_message().contains("unit is unknown"));
    QCOMPARE(tag(input), QString("1,0,Area,IP,10.0"));
    // display_unit shows nothing new from such a record.
    form->display_unit(8, tag(input), 0);
    QCOMPARE(edit->text(), text_before);
  }

  // Reached with Tab, a file-name field shows its whole name selected (the common focus
  // rule), except the lighting profile field, whose focus selects nothing; no key
  // changes any of them.
  void fileNameFieldsReachedWithTab() {
    show_form();
    // Combo26_0 is disabled at design time, and a disabled control is skipped by Tab, so it is
    // enabled here for the test.
    form->combo("Combo26_0")->setEnabled(true);  // else waiting for external shading
    const QList<QWidget*> order = form->tab_order().controls();
    for (const char* name : {"Text12", "Combo26_0", "Combo29_0", "Combo33", "Combo36_0", "Combo40"}) {
      QWidget* field = form->control(name);
      qsizetype before = order.indexOf(field) - 1;
      while (before >= 0 && !(order[before]->isEnabled() && order[before]->isVisible())) --before;
      QVERIFY2(before >= 0, name);
      focus(order[before]->objectName());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      auto* combo = qobject_cast<ComboBox*>(field);
      QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
      QVERIFY2(edit->hasFocus() || field->hasFocus(), name);
      const QString text = edit->text();
      // Combo29_0 is the exception: its focus selects nothing and leaves the cursor at 0. Every
      // other field gets its whole text selected.
      if (QString(name) == "Combo29_0") {
        QVERIFY2(!edit->hasSelectedText(), name);
        QCOMPARE(edit->cursorPosition(), 0);
      } else {
        QCOMPARE(edit->selectedText(), text);
      }
      // Neither typing, Backspace nor Delete changes a file-name field.
      QTest::keyClicks(QApplication::focusWidget(), "x");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
      QCOMPARE(edit->text(), text);
    }
  }

  void homeEndAndPageKeys() {
    show_form();
    focus("Text1");
    // End moves the focus to Combo45, the last input, and scrolls to it. Home moves the focus back
    // to Text23, the first input, and scrolls to the top.
    QTest::keyClick(form->text_box("Text1"), Qt::Key_End);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused == form->control("Combo45") || focused->parentWidget() == form->control("Combo45"));
    QVERIFY(scroll_bar()->value() > 0);
    QTest::keyClick(form->combo("Combo45"), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), form->control("Text23"));
    QCOMPARE(scroll_bar()->value(), 0);
    // PageDown scrolls 4000 twips and shifts main_area up by the same amount. Two PageUps bring
    // the value back to 0 because it cannot go below zero.
    QTest::keyClick(form->text_box("Text23"), Qt::Key_PageDown);
    QCOMPARE(scroll_bar()->value(), 4000);
    QCOMPARE(form->control("main_area")->y(), px(-4000));
    QTest::keyClick(form->text_box("Text23"), Qt::Key_PageUp);
    QTest::keyClick(form->text_box("Text23"), Qt::Key_PageUp);
    QCOMPARE(scroll_bar()->value(), 0);
  }

  // Down on the roof count combo scrolls 2000, while the wall count combo scrolls only 1000.
  void roofCountComboScrollsTwice() {
    show_form();
    focus("Combo10");
    const int before = scroll_bar()->value();
    QTest::keyClick(form->combo("Combo10"), Qt::Key_Down);
    QCOMPARE(scroll_bar()->value(), before + 2000);
    focus("Combo9");
    const int wall_before = scroll_bar()->value();
    QTest::keyClick(form->combo("Combo9"), Qt::Key_Down);
    QCOMPARE(scroll_bar()->value(), wall_before + 1000);
  }

  void focusScrollsIntoViewUnlessSkipped() {
    show_form();
    // With skip_scroll_1 set, the next focus does not scroll and clears the flag. The focus after
    // that scrolls, so that Combo42's top (frame top plus control top, both in twips) and the 315
    // twips below it fall inside Picture1's height.
    shared_state().skip_scroll_1 = true;
    focus("Combo41");
    QCOMPARE(scroll_bar()->value(), 0);
    QVERIFY(!shared_state().skip_scroll_1);
    focus("Combo42");
    QVERIFY(scroll_bar()->value() > 0);
    const double top = top_twips(form->frame("Fr_ductheat")) + top_twips(form->control("Combo42"));
    QVERIFY(top >= scroll_bar()->value());
    QVERIFY(top + 315 <= scroll_bar()->value() + height_twips(form->control("Picture1")));
  }

  void uEntryClickSkipsNextScroll() {
    int clicks = 0;
    // Choosing index 2 in row 0 calls the click hook once with row 0, so clicks becomes 1. The
    // choice also sets skip_scroll_1.
    form->hooks("Combo7").click = [&clicks](int row) { clicks += row + 1; };
    form->combo("Combo7_0")->set_list_index(2);
    QCOMPARE(clicks, 1);
    QVERIFY(shared_state().skip_scroll_1);
  }

  void listCheckPutsBackFocusText() {
    show_form();
    focus("Combo56");
    // On leave, a text that is not in the list is replaced by the text saved at focus.
    form->combo("Combo56")->set_text("Nothing listed");
    focus("Combo54");
    QCOMPARE(form->combo("Combo56")->text(), QString("Theater movie"));
    // The leading blank of the activity passes the trimmed check.
    focus("Combo59");
    QCOMPARE(form->combo("Combo54")->text(), QString(" Seated at Rest / Theater movie"));
  }

  void rateBasisLeaveKeepsItsPosition() {
    show_form();
    focus("Combo53");
    // The tag value of the rate-basis combo is the list position (2), not a converted number.
    form->combo("Combo53")->set_list_index(2);
    focus("Combo38");
    QCOMPARE(tag(form->combo("Combo53")), QString("1,0,rate,SI,2"));
  }

  void lightingPowerIsReformattedOnLeave() {
    show_form();
    focus("Combo27_0");
    // On leave, the lighting power is rewritten with two decimals: "12" becomes "12.00".
    form->combo("Combo27_0")->set_text("12");
    focus("Combo28_0");
    QCOMPARE(form->combo("Combo27_0")->text(), QString("12.00"));
  }

  void stationLeaveWritesBackItsTemperatures() {
    show_form();
    // Leaving the station combo converts Text3's 100 °F into the tag as 37.77778 °C ((100 − 32) ×
    // 5 / 9) and keeps the sixth field. It also sets the fifth field of Text9's tag to 7.1.
    set_tag(form->text_box("Text3"), "1,0,temperature,IP,0,1");
    form->text_box("Text3")->setText("100");
    focus("Combo55");
    focus("Combo46");
    QCOMPARE(tag(form->text_box("Text3")), QString("1,0,temperature,IP,37.77778,1"));
    QCOMPARE(tag(form->text_box("Text9")).split(',').value(4), QString("7.1"));
  }

  void hooksJoinTheLeave() {
    show_form();
    QList<QString> steps;
    // A leave_check that returns false stops the tag from being written, so Text1 keeps 32.0.
    // Leaving Combo6_0 later runs its after_leave hook with row 0, after the check.
    form->hooks("Text1").leave_check = [&](int) { steps << "check"; return false; };
    form->hooks("Combo6").after_leave = [&](int row) { steps << QString("roof %1").arg(row); };
    focus("Text1");
    form->text_box("Text1")->setText("0");
    focus("Combo6_0");
    QCOMPARE(tag(form->text_box("Text1")), QString("1,0,area,SI,32.0"));  // not written
    focus("Text2");
    QCOMPARE(steps, (QList<QString>{"check", "roof 0"}));
  }

  void loadedRowElementsRunTheChain() {
    show_form();
    ControlArray<ComboBox>* areas = form->combo_array("Combo8");
    // load(1) creates element 1 as "Combo8_1", with the same design tag as element 0. The leave
    // then converts only that element (100 ft² gives 9.29), and element 0 keeps its tag.
    ComboBox* row2 = areas->load(1);
    QCOMPARE(row2->objectName(), QString("Combo8_1"));
    row2->show();
    QCOMPARE(tag(row2), QString("1,0,area,SI,10.0"));
    set_tag(row2, "1,0,area,IP,10.0");
    row2->setFocus();
    row2->set_text("100");
    focus("Combo8_0");
    QCOMPARE(tag(row2), QString("1,0,area,IP,9.29"));
    QCOMPARE(tag(form->combo("Combo8_0")), QString("1,0,area,SI,10.0"));
    // display_unit addresses the row's element only.
    form->display_unit(8, "1,0,area,IP,32", 1);
    QCOMPARE(row2->text(), QString("344.46"));
    QCOMPARE(form->combo("Combo8_0")->text(), QString("10.0"));
  }

  void keepTextTagLeavesRateBasisAlone() {
    // In value mode, the rate-basis input keeps its SI tag value 0 and ignores the "3" it is
    // given. In type mode, Text1's tag switches to IP and keeps the value 32.0, which display_unit
    // then shows as 344.46.
    form->keep_text_tag(KeepMode::value, 53, UnitKind::rate_basis, UnitSystem::ip, "3", 0);
    QCOMPARE(tag(form->combo("Combo53")), QString("1,0,rate,SI,0"));
    form->keep_text_tag(KeepMode::type, 1, UnitKind::area, UnitSystem::ip, " ", 0);
    QCOMPARE(tag(form->text_box("Text1")), QString("1,0,area,IP,32.0"));
    form->display_unit(1, tag(form->text_box("Text1")), 0);
    QCOMPARE(form->text_box("Text1")->text(), QString("344.46"));
  }

  void tabOrderFollowsTheFrames() {
    const QList<QWidget*> order = form->tab_order().controls();
    QCOMPARE(order.first()->objectName(), QString("Text23"));
    // tab_index gives the position in the form's tab order, and -1 for controls outside it, such
    // as labels.
    QCOMPARE(form->tab_order().tab_index(form->control("Text23")), 0);
    auto index = [&](const char* name) { return form->tab_order().tab_index(form->control(name)); };
    QVERIFY(index("Text23") < index("Text25") && index("Text25") < index("Text24"));
    QCOMPARE(index("Combo9"), index("Combo6_0") + 1);
    QCOMPARE(index("Combo52_0"), index("Combo21_0") + 1);
    QCOMPARE(index("Combo22_0"), index("Combo52_0") + 1);
    QCOMPARE(index("Text5_0"), index("Combo57_0") + 1);
    QVERIFY(index("Combo44") < index("Combo45"));
    QVERIFY(index("Combo45") < index("Command1"));
    QCOMPARE(index("Label200_0"), -1);
  }

  void wheelScrollsTheAreaNotTheChoice() {
    show_form();
    ComboBox* colour = form->combo("Combo1_0");
    colour->set_list_index(0);
    const QPoint at = colour->rect().center();
    // A -120 angle delta is one wheel notch down. The combo must leave its choice alone and not
    // accept the event, so the event travels on to the area, where one notch scrolls 1000.
    QWheelEvent down(at, colour->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(colour, &down);
    QCOMPARE(colour->list_index(), 0);
    QVERIFY(!down.isAccepted());  // passed on to the input area (a real wheel event propagates)
    QWidget* area = form->control("main_area");
    QWheelEvent on_area(at, area->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &on_area);
    QCOMPARE(scroll_bar()->value(), 1000);
  }

  void titleButtonTakesTheFocusAway() {
    show_form();
    int leaves = 0;
    form->hooks("Text2").after_leave = [&leaves](int) { ++leaves; };
    focus("Text2");
    // Clicking the title button moves the focus to Option1, which runs Text2's leave exactly once.
    static_cast<QPushButton*>(form->control("Command1"))->click();
    QCOMPARE(QApplication::focusWidget(), form->control("Option1"));
    QCOMPARE(leaves, 1);
  }

  void glassRowsFollowTheirShadeChoices() {
    ControlArray<ComboBox>* ext = form->combo_array("Combo20");
    ControlArray<QPushButton>* chooser = form->button_array("callfilename2");
    ControlArray<ComboBox>* files = form->combo_array("Combo26");
    for (const char* name : {"Combo20", "Combo21", "Combo22", "Combo23", "Combo24", "Combo25",
                             "Combo26", "Combo52"})
      form->combo_array(name)->load(1);
    chooser->load(1);
    // ext->at(1) is a loaded element and starts with an empty list, so the choices are added
    // before one is picked.
    ext->at(1)->addItems({"Yes", "No"});  // a loaded element starts with an empty list
    // "Yes" in row 1 enables only that row's file combo and chooser button and turns Label5 blue.
    // "No" disables them again and turns the label grey.
    ext->at(1)->set_list_index(0);  // "Yes"
    QVERIFY(files->at(1)->isEnabled());
    QVERIFY(chooser->at(1)->isEnabled());
    QVERIFY(!files->at(0)->isEnabled());
    QCOMPARE(form->label("Label5")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    ext->at(1)->set_list_index(1);  // "No"
    QVERIFY(!files->at(1)->isEnabled());
    QCOMPARE(form->label("Label5")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    ControlArray<ComboBox>* in_shade = form->combo_array("Combo24");
    in_shade->at(0)->set_text("NO");
    // enable_room_const(0) enables Combo25 in row 0 only, and turns Label3_3 blue.
    form->enable_room_const(0);
    QVERIFY(form->combo("Combo25_0")->isEnabled());
    QVERIFY(!form->combo("Combo25_1")->isEnabled());
    QCOMPARE(form->label("Label3_3")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  }
};

// Registers the class with the shared gui_tests runner under this file's base name, in place of
// QTEST_MAIN.
KVZ_GUI_TEST(InputFormTest)

}  // namespace input_form_test

#include "input_form_test.moc"
