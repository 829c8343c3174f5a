#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "app/file_commands.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "form/reaction_rules.h"
#include "units/row_groups.h"
#include "form/zone_file_writer.h"
#include "gui_test.h"
#include "program_folder.h"
#include "tools/calculator_drop.h"
#include "tools/calculator_window.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_text.h"
#include "zone_round_trip.h"

namespace pasted_text_test {

using zone_round_trip::form_text;

// Text that reaches an input by paste, drop or the calculator, on the real main
// window, saved and opened again through the real file commands.
using namespace test_files;

// Commas, quotes, blanks and a line break inside: no field of the form takes it whole.
const QString kPasted = "1,5 \"x\"\r\n,2.5";

QWidget* input_of(Form1& form, const ControlDef& d) {
  return form.findChild<QWidget*>(d.row_array ? d.name + "_0" : d.name);
}

QString text_of(QWidget* w) {
  if (auto* c = qobject_cast<ComboBox*>(w)) return c->text();
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  return {};
}

// A drop as the drag manager delivers it: the drag enters the widget first. True
// when the widget took the drop.
bool drop_on(QWidget* w, const QMimeData& mime) {
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
  return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Paste from the edit field's context menu, clicked as a user clicks it.
void paste_from_menu(QWidget* w) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* c = qobject_cast<ComboBox*>(w)) edit = c->lineEdit();
  QVERIFY(edit);
  QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(edit, &menu_event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().startsWith("&Paste")) paste = a;
  QVERIFY(paste && paste->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
  QTRY_VERIFY(!QApplication::activePopupWidget());
  // The offscreen platform does not always hand the activation back when a popup closes.
  if (!w->window()->isActiveWindow()) {
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
  }
}


class PastedTextTest : public QObject, ProgramFolderFixture {
  Q_OBJECT
  std::unique_ptr<Form1> form;
  std::unique_ptr<Form1Host> host;
  std::unique_ptr<FileCommands> commands;

  bool save_and_open() { return zone_round_trip::save_and_open(*commands, *form, fake); }

  void show_every_first_row() {
    for (const rows::RowGroupDef& g : rows::row_groups()) {
      ComboBox* count = form->combo(g.count_combo);
      if (count->text() == "0") QVERIFY(count->set_list_index(count->findText("1")));
    }
  }

