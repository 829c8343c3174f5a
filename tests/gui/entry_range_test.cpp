#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/file_commands.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "form/reaction_rules.h"
#include "form/zone_file_writer.h"
#include "gui_test.h"
#include "library/library_editor.h"
#include "library/profile.h"
#include "library/selectfile.h"
#include "library/shade.h"
#include "program_folder.h"
#include "tools/calculator_drop.h"
#include "units/row_groups.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_text.h"
#include "zone_round_trip.h"

namespace entry_range_test {

using zone_round_trip::form_text;
using top_windows::top_level;
using top_windows::flush;

// One range for every number: what enters an input, by key, drop or unit change, is
// what the zone or library file holds and opens again; a save never writes a file
// that its reader refuses. On the real main window and editors, with the real file
// commands.
using namespace test_files;
using zone_round_trip::text_of;

const QString kNines(400, '9');
const QString kE20 = "1" + QString(20, '0');

class EntryRangeTest : public QObject, zone_round_trip::MainFormFixture {
  Q_OBJECT

  // A library editor opened through its chooser button on a project file.
  template <class E>
  E* open_editor(const QString& button, const QString& file, const QString& name) {
    auto* b = form->findChild<QPushButton*>(button);
    if (!b) return nullptr;
    b->setEnabled(true);
    b->click();
    auto* chooser = top_level<selectfile>("selectfile");
    if (!chooser) return nullptr;
    chooser->Text1->setText(file);
    chooser->Command3->click();
    flush();
    E* editor = top_level<E>(name);
    if (editor) {
      editor->activateWindow();
      if (!QTest::qWaitForWindowActive(editor)) return nullptr;
    }
    return editor;
  }
  void close_editor(LibraryEditor* editor) {
    editor->contents_changed = false;
    editor->close();
    flush();
  }

