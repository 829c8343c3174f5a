#include <QtTest>

#include <QClipboard>
#include <QMimeData>
#include <QVBoxLayout>

#include "gui_test.h"
#include "text_ways_in.h"
#include "platform/fake_services.h"
#include "units/input_helpers.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/control_array.h"
#include "widgets/control_events.h"
#include "widgets/control_text.h"
#include "widgets/tab_order.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "widgets/typed_text.h"

namespace widgets_test {

// A small form: a window with controls placed in twips, shown and active.
struct TestForm {
  QWidget window;
  TestForm() {
    window.setObjectName("TestForm");
    resize_twips(&window, 6000, 4000);
  }
  bool show() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
};

ComboBox* combo_with_items(QWidget* parent, const QStringList& items) {
  auto* c = new ComboBox(parent);
  c->addItems(items);
  return c;
}

class WidgetsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { reset_shared_state(); }

  void listIndexFromCodeRunsClickOnceEachTime() {
    TestForm f;
    auto* c = combo_with_items(&f.window, {"0", "1", "2", "User Input"});
    int clicks = 0, changes = 0;
    QList<int> index_seen;
    connect(c, &ComboBox::clicked, [&] { ++clicks; index_seen << c->list_index(); });
    connect(c, &ComboBox::changed, [&] { ++changes; });
    QVERIFY(c->set_list_index(2));
    QCOMPARE(clicks, 1);
    QCOMPARE(c->text(), QString("2"));
    QVERIFY(c->set_list_index(2));  // unchanged index: the click handling still runs
    QCOMPARE(clicks, 2);
    QCOMPARE(index_seen, QList<int>({2, 2}));   // the handler already sees the new index
    QVERIFY(!c->set_list_index(4));   // out of range: nothing
    QCOMPARE(clicks, 2);
    emit c->activated(1);             // a pick from the list takes the same path
    QCOMPARE(clicks, 3);
    QCOMPARE(c->list_index(), 1);
    QCOMPARE(changes, 0);
  }

  void textFromCodeSelectsNothingAndRunsNoClick() {
    TestForm f;
    auto* c = combo_with_items(&f.window, {"0", "1", "User Input"});
    c->set_list_index(1);
    int clicks = 0, changes = 0;
    connect(c, &ComboBox::clicked, [&] { ++clicks; });
    connect(c, &ComboBox::changed, [&] { ++changes; });
    c->set_text("1");   // even the text of an item selects no item
    QCOMPARE(c->text(), QString("1"));
    QCOMPARE(c->list_index(), -1);
    c->set_text("12.5");
    QCOMPARE(c->text(), QString("12.5"));
    QCOMPARE(clicks, 0);
    QCOMPARE(changes, 2);
  }

  // A list-only combo holds nothing but its items: a text written by code that
  // equals one (blanks around it aside) stands for that item.
  void listOnlyTextEqualToAnItemSelectsItWithoutClick() {
    TestForm f;
    auto* c = combo_with_items(&f.window, {"0", "1", "User Input"});
    c->set_list_only(true);
    int clicks = 0;
    connect(c, &ComboBox::clicked, [&] { ++clicks; });
    const struct { const char* text; int index; } cases[] = {
        {"1", 1}, {"12.5", -1}, {" User Input ", 2}, {"", -1}, {"user input", -1}};
    for (const auto& k : cases) {
      c->set_text(k.text);
      QCOMPARE(c->text(), QString(k.text));
      QCOMPARE(c->list_index(), k.index);
    }
    QCOMPARE(clicks, 0);
  }

  void typedTextEqualToAnItemSelectsItWithoutClick() {
    TestForm f;
    auto* c = combo_with_items(&f.window, {"Aa", "Bb"});
    QCOMPARE(c->list_index(), -1);   // adding items selects none
    QCOMPARE(c->text(), QString());
    QVERIFY(f.show());
    c->setFocus();
    int clicks = 0;
    connect(c, &ComboBox::clicked, [&] { ++clicks; });
    QTest::keyClicks(c, "Bb");
    QCOMPARE(c->list_index(), 1);
    QTest::keyClick(c, Qt::Key_Backspace);
    QCOMPARE(c->text(), QString("B"));
    QCOMPARE(c->list_index(), -1);
    QTest::keyClick(c, Qt::Key_Return);   // Enter picks nothing
    QCOMPARE(c->list_index(), -1);
    QCOMPARE(clicks, 0);
  }

