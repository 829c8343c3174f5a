/*
 * Runs the zone file, row and start-up procedures on a real Form1 main window. start_up loads the
 * shipped default under a new zone name, save_data and display_value write and read zone files,
 * and form_text gives the bytes the writer would save for a window. Most tests compare those bytes
 * before and after an action, so a rejected read or a faithful round trip shows up as equal text.
 * init calls the fixture's set_up and cleanup resets its service scope. Message boxes go to fake,
 * whose recorded messages the tests count.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form1.h"
#include "gui_test.h"
#include "program_folder.h"
#include "app/file_commands.h"
#include "form/form1_host.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_text.h"
#include "form/zone_file_writer.h"
#include "zone_round_trip.h"

namespace zone_form1_test {

using zone_round_trip::form_text;

// The zone file, row and start-up procedures on the real main window.
using namespace test_files;


class ZoneForm1Test : public QObject, ProgramFolderFixture {
  Q_OBJECT
 private slots:
  void init() { set_up(); }
  void cleanup() { scope.reset(); }

  void start_up_shows_the_default_zone_under_a_new_name() {
    Form1 form;
    start_up(form);
    QCOMPARE(form.windowTitle(), QString("KVZ-LD1 Room1.zon"));
    QCOMPARE(form.combo("Combo26_0")->text(), QString("default.win"));
    QCOMPARE(form.combo("Combo13_0")->text(), QString("6.70"));
    QCOMPARE(form.text_box("Text24")->text(), QDate::currentDate().toString("d-MM-yyyy"));
    // start_up leaves check_1 holding exactly what the writer would save for the fresh window.
    QCOMPARE(read_all(dir->path() + "/check_1"), form_text(form));
    QVERIFY(!main_window_state(form).form_loading);
    QVERIFY(main_window_state(form).base_area_link);
    QVERIFY(fake.messages.empty());
  }

  // The reader writes the application's text after choosing it: the item stays
  // chosen, so a later pick of the rate basis reads that application's rate.
  void the_read_application_stays_chosen_for_the_rate_basis() {
    Form1 form;
    start_up(form);
    ComboBox* application = form.combo("Combo59");
    QCOMPARE(application->text(), QString("Theater movie"));
    // List index 0 shows the item is chosen in the list, not just present as text.
    QCOMPARE(application->list_index(), 0);
    form.combo("Combo53")->set_list_index(1);
    QCOMPARE(form.combo("Combo53")->text(), QString("L/s/sq.m."));
    QCOMPARE(form.combo("Combo38")->text(), QString("11.43"));  // 15 cfm/person x 150 per 1000 sq.ft
  }

  void a_saved_zone_reads_back_into_a_cleared_form() {
    Form1 form;
    start_up(form);
    // List index 3 gives three wall rows, each numbered by its label.
    form.combo("Combo9")->set_list_index(3);
    QCOMPARE(form.combo_array("Combo8")->count(), 3);
    QCOMPARE(form.label_array("Label201")->at(2)->text(), QString("3."));
    form.combo("Combo4_2")->set_list_index(4);  // NE
    form.combo("Combo51")->set_list_index(2);
    form.combo("Combo20_1")->set_list_index(0);  // Yes
    form.combo("Combo58")->set_list_index(0);
    // A comma cannot stay inside a comma-separated field, and the check below shows the writer
    // stores it as a semicolon.
    form.text_box("Text23")->setText("Office, 2nd floor");
    const QString path = dir->path() + "/project/zone.zon";
    QVERIFY(save_data(form, path));
    const QByteArray saved = read_all(path);
    QVERIFY(saved.contains("Office; 2nd floor,0,0,"));
    // Directions are written in lower case, so NE is saved as ne and later read back as NE.
    QVERIFY(saved.contains("\r\n1.00,ne,U-Wall1,"));
    // Two window rows with Yes chosen on the second give a line starting with y for that row.
    QVERIFY(saved.contains("\r\ny,n,0.83,y,l,default.win\r\n"));

    Form1 other;
    start_up(other);
    // Clearing first shows that the reader rebuilds the rows itself: Combo9 reads 0 here and three
    // rows afterwards.
    clear_form(other);
    QCOMPARE(other.combo("Combo9")->text(), QString("0"));
    shared_state().zone_file_path = path;
    QVERIFY(display_value(other));
    QCOMPARE(other.combo_array("Combo8")->count(), 3);
    QCOMPARE(other.combo("Combo4_2")->text(), QString("NE"));
    QCOMPARE(other.combo("Combo58")->text(), QString("0"));
    // Reading a second window row also enables that row's Combo26 control.
    QVERIFY(other.combo_array("Combo26")->at(1)->isEnabled());
    // The cleared and reread window gives back exactly the bytes that were saved, semicolon
    // included.
    QCOMPARE(form_text(other), saved);
  }

  // Several rows in every group, I-P values, a typed fan value and the
  // "Customize" unit selector: write, read, write gives the same bytes.
  void a_rich_zone_writes_reads_and_writes_byte_identical() {
    QByteArray rich = read_all(kShipped + "/default.zon");
    const std::pair<const char*, const char*> edits[] = {
        {"SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI", "IP,IP,IP,IP,IP,IP,IP,IP,SI,SI,SI,SI,SI,SI"},
        {"SI Unit", "Customize"},
        {"1.00,1.00,U-Roof1,area,SI,32.00\r\n", "1.00,1.00,U-Roof1,area,SI,32.00\r\n0.50,0.75,U-Roof2,area,IP,107.64\r\n"},
        {"1.00,n,U-Wall1,area,SI,10.0\r\n",
         "1.00,n,U-Wall1,area,SI,10.0\r\n0.83,ne,U-Wall2,area,IP,9.29\r\n0.65,s,U-Wall3,area,SI,12\r\n"},
        {"U-Glass1,area,SI,4.0\r\n", "U-Glass1,area,SI,4.0\r\nU-Glass2,area,IP,2.5\r\n"},
        {"U-Partition1,area,SI,20.0,temperature,SI,6.7\r\n",
         "U-Partition1,area,SI,20.0,temperature,SI,6.7\r\nU-Partition2,area,IP,53.82,temperature,IP,5.4\r\n"},
        {"U-Ceiling1,area,SI,10.0,temperature,SI,6.7\r\n",
         "U-Ceiling1,area,SI,10.0,temperature,SI,6.7\r\nU-Ceiling2,area,SI,8.5,temperature,SI,3.0\r\n"},
        {"U-Floor1,area,SI,32.0,temperature,SI,6.7\r\n",
         "U-Floor1,area,SI,32.0,temperature,SI,6.7\r\nU-Floor2,area,IP,12.0,temperature,IP,4.5\r\n"},
        {"n,n,0.83,y,l,default.win\r\n", "n,n,0.83,y,l,default.win\r\ny,sw,0.64,n,h,default.win\r\n"},
        {"User Input,0,sh,SI,0,lh,SI,0,default.eqp\r\n",
         "User Input,0,sh,SI,0,lh,SI,0,default.eqp\r\nUser Input,0,sh,IP,1500,lh,IP,250,default.eqp\r\n"},
        {"Automatic\r\n", "123.45\r\n"}};
    for (const auto& [from, to] : edits) {
      // Each edit must find its text. QVERIFY2 names the missing piece, so a change in the shipped
      // file fails here instead of silently skipping the edit.
      QVERIFY2(rich.contains(from), from);
      rich.replace(from, to);
    }
    const QString rich_path = dir->path() + "/rich.zon", first = dir->path() + "/first.zon",
                  second = dir->path() + "/second.zon";
    write_all(rich_path, rich);

    Form1 form;
    start_up(form);
    shared_state().zone_file_path = rich_path;
    QVERIFY(display_value(form));
    // Every count combo must show at least two rows read from the file.
    for (const char* count : {"Combo10", "Combo9", "Combo48", "Combo49", "Combo50", "Combo51", "Combo58"})
      QVERIFY2(form.combo(count)->text().toInt() >= 2, count);
    QCOMPARE(form.combo("Combo47")->text(), QString("Customize"));
    QCOMPARE(main_window_state(form).index_before, 2);
    // Rows with their own texts, and I-P values shown in I-P.
    QCOMPARE(form.combo_array("Combo8")->count(), 3);
    QCOMPARE(form.combo("Combo4_1")->text(), QString("NE"));
    QCOMPARE(form.combo("Combo8_1")->text(), QString("100.00"));  // 9.29 sq.m. shown in sq.ft.
    QCOMPARE(form.combo("Combo21_1")->text(), QString("SW"));
    QCOMPARE(form.combo("Combo25_1")->text(), QString("Heavy"));
    // The typed fan value is kept in Btu/h; "User Input " chosen shows it in the
    // heat-gain unit.
    QCOMPARE(main_window_state(form).fan_motor_heat, 123.45);
    QCOMPARE(form.combo("Combo37")->text(), QString("123.45"));
    QCOMPARE(form.findChild<QLabel*>("Label21_25")->text(), QString("Heat Gain from Motor (Btu/h)"));
    // Captions and lists follow the file's unit settings.
    QCOMPARE(form.findChild<QLabel*>("Label2")->text(), QString("Zone Height (ft.)"));
    QCOMPARE(form.combo("Combo19_0")->itemText(1), QString("12 (Upper Floor)"));
    QCOMPARE(form.combo("Combo13_0")->count(), 2);
    QCOMPARE(form.combo("Combo53")->itemText(1), QString("cfm/sq.ft."));
    QCOMPARE(form.combo("Combo53")->list_index(), 0);
    QCOMPARE(form.findChild<QLabel*>("Label23_0")->text(), QString("U (Btu/(h.sq.ft.F))"));
    // Write, read into a fresh window, write again: the second file must match the first byte for
    // byte, keeping the typed fan value and the I-P wall area as written.
    QVERIFY(save_data(form, first));

    Form1 other;
    start_up(other);
    shared_state().zone_file_path = first;
    QVERIFY(display_value(other));
    QVERIFY(save_data(other, second));
    QCOMPARE(read_all(second), read_all(first));
    QVERIFY(read_all(first).contains("\r\n123.45\r\n"));
    QVERIFY(read_all(first).contains("0.83,ne,U-Wall2,area,IP,9.29\r\n"));
    QVERIFY(fake.messages.empty());
  }

  // What the reader makes of single fields, on the real window.
  void reader_restores_stations_lighting_fan_and_area() {
    const QByteArray good = read_all(kShipped + "/default.zon");
    const QString path = dir->path() + "/zone.zon";
    // Each call edits one field of the shipped file, overwrites zone.zon and reads it into the
    // same window. A failing QVERIFY here returns only from the lambda, but the test is still
    // marked failed.
    const auto load = [&](Form1& form, const QByteArray& from, const QByteArray& to) {
      QVERIFY(good.contains(from));
      write_all(path, QByteArray(good).replace(from, to));
      shared_state().zone_file_path = path;
      QVERIFY(display_value(form));
    };
    Form1 form;
    start_up(form);

    // A catalogue station takes its latitude from the catalogue, the rest from the file.
    load(form, "Bangkok,13.73,temperature,SI,7.1", "Bua Chum,99,temperature,SI,7.3");
    QCOMPARE(form.combo("Combo55")->list_index(), 3);
    // 15.27 comes from the catalogue entry, not from the 99 in the file. The file's 7.3 is kept
    // and shown with two decimals.
    QCOMPARE(form.combo("Combo46")->text(), QString("15.27"));
    QCOMPARE(form.text_box("Text9")->text(), QString("7.30"));
    // A station past the first four is restored as text only.
    load(form, "Bangkok,13.73,temperature,SI,7.1", "Chiang Mai,18.78,temperature,SI,7.1");
    QCOMPARE(form.combo("Combo55")->list_index(), -1);
    QCOMPARE(form.combo("Combo55")->text(), QString("Chiang Mai"));

    // Lighting density from the total watts and the floor area.
    load(form, "Theater movie,344.32,1.28", "Office,320.00,1.28");
    // 320.00 W over the file's 32.0 sq.m. floor area gives 10.00 W per sq.m.
    QCOMPARE(form.combo("Combo27_0")->text(), QString("10.00"));

    // A typed fan value (Btu/h in the file) shown in the fan motor's units.
    load(form, "Automatic\r\n", "123.45\r\n");
    // 123.45 Btu/h divided by 3.412 Btu/h per watt gives about 36.18.
    QCOMPARE(form.combo("Combo37")->text(), QString("36.18"));
    QCOMPARE(main_window_state(form).fan_motor_heat, 123.45);

    // An area kept in I-P: the value_tag keeps square metres, the text shows sq.ft.
    load(form, "area,SI,32.0,length", "area,IP,32,length");
    QCOMPARE(form.text_box("Text1")->property("Tag").toString(), QString("1,0,area,IP,32"));
    // The tag keeps the file's IP flag and 32, while the text shows 32 square metres as 344.46
    // sq.ft.
    QCOMPARE(form.text_box("Text1")->text(), QString("344.46"));
    QVERIFY(fake.messages.empty());
  }

  void row_budget_and_malformed_files_leave_the_form_alone() {
    Form1 form;
    start_up(form);
    form.combo("Combo51")->set_list_index(7);  // 78
    form.combo("Combo51")->set_list_index(8);  // 86: refused
    QCOMPARE(fake.messages.size(), size_t(1));
    QVERIFY(fake.last_message().startsWith("Low System Resource! Please try again with a smaller number"));
    QCOMPARE(form.combo("Combo51")->text(), QString("7"));
    // The bytes before the bad read. A file missing its Automatic fan line must be rejected and
    // leave them unchanged.
    const QByteArray before = form_text(form);
    const QString path = dir->path() + "/bad.zon";
    write_all(path, read_all(kShipped + "/default.zon").replace("Automatic\r\n", ""));
    shared_state().zone_file_path = path;
    QVERIFY(!display_value(form));
    QCOMPARE(form_text(form), before);
    QVERIFY(fake.last_message().startsWith("This is not the correct file or file may be corrupted!"));
  }

  // Open of a broken zone file on the real window: the form, the zone's name and
  // the folders stay as they were, and one message says why.
  void open_of_broken_files_changes_nothing() {
    Form1 form;
    start_up(form);
    Form1Host host(form);
    // The hooks tie FileCommands to this same window through Form1Host.
    FileCommands commands(&form, zone_file_hooks(host, [] { return false; }));
    const QByteArray good = read_all(kShipped + "/default.zon");
    const std::pair<const char*, QByteArray> broken[] = {
        {"missing section", QByteArray(good).replace("[ZONE = ROOM NAME]\r\nRoom1\r\n", "")},
        {"short line", QByteArray(good).replace("area,SI,32.0,length,SI,2.7", "area,SI,32.0")},
        {"unknown rate basis", QByteArray(good).replace("Theater movie,0,7.08", "Theater movie,5,7.08")},
        {"rows over the budget", QByteArray(good).replace("U-Glass1,area,SI,4.0\r\n",
                                                          QByteArray("U-Glass1,area,SI,4.0\r\n").repeated(9))
                                     .replace("n,n,0.83,y,l,default.win\r\n",
                                              QByteArray("n,n,0.83,y,l,default.win\r\n").repeated(9))}};
    const QString other = dir->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(other));
    // A copy of the whole shared state, so the zone name, path and project folder can be compared
    // after each failed open.
    const SharedState before_state = shared_state();
    const QByteArray before = form_text(form);
    for (const auto& [what, text] : broken) {
      // Guards each replacement: an unchanged text would mean the broken case never reached the
      // reader.
      QVERIFY2(text != good, what);
      write_all(other + "/bad.zon", text);
      shared_state().chosen_file_path = other + "/bad.zon";
      shared_state().chosen_file_name = "bad.zon";
      // Clearing every round makes the count check exactly one message for this file.
      fake.messages.clear();
      commands.open_file();
      QCOMPARE(fake.messages.size(), size_t(1));
      QVERIFY2(fake.last_message().startsWith("This is not the correct file or file may be corrupted!"), what);
      QCOMPARE(form_text(form), before);
      QCOMPARE(shared_state().zone_file_name, before_state.zone_file_name);
      QCOMPARE(shared_state().zone_file_path, before_state.zone_file_path);
      // Even when the file is opened from another folder, a rejected file leaves the project
      // folder where it was.
      QCOMPARE(shared_state().project_folder, before_state.project_folder);
    }
  }

  void a_failed_row_addition_is_reported_and_cleaned_up() {
    Form1 form;
    start_up(form);
    // The hook throws while the second Combo12 element loads, so the row addition fails partway.
    main_window_state(form).before_element_load = [](const QString& array, int i) {
      if (array == "Combo12" && i == 1) throw ControlArrayError("no resources");
    };
    form.combo("Combo48")->set_list_index(2);
    // The failure is reported with the limit reached, and the count falls back to 1.
    QCOMPARE(fake.last_message(), QString("Maximum number is 1"));
    QCOMPARE(form.combo("Combo48")->text(), QString("1"));
    QVERIFY(main_window_state(form).row_cleanup_pending);
    QCOMPARE(form.combo_array("Combo11")->count(), 2);  // the half-made row, hidden
    Form1Host host(form);
    // Leaving the partition count combo runs the pending cleanup, which removes the hidden
    // half-made row and clears the flag.
    rows::count_combo_leave(host, rows::RowGroupId::partition);
    QCOMPARE(form.combo_array("Combo11")->count(), 1);
    QVERIFY(!main_window_state(form).row_cleanup_pending);
  }
};

KVZ_GUI_TEST(ZoneForm1Test)

}  // namespace zone_form1_test

#include "zone_form1_test.moc"
