/*
 * Drives the row procedures against a host that builds each row group's first row out of plain
 * widgets. TestHost creates, for every group, the count combo, the row label and one element of
 * each row array, and answers the RowHost calls from its maps. The tests add, delete, show and
 * hide rows through create_row, delete_row, count combo selections and count_combo_leave. They
 * then check row counts, copied contents, tab indices, the messages recorded by FakeServices, and
 * the host's failure and cleanup flags. Each test builds its own host, so no state carries over
 * from one test to the next.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <map>
#include <memory>

#include "gui_test.h"
#include "platform/fake_services.h"
#include "form/row_procedures.h"
#include "widgets/combo_box.h"
#include "widgets/tab_order.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

namespace row_groups_test {

using namespace rows;

// The seven row groups with one row each, as the form's design has them.
class TestHost : public RowHost {
 public:
  // Builds every group from row_groups(). Each row array starts with one element at the design's
  // top of 72.
  TestHost() {
    for (const RowGroupDef& g : row_groups()) {
      auto* combo = new ComboBox(&area);
      combo->setObjectName(g.count_combo);
      // The count combo lists 0 up to max_count, so a list index equals the row count it picks:
      // index 8 picks 8.
      for (int k = 0; k <= g.max_count; ++k) combo->addItem(QString::number(k));
      combo->set_text("1");
      set_tag(combo, "1,0,0,0,0");
      // A click on the count combo runs count_combo_click for its group. The tests reach the row
      // handling only through this connection, by calling set_list_index.
      QObject::connect(combo, &ComboBox::clicked, [this, id = g.id] { count_combo_click(*this, id); });
      counts[g.count_combo] = combo;
      order.append(combo);

      auto* label = new QLabel("1.", &area);
      label->move(90, 72);
      labels[g.label_array] = std::make_unique<ControlArray<QLabel>>(g.label_array, label);
      // Text5 becomes a text box and names starting with callfilename become chooser buttons.
      // Every other name becomes a combo with two items, a text of its own and a zero tag, so a
      // copied row can be told apart by its list, its text and its tag.
      for (const QString& name : g.creation_order) {
        QWidget* w = nullptr;
        if (name == "Text5") {
          auto* t = new TextBox(&area);
          t->setText("0");
          texts[name] = std::make_unique<ControlArray<TextBox>>(name, t);
          w = t;
        } else if (name.startsWith("callfilename")) {
          auto* b = new QPushButton("....", &area);
          buttons[name] = std::make_unique<ControlArray<QPushButton>>(name, b);
          w = b;
        } else {
          auto* c = new ComboBox(&area);
          c->addItems({name + " a", name + " b"});
          c->set_text(name + " text");
          set_tag(c, "0,0,0,0,0");
          combos[name] = std::make_unique<ControlArray<ComboBox>>(name, c);
          w = c;
        }
        w->move(10, 72);
      }
      // Each group's controls follow its count combo in the tab order, in the order its tab_order
      // gives.
      for (const QString& name : g.tab_order) order.append(row_array(name).element(0));
    }
    // A control after the last row of the roof frame, as the wall count combo is.
    order.set_tab_index(counts["Combo9"], order.tab_index(row_array("Combo6").element(0)) + 1);
  }

  // Looks the name up in labels, texts and buttons first. Any other name goes to combos.at, which
  // throws std::out_of_range for a name the host never built.
  RowArray row_array(const QString& name) override {
    if (labels.count(name)) return make_row_array(*labels[name]);
    if (texts.count(name)) return make_row_array(*texts[name]);
    if (buttons.count(name)) return make_row_array(*buttons[name]);
    return make_row_array(*combos.at(name));
  }
  ComboBox* count_combo(const QString& name) override { return counts.at(name); }
  TabOrder& tab_order() override { return order; }
  float scl_h() const override { return 1.0f; }
  // Counts layout updates, so the budget test can tell how many times the row handling ran.
  void move_frame_update() override { ++layouts; }
  // The procedures read and write these flags through the returned references.
  bool& row_create_failed() override { return failed; }
  bool& row_cleanup_pending() override { return cleanup; }

  QWidget area;
  TabOrder order;
  std::map<QString, ComboBox*> counts;
  std::map<QString, std::unique_ptr<ControlArray<QLabel>>> labels;
  std::map<QString, std::unique_ptr<ControlArray<ComboBox>>> combos;
  std::map<QString, std::unique_ptr<ControlArray<TextBox>>> texts;
  std::map<QString, std::unique_ptr<ControlArray<QPushButton>>> buttons;
  bool failed = false, cleanup = false;
  int layouts = 0;
};

// A group's row count is the element count of its reference_array: after one create_row on a
// one-row group, it is 2.
int rows_of(TestHost& h, RowGroupId id) { return h.row_array(row_group(id).reference_array).count(); }

class RowGroupsTest : public QObject {
  Q_OBJECT
 private slots:
  // Row 2 must copy row 1. Its label is renumbered to 2. and it sits 360 twips lower. The combo
  // list, text and tag are copied, and the count combo's tag rises to 2.
  void adding_a_row_copies_row_one() {
    TestHost h;
    h.combos["Combo6"]->at(0)->set_text("40.00");
    set_tag(h.combos["Combo6"]->at(0), "1,0,area,SI,40");
    create_row(h, RowGroupId::roof);
    QCOMPARE(rows_of(h, RowGroupId::roof), 2);
    QCOMPARE(h.labels["Label200"]->at(1)->text(), QString("2."));
    QCOMPARE(top_twips(h.combos["Combo1"]->at(1)), top_twips(h.combos["Combo1"]->at(0)) + 360);
    QCOMPARE(h.combos["Combo1"]->at(1)->count(), 2);
    QCOMPARE(h.combos["Combo1"]->at(1)->itemText(1), QString("Combo1 b"));
    QCOMPARE(h.combos["Combo1"]->at(1)->text(), QString("Combo1 text"));
    QCOMPARE(h.combos["Combo6"]->at(1)->text(), QString("40.00"));
    QCOMPARE(tag(h.combos["Combo6"]->at(1)), QString("1,0,area,SI,40"));
    QCOMPARE(tag(h.counts["Combo10"]), QString("2"));
    // The new row follows row 1's last input in the tab order, before the wall count combo.
    const int anchor = h.order.tab_index(h.combos["Combo6"]->at(0));
    QCOMPARE(h.order.tab_index(h.combos["Combo1"]->at(1)), anchor + 1);
    QCOMPARE(h.order.tab_index(h.combos["Combo6"]->at(1)), anchor + 4);
    // Combo9 sat right after Combo6 of row 1. The new row's four entries take anchor+1 to
    // anchor+4, which pushes Combo9 to anchor+5.
    QCOMPARE(h.order.tab_index(h.counts["Combo9"]), anchor + 5);
  }

  // Tab indices are counted from each group's chooser button in row 1. Glass row 2's Combo52 lands
  // 3 after it and glass row 2's chooser lands 9 after it. Equipment row 2's Text5 lands 2 after
  // the equipment chooser.
  void glass_and_equipment_rows_tab_in_column_order() {
    TestHost h;
    create_row(h, RowGroupId::glass);
    create_row(h, RowGroupId::equipment);
    const int g = h.order.tab_index(h.buttons["callfilename2"]->at(0));
    QCOMPARE(h.order.tab_index(h.combos["Combo52"]->at(1)), g + 3);
    QCOMPARE(h.order.tab_index(h.buttons["callfilename2"]->at(1)), g + 9);
    const int e = h.order.tab_index(h.buttons["callfilename5"]->at(0));
    QCOMPARE(h.order.tab_index(h.texts["Text5"]->at(1)), e + 2);
    // delete_row removes the last row and lowers the count combo's tag. A second call, with only
    // one row left, removes nothing.
    delete_row(h, RowGroupId::equipment);
    QCOMPARE(h.texts["Text5"]->count(), 1);
    QCOMPARE(tag(h.counts["Combo58"]), QString("1"));
    delete_row(h, RowGroupId::equipment);  // row 1 stays
    QCOMPARE(h.combos["Combo36"]->count(), 1);
  }

  // Selecting 8 builds all 8 wall rows at once and stores the count with a leading space, as " 8".
  // The fake is no longer busy by then.
  void picking_counts_shows_hides_and_removes_on_leave() {
    FakeServices fake;
    ScopedServices scope(fake);
    TestHost h;
    h.counts["Combo9"]->set_list_index(8);
    QCOMPARE(rows_of(h, RowGroupId::wall), 8);
    QCOMPARE(tag(h.counts["Combo9"]), QString(" 8"));
    QVERIFY(!fake.busy);
    // Picking fewer rows only hides rows 3 to 8, and count_combo_leave then removes them together
    // with their labels. A count of 0 hides row 1, but leaving keeps it, so the group keeps one
    // row.
    h.counts["Combo9"]->set_list_index(2);
    QCOMPARE(rows_of(h, RowGroupId::wall), 8);
    QVERIFY(h.combos["Combo8"]->at(1)->isVisibleTo(&h.area));
    QVERIFY(!h.combos["Combo8"]->at(2)->isVisibleTo(&h.area));
    count_combo_leave(h, RowGroupId::wall);
    QCOMPARE(rows_of(h, RowGroupId::wall), 2);
    QCOMPARE(h.labels["Label201"]->count(), 2);
    h.counts["Combo10"]->set_list_index(0);
    QVERIFY(!h.combos["Combo6"]->at(0)->isVisibleTo(&h.area));
    count_combo_leave(h, RowGroupId::roof);
    QCOMPARE(rows_of(h, RowGroupId::roof), 1);
    QVERIFY(fake.messages.empty());
  }

  // Glass rows count against a budget. With 7 rows the total is 78, which passes; with 8 it would
  // be 86, which is refused. On refusal one message is shown, the combo goes back to 7 and the 7
  // rows stay.
  void budget_refusal_selects_the_previous_count() {
    FakeServices fake;
    ScopedServices scope(fake);
    TestHost h;
    h.counts["Combo51"]->set_list_index(7);  // 22 + 56 = 78
    QCOMPARE(rows_of(h, RowGroupId::glass), 7);
    const int layouts = h.layouts;
    h.counts["Combo51"]->set_list_index(8);  // 86
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.last_message(),
             QString("Low System Resource! Please try again with a smaller number\n"
                     "or try to lower the number of wall, window,...etc. at some other locations."));
    QCOMPARE(h.counts["Combo51"]->text(), QString("7"));
    QCOMPARE(rows_of(h, RowGroupId::glass), 7);
    QCOMPARE(h.layouts, layouts + 1);  // the re-selection of 7 ran the handling again
  }

  void failed_addition_reports_and_cleans_up_on_leave() {
    FakeServices fake;
    ScopedServices scope(fake);
    TestHost h;
    h.counts["Combo10"]->set_list_index(2);
    // before_element_load is not declared by TestHost. The test uses it to make the load of
    // Combo5's third element throw ControlArrayError.
    h.before_element_load = [](const QString& array, int i) {
      if (array == "Combo5" && i == 2) throw ControlArrayError("no resources");
    };
    // The roof list goes to 4 here so that a third row is attempted.
    h.counts["Combo10"]->addItems({"3", "4"});
    // Index 4 picks 4 rows, but the third row fails partway. The message names 2 as the maximum,
    // and the combo's text and tag go back to 2.
    h.counts["Combo10"]->set_list_index(4);
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.last_message(),
             QString("Low System Resource! Maximum number is 2 Please save your input before proceed."));
    QCOMPARE(h.counts["Combo10"]->text(), QString("2"));
    QCOMPARE(tag(h.counts["Combo10"]).trimmed(), QString("2"));
    // The failure flag is cleared again, while cleanup stays pending. Combo2 already holds a
    // hidden third element, and Combo5 holds only 2.
    QVERIFY(!h.failed);
    QVERIFY(h.cleanup);
    QCOMPARE(h.combos["Combo2"]->count(), 3);
    QVERIFY(!h.combos["Combo2"]->at(2)->isVisibleTo(&h.area));
    QCOMPARE(h.combos["Combo5"]->count(), 2);
    // Leaving trims the partial row, so every array is back to 2 elements and the cleanup flag is
    // cleared.
    count_combo_leave(h, RowGroupId::roof);
    QCOMPARE(h.combos["Combo2"]->count(), 2);
    QCOMPARE(h.labels["Label200"]->count(), 2);
    QVERIFY(!h.cleanup);
  }

  // A failure on the equipment chooser button must leave only whole rows. After leaving, every
  // array in creation_order and the label array hold 1 element, and the message names 1 as the
  // maximum.
  void equipment_failure_on_the_chooser_button_leaves_whole_rows() {
    FakeServices fake;
    ScopedServices scope(fake);
    TestHost h;
    h.before_element_load = [](const QString& array, int) {
      if (array == "callfilename5") throw ControlArrayError("no resources");
    };
    h.counts["Combo58"]->set_list_index(2);
    QCOMPARE(fake.last_message(),
             QString("Low System Resource! Maximum number is 1  Please save your input before continue."));
    count_combo_leave(h, RowGroupId::equipment);
    for (const QString& name : row_group(RowGroupId::equipment).creation_order)
      QCOMPARE(h.row_array(name).count(), 1);
    QCOMPARE(h.labels["Label206"]->count(), 1);
  }
};

KVZ_GUI_TEST(RowGroupsTest)

}  // namespace row_groups_test

#include "row_groups_test.moc"
