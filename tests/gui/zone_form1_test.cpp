#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow/form1.h"
#include "mainwindow/form1_host.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"
#include "zonefile/zone_file_text.h"
#include "zonefile/zone_file_writer.h"

// The zone file, row and start-up procedures on the real main window.
namespace {

QByteArray read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_all(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray form_text(Form1& form) {
  const auto record = zonefile::gather_zone_record(form, main_window_state(form).fan_motor_heat);
  return record ? zonefile::zone_file_text(*record) : QByteArray("<missing control>");
}

const QString kShipped = QStringLiteral(KVZ_SOURCE_DIR) + "/data/default";

}  // namespace

class ZoneForm1Test : public QObject {
  Q_OBJECT
 private:
  FakeServices fake;
  std::unique_ptr<ScopedServices> scope;
  std::unique_ptr<QTemporaryDir> dir;

 private slots:
  void init() {
    reset_shared_state();
    fake = FakeServices();
    scope = std::make_unique<ScopedServices>(fake);
    dir = std::make_unique<QTemporaryDir>();
    const QString program = dir->path();
    for (const char* sub : {"data/default", "data/system"}) QDir().mkpath(program + "/" + sub);
    for (const QString& name : QDir(kShipped).entryList(QDir::Files))
      QVERIFY(QFile::copy(kShipped + "/" + name, program + "/data/default/" + name));
    shared_state().program_folder = program;
  }
  void cleanup() { scope.reset(); }

  void start_up_shows_the_default_zone_under_a_new_name() {
    Form1 form;
    start_up(form);
    QCOMPARE(form.windowTitle(), QString("KVZ-LD1 Room1.zon"));
    QCOMPARE(form.combo("Combo26_0")->text(), QString("default.win"));
    QCOMPARE(form.combo("Combo13_0")->text(), QString("6.70"));
    QCOMPARE(form.text_box("Text24")->text(), QDate::currentDate().toString("d-MM-yyyy"));
    QCOMPARE(read_all(dir->path() + "/check_1"), form_text(form));
    QVERIFY(!main_window_state(form).form_loading);
    QVERIFY(main_window_state(form).base_area_link);
    QVERIFY(fake.messages.empty());
  }

  void a_saved_zone_reads_back_into_a_cleared_form() {
    Form1 form;
    start_up(form);
    form.combo("Combo9")->set_list_index(3);
    QCOMPARE(form.combo_array("Combo8")->count(), 3);
    QCOMPARE(form.label_array("Label201")->at(2)->text(), QString("3."));
    form.combo("Combo4_2")->set_list_index(4);  // NE
    form.combo("Combo51")->set_list_index(2);
    form.combo("Combo20_1")->set_list_index(0);  // Yes
    form.combo("Combo58")->set_list_index(0);
    form.text_box("Text23")->setText("Office, 2nd floor");
    const QString path = dir->path() + "/project/zone.zon";
    QVERIFY(save_data(form, path));
    const QByteArray saved = read_all(path);
    QVERIFY(saved.contains("Office; 2nd floor,0,0,"));
    QVERIFY(saved.contains("\r\n1.00,ne,U-Wall1,"));
    QVERIFY(saved.contains("\r\ny,n,0.83,y,l,default.win\r\n"));

    Form1 other;
    start_up(other);
    clear_form(other);
    QCOMPARE(other.combo("Combo9")->text(), QString("0"));
    shared_state().zone_file_path = path;
    QVERIFY(display_value(other));
    QCOMPARE(other.combo_array("Combo8")->count(), 3);
    QCOMPARE(other.combo("Combo4_2")->text(), QString("NE"));
    QCOMPARE(other.combo("Combo58")->text(), QString("0"));
    QVERIFY(other.combo_array("Combo26")->at(1)->isEnabled());
    QCOMPARE(form_text(other), saved);
  }

  void row_budget_and_malformed_files_leave_the_form_alone() {
    Form1 form;
    start_up(form);
    form.combo("Combo51")->set_list_index(7);  // 78
    form.combo("Combo51")->set_list_index(8);  // 86: refused
    QCOMPARE(fake.messages.size(), size_t(1));
    QVERIFY(fake.last_message().startsWith("Low System Resource! Please try again with a smaller number"));
    QCOMPARE(form.combo("Combo51")->text(), QString("7"));
    const QByteArray before = form_text(form);
    const QString path = dir->path() + "/bad.zon";
    write_all(path, read_all(kShipped + "/default.zon").replace("Automatic\r\n", ""));
    shared_state().zone_file_path = path;
    QVERIFY(!display_value(form));
    QCOMPARE(form_text(form), before);
    QVERIFY(fake.last_message().startsWith("This is not the correct file or file may be corrupted!"));
  }

  void a_failed_row_addition_is_reported_and_cleaned_up() {
    Form1 form;
    start_up(form);
    main_window_state(form).before_element_load = [](const QString& array, int i) {
      if (array == "Combo12" && i == 1) throw ControlArrayError("no resources");
    };
    form.combo("Combo48")->set_list_index(2);
    QCOMPARE(fake.last_message(), QString("Maximum number is 1"));
    QCOMPARE(form.combo("Combo48")->text(), QString("1"));
    QVERIFY(main_window_state(form).row_cleanup_pending);
    QCOMPARE(form.combo_array("Combo11")->count(), 2);  // the half-made row, hidden
    Form1Host host(form);
    rows::count_combo_leave(host, rows::RowGroupId::partition);
    QCOMPARE(form.combo_array("Combo11")->count(), 1);
    QVERIFY(!main_window_state(form).row_cleanup_pending);
  }
};

QTEST_MAIN(ZoneForm1Test)
#include "zone_form1_test.moc"
