/*
 * Drives the numeric key filter and the select-all-on-focus handler with real key events into a
 * text box and a combo box on one shown window, with fake services that count beeps. initTestCase
 * installs the fake, wires both controls to the same handlers, and waits until the window is
 * active so that keys reach the focused control; cleanupTestCase removes the fake again. init
 * zeroes the beep count before every test, so each row compares only its own beeps. The
 * decimal-point and minus tests set the box's tag before typing and end by moving focus to the
 * combo box.
 */
#include <QtTest>

#include "gui_test.h"
#include "platform/fake_services.h"
#include "units/input_helpers.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/control_events.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

namespace input_helpers_test {

// The key rules of numeric inputs, typed through the key pipeline into focused controls.
class InputHelpersTest : public QObject {
  Q_OBJECT
 private:
  QWidget window_;
  TextBox* box_ = nullptr;
  ComboBox* combo_ = nullptr;
  FakeServices fake_;

 private slots:
  void initTestCase() {
    set_services(&fake_);
    box_ = new TextBox(&window_);
    combo_ = new ComboBox(&window_);
    combo_->move(0, 40);
    combo_->addItems({"6.7 (Typical Case)", "User Input"});
    // Both controls get the same pair of handlers; w is captured by value, so each key filter is
    // handed its own control.
    for (QWidget* w : {static_cast<QWidget*>(box_), static_cast<QWidget*>(combo_)})
      attach_events(w, {.got_focus = [] { select_all_on_focus(); },
                        .key_press = [w](int& k) { numeric_key_filter(w, k); }});
    window_.show();
    window_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }
  void cleanupTestCase() { set_services(nullptr); }
  void init() { fake_.beeps = 0; }

  void decimalPoint_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("all_selected");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("first point") << "32" << false << "32." << 0;
    QTest::newRow("second point") << "32.5" << false << "32.5" << 1;
    // With all text selected the period replaces the selection, so the point already in "32.5"
    // does not count and no beep follows.
    QTest::newRow("over the selection") << "32.5" << true << "." << 0;
    QTest::newRow("empty") << "" << false << "." << 0;
  }
  void decimalPoint() {
    QFETCH(QString, text);
    QFETCH(bool, all_selected);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    set_tag(box_, "1,0,area,SI,32");
    box_->setText(text);
    box_->setFocus();
    // end(false) puts the caret after the text without selecting anything, so the period is
    // appended.
    if (all_selected) box_->selectAll(); else box_->end(false);
    QTest::keyClick(box_, Qt::Key_Period);
    QCOMPARE(box_->text(), result);
    QCOMPARE(fake_.beeps, beeps);
    combo_->setFocus();
  }

  void minusSign() {
    set_tag(box_, "1,0,0,0,0");
    box_->setText("5");
    box_->setFocus();
    box_->end(false);
    QTest::keyClick(box_, Qt::Key_Minus);
    // The text is one character long here, so the refusal comes from the tag alone.
    QCOMPARE(box_->text(), QString("5"));   // refused where field 1 is "0"
    set_tag(box_, "1,1,0,0,0");
    QTest::keyClick(box_, Qt::Key_Minus);   // allowed, text one character long
    QCOMPARE(box_->text(), QString("5-"));
    QTest::keyClick(box_, Qt::Key_Minus);   // now two characters: refused
    QCOMPARE(box_->text(), QString("5-"));
    QCOMPARE(fake_.beeps, 2);
    combo_->setFocus();
  }

  void comboFocusKeepsTextAndSelectsIt() {
    box_->setFocus();
    combo_->set_list_index(0);
    combo_->setFocus();
    // The text the combo held when it took focus is kept in the shared state, and the focus
    // handler selects all of it.
    QCOMPARE(shared_state().saved_focus_text, QString("6.7 (Typical Case)"));
    QCOMPARE(combo_->lineEdit()->selectedText(), QString("6.7 (Typical Case)"));
    // The letter a is filtered out, so only "8.5" reaches the combo, and because typed text
    // matches no item the list index falls to -1.
    QTest::keyClicks(combo_, "8a.5");
    QCOMPARE(combo_->text(), QString("8.5"));
    QCOMPARE(combo_->list_index(), -1);
  }
};

KVZ_GUI_TEST(InputHelpersTest)

}  // namespace input_helpers_test

#include "input_helpers_test.moc"