  void mouseWheelLeavesTheChoice() {
    TestForm f;
    auto* c = combo_with_items(&f.window, {"a", "b", "c"});
    QVERIFY(f.show());
    c->set_list_index(1);
    c->setFocus();
    QWheelEvent wheel(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &wheel);
    QCOMPARE(c->list_index(), 1);
    QVERIFY(!wheel.isAccepted());   // left to the scrolling parent
  }

  void loadedElementCopiesElementZeroAndStartsHidden() {
    TestForm f;
    auto* first = combo_with_items(&f.window, {"1", "2"});
    place_twips(first, 1200, 300, 1500, 315);
    first->set_text("32.00");
    set_tag(first, "1,0,area,SI,32");
    QFont font("Liberation Sans", 9);
    font.setBold(true);
    first->setFont(font);
    first->setEnabled(false);
    ControlArray<ComboBox> areas("Combo6", first);
    QList<int> loaded;
    areas.set_on_load([&](ComboBox*, int i) { loaded << i; });
    QVERIFY(f.show());

    ComboBox* e = areas.load(1);
    QCOMPARE(e->objectName(), QString("Combo6_1"));
    QCOMPARE(first->objectName(), QString("Combo6_0"));
    QCOMPARE(e->parentWidget(), &f.window);
    QCOMPARE(e->geometry(), first->geometry());
    QCOMPARE(left_twips(e), 1200.0);
    QCOMPARE(e->font(), first->font());
    QVERIFY(!e->isEnabled());
    QCOMPARE(e->text(), QString("32.00"));
    QCOMPARE(tag(e), QString("1,0,area,SI,32"));
    QCOMPARE(e->count(), 0);
    QVERIFY(e->isHidden());
    QVERIFY(first->isVisible());
    QCOMPARE(loaded, QList<int>({1}));
    QCOMPARE(f.window.findChild<ComboBox*>("Combo6_1"), e);

    QVERIFY_THROWS_EXCEPTION(ControlArrayError, areas.load(1));
    areas.unload(1);
    QVERIFY(!areas.exists(1));
    QCOMPARE(f.window.findChild<ComboBox*>("Combo6_1"), nullptr);
    QVERIFY(areas.load(1) != nullptr);   // may be loaded again
    QCOMPARE(areas.ubound(), 1);
  }

  void keySwallowedAtKeyPressNeverReachesTheText() {
    FakeServices fake;
    ScopedServices use(fake);
    TestForm f;
    auto* box = new TextBox(&f.window);
    set_tag(box, "1,0,area,SI,32");
    attach_events(box, {.key_press = [box](int& k) { numeric_key_filter(box, k); }});
    QVERIFY(f.show());
    box->setFocus();
    QTest::keyClicks(box, "1a2,.3.-");
    QCOMPARE(box->text(), QString("12.3"));
    QCOMPARE(fake.beeps, 2);   // the second "." and the "-"
  }

  // A pasted text is judged once per character by the same handler as typed keys, each
  // character on the text the ones before it would make, and goes in with one change.
  void pastedTextJudgedOnceACharacterAndTakenInOneChange() {
    FakeServices fake;
    ScopedServices use(fake);
    TestForm f;
    auto* box = new TextBox(&f.window);
    set_tag(box, "1,0,area,SI,32");
    QStringList seen;
    attach_events(box, {.key_press = [box, &seen](int& k) {
                          seen << typed_text(box).text() + QChar(k);
                          numeric_key_filter(box, k);
                        }});
    QVERIFY(f.show());
    box->setFocus();
    box->setText("9.5");
    box->setSelection(1, 2);   // ".5" selected
    int edits = 0;
    QObject::connect(box, &QLineEdit::textEdited, [&edits] { ++edits; });
    QVERIFY(box->take_text("2.25\r\n"));
    QCOMPARE(box->text(), QString("92.25"));
    QCOMPARE(seen, QStringList({"9.52", "92.", "92.2", "92.25"}));   // the selection goes with the first
    QCOMPARE(edits, 1);
    QCOMPARE(fake.beeps, 0);
    // A second point, typed or pasted: refused with one beep, the text as it was.
    seen.clear();
    QVERIFY(!box->take_text("1.5"));
    QCOMPARE(box->text(), QString("92.25"));
    QCOMPARE(seen.size(), 2);   // judged up to the refused character
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(edits, 1);
  }