 private slots:
  void init() {
    set_up();
    form = std::make_unique<Form1>();
    start_up(*form);
    host = std::make_unique<Form1Host>(*form);
    commands = std::make_unique<FileCommands>(form.get(), zone_file_hooks(*host, [] { return false; }));
    install_calculator_drop(*form);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void cleanup() {
    commands.reset();
    host.reset();
    form.reset();
    scope.reset();
  }

  // Every input of the form's tables refuses a paste whole when its keys would refuse
  // any character of it: nothing changes but a beep, and the zone opens as it was.
  void every_input_refuses_a_paste_its_keys_refuse_and_the_zone_opens_again() {
    show_every_first_row();
    QGuiApplication::clipboard()->setText(kPasted);
    int pasted = 0, refused = 0;
    for (const ControlDef& d : control_defs()) {
      if (d.widget != Widget::text_box && d.widget != Widget::list_combo && d.widget != Widget::text_combo) continue;
      QWidget* w = input_of(*form, d);
      QVERIFY2(w, qPrintable(d.name));
      if (!w->isEnabled() || !w->isVisibleTo(form.get())) continue;
      w->setFocus(Qt::TabFocusReason);
      const QString shown = text_of(w);
      const int beeps = fake.beeps;
      QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
      ++pasted;
      QVERIFY2(text_of(w) == shown, qPrintable(d.name));
      // An input whose key-down rule discards Shift+Insert takes no paste, without a sound.
      const int beeped = fake.beeps - beeps;
      QVERIFY2(beeped == 1 || (beeped == 0 && d.key_down != KeyDown::pass), qPrintable(d.name));
      refused += beeped;
    }
    QVERIFY(pasted > 60);
    QVERIFY(refused > 40);
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QVERIFY(fake.messages.empty());
    QVERIFY(save_and_open());
  }

  // A text goes in whole or not at all, by Shift+Insert and by the context menu's
  // Paste, whatever its length: what is shown is what is kept, saved and opened.
  void a_paste_goes_in_whole_or_not_at_all() {
    show_every_first_row();
    const QString digits(1 << 20, '7');
    const QString letter_last = QString(1 << 20, '1').replace((1 << 20) - 1, 1, "x");
    const QString long_letter_last = QString(30000, '1') + "x";  // within the field's length
    struct Case { QString pasted; QString number; QString text; };  // "" where refused
    const Case cases[] = {
        {"1.5e3", "", "1.5e3"},
        {"-12", "", "-12"},
        {"1.500,00", "", ""},          // the comma fits no field of the zone file
        {"12\r\n", "12", "12"},
        {"  7.5 ", "7.5", "7.5"},
        {"3.5\n4", "", ""},
        {long_letter_last, "", long_letter_last},
        {digits, "", ""},              // longer than any field takes
        {letter_last, "", ""},
    };
    struct Input { const char* name; bool number; };
    const Input inputs[] = {{"Text1", true}, {"Text23", false}, {"Combo12_0", true}, {"Combo6_0", true},
                            {"Combo30", true}};
    for (const bool by_menu : {false, true}) {
      for (const Case& c : cases) {
        bool any_taken = false;
        for (const Input& in : inputs) {
          const QString why = QString("%1 %2 %3").arg(in.name, c.pasted.left(12)).arg(by_menu);
          QWidget* w = form->control(in.name);
          QVERIFY2(w && w->isVisibleTo(form.get()), qPrintable(why));
          form->control("Text24")->setFocus(Qt::TabFocusReason);  // an Open puts the focus on Text23
          w->setFocus(Qt::TabFocusReason);
          const QString shown = text_of(w), kept = tag(w);
          const QString taken = in.number ? c.number : c.text;
          const int beeps = fake.beeps;
          QGuiApplication::clipboard()->setText(c.pasted);
          if (by_menu) paste_from_menu(w);
          else QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
          QVERIFY2(text_of(w) == (taken.isEmpty() ? shown : taken), qPrintable(why));
          QVERIFY2(fake.beeps == beeps + (taken.isEmpty() ? 1 : 0), qPrintable(why));
          form->control("Text24")->setFocus(Qt::TabFocusReason);
          QVERIFY2(fake.messages.empty(), qPrintable(why));
          if (taken.isEmpty()) QVERIFY2(tag(w) == kept, qPrintable(why));
          else if (tag_field(kept, 2) != "0") QVERIFY2(unit_3(tag(w)) == taken, qPrintable(why));
          any_taken = any_taken || !taken.isEmpty();
        }
        if (any_taken && c.pasted.size() < 100) QVERIFY2(save_and_open(), qPrintable(c.pasted));
      }
    }
    // The last accepted text of each, as the file holds it.
    QCOMPARE(form->text_box("Text1")->text(), QString("7.50"));  // shown as its leave formats it
    QCOMPARE(unit_3(tag(form->control("Text1"))), QString("7.5"));
    QCOMPARE(form->combo("Combo12_0")->text(), QString("7.50"));
  }

  // A text dragged from another program's window, which has the focus, goes into the
  // form's field; a text its keys refuse is not taken, and the drag is told so.
  void a_drop_from_another_window_is_taken_whole_or_refused() {
    QWidget other;
    other.setWindowTitle("source");
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!form->isActiveWindow());
    TextBox* area = form->text_box("Text1");
    area->set_text("");
    const QString kept = tag(area);
    QMimeData refused;
    refused.setText("1.5e3");
    QVERIFY(!drop_on(area, refused));
    QCOMPARE(area->text(), QString(""));
    QCOMPARE(fake.beeps, 1);
    QMimeData taken;
    taken.setText("42\r\n");
    QVERIFY(drop_on(area, taken));
    QCOMPARE(area->text(), QString("42"));
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(tag(area), kept);  // kept on leaving, as a typed number
    // A drop on another field leaves this one first, as a click there would.
    show_every_first_row();
    ComboBox* partition = form->combo("Combo12_0");
    partition->set_text("");
    taken.setText(" 5 ");
    QVERIFY(drop_on(partition->lineEdit(), taken));
    QCOMPARE(partition->text(), QString("5"));
    QCOMPARE(unit_3(tag(area)), QString("42"));
    QVERIFY(other.isActiveWindow());
    // Back in the form, leaving the field keeps the number; both are saved and opened.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QCOMPARE(unit_3(tag(partition)), QString("5"));
    QVERIFY(fake.messages.empty());
    QVERIFY(save_and_open());
    QCOMPARE(area->text(), QString("42.00"));
    QCOMPARE(partition->text(), QString("5.00"));
  }

