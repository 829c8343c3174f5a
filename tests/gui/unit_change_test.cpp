#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "form/unit_change.h"
#include "units/unit_change_rules.h"
#include "tools/unit_selection_window.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "zonefile/engine_input_snapshot.h"
#include "zonefile/engine_input_text.h"
#include "form/zone_file_writer.h"
#include "app/file_commands.h"
#include "program_folder.h"

namespace unit_change_test {

QString text_of(QWidget* w) {
  if (auto* c = qobject_cast<ComboBox*>(w)) return c->text();
  if (auto* t = qobject_cast<TextBox*>(w)) return t->text();
  return "<none>";
}

// Every row element of every converted input: "name row = text | tag".
QStringList snapshot(Form1& form) {
  QStringList out;
  for (const units::UnitChangeStep& s : units::unit_change_steps()) {
    if (s.what != units::UnitChangeStep::What::convert) continue;
    const int rows = s.count_combo.isEmpty() ? 1 : form.combo_array(s.name)->count();
    for (int r = 0; r < rows; ++r) {
      QWidget* w = form.numbered_input(s.control, r);
      out << QString("%1 %2 = %3 | %4").arg(s.name).arg(r).arg(text_of(w), tag(w));
    }
  }
  return out;
}

// Marks every converted input SI and shows it in its two-decimal form, as a load of
// an SI zone would (the design records of the equipment heat gains say "IP").
void show_all_in_si(Form1& form) {
  for (const units::UnitChangeStep& s : units::unit_change_steps()) {
    if (s.what != units::UnitChangeStep::What::convert) continue;
    const int rows = s.count_combo.isEmpty() ? 1 : form.combo_array(s.name)->count();
    for (int r = 0; r < rows; ++r) {
      form.keep_text_tag(KeepMode::type, s.control, s.kind, UnitSystem::si, " ", r);
      form.display_unit(s.control, tag(form.numbered_input(s.control, r)), r);
    }
  }
}

QString settings(Form1& form) { return tag(form.control("main_area")); }

void flush_deleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The shipped seed zone with one line replaced.
QByteArray seed_zone_with(const QByteArray& line, const QByteArray& replacement) {
  QByteArray zone = test_files::read_all(test_files::kShipped + "/default.zon");
  if (!zone.contains("\r\n" + line + "\r\n")) return {};
  return zone.replace("\r\n" + line + "\r\n", "\r\n" + replacement + "\r\n");
}

class UnitChangeTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { reset_shared_state(); }

  void selector_si_to_ip_and_back_restores_every_value() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo9")->set_list_index(2);   // two wall rows
    form.combo("Combo50")->set_list_index(0);  // no floor row: row 0 converts all the same
    form.combo("Combo58")->set_text("");       // an empty count counts as 0
    form.combo("Combo53")->set_list_index(0);  // outdoor air per person
    form.combo("Combo38")->set_text("10.00");
    form.combo("Combo30")->set_text("7");      // a typed number of people
    main_window_state(form).fan_motor_heat = 1000;
    form.combo("Combo37")->set_text("293.10");  // a typed fan-motor heat gain in W
    form.keep_text_tag(KeepMode::value, 8, UnitKind::area, UnitSystem::si, "12.5", 1);
    show_all_in_si(form);
    const QStringList before = snapshot(form);
    const QString people_text = form.combo("Combo30")->text();

