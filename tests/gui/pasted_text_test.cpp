#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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

namespace pasted_text_test {

// Text that reaches an input by paste, drop or the calculator, on the real main
// window, saved and opened again through the real file commands.
using namespace test_files;

// Commas, quotes, blanks and a line break: each would break a comma-separated line.
const QString kPasted = "1,5 \"x\"\r\n,2.5";

QWidget* input_of(Form1& form, const ControlDef& d) {
  return form.findChild<QWidget*>(d.row_array ? d.name + "_0" : d.name);
}

QString text_of(QWidget* w) {
  if (auto* c = qobject_cast<ComboBox*>(w)) return c->text();
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  return {};
}

// A drop as the drag manager delivers it: the drag enters the widget first.
void drop_on(QWidget* w, const QMimeData& mime) {
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
}

QByteArray form_text(Form1& form) {
  const auto record = zonefile::gather_zone_record(form, main_window_state(form).fan_motor_heat);
  return record ? zonefile::zone_file_text(*record) : QByteArray("<missing control>");
}

class PastedTextTest : public QObject, ProgramFolderFixture {
  Q_OBJECT
  std::unique_ptr<Form1> form;
  std::unique_ptr<Form1Host> host;
  std::unique_ptr<FileCommands> commands;

  // Saves the zone and opens it again: true when the file opens without a message.
  bool save_and_open() {
    if (!commands->save_only()) return false;
    const size_t before = fake.messages.size();
    shared_state().chosen_file_path = shared_state().zone_file_path;
    shared_state().chosen_file_name = QFileInfo(shared_state().zone_file_path).fileName();
    const QByteArray saved = read_all(shared_state().zone_file_path);
    commands->open_file();
    return fake.messages.size() == before && form_text(*form) == saved;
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

  // Every input of the form's tables takes a paste as its keys take the same text typed.
  void every_input_takes_a_paste_as_typed_and_the_zone_opens_again() {
    for (const rows::RowGroupDef& g : rows::row_groups()) {
      ComboBox* count = form->combo(g.count_combo);
      if (count->text() == "0") QVERIFY(count->set_list_index(count->findText("1")));
    }
    QGuiApplication::clipboard()->setText(kPasted);
    int pasted = 0;
    for (const ControlDef& d : control_defs()) {
      if (d.widget != Widget::text_box && d.widget != Widget::list_combo && d.widget != Widget::text_combo) continue;
      QWidget* w = input_of(*form, d);
      QVERIFY2(w, qPrintable(d.name));
      if (!w->isEnabled() || !w->isVisibleTo(form.get())) continue;
      w->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
      ++pasted;
      const QString shown = text_of(w);
      QVERIFY2(!shown.contains(',') && !shown.contains('\r') && !shown.contains('\n'), qPrintable(d.name));
    }
    QVERIFY(pasted > 60);
    form->control("Text23")->setFocus(Qt::TabFocusReason);
    QVERIFY(fake.messages.empty());
    // What the floor area shows is what it keeps.
    QCOMPARE(form->text_box("Text1")->text(), QString("152.5"));
    QCOMPARE(unit_3(tag(form->control("Text1"))), QString("152.5"));
    QCOMPARE(form->text_box("Text5_0")->text(), QString("152.5"));
    QCOMPARE(form->combo("Combo38")->text(), QString("152.5"));
    QCOMPARE(form->text_box("Text23")->text(), QString("15 \"x\"2.5"));

    // The context menu's Paste and a dropped text take the same way in.
    ComboBox* rate = form->combo("Combo38");
    rate->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText("7,25");
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(2, 2), rate->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(rate, &menu_event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
      if (a->text().startsWith("&Paste")) paste = a;
    QVERIFY(paste && paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(rate->text(), QString("725"));

    auto* units = form->text_box("Text5_0");
    units->set_text("");
    QMimeData mime;
    mime.setText("3,5");
    drop_on(units, mime);
    QCOMPARE(units->text(), QString("35"));
    form->control("Text23")->setFocus(Qt::TabFocusReason);

    const QByteArray before = form_text(*form);
    QVERIFY(save_and_open());
    QCOMPARE(form_text(*form), before);
    QCOMPARE(form->text_box("Text23")->text(), QString("15 \"x\"2.5"));
    QCOMPARE(form->text_box("Text5_0")->text(), QString("35"));
    QCOMPARE(form->combo("Combo38")->text(), QString("725"));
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