  // The context menu's Paste, a dropped text and an input method's text take the same
  // way in as Shift+Insert.
  void the_menu_and_a_drop_take_the_keys_way_in() {
    ComboBox* rate = form->combo("Combo38");
    rate->setFocus(Qt::TabFocusReason);
    const QString rate_text = rate->text();
    QGuiApplication::clipboard()->setText("7,25");
    paste_from_menu(rate);
    QCOMPARE(rate->text(), rate_text);  // refused whole, not 725
    QGuiApplication::clipboard()->setText("7.25");
    paste_from_menu(rate);
    QCOMPARE(rate->text(), QString("7.25"));

    auto* units = form->text_box("Text5_0");
    units->set_text("");
    QMimeData mime;
    mime.setText("3,5");
    QVERIFY(!drop_on(units, mime));
    QCOMPARE(units->text(), QString(""));
    mime.setText("35");
    QVERIFY(drop_on(units, mime));
    QCOMPARE(units->text(), QString("35"));
    // An input method's committed text likewise.
    units->setFocus(Qt::TabFocusReason);
    QInputMethodEvent refused_commit;
    refused_commit.setCommitString("4e1");
    QApplication::sendEvent(units, &refused_commit);
    QCOMPARE(units->text(), QString("35"));
    units->end(false);
    QInputMethodEvent commit;
    commit.setCommitString("0");
    QApplication::sendEvent(units, &commit);
    QCOMPARE(units->text(), QString("350"));
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fake.beeps, 3);

    const QByteArray before = form_text(*form);
    QVERIFY(save_and_open());
    QCOMPARE(form_text(*form), before);
    QCOMPARE(form->text_box("Text5_0")->text(), QString("350"));
    QCOMPARE(form->combo("Combo38")->text(), QString("7.25"));
  }

  // The zero check sees the value as it will be kept, typed or dropped.
  void a_value_kept_as_zero_is_refused_typed_or_dropped() {
    TextBox* area = form->text_box("Text1");
    const QString area_text = area->text(), area_tag = tag(area);
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(area, "0." + QString(49, '0') + "1");  // zero in single precision
    form->control("Text2")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.last_message(), zero_check_message("Text1"));
    QCOMPARE(tag(area), area_tag);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(area));
    area->selectAll();
    QTest::keyClicks(area, area_text);
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fake.messages.size(), size_t(1));

    // A dropped 0.001 is written as 0.00: refused on both dimensions.
    shared_state().calc_drag_value = "0.001";
    QMimeData mime;
    mime.setData(calculator_mime_type, "0.001");
    for (const char* name : {"Text1", "Text2"}) {
      QWidget* target = form->control(name);
      const QString text = text_of(target), kept = tag(target);
      drop_on(target, mime);
      QCOMPARE(fake.last_message(), zero_check_message(name));
      QCOMPARE(text_of(target), text);
      QCOMPARE(tag(target), kept);
    }
    QCOMPARE(fake.messages.size(), size_t(3));
    // Elsewhere it is kept as the same text typed would be.
    QWidget* outside = form->control("Text3");
    drop_on(outside, mime);
    QCOMPARE(text_of(outside), QString("0.00"));
    QCOMPARE(unit_3(tag(outside)), QString("0"));
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QVERIFY(save_and_open());
    QCOMPARE(text_of(outside), QString("0.00"));
  }
};

KVZ_GUI_TEST(PastedTextTest)

}  // namespace pasted_text_test

#include "pasted_text_test.moc"