    form.combo("Combo47")->set_list_index(1);
    QCOMPARE(int(fake.messages.size()), 1);
    QCOMPARE(fake.messages[0].text, units::unit_change_question());
    QCOMPARE(fake.messages[0].buttons, MsgButtons::OkCancel);
    QCOMPARE(fake.messages[0].default_button, MsgAnswer::Cancel);
    // The empty queue answers Cancel: nothing changed, the selector back on SI.
    QCOMPARE(settings(form), initial_unit_settings);
    QCOMPARE(form.combo("Combo47")->list_index(), 0);
    QCOMPARE(snapshot(form), before);

    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);
    QCOMPARE(settings(form), uniform_unit_settings(UnitSystem::ip));
    QCOMPARE(form.text_box("Text1")->text(), QString("344.46"));
    QCOMPARE(unit_2(tag(form.control("Text1"))), QString("IP"));
    QCOMPARE(form.combo("Combo8_1")->text(), QString("134.55"));
    QCOMPARE(unit_2(tag(form.control("Combo19_0"))), QString("IP"));  // a frame showing 0 rows
    QCOMPARE(unit_2(tag(form.control("Combo35_0"))), QString("IP"));
    QCOMPARE(form.combo("Combo50")->text(), QString("0"));
    QCOMPARE(form.combo("Combo58")->text(), QString("0"));
    for (bool flag : shared_state().zero_row_flags) QVERIFY(!flag);
    QCOMPARE(form.label("Label25")->text(), QString("Floor Area (sq.ft.)"));
    QCOMPARE(form.label("Label21_8")->text(), QString("U (Btu/(h.sq.ft.F))"));
    QCOMPARE(form.label("Label21_2")->text(), QString(" Watt/sq.ft."));
    QCOMPARE(form.combo("Combo27_0")->text(), QString("1.00"));
    QCOMPARE(form.combo("Combo38")->text(), QString("21.19"));
    QCOMPARE(form.label("Label21_5")->text(), QString("cfm/Person"));
    QCOMPARE(unit_2(tag(form.control("Combo53"))), QString("IP"));
    QCOMPARE(form.combo("Combo37")->text(), QString("1,000.00"));
    QCOMPARE(main_window_state(form).fan_motor_unit, UnitSystem::ip);
    QCOMPARE(form.combo("Combo30")->text(), people_text);
    QCOMPARE(tag(form.control("Combo47")), QString("0,0,0,0,0,I-P Unit"));
    QCOMPARE(main_window_state(form).index_before, 1);
    QCOMPARE(main_window_state(form).unit_area_before_change, std::optional(UnitSystem::si));
    QVERIFY(shared_state().skip_scroll_4);

    // The same entry again: no question, no change.
    form.combo("Combo47")->set_list_index(1);
    QCOMPARE(int(fake.messages.size()), 2);

    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(0);
    QCOMPARE(settings(form), initial_unit_settings);
    QCOMPARE(snapshot(form), before);
    QCOMPARE(form.combo("Combo27_0")->text(), QString("10.76"));
    QCOMPARE(form.combo("Combo38")->text(), QString("10.00"));
    QCOMPARE(form.combo("Combo37")->text(), QString("293.10"));
    QCOMPARE(form.combo("Combo9")->text(), QString("2"));
    QCOMPARE(form.combo_array("Combo8")->count(), 2);
    QCOMPARE(tag(form.control("Combo47")), QString("0,0,0,0,0,SI Unit"));
  }

  // A zone whose shown texts a unit change must not read as numbers of the old units:
  // opened, switched to I-P and back with the selector, saved each time through the
  // file commands. An empty outdoor-air rate stays empty (no figure of either unit
  // system appears under the rate's caption); a total of "User Input " lighting, a
  // blank after it, stays a total in watts.
  void texts_that_hold_no_figure_of_the_old_units_survive_a_unit_change() {
    const struct {
      const char* name;
      QByteArray line, opened_as, saved_as;  // the file's line, and the line each save writes
      const char* control;
      const char* shown;                     // what the control shows in both systems
    } cases[] = {
        {"empty rate", "Theater movie,0,7.08,default.ven", "Theater movie,0,,default.ven",
         "Theater movie,0,,default.ven", "Combo38", ""},
        {"lighting total", "Theater movie,344.32,1.28,default.lig", "User Input ,500.00,1.28,default.lig",
         "User Input,500.00,1.28,default.lig", "Combo27_0", "500.00"},
    };
    for (const auto& c : cases) {
      test_files::ProgramFolderFixture env;
      env.set_up();
      SharedState& st = shared_state();
      st.project_folder = env.program + "/project";
      Form1 form;
      start_up(form);
      Form1Host host(form);
      FileCommands commands(&form, zone_file_hooks(host, [] { return false; }));
      const QString path = st.project_folder + "/opened.zon";
      const QByteArray zone = seed_zone_with(c.line, c.opened_as);
      QVERIFY2(!zone.isEmpty(), c.name);
      test_files::write_all(path, zone);
      st.chosen_file_path = path;
      st.chosen_file_name = "opened.zon";
      commands.open_file();
      QVERIFY2(env.fake.messages.empty(), c.name);
      QCOMPARE(form.combo(c.control)->text(), QString(c.shown));
      QVERIFY(commands.save_only());
      const QByteArray saved = test_files::read_all(path);
      QVERIFY2(saved.contains("\r\n" + c.saved_as + "\r\n"), c.name);

      env.fake.message_answers = {MsgAnswer::Ok};
      QVERIFY(form.combo("Combo47")->set_list_index(1));  // I-P
      QCOMPARE(settings(form), uniform_unit_settings(UnitSystem::ip));
      QCOMPARE(form.combo(c.control)->text(), QString(c.shown));
      QVERIFY(commands.save_only());
      QVERIFY2(test_files::read_all(path).contains("\r\n" + c.saved_as + "\r\n"), c.name);

      env.fake.message_answers = {MsgAnswer::Ok};
      QVERIFY(form.combo("Combo47")->set_list_index(0));  // SI again
      QCOMPARE(form.combo(c.control)->text(), QString(c.shown));
      QVERIFY(commands.save_only());
      QCOMPARE(test_files::read_all(path), saved);
    }
  }

  // Without a seed zone the form keeps its design texts: a unit change and a save give
  // the figures they show (a partition's 6.7 C difference, 61.55 W per person).
  void the_design_form_changes_units_with_the_figures_it_shows() {
    test_files::ProgramFolderFixture env;
    env.set_up();
    QVERIFY(QFile::remove(env.program + "/data/default/default.zon"));
    SharedState& st = shared_state();
    st.project_folder = env.program + "/project";
    Form1 form;
    start_up(form);
    Form1Host host(form);
    FileCommands commands(&form, zone_file_hooks(host, [] { return false; }));
    QCOMPARE(int(env.fake.messages.size()), 1);  // the seed could not be read
    env.fake.message_answers = {MsgAnswer::Ok};
    QVERIFY(form.combo("Combo47")->set_list_index(1));  // I-P
    QCOMPARE(form.combo("Combo13_0")->text(), QString("12.06"));
    QCOMPARE(form.combo("Combo31")->text(), QString("210.00"));
    QCOMPARE(form.combo("Combo32")->text(), QString("140.00"));
    QVERIFY(commands.save_only());
    const QByteArray saved = test_files::read_all(st.zone_file_path);
    QVERIFY(saved.contains(",temperature,IP,6.7\r\n"));
    QVERIFY(saved.contains(",2,sh,IP,61.551,lh,IP,41.034,"));
  }

  void selector_takes_no_keys_and_no_typed_text() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ComboBox* selector = form.combo("Combo47");
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);  // no change of the choice
    QTest::keyClicks(selector, "ab");
    QCOMPARE(selector->text(), QString("SI Unit"));
    QVERIFY(fake.messages.empty());
    selector->set_text("xyz");
    form.text_box("Text1")->setFocus();
    QCOMPARE(selector->text(), QString("SI Unit"));
  }

  void catalogue_motor_and_user_lighting_keep_their_texts() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo37")->set_list_index(0);  // "Automatic"
    form.combo("Combo56")->set_text("User Input");
    form.combo("Combo27_0")->set_text("1500");
    form.combo("Combo53")->set_list_index(2);  // air changes
    form.combo("Combo38")->set_text("1.50");
    main_window_state(form).fan_motor_unit = UnitSystem::si;
    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);
    QCOMPARE(form.combo("Combo37")->text(), QString("Automatic"));
    QCOMPARE(main_window_state(form).fan_motor_unit, UnitSystem::ip);  // follows the heat-gain entry
    QCOMPARE(form.combo("Combo27_0")->text(), QString("1500"));
    QCOMPARE(form.label("Label21_2")->text(), QString(" Watt"));
    QCOMPARE(form.combo("Combo38")->text(), QString("1.50"));  // the same air changes
    QCOMPARE(form.combo("Combo53")->list_index(), 2);
  }

  // Switched to I-P while a motor of the list is shown, then a typed heat gain: it is
  // read in Btu/h, as the caption says, and the zone file and the engine get the same.
  void typed_fan_heat_after_a_switch_made_on_a_catalogue_motor() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ComboBox* fan = form.combo("Combo37");
    fan->set_list_index(0);  // "Automatic"
    form.combo("Combo38")->set_text("7.08");  // the engine input needs a rate: the design's is empty
    fake.message_answers = {MsgAnswer::Ok};
    form.combo("Combo47")->set_list_index(1);
    QCOMPARE(std::optional(main_window_state(form).fan_motor_unit), unit_setting(settings(form), ue_heat));
    fan->set_list_index(fan->count() - 1);  // "User Input "
    QCOMPARE(form.label("Label21_25")->text(), QString("Heat Gain from Motor (Btu/h)"));
    fan->setFocus();
    QTRY_VERIFY(fan->hasFocus());
    fan->lineEdit()->selectAll();
    QTest::keyClicks(fan->lineEdit(), "750");
    form.text_box("Text23")->setFocus();
    QTRY_VERIFY(form.text_box("Text23")->hasFocus());
    QCOMPARE(main_window_state(form).fan_motor_heat, 750.0);
    const auto record = zonefile::gather_zone_record(form, main_window_state(form).fan_motor_heat);
    QVERIFY(record);
    QCOMPARE((*record)[zonefile::kFanMotor][0][0], QString("750.00"));
    const EngineInputText input = build_engine_input_text(
        gather_form_snapshot(form), "/p",
        [](const QString& p) { return LibraryPath{LibraryPath::Status::Found, p.section('/', -1), {}}; },
        control_place);
    QVERIFY2(input.ok(), qPrintable(input.refusal));
    QVERIFY(input.text.contains("(minus for auto)]\r\n750.00\r\n"));
  }

  void unknown_system_changes_no_record_and_zero_counts_come_back() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo10")->set_text("abc");
    check_zero(form);
    QCOMPARE(form.combo("Combo10")->text(), QString("1"));
    QVERIFY(shared_state().zero_row_flags[0]);
    const QString text1_tag = tag(form.control("Text1"));
    change_caption_from_change_unit_event(form, {}, {}, {}, {}, {}, {}, {});
    QCOMPARE(tag(form.control("Text1")), text1_tag);
    return_zero(form);
    QCOMPARE(form.combo("Combo10")->text(), QString("0"));
    QVERIFY(!shared_state().zero_row_flags[0]);
  }

  void window_exit_without_save_changes_nothing() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo47")->set_list_index(2);
    UnitSelectionWindow* w = unit_selection_window();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("Unit"));
    QCOMPARE(w->windowTitle(), QString("User Select Units"));
    QVERIFY(!form.isEnabled());
    QVERIFY(fake.messages.empty());
    // From an all-SI state the customize preset shows.
    QCOMPARE(w->choice(true, 0)->text(), QString("F"));
    QCOMPARE(w->choice(true, 1)->text(), QString("m."));
    QCOMPARE(w->choice(true, 7)->text(), QString("Btu/(h.sq.ft.F)"));
    QCOMPARE(w->choice(false, 3)->text(), QString("m."));
    w->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!w->isVisible());
    flush_deleted();
    QVERIFY(!unit_selection_window());
    QVERIFY(form.isEnabled());
    QCOMPARE(form.combo("Combo47")->list_index(), 0);
    QCOMPARE(settings(form), initial_unit_settings);
    QVERIFY(fake.messages.empty());
  }

  void window_save_then_close_applies_the_choices() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo47")->set_list_index(2);
    UnitSelectionWindow* w = unit_selection_window();
    fake.message_answers = {MsgAnswer::Ok};
    w->save_click();
    QCOMPARE(fake.last_message(), units::unit_change_question());
    QVERIFY(w->units_saved());
    QVERIFY(!w->units_changed());
    QVERIFY(!w->findChild<QWidget*>("ProgressBar1")->isVisible());
    w->save_click();  // nothing changed since: no question
    QCOMPARE(int(fake.messages.size()), 1);
    w->close();
    QCOMPARE(int(fake.messages.size()), 1);
    QCOMPARE(settings(form), QString("IP,SI,SI,IP,IP,SI,IP,IP,IP,IP,IP,SI,SI,IP"));
    QVERIFY(form.isEnabled());
    QCOMPARE(tag(form.control("Combo47")), QString("0,0,0,0,0,Customize"));
    QCOMPARE(main_window_state(form).index_before, 2);
    QCOMPARE(form.text_box("Text1")->text(), QString("32.00"));
    QCOMPARE(unit_2(tag(form.control("Text3"))), QString("IP"));
    QCOMPARE(form.label("Label23_0")->text(), QString("U (Btu/(h.sq.ft.F))"));
    flush_deleted();

    // Opened again from a mixed state: the current systems show.
    form.combo("Combo47")->set_list_index(2);
    w = unit_selection_window();
    QVERIFY(w);
    QCOMPARE(w->choice(true, 0)->text(), QString("F"));
    QCOMPARE(w->choice(true, 3)->text(), QString("Btu/h"));
    QCOMPARE(w->choice(true, 5)->text(), QString("kW"));
    QCOMPARE(w->choice(false, 3)->text(), QString("m."));
    // A key on a choice list closes the window at once; unsaved, nothing applies.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->choice(true, 0)->setFocus();
    QTest::keyClick(w->choice(true, 0), Qt::Key_A);
    QVERIFY(!w->isVisible());
    QVERIFY(form.isEnabled());
    QCOMPARE(settings(form), QString("IP,SI,SI,IP,IP,SI,IP,IP,IP,IP,IP,SI,SI,IP"));
    flush_deleted();
  }

  void window_change_after_save_asks_on_closing() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo47")->set_list_index(2);
    UnitSelectionWindow* w = unit_selection_window();
    w->choice(true, 1)->set_list_index(1);  // length in ft.
    fake.message_answers = {MsgAnswer::Ok};
    w->save_click();
    w->choice(true, 0)->set_list_index(0);  // temperature back to C, not saved
    QVERIFY(w->units_changed());
    fake.message_answers = {MsgAnswer::No};
    w->exit_click();
    QCOMPARE(fake.last_message(), units::save_changes_question());
    QCOMPARE(fake.messages.back().buttons, MsgButtons::YesNoCancel);
    // No: the earlier save applies, with entries 2, 4 and 12 copied from 1, 3 and 11.
    QCOMPARE(settings(form), QString("IP,IP,IP,IP,IP,SI,IP,IP,IP,IP,IP,SI,SI,IP"));
    QCOMPARE(form.label("Label2")->text(), QString("Zone Height (ft.)"));
    flush_deleted();

    // Cancel at closing: the selector goes back, nothing applies, the window closes.
    form.combo("Combo47")->set_list_index(2);
    w = unit_selection_window();
    w->choice(true, 6)->set_list_index(0);
    fake.message_answers = {MsgAnswer::Ok};
    w->save_click();
    w->choice(true, 6)->set_list_index(1);
    fake.message_answers = {MsgAnswer::Cancel};
    w->close();
    QVERIFY(!w->isVisible());
    QVERIFY(form.isEnabled());
    QCOMPARE(unit_setting(settings(form), ue_ventilation), std::optional(UnitSystem::ip));
    QCOMPARE(form.combo("Combo47")->list_index(), 2);
    flush_deleted();
  }

  void cancelled_switch_while_customized_reopens_the_window() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    main_window_state(form).index_before = 2;
    form.combo("Combo47")->set_list_index(0);  // "SI Unit", answered Cancel
    UnitSelectionWindow* w = unit_selection_window();
    QVERIFY(w && w->isVisible());
    QCOMPARE(form.combo("Combo47")->list_index(), 2);
    QVERIFY(!form.isEnabled());
    w->exit_click();
    flush_deleted();
    QVERIFY(!unit_selection_window());  // closing does not open it again
    QVERIFY(form.isEnabled());
  }
};

KVZ_GUI_TEST(UnitChangeTest)

}  // namespace unit_change_test

#include "unit_change_test.moc"
