#include <QtTest>

#include <functional>

#include "form/zone_reading.h"
#include "gui_test.h"
#include "program_folder.h"
#include "results/summary_values.h"
#include "text_ways_in.h"
#include "tools/calculator_window.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "zone_round_trip.h"
#include "units/zone_file_sections.h"
#include "zonefile/zone_file_text.h"

namespace ways_in_test {
class WaysInTest;
using Steps = std::function<void(WaysInTest&)>;
}  // namespace ways_in_test
Q_DECLARE_METATYPE(ways_in_test::Steps)

namespace ways_in_test {

// Every way a number comes into the main window keeps its number, not the rounded text
// the field shows: typed with more digits than shown, read from a file, picked from a
// catalogue. The lighting total, the outdoor air and the summary are made of it, and a
// text typed earlier shows again only for its own value.
using namespace test_files;
using zone_round_trip::text_of;

class WaysInTest : public QObject, zone_round_trip::MainFormFixture {
  Q_OBJECT

  // A zone file of the test data, opened from the project folder.
  void open_fixture(const QString& fixture) {
    const QString path = shared_state().project_folder + "/" + QFileInfo(fixture).fileName();
    write_all(path, read_all(QStringLiteral(KVZ_TEST_DATA) + "/" + fixture));
    const size_t messages = fake.messages.size();
    open(path);
    QVERIFY2(fake.messages.size() == messages, qPrintable(fixture + ": " + fake.last_message()));
  }
  // Data rows "SI" and "I-P" of a column "units" (0, 1).
  static void units_rows() {
    QTest::addColumn<int>("units");
    QTest::newRow("SI") << 0;
    QTest::newRow("I-P") << 1;
  }
  // The user's click into a field; it takes the focus.
  static void click_into(QLineEdit* edit) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
  }
  void type_and_leave(const QString& name, const QString& keys) {
    type(name, keys);
    leave();
  }
  // The user's pick of the item that shows `item` (blanks around it aside).
  void pick(const QString& combo, const QString& item) {
    ComboBox* c = form->combo(combo);
    for (int i = 0; i < c->count(); ++i)
      if (c->itemText(i).trimmed() == item) {
        QVERIFY(c->set_list_index(i));
        return;
      }
    QFAIL(qPrintable(combo + " lists no " + item));
  }
  // Field `field` (from 0) of the first line of `section` in the file a Save writes.
  QString saved_field(int section, int field) {
    if (!commands->save_only()) return "not saved: " + fake.last_message();
    const auto record = zonefile::parse_zone_file(read_all(shared_state().zone_file_path)).record;
    return record ? (*record)[section][0].value(field) : "the file is refused";
  }
  // The outdoor air of a Run's engine input, in cfm.
  double engine_outdoor_air() {
    const QList<QByteArray> lines = engine_input().split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].startsWith("[[OUTDOOR AIR")) return lines[i + 1].split(',').value(0).trimmed().toDouble();
    return -1;
  }

 private slots:
  void init() { start(); }
  void cleanup() { stop(); }

  // The lighting total is the density as it came in times the floor area as kept.
  void the_lighting_total_is_made_of_the_density_as_it_came_in_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("total");
    QTest::newRow("typed in SI with more digits than shown") << Steps([](WaysInTest& t) {
      t.type_and_leave("Text1", "32");
      t.type_and_leave("Combo27_0", "10.7639");
    }) << "10.76" << "344.44";
    QTest::newRow("typed in I-P with more digits than shown") << Steps([](WaysInTest& t) {
      t.choose_units(1);
      t.type_and_leave("Text1", "780.382");
      t.type_and_leave("Combo27_0", "1.0452");
    }) << "1.05" << "815.66";
    // 815.63 W on 780.38 sq.ft. shows 1.05 W/sq.ft.; the file's density is 11.25 W/m2.
    QTest::newRow("read from a file saved in I-P, shown in SI") << Steps([](WaysInTest& t) {
      t.open_fixture("zones-kept/ip_density_11_25.zon");
      t.choose_units(0);
      t.type_and_leave("Text1", "80");
    }) << "11.25" << "900.01";
    QTest::newRow("read from an earlier build's file") << Steps([](WaysInTest& t) {
      t.open_fixture("zones-earlier-build/si_32_005.zon");  // 344.43 W on 32.005 m2
      t.type_and_leave("Text1", "40");
    }) << "10.76" << "430.47";
    // Office: 2.0 W/sq.ft., 21.5285 W/m2 (10.7643 sq.ft. per m2): 688.96 W from the text shown.
    QTest::newRow("picked from the catalogue in SI") << Steps([](WaysInTest& t) {
      t.pick("Combo56", "Office");
      t.type_and_leave("Text1", "32");
    }) << "21.53" << "688.91";
    QTest::newRow("picked in I-P, shown in SI") << Steps([](WaysInTest& t) {
      t.choose_units(1);
      t.pick("Combo56", "Office");
      t.choose_units(0);
      t.type_and_leave("Text1", "32");
    }) << "21.53" << "688.91";
  }
  void the_lighting_total_is_made_of_the_density_as_it_came_in() {
    QFETCH(Steps, steps);
    QFETCH(QString, shown);
    QFETCH(QString, total);
    steps(*this);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(text_of(input("Combo27_0")), shown);
    QCOMPARE(saved_field(zonefile::kLights, 1), total);
    QVERIFY2(engine_input().contains("\r\n" + total.toLatin1() + ","), engine_input().constData());
  }

  // A catalogue rate is the base rate times the rate factor, not its two-decimal text:
  // picked in SI or in I-P, on each basis, and saved and opened again, a Run gives the
  // engine the same outdoor air.
  void a_catalogue_rate_is_the_same_outdoor_air_in_either_units_data() {
    QTest::addColumn<int>("basis");
    for (int basis = 0; basis < 4; ++basis) QTest::newRow(qPrintable(QString("basis %1").arg(basis))) << basis;
  }
  void a_catalogue_rate_is_the_same_outdoor_air_in_either_units() {
    QFETCH(int, basis);
    QVector<QByteArray> runs;
    for (int units : {0, 1}) {
      choose_units(units);
      QVERIFY(form->combo("Combo53")->set_list_index(basis));
      pick("Combo59", "Office");
      runs << engine_input();
    }
    // Saved in I-P and opened again: the same.
    QVERIFY(commands->save_only());
    open(shared_state().zone_file_path);
    runs << engine_input();
    QVERIFY2(runs[0].startsWith("[PROJECT INFO"), runs[0].constData());
    for (int i : {1, 2})
      QVERIFY2(runs[i] == runs[0], qPrintable(QString("run %1: ").arg(i) + zone_round_trip::first_difference(runs[0], runs[i])));
    // 20 cfm per person for the design zone's two people.
    if (basis == 0) QCOMPARE(engine_outdoor_air(), 40.0);
  }

  // A catalogue rate is kept and saved as a person writes it: its two decimals where
  // they are the rate itself (20 cfm per person), else the product to 15 digits (20 x
  // 0.4719 L/s is 9.438, not 9.437999999999999; on a large floor the total shows
  // digits that fewer kept digits would change). Saved in the other units, opened and
  // switched back, the zone saves the same bytes.
  void a_catalogue_rate_is_kept_as_a_person_writes_it_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("basis");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("I-P, per person") << 1 << 0 << "" << "20.00" << "20.00";
    QTest::newRow("SI, per person") << 0 << 0 << "" << "9.438" << "9.44";
    // 0.14 cfm per sq.ft. on 5000 m2 of 10.7643 sq.ft., at 0.4719 L/s per cfm.
    QTest::newRow("SI, total on 5000 m2") << 0 << 3 << "5000" << "3555.75888051668" << "3555.76";
    QTest::newRow("I-P, total on 50000 sq.ft.") << 1 << 3 << "50000" << "7000.00" << "7000.00";
  }
  void a_catalogue_rate_is_kept_as_a_person_writes_it() {
    QFETCH(int, units);
    QFETCH(int, basis);
    QFETCH(QString, area);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    choose_units(units);
    if (!area.isEmpty()) type_and_leave("Text1", area);
    QVERIFY(form->combo("Combo53")->set_list_index(basis));
    pick("Combo59", "Office");
    const QByteArray run = engine_input();
    QCOMPARE(saved_field(zonefile::kOutdoorAir, 2), field);
    const QString path = shared_state().zone_file_path;
    const QByteArray file = read_all(path);
    open(path);
    QCOMPARE(text_of(input("Combo38")), shown);
    QVERIFY2(engine_input() == run, qPrintable(zone_round_trip::first_difference(run, engine_input())));
    choose_units(1 - units);
    QVERIFY(commands->save_only());
    open(path);
    choose_units(units);
    QVERIFY2(engine_input() == run, qPrintable(zone_round_trip::first_difference(run, engine_input())));
    QVERIFY(commands->save_only());
    const QByteArray saved = read_all(path);
    QVERIFY2(saved == file, qPrintable(zone_round_trip::first_difference(file, saved)));
  }

  // What is derived from the floor area takes it as kept (32.005 m2), not as it shows
  // (32.01): a catalogue rate, the engine's outdoor air, the summary's ventilation.
  void derived_figures_take_the_floor_area_as_kept() {
    open_fixture("zones-earlier-build/si_32_005.zon");
    QVERIFY(form->combo("Combo53")->set_list_index(3));  // a total
    pick("Combo59", "Restaurant");
    QCOMPARE(text_of(input("Combo38")), QString("227.60"));
    QVERIFY(form->combo("Combo53")->set_list_index(1));  // per floor area
    type_and_leave("Combo38", "1");
    // 1 L/s per m2 on 32.005 m2 is 67.82 cfm (67.83 on 32.01).
    QCOMPARE(engine_outdoor_air(), 67.82);

    // Shown in I-P the area and rate are rounded (10,763.91 sq.ft., 0.20 cfm per sq.ft.);
    // the summary's 2,119 cfm is made of the kept 1000 m2 and 1 L/s per m2.
    type_and_leave("Text1", "1000");
    choose_units(1);
    SummaryInputs in;
    in.zone = read_zone(*form);
    QCOMPARE(summary_figures(in).values[43].value_or("<none>"), QString("2,119"));
  }

  // A calculator drop counts as typed: after a switch there and back the field shows the
  // text dropped, not the value as kept in single precision (it shows 1234568.00).
  void a_dropped_number_shows_again_as_dropped() {
    QVERIFY(start_readout_drag("1234567.89"));
    QMimeData mime;
    mime.setData(calculator_mime_type, "1234567.89");
    QCOMPARE(text_ways_in::drag_and_drop(input("Text1"), mime).drop, Qt::CopyAction);
    QCOMPARE(text_of(input("Text1")), QString("1234567.89"));
    choose_units(1);
    choose_units(0);
    QCOMPARE(text_of(input("Text1")), QString("1234567.89"));
  }

  // A cancelled floor-area edit (Esc, the field emptied and left, a refused value, a zero
  // refused) takes back the people count that its change handling wrote, and only that:
  // a number dropped on the count from the calculator meanwhile stays. 30 people are
  // typed in the file, where the activity gives 109.
  void a_cancelled_edit_takes_back_only_what_it_wrote_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("people");
    const QString too_large = "1" + QString(40, '0');
    QTest::newRow("Esc with nothing typed, after a drop") << QStringList{"drop", "Esc"} << "46";
    QTest::newRow("emptied, a drop, left") << QStringList{"Backspace", "drop", "Tab"} << "46";
    QTest::newRow("typed, a drop, Esc") << QStringList{"5", "drop", "Esc"} << "46";
    QTest::newRow("a drop, typed, Esc") << QStringList{"drop", "5", "Esc"} << "46";
    QTest::newRow("a drop, a refused value") << QStringList{"drop", too_large, "Tab"} << "46";
    QTest::newRow("typed, Esc") << QStringList{"5", "Esc"} << "30";
    QTest::newRow("a zero refused") << QStringList{"0", "Tab"} << "30";
    QTest::newRow("a drop, a zero refused") << QStringList{"drop", "0", "Tab"} << "46";
  }
  void a_cancelled_edit_takes_back_only_what_it_wrote() {
    QFETCH(QStringList, steps);
    QFETCH(QString, people);
    open_fixture("zones-kept/si_people_30.zon");
    const QByteArray file = read_all(shared_state().zone_file_path);
    auto* area = qobject_cast<QLineEdit*>(input("Text1"));
    click_into(area);
    area->selectAll();  // the click placed the caret
    for (const QString& step : steps) {
      if (step == "drop") {
        // The user scrolls down to the count, which leaves the focus where it is.
        auto* bar = qobject_cast<QScrollBar*>(input("VScroll1"));
        const QPoint at(4, input("Combo30")->height() / 2);
        for (int v = bar->minimum(); v <= bar->maximum() && !text_ways_in::shows(input("Combo30"), at); v += bar->singleStep())
          bar->setValue(v);
        // A count takes the whole number above the readout.
        QVERIFY(start_readout_drag("45"));
        QMimeData mime;
        mime.setData(calculator_mime_type, "45");
        QCOMPARE(text_ways_in::drag_and_drop(input("Combo30"), mime).drop, Qt::CopyAction);
        QCOMPARE(text_of(input("Combo30")), QString("46"));
        QVERIFY(area->hasFocus());
      } else if (step == "Esc" || step == "Tab" || step == "Backspace") {
        QTest::keyClick(area, step == "Esc" ? Qt::Key_Escape : step == "Tab" ? Qt::Key_Tab : Qt::Key_Backspace);
      } else {
        QTest::keyClicks(area, step);
      }
    }
    if (steps.last() != "Tab") QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(text_of(input("Combo30")), people);
    QCOMPARE(saved_field(zonefile::kPeople, 1), people);
    // Nothing else changed: the file is the one opened, but for the people count.
    QByteArray want = file;
    want.replace("Theater movie," + QByteArray("30,"), "Theater movie," + people.toLatin1() + ",");
    const QByteArray saved = read_all(shared_state().zone_file_path);
    QVERIFY2(saved == want, qPrintable(zone_round_trip::first_difference(want, saved)));
  }

  // The fan motor's typed heat gain is kept in Btu/h beside its text: an Esc after the
  // shown text was typed again puts back the gain as kept, not as its two decimals
  // (2750.5 Btu/h shows 2,750.50 in I-P and 806.08 W in SI).
  void a_cancelled_fan_gain_edit_keeps_the_gain_data() { units_rows(); }
  void a_cancelled_fan_gain_edit_keeps_the_gain() {
    QFETCH(int, units);
    choose_units(1);
    ComboBox* fan = form->combo("Combo37");
    QVERIFY(fan->set_list_index(fan->count() - 1));  // "User Input "
    type_and_leave("Combo37", "2750.5");
    choose_units(units);
    const QByteArray run = engine_input();
    QVERIFY2(run.startsWith("[PROJECT INFO"), run.constData());
    QVERIFY(commands->save_only());
    const QByteArray file = read_all(shared_state().zone_file_path);
    QLineEdit* edit = fan->lineEdit();
    click_into(edit);
    const QString shown = edit->text();
    edit->selectAll();
    QTest::keyClicks(edit, shown);
    QVERIFY(edit->isModified());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), shown);
    QVERIFY2(engine_input() == run, qPrintable(zone_round_trip::first_difference(run, engine_input())));
    QVERIFY(commands->save_only());
    const QByteArray saved = read_all(shared_state().zone_file_path);
    QVERIFY2(saved == file, qPrintable(zone_round_trip::first_difference(file, saved)));
  }

  // The base-area link gives the first roof, ceiling and floor areas the floor area's
  // number, not its text (32 m2 shows 344.46 sq.ft.): a tab through the floor area of a
  // new zone in I-P saves the same file as one in SI.
  void the_base_area_link_copies_the_number_data() { units_rows(); }
  void the_base_area_link_copies_the_number() {
    QFETCH(int, units);
    choose_units(units);
    auto* area = qobject_cast<QLineEdit*>(input("Text1"));
    click_into(area);
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(text_of(input("Combo6_0")), text_of(area));
    choose_units(0);
    for (const char* name : {"Text1", "Combo6", "Combo15", "Combo18"}) {
      const units::NumberedInput* in = units::find_numbered_input(name);
      QCOMPARE(saved_field(in->zone_section, in->zone_value_column()), QString("32"));
    }
  }

  // The people count of an activity is made of the floor area as kept, not of its
  // rounded text: 3 m2 shows 32.29 sq.ft. (2.9998 m2), and "Moderate dancing" (100 per
  // 100 m2) puts 4 people on 3 m2, 3 on 2.9998. The floor area comes in by a pick of the
  // activity, and by the base-area link from a roof of 3 m2 that the user tabs through.
  void the_people_count_takes_the_floor_area_as_kept_data() {
    QTest::addColumn<Steps>("steps");
    QTest::newRow("an activity picked in I-P") << Steps([](WaysInTest& t) {
      t.type_and_leave("Text1", "3");
      t.choose_units(1);
      t.pick("Combo54", "Moderate dancing");
    });
    QTest::newRow("the base-area link in I-P") << Steps([](WaysInTest& t) {
      QByteArray zone = read_all(kShipped + "/default.zon");
      zone.replace("U-Roof1,area,SI,32.00", "U-Roof1,area,SI,3");
      zone.replace("Seated at Rest / Theater movie,2,", "Moderate dancing,2,");
      write_all(shared_state().project_folder + "/template.zon", zone);
      t.fake.message_answers = {MsgAnswer::Yes};
      t.commands->new_file();  // the link opens
      t.choose_units(1);
      QCOMPARE(text_of(t.input("Combo6_0")), QString("32.29"));
      t.input("Combo6_0")->setFocus(Qt::TabFocusReason);
      t.leave();
      QCOMPARE(text_of(t.input("Text1")), QString("32.29"));
    });
  }
  void the_people_count_takes_the_floor_area_as_kept() {
    QFETCH(Steps, steps);
    steps(*this);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(text_of(input("Combo30")), QString("4"));
  }

  // A typed text shows again after a unit switch there and back only while the value
  // is the one typed: a file or the template that holds the same single-precision value
  // sets it anew, and the field then shows that value.
  void a_typed_text_shows_again_only_for_its_own_value_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Steps>("set_anew");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Open") << "Text1" << "32.0050001" << Steps([](WaysInTest& t) {
      t.fake.message_answers = {MsgAnswer::Yes};  // continue loading without saving
      t.open_fixture("zones-earlier-build/si_32_005.zon");
    }) << "32.01";
    QTest::newRow("Template") << "Text2" << "2.7000001" << Steps([](WaysInTest& t) {
      QVERIFY(QFile::copy(kShipped + "/default.zon", shared_state().project_folder + "/template.zon"));
      t.fake.message_answers = {MsgAnswer::Yes};
      t.commands->new_file();
    }) << "2.70";
  }
  void a_typed_text_shows_again_only_for_its_own_value() {
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(Steps, set_anew);
    QFETCH(QString, shown);
    type_and_leave(input, typed);
    choose_units(1);
    choose_units(0);
    QCOMPARE(text_of(this->input(input)), typed);  // its own value: as typed
    set_anew(*this);
    choose_units(1);
    choose_units(0);
    QCOMPARE(text_of(this->input(input)), shown);
    if (input == "Text1") QCOMPARE(read_zone(*form).floor_area, shown);
  }
};

KVZ_GUI_TEST(WaysInTest)

}  // namespace ways_in_test

#include "ways_in_test.moc"