 private slots:
  void init() { start(); }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<LibraryEditor*>(w); editor && editor->isVisible()) close_editor(editor);
    stop();
  }

  // Typed in I-P, 0.01 sq.ft. and 0.01 ft are 0.00 in SI: refused where they enter,
  // with the field's zero message; the field shows again what it keeps.
  void a_value_zero_in_the_other_units_is_refused_where_it_enters() {
    choose_units(1);
    QCOMPARE(unit_2(tag(input("Text1"))), QString("IP"));
    const struct {
      const char* name;
      const char* typed;
    } cases[] = {{"Text1", "0.01"}, {"Text2", "0.01"}, {"Text1", "0.05"}};
    for (const auto& c : cases) {
      const QString shown = text_of(input(c.name)), kept = tag(input(c.name));
      const size_t messages = fake.messages.size();
      type(c.name, c.typed);
      leave();
      QCOMPARE(fake.messages.size(), messages + 1);
      QCOMPARE(fake.last_message(), zero_check_message(c.name));
      QCOMPARE(text_of(input(c.name)), shown);
      QCOMPARE(tag(input(c.name)), kept);
      QVERIFY(input(c.name)->hasFocus());
    }
    // 0.06 sq.ft. is 0.01 sq.m.: taken, and SI shows it.
    leave();
    type("Text1", "0.06");
    type("Text2", "0.02");
    leave();
    choose_units(0);
    QCOMPARE(text_of(input("Text1")), QString("0.01"));
    QCOMPARE(text_of(input("Text2")), QString("0.01"));
    QVERIFY(save_and_open());
    QCOMPARE(text_of(input("Text1")), QString("0.01"));
  }

  // 400 nines are too large wherever they are typed: the message says so, and the
  // field, its value_tag and the file keep the value from before.
  void a_number_too_large_is_called_too_large() {
    const struct {
      const char* name;  // control name; a row input's element
      const char* table_name;
    } cases[] = {{"Combo8_0", "Combo8"}, {"Text1", "Text1"}, {"Combo41", "Combo41"},
                 {"Text5_0", "Text5"},   {"Combo31", "Combo31"}, {"Combo38", "Combo38"}};
    for (const auto& c : cases) {
      const QString shown = text_of(input(c.name)), kept = tag(input(c.name));
      type(c.name, kNines);
      leave();
      QCOMPARE(fake.last_message(), number_refusal(input_place(c.table_name, 0)));
      QCOMPARE(text_of(input(c.name)), shown);
      QCOMPARE(tag(input(c.name)), kept);
    }
    // The largest single itself, which its two-decimal field would round past.
    type("Combo41", "340282346638528859811704183484516925440");
    leave();
    QCOMPARE(fake.last_message(), number_refusal(input_place("Combo41", 0)));
    QVERIFY(save_and_open());
    QCOMPARE(text_of(input("Combo8_0")), QString("10.00"));
  }

  // Floor area and density are each a number, but the zone file holds their product.
  void a_lighting_total_the_file_cannot_hold_is_refused_where_it_enters() {
    const QString density = text_of(input("Combo27_0"));
    type("Text1", kE20);  // 10.76 W/sq.m. x 1E+20 sq.m.: a total the file holds
    leave();
    QCOMPARE(text_of(input("Text1")), kE20);
    const size_t messages = fake.messages.size();
    type("Combo27_0", kE20);
    leave();
    QCOMPARE(fake.messages.size(), messages + 1);
    QCOMPARE(fake.last_message(), total_refusal(input_place("Combo27_0", 0)));
    QCOMPARE(text_of(input("Combo27_0")), density);
    // A calculator value dropped on the density: the same range.
    shared_state().calc_drag_value = "1E+20";
    QVERIFY(!drop_calculator_value(*form, "Combo27_0", 0));
    QCOMPARE(fake.last_message(), total_refusal(input_place("Combo27_0", 0)));
    QCOMPARE(text_of(input("Combo27_0")), density);
    // The other way round: a large density, then a floor area that makes it too much.
    type("Text1", "32");
    type("Combo27_0", kE20);
    leave();
    QCOMPARE(text_of(input("Combo27_0")), kE20 + ".00");
    type("Text1", kE20);
    leave();
    QCOMPARE(fake.last_message(), total_refusal(input_place("Text1", 0)));
    QCOMPARE(text_of(input("Text1")), QString("32"));
    // In I-P and back, and saved: the file opens again.
    choose_units(1);
    choose_units(0);
    QVERIFY(save_and_open());
  }

  // A catalogue density picked for a floor area that makes the total too large: the
  // previous choice stays.
  void a_lighting_pick_whose_total_the_file_cannot_hold_is_refused() {
    input("Combo56")->setFocus(Qt::TabFocusReason);
    QVERIFY(form->combo("Combo56")->set_list_index(11));  // "User Input": the total in W
    type("Text1", "3" + QString(37, '0'));
    leave();
    QCOMPARE(text_of(input("Text1")), "3" + QString(37, '0'));
    const QString total = text_of(input("Combo27_0"));
    input("Combo56")->setFocus(Qt::TabFocusReason);
    QVERIFY(form->combo("Combo56")->set_list_index(3));  // Office: 21.53 W/sq.m.
    QCOMPARE(fake.last_message(), total_choice_refusal(input_place("Combo56", 0)));
    QCOMPARE(text_of(input("Combo56")), QString("User Input"));
    QCOMPARE(text_of(input("Combo27_0")), total);
    leave();
    QVERIFY(save_and_open());
  }

  // The rate and the number of units are written as shown: a lone point is no number.
  void a_lone_point_is_refused_where_the_file_holds_the_text() {
    for (const auto& [name, table_name] : {std::pair{"Combo38", "Combo38"}, std::pair{"Text5_0", "Text5"}}) {
      const QString shown = text_of(input(name));
      type(name, ".");
      leave();
      QCOMPARE(fake.last_message(), no_number_refusal(input_place(table_name, 0)));
      QCOMPARE(text_of(input(name)), shown);
    }
    QVERIFY(save_and_open());
  }

  // Every numeric input typed with each text in SI and in I-P, the units switched
  // there and back, then saved and opened: the file always opens again as saved.
  void every_input_keeps_only_what_its_file_opens_again() {
    show_a_row_of_every_group();
    // Beyond a double (310 digits) in SI; the values zero in the other system in I-P.
    const QString beyond_double(310, '9');
    const std::pair<int, QStringList> rounds[] = {{0, {"0", ".", "0.001", beyond_double, "5."}},
                                                  {1, {"0.01", "0.001", "."}}};
    for (const auto& [units, texts] : rounds) {
      for (const QString& typed : texts) {
        choose_units(units);
        const QList<QWidget*> inputs = numeric_inputs();
        for (QWidget* w : inputs) {
          type(w->objectName(), typed);
          leave();
          leave();  // a refused zero took the focus back
          // No input keeps a number beyond single precision, whatever it shows.
          if (typed == beyond_double) QVERIFY2(text_of(w) != typed, qPrintable(w->objectName()));
        }
        QVERIFY(inputs.size() > 30);
        choose_units(1 - units);
        choose_units(units);
        QVERIFY2(save_and_open(), qPrintable(typed.left(8) + ": " + fake.last_message()));
      }
    }
  }

  // Values set by code pass no entry check: the save finds what its reader would
  // refuse, writes nothing, keeps the old file and names the field, whatever the
  // file's name; only the change snapshots themselves go unchecked.
  void a_save_never_writes_what_its_reader_refuses() {
    QVERIFY(commands->save_only());
    const QString path = shared_state().zone_file_path;
    const QByteArray before = read_all(path);
    QVERIFY(!before.isEmpty());
    form->text_box("Text1")->set_text(kE20);
    form->keep_text_tag(KeepMode::value, 1, UnitKind::area, UnitSystem::si, kE20, 0);
    form->combo("Combo27_0")->set_text(kE20);
    const QString refused = "The zone was not saved: the file could not be opened again.\r"
                            "Section 13 (LIGHTS), field 2 holds no valid value.\r"
                            "The file keeps what it held before.";
    size_t messages = fake.messages.size();
    QVERIFY(!commands->save_only());
    QCOMPARE(fake.messages.size(), messages + 1);
    QCOMPARE(fake.last_message(), refused);
    QCOMPARE(read_all(path), before);
    // Save As under names that begin like the snapshots' ("check") is no snapshot.
    for (const QString name : {"normal1.zon", "checkout.zon", "Check_B.zon", "check_1"}) {
      shared_state().chosen_file_path = program + "/project/" + name;
      shared_state().chosen_file_name = name;
      messages = fake.messages.size();
      QVERIFY2(!commands->save_as(), qPrintable(name));
      QCOMPARE(fake.messages.size(), messages + 1);
      QCOMPARE(fake.last_message(), refused);
      QVERIFY2(!QFile::exists(program + "/project/" + name), qPrintable(name));
      QCOMPARE(shared_state().zone_file_path, path);
    }
  }

  // A refused zero leaves the field showing the value a save writes.
  void after_a_refused_zero_the_field_shows_what_is_saved() {
    type("Text2", "0");
    leave();
    QCOMPARE(fake.last_message(), zero_check_message("Text2"));
    QCOMPARE(text_of(input("Text2")), QString("2.70"));
    leave();
    QVERIFY(save_and_open());
    QCOMPARE(text_of(input("Text2")), QString("2.70"));
  }

  // The zone file keeps a whole number of people: leaving the field shows that number.
  void the_number_of_people_shows_the_whole_number_it_keeps() {
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"7.5", "8"}, {"7.4", "7"}, {"12", "12"}, {"0.4", "0"}};
    for (const auto& c : cases) {
      type("Combo30", c.typed);
      leave();
      QCOMPARE(text_of(input("Combo30")), QString(c.shown));
      QVERIFY(save_and_open());
      QCOMPARE(text_of(input("Combo30")), QString(c.shown));
    }
  }

  // The shading editor checks a length in metres and in feet; a save in feet keeps
  // the metres the file holds; a box set beyond what the file holds is not saved.
  void shading_editor_checks_both_units_and_keeps_what_it_read() {
    auto* sh = open_editor<shade>("callfilename2_0", "default.win", "shade");
    QVERIFY(sh);
    const QString height = sh->Text1[13]->text();
    sh->Text1[13]->setFocus();
    QTest::keyClicks(sh->Text1[13], "3" + QString(38, '0'));  // 3E+38 m is 9.8E+38 ft
    sh->Text1[14]->setFocus();
    QCOMPARE(fake.last_message(), number_refusal("Window Dimensions, Height"));
    QCOMPARE(sh->Text1[13]->text(), height);
    close_editor(sh);

    const QString path = program + "/project/far.win";
    const QByteArray far =
        "x,w\r\n[,type1,]\r\nopening hight and beam\r\n12345678901.23 2.00\r\n"
        "t1,t2,t3 distance:ceiling to window,overhang width,end vertical projection\r\n1.23 0.60 99999999.99\r\n"
        "b1,b2,b3 distance:floor to window,slab width, end vertical wall\r\n0.00 0.00 0.00\r\n"
        "r1,r2,r3 Rightside distance:fin to window,fin width,end vertical wall\r\n0.00 0.00 0.00\r\n"
        "a1,a2,a3 Leftside distance:fin to window,fin width,end vertical wall\r\n0.00 0.00 0.00\r\n";
    write_all(path, far);
    set_tag(form->control("main_area"), uniform_unit_settings(UnitSystem::ip));
    sh = open_editor<shade>("callfilename2_0", "far.win", "shade");
    QVERIFY(sh);
    sh->Option1[0]->click();  // a change, so that Save writes
    sh->Command3->click();
    QVERIFY(sh->file_saved);
    QCOMPARE(read_all(path), far);

    // Set by code past the entry check: refused by the save, the file kept.
    sh->Text1[1]->setText("1" + QString(40, '0'));
    sh->Command3->click();
    QCOMPARE(fake.last_message(), unreadable_library_message(path));
    QCOMPARE(read_all(path), far);
  }

  // The profile editor keeps whole percentages: what it shows on leaving a box is
  // what it saves and opens again.
  void profile_editor_shows_the_whole_number_it_keeps() {
    // A file written elsewhere with parts of a percent shows the whole ones a save writes.
    QByteArray halves = "halves,p,l\r\n1,0.5\r\n2,12.5\r\n";
    for (int h = 3; h <= 24; ++h) halves += QByteArray::number(h) + ",0\r\n";
    write_all(program + "/project/halves.lig", halves);
    auto* hours = open_editor<profile>("callfilename3", "halves.lig", "profile");
    QVERIFY(hours);
    QCOMPARE(hours->Text1[0]->text(), QString("1"));
    QCOMPARE(hours->Text1[1]->text(), QString("13"));
    close_editor(hours);

    hours = open_editor<profile>("callfilename3", "default.lig", "profile");
    QVERIFY(hours);
    const struct {
      int box;
      const char* typed;
      const char* shown;
    } cases[] = {{3, "0.5", "1"}, {4, "12.49", "12"}, {5, "99.5", "100"}, {6, "7", "7"}};
    for (const auto& c : cases) {
      hours->Text1[c.box]->setFocus();
      QTest::keyClicks(hours->Text1[c.box], c.typed);
      hours->Text1[0]->setFocus();
      QCOMPARE(hours->Text1[c.box]->text(), QString(c.shown));
    }
    hours->Command3->click();
    QVERIFY(hours->file_saved);
    const QList<QByteArray> lines = read_all(program + "/project/default.lig").split('\n');
    for (const auto& c : cases) QCOMPARE(lines.value(c.box + 1).trimmed(), QByteArray::number(c.box + 1) + "," + c.shown);
    close_editor(hours);
    hours = open_editor<profile>("callfilename3", "default.lig", "profile");
    QVERIFY(hours);
    for (const auto& c : cases) QCOMPARE(hours->Text1[c.box]->text(), QString(c.shown));
  }
};

KVZ_GUI_TEST(EntryRangeTest)

}  // namespace entry_range_test

#include "entry_range_test.moc"