  // The release of the last key after a paste from the context menu or a drop reaches the
  // handlers that follow the text on release, once the text is in, in a text box and in a
  // combo box (a drop beside its edit field too), also while the window is inactive; a
  // refused text raises none.
  void keyReleaseFollowsAMenuPasteOrADrop() {
    FakeServices fake;
    ScopedServices use(fake);
    TestForm f;
    auto* layout = new QVBoxLayout(&f.window);
    auto* box = new TextBox;
    auto* combo = new ComboBox;
    layout->addWidget(box);
    layout->addWidget(combo);
    QStringList released;
    for (QWidget* w : std::initializer_list<QWidget*>{box, combo}) {
      set_tag(w, "1,0,0,0,0");
      attach_events(w, {.key_press = [w](int& k) { numeric_key_filter(w, k); },
                        .key_up = [w, box, &released](int& code, int) {
                          released << QString("%1 %2 %3").arg(w == box ? "box" : "combo", QChar(code), control_text(w));
                        }});
    }
    QVERIFY(f.show());
    QStringList expected;
    QGuiApplication::clipboard()->setText("12");
    text_ways_in::paste_from_menu(box);
    QGuiApplication::clipboard()->setText("1,2");
    text_ways_in::paste_from_menu(box);
    QGuiApplication::clipboard()->setText("34");
    text_ways_in::paste_from_menu(combo);
    expected << "box 2 12" << "combo 4 34";
    QCOMPARE(released, expected);
    QCOMPARE(fake.beeps, 1);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QMimeData mime;
    mime.setText("56");
    QCOMPARE(text_ways_in::drag_and_drop(box, mime).drop, Qt::CopyAction);
    mime.setText("7");
    const QPoint beside(combo->width() - 4, combo->height() / 2);
    QVERIFY(!combo->lineEdit()->geometry().contains(beside));
    QCOMPARE(text_ways_in::drag_and_drop(combo, mime, beside).drop, Qt::CopyAction);
    mime.setText("7x");
    QCOMPARE(text_ways_in::drag_and_drop(combo, mime, beside).drop, Qt::IgnoreAction);
    expected << "box 6 5612" << "combo 7 347";
    QCOMPARE(released, expected);
    QCOMPARE(fake.beeps, 1);
  }

