#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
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
#include "text_ways_in.h"
#include "zone_round_trip.h"

namespace pasted_text_test {

using text_ways_in::paste_from_menu;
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

// Where a drop lands on `w`: the left end of its text, or a combo's right end beside
// its edit field; the form is scrolled until the point shows. Nothing when it never does.
std::optional<QPoint> drop_point(QWidget* w, bool beside_field = false) {
  const QPoint at = beside_field ? QPoint(w->width() - 4, w->height() / 2) : QPoint(4, w->height() / 2);
  if (auto* bar = w->window()->findChild<QScrollBar*>("VScroll1"))
    for (int v = bar->minimum(); !text_ways_in::shows(w, at) && v <= bar->maximum(); v += bar->singleStep())
      bar->setValue(v);
  if (!text_ways_in::shows(w, at)) return std::nullopt;
  return at;
}

// A drag from another program onto the left end of `w`, scrolled into view first: what
// the source is told before and at the drop.
text_ways_in::Answers told_on(QWidget* w, const QMimeData& mime) {
  const std::optional<QPoint> at = drop_point(w);
  if (!at) return {};
  return text_ways_in::drag_and_drop(w, mime, *at);
}

// True when the drag was told that its drop was taken.
bool drop_on(QWidget* w, const QMimeData& mime) { return told_on(w, mime).drop == Qt::CopyAction; }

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

  // Every input of the form's tables refuses kPasted whole, pasted or dragged from another
  // program: its text and value_tag stay; a paste that reaches it beeps once; the drag is
  // told, before and at its drop, that nothing was taken.
  void every_input_refuses_a_text_its_keys_refuse_and_the_zone_opens_again() {
    show_every_first_row();
    QGuiApplication::clipboard()->setText(kPasted);
    QMimeData dragged;
    dragged.setText(kPasted);
    // Key-down rules that take Shift+Insert away before it pastes: discarding every key,
    // and the station and fan-motor locks while a listed item is chosen.
    const auto paste_reaches = [](const ControlDef& d) {
      return d.key_down != KeyDown::discard_all && d.name != "Combo55" && d.name != "Combo37";
    };
    for (const ControlDef& d : control_defs()) {
      if (d.widget != Widget::text_box && d.widget != Widget::list_combo && d.widget != Widget::text_combo) continue;
      QWidget* w = input_of(*form, d);
      QVERIFY2(w, qPrintable(d.name));
      if (!w->isEnabled() || !w->isVisibleTo(form.get())) continue;
      w->setFocus(Qt::TabFocusReason);  // also brings it into view
      const QString shown = text_of(w), kept = tag(w);
      const int beeps = fake.beeps;
      QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
      QVERIFY2(text_of(w) == shown && tag(w) == kept, qPrintable(d.name));
      QVERIFY2(fake.beeps == beeps + (paste_reaches(d) ? 1 : 0), qPrintable(d.name));
      const QPoint at(4, w->height() / 2);
      QVERIFY2(text_ways_in::shows(w, at), qPrintable(d.name));
      const text_ways_in::Answers told = text_ways_in::drag_and_drop(w, dragged, at);
      QVERIFY2(told.move == Qt::IgnoreAction && told.drop == Qt::IgnoreAction, qPrintable(d.name));
      QVERIFY2(text_of(w) == shown && tag(w) == kept, qPrintable(d.name));
      QVERIFY2(fake.beeps == beeps + (paste_reaches(d) ? 1 : 0), qPrintable(d.name));
    }
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QVERIFY(fake.messages.empty());
    QVERIFY(save_and_open());
  }

  // A text dragged from another program onto an input is told a copy, before and at its
  // drop, exactly where the text goes in: on a text box, on an editable combo box's edit
  // field and beside it (frame, arrow) alike. A refused drag makes no drop.
  void a_drop_is_told_taken_only_when_its_text_went_in() {
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    show_every_first_row();
    auto* bar = form->findChild<QScrollBar*>("VScroll1");
    QVERIFY(bar);
    const auto text_drag = [](const QString& text) {
      auto mime = std::make_unique<QMimeData>();
      mime->setText(text);
      return mime;
    };
    auto file = std::make_unique<QMimeData>();
    file->setUrls({QUrl::fromLocalFile(shared_state().program_folder + "/project/a.zon")});
    struct Drag { QString what; std::unique_ptr<QMimeData> mime; bool taken; };
    Drag drags[] = {{"7", text_drag("7"), true},
                    {"1,5", text_drag("1,5"), false},
                    {"a file", std::move(file), false},
                    {"a file's address", text_drag("file:///tmp/a.zon"), false},
                    {"empty", text_drag(""), false},
                    {"1 MB of digits", text_drag(QString(1 << 20, '7')), false}};
    struct Place { const char* name; bool beside_field; };
    const Place places[] = {{"Text1", false}, {"Text2", false}, {"Combo8_0", false}, {"Combo8_0", true},
                            {"Combo12_0", false}, {"Combo12_0", true}, {"Combo30", false}, {"Combo30", true}};
    for (const Place& p : places) {
      QWidget* w = form->control(p.name);
      QVERIFY2(w, p.name);
      const std::optional<QPoint> shown_at = drop_point(w, p.beside_field);
      QVERIFY2(shown_at, p.name);
      const QPoint at = *shown_at;
      if (p.beside_field) {
        auto* combo = qobject_cast<ComboBox*>(w);
        QVERIFY(combo && !combo->lineEdit()->geometry().contains(at));
      }
      for (const Drag& d : drags) {
        const QString why = QString("%1 %2 %3").arg(d.what, p.name).arg(p.beside_field);
        const QString shown = text_of(w), kept = tag(w);
        const int beeps = fake.beeps;
        const text_ways_in::Answers told = text_ways_in::drag_and_drop(w, *d.mime, at);
        const Qt::DropAction answer = d.taken ? Qt::CopyAction : Qt::IgnoreAction;
        QVERIFY2(told.move == answer, qPrintable(why));
        QVERIFY2(told.drop == answer, qPrintable(why));
        const QString now = !d.taken ? shown : p.beside_field ? shown + "7" : "7" + shown;
        QVERIFY2(text_of(w) == now, qPrintable(why + ": " + text_of(w)));
        QVERIFY2(tag(w) == kept, qPrintable(why));  // kept on leaving, as typed
        QVERIFY2(fake.beeps == beeps, qPrintable(why));
      }
    }
    QVERIFY(other.isActiveWindow());
    QVERIFY(fake.messages.empty());
  }