  void keyCancelledAtKeyDownDoesNotActButItsCharacterStillCounts() {
    TestForm f;
    auto* box = new TextBox(&f.window);
    box->setText("abc");
    QList<int> codes;
    attach_events(box, {.key_down = [&](int& code, int) { codes << code; code = 0; },
                        .key_press = [](int& k) { if (k == 'x') k = 'y'; }});
    QVERIFY(f.show());
    box->setFocus();
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);   // a character (8): its key press lets it act
    QTest::keyClick(box, Qt::Key_X);            // replaced by the key-press handler
    QCOMPARE(box->text(), QString("aby"));
    QCOMPARE(codes, QList<int>({37, 8, 88}));
  }

  void ctrlShortcutReachesTheWindowBeforeTheTextBox() {
    TestForm f;
    auto* box = new TextBox(&f.window);
    box->setText("abc");
    QList<int> commands;
    int box_keys = 0;
    attach_key_preview(&f.window, {.key_down = [&](int& code, int shift) {
      if (shift == 2 && (code == 'X' || code == 'C' || code == 'A' || code == 'V')) {
        commands << code;
        code = 0;
      }
    }});
    attach_events(box, {.key_down = [&](int& code, int) { box_keys += code < 16 || code > 18; }});
    QVERIFY(f.show());
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(commands, QList<int>({'X', 'V', 'A'}));
    QCOMPARE(box->text(), QString("abc"));   // nothing cut or pasted
    QCOMPARE(box_keys, 0);
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);   // not exactly Ctrl
    QCOMPARE(box_keys, 1);
  }

  void leaveRunsBeforeFocusAndWindowActivationRaisesNeither() {
    TestForm f;
    auto* layout = new QVBoxLayout(&f.window);
    auto* one = new TextBox;
    auto* two = combo_with_items(nullptr, {"a"});
    layout->addWidget(one);
    layout->addWidget(two);
    QStringList log;
    attach_events(one, {.got_focus = [&] { log << "focus one"; }, .lost_focus = [&] { log << "leave one"; }});
    attach_events(two, {.got_focus = [&] { log << "focus two"; }, .lost_focus = [&] { log << "leave two"; }});
    QVERIFY(f.show());
    one->setFocus();
    two->setFocus();
    one->setFocus();
    QCOMPARE(log, QStringList({"focus one", "leave one", "focus two", "leave two", "focus one"}));

    log.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(log, QStringList());
  }

  void focusHelperKeepsTextAndSelectsIt() {
    TestForm f;
    auto* box = new TextBox(&f.window);
    box->setText("32.00");
    attach_events(box, {.got_focus = [] { select_all_on_focus(); }});
    QVERIFY(f.show());
    box->setFocus();
    QCOMPARE(shared_state().saved_focus_text, QString("32.00"));
    QCOMPARE(box->selectedText(), QString("32.00"));
    QTest::keyClick(box, Qt::Key_7);
    QCOMPARE(box->text(), QString("7"));

    // Focus by a click: the click does not undo the selection.
    auto* other = new TextBox(&f.window);
    other->setText("1500");
    other->move(0, 40);
    other->show();
    attach_events(other, {.got_focus = [] { select_all_on_focus(); }});
    QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    QCoreApplication::processEvents();
    QVERIFY(other->hasFocus());
    QCOMPARE(other->selectedText(), QString("1500"));
  }

  void tabIndexMovesLaterControlsBack() {
    TestForm f;
    QList<TextBox*> boxes;
    for (int i = 0; i < 4; ++i) boxes << new TextBox(&f.window);
    TabOrder order;
    order.append(boxes[0]);
    order.append(boxes[1]);
    order.append(boxes[2]);
    order.set_tab_index(boxes[3], 1);
    QCOMPARE(order.controls(), QList<QWidget*>({boxes[0], boxes[3], boxes[1], boxes[2]}));
    QCOMPARE(order.tab_index(boxes[1]), 2);
    order.set_tab_index(boxes[2], 0);   // a control given a place leaves its old one
    QCOMPARE(order.controls(), QList<QWidget*>({boxes[2], boxes[0], boxes[3], boxes[1]}));
    QCOMPARE(boxes[0]->nextInFocusChain(), boxes[3]);
    QCOMPARE(boxes[3]->nextInFocusChain(), boxes[1]);
    delete boxes[3];
    QCOMPARE(order.tab_index(boxes[1]), 2);
  }

  // A removed row element is taken off the form at once and deleted later (an Open
  // removes and adds rows in one go): it leaves the order at once, and a control added
  // meanwhile follows the one before it without a complaint from the focus chain.
  void aControlTakenOffItsWindowLeavesTheOrder() {
    TestForm f;
    auto* kept = new TextBox(&f.window);
    QPointer<TextBox> removed = new TextBox(&f.window);
    TabOrder order;
    order.append(kept);
    order.append(removed);
    removed->setParent(nullptr);
    removed->deleteLater();
    auto* added = new TextBox(&f.window);
    QTest::failOnWarning(QRegularExpression("setTabOrder"));
    order.append(added);
    QCOMPARE(order.controls(), QList<QWidget*>({kept, added}));
    QCOMPARE(kept->nextInFocusChain(), added);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);
  }
};

KVZ_GUI_TEST(WidgetsTest)

}  // namespace widgets_test

#include "widgets_test.moc"