  // A text dragged from another program onto an input while another field (Text24) has the
  // focus, delivered where the pointer is: on a combo box's edit field or beside it, on a
  // text box; with the form's window inactive (the drag's source took the activation) or
  // active. A text the keys refuse is answered "ignored" and makes no drop. "7" is answered
  // a copy and goes in where it fell; on leaving, the input shows and keeps what the same
  // text typed would. Last row: the field being left (Text1, a typed 0 not yet left)
  // refuses its value and shows again the value it keeps, as the menu paste finds it: the
  // refusal's message, then the drop goes in as the answer promised.
  void a_drop_goes_in_where_the_pointer_is_whichever_field_has_the_focus() {
    show_every_first_row();
    auto* bar = form->findChild<QScrollBar*>("VScroll1");
    QVERIFY(bar);
    QWidget* date = form->control("Text24");
    TextBox* area = form->text_box("Text1");
    QWidget other;
    other.resize(200, 100);
    const auto activate = [](QWidget* window) {
      window->activateWindow();
      return QTest::qWaitForWindowActive(window);
    };
    const auto set_text = [](QWidget* w, const QString& text) {
      if (auto* c = qobject_cast<ComboBox*>(w)) c->set_text(text);
      else if (auto* t = qobject_cast<TextBox*>(w)) t->set_text(text);
    };
    QMimeData refused, seven;
    refused.setText("1,5");
    seven.setText("7");
    struct Place { const char* name; bool beside_field; bool area_typed_zero; };
    const Place places[] = {{"Combo8_0", false, false},  {"Combo8_0", true, false},  {"Combo12_0", false, false},
                            {"Combo12_0", true, false},  {"Combo30", false, false},  {"Combo30", true, false},
                            {"Combo38", false, false},   {"Combo38", true, false},   {"Combo27_0", false, false},
                            {"Combo27_0", true, false},  {"Text2", false, false},    {"Text2", false, true}};
    for (const bool form_active : {false, true}) {
      for (const Place& p : places) {
        const QString why = QString("%1 beside %2 active %3 zero %4")
                                .arg(p.name).arg(p.beside_field).arg(form_active).arg(p.area_typed_zero);
        QWidget* w = form->control(p.name);
        QVERIFY2(w, qPrintable(why));
        QVERIFY(activate(form.get()));
        const QString shown = text_of(w), kept = tag(w);
        const QString dropped = p.beside_field ? shown + "7" : "7" + shown;
        // What the same text typed there leaves on leaving; then the input as it was.
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, dropped);
        date->setFocus(Qt::TabFocusReason);
        const QString typed_text = text_of(w), typed_tag = tag(w);
        set_text(w, shown);
        set_tag(w, kept);
        const QString area_text = area->text(), area_tag = tag(area);
        if (p.area_typed_zero) {
          area->setFocus(Qt::TabFocusReason);
          QTest::keyClicks(area, "0");
        }
        QWidget* const focused = p.area_typed_zero ? static_cast<QWidget*>(area) : date;
        QCOMPARE(form->focusWidget(), focused);
        const std::optional<QPoint> shown_at = drop_point(w, p.beside_field);
        QVERIFY2(shown_at, qPrintable(why));
        const QPoint at = *shown_at;
        if (p.beside_field) {
          auto* combo = qobject_cast<ComboBox*>(w);
          QVERIFY(combo && !combo->lineEdit()->geometry().contains(at));
        }
        if (!form_active) {
          other.show();
          QVERIFY(activate(&other));
        }
        const int beeps = fake.beeps;
        const size_t messages = fake.messages.size();
        const QPoint pointer = w->mapToGlobal(at);

        const text_ways_in::Answers not_taken = text_ways_in::drag_to_pointer(pointer, refused);
        QVERIFY2(not_taken.move == Qt::IgnoreAction && not_taken.drop == Qt::IgnoreAction, qPrintable(why));
        QVERIFY2(text_of(w) == shown && tag(w) == kept, qPrintable(why));
        QVERIFY2(form->focusWidget() == focused && fake.messages.size() == messages, qPrintable(why));

        const text_ways_in::Answers taken = text_ways_in::drag_to_pointer(pointer, seven);
        QVERIFY2(taken.move == Qt::CopyAction && taken.drop == Qt::CopyAction, qPrintable(why));
        QVERIFY2(text_of(w) == dropped, qPrintable(why + ": " + text_of(w)));
        QVERIFY2(form->focusWidget() == w, qPrintable(why));
        QVERIFY2(fake.beeps == beeps, qPrintable(why));
        if (p.area_typed_zero) {
          QVERIFY2(fake.messages.size() == messages + 1, qPrintable(why));
          QCOMPARE(fake.last_message(), zero_check_message("Text1"));
        } else {
          QVERIFY2(fake.messages.size() == messages, qPrintable(why));
        }
        QVERIFY2(area->text() == area_text && tag(area) == area_tag, qPrintable(why));
        other.hide();
        QVERIFY(activate(form.get()));
        date->setFocus(Qt::TabFocusReason);
        QVERIFY2(text_of(w) == typed_text && tag(w) == typed_tag, qPrintable(why + ": " + text_of(w) + " " + tag(w)));
        // The next case starts from the text as it was.
        set_text(w, shown);
        set_tag(w, kept);
      }
    }
    QCOMPARE(fake.messages.size(), size_t(2));  // the zero check's, once a window state
  }

  // While the field being left refuses its value, a click or a paste into another field
  // shows the refusal's message, then, where the refusal keeps the focus (the zero check),
  // does nothing more and makes no sound; where the focus moves on (a number the zone file
  // cannot hold), the paste goes in. A drag is told a copy before its drop, so its text goes
  // in after either refusal: the field shows again the value it keeps, and the drop leaves
  // it as the user's next click would.
  void a_second_field_entered_while_the_first_refuses_its_value_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("focus_kept");
    QTest::addColumn<QString>("way");
    for (const QString way : {"click", "menu paste", "drop"}) {
      QTest::newRow(qPrintable("zero, " + way)) << "0" << (way != "drop") << way;
      QTest::newRow(qPrintable("too large, " + way)) << QString(40, '9') << false << way;
    }
  }
  void a_second_field_entered_while_the_first_refuses_its_value() {
    QFETCH(QString, typed);
    QFETCH(bool, focus_kept);
    QFETCH(QString, way);
    TextBox* first = form->text_box("Text2");
    TextBox* second = form->text_box("Text1");
    first->setFocus(Qt::TabFocusReason);
    const QString first_text = first->text(), first_tag = tag(first), second_text = second->text();
    QTest::keyClicks(first, typed);
    QGuiApplication::clipboard()->setText("7");
    QMimeData mime;
    mime.setText("7");
    QWidget other;
    text_ways_in::Answers told;
    if (way == "click") {
      QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    } else if (way == "menu paste") {
      paste_from_menu(second);
    } else {
      other.resize(200, 100);
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      told = text_ways_in::drag_and_drop(second, mime);
      QCOMPARE(told.move, Qt::CopyAction);  // the focus change had not answered yet
      form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.last_message(),
             typed == "0" ? zero_check_message("Text2") : number_refusal(input_place("Text2", 0)));
    QCOMPARE(first->text(), first_text);
    QCOMPARE(tag(first), first_tag);
    QCOMPARE(fake.beeps, 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focus_kept ? first : second));
    QString second_now = second_text;
    if (!focus_kept && way == "menu paste") second_now = "7";  // over the text selected on focus
    if (!focus_kept && way == "drop") second_now = "7" + second_text;  // where it fell
    QCOMPARE(second->text(), second_now);
    if (way == "drop") QCOMPARE(told.drop, focus_kept ? Qt::IgnoreAction : Qt::CopyAction);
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
    // Shift+Insert, the context menu's Paste, and a drag from another program dropped
    // into the field emptied with Delete.
    for (const QString way : {"keys", "menu", "drop"}) {
      for (const Case& c : cases) {
        bool any_taken = false;
        for (const Input& in : inputs) {
          const QString why = QString("%1 %2 %3").arg(in.name, c.pasted.left(12), way);
          QWidget* w = form->control(in.name);
          QVERIFY2(w && w->isVisibleTo(form.get()), qPrintable(why));
          // The offscreen platform does not always hand the activation back after an Open.
          if (!form->isActiveWindow()) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
          }
          form->control("Text24")->setFocus(Qt::TabFocusReason);  // an Open puts the focus on Text23
          w->setFocus(Qt::TabFocusReason);
          const QString shown = text_of(w), kept = tag(w);
          const QString taken = in.number ? c.number : c.text;
          const int beeps = fake.beeps;
          QString before = shown;
          if (way == "drop") {
            QTest::keyClick(w, Qt::Key_Delete);
            before = "";
            QMimeData mime;
            mime.setText(c.pasted);
            const text_ways_in::Answers told = told_on(w, mime);
            const Qt::DropAction answer = taken.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction;
            QVERIFY2(told.move == answer && told.drop == answer, qPrintable(why));
          } else {
            QGuiApplication::clipboard()->setText(c.pasted);
            if (way == "menu") paste_from_menu(w);
            else QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
          }
          QVERIFY2(text_of(w) == (taken.isEmpty() ? before : taken), qPrintable(why));
          // A paste refused beeps; a drag refused is refused before its drop.
          QVERIFY2(fake.beeps == beeps + (taken.isEmpty() && way != "drop" ? 1 : 0), qPrintable(why));
          form->control("Text24")->setFocus(Qt::TabFocusReason);
          QVERIFY2(fake.messages.empty(), qPrintable(why));
          if (taken.isEmpty()) QVERIFY2(tag(w) == kept, qPrintable(why));
          else if (tag_field(kept, 2) != "0") QVERIFY2(unit_3(tag(w)) == taken, qPrintable(why));
          // An emptied number shows again its text from focus time; an emptied project text stays empty.
          if (taken.isEmpty()) QVERIFY2(text_of(w) == (in.number || way != "drop" ? shown : ""), qPrintable(why));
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
    QCOMPARE(fake.beeps, 0);  // refused before the drop: no drop is made
    QMimeData taken;
    taken.setText("42\r\n");
    QVERIFY(drop_on(area, taken));
    QCOMPARE(area->text(), QString("42"));
    QCOMPARE(fake.beeps, 0);
    QCOMPARE(tag(area), kept);  // kept on leaving, as a typed number
    // A drop on another field leaves this one first, as a click there would.
    show_every_first_row();
    ComboBox* partition = form->combo("Combo12_0");
    partition->set_text("");
    taken.setText(" 5 ");
    QVERIFY(drop_on(partition, taken));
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
    QCOMPARE(fake.beeps, 2);  // the menu's and the input method's; the drag was refused before its drop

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
