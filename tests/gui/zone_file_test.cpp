/*
 * Tests the zone file reader and writer directly on a DesignFormHost, without the file commands.
 * gather_zone_record and zone_file_text produce the text the writer would save, and display_value
 * reads the file named by zone_file_path in the shared state. display_template_value, clear_form
 * and save_data are each checked on their own. For every test, init resets the shared state and
 * installs a fresh FakeServices, so message counts start at zero. Files go into a QTemporaryDir
 * that lives as long as the test object, and most inputs are the shipped default zone with a few
 * lines replaced.
 */
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test.h"
#include "design_form_host.h"
#include "program_folder.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "form/zone_file_reader.h"
#include "zonefile/zone_file_text.h"
#include "form/zone_file_writer.h"

namespace zone_file_test {

using namespace test_files;
using namespace zonefile;

// Returns the text the writer would produce. When gathering yields no record, a placeholder is
// compared instead of dereferencing the empty result.
QByteArray gathered_text(DesignFormHost& h) {
  const auto record = gather_zone_record(h.form(), h.fan_heat);
  return record ? zone_file_text(*record) : QByteArray("<missing control>");
}

// Loads `bytes` as the zone file into the form.
bool load(DesignFormHost& h, const QString& dir, const QByteArray& bytes) {
  // Every call overwrites the same zone.zon, so each load sees only the bytes passed in.
  const QString path = dir + "/zone.zon";
  write_all(path, bytes);
  shared_state().zone_file_path = path;
  // The result is display_value's own: false when the file is rejected or cannot be read.
  return display_value(h);
}

const QString kDefaultZone = QStringLiteral(KVZ_SOURCE_DIR) + "/data/default/default.zon";

class ZoneFileTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir;
  FakeServices fake;
  std::unique_ptr<ScopedServices> scope;

 private slots:
  void init() {
    reset_shared_state();
    fake = FakeServices();
    scope = std::make_unique<ScopedServices>(fake);
  }
  void cleanup() { scope.reset(); }

  void design_form_is_written_field_by_field() {
    DesignFormHost h;
    // Splitting on CR LF gives one entry per line plus an empty entry after the final CR LF, so
    // the last real line sits at size minus 2.
    const QStringList lines = QString::fromLatin1(gathered_text(h)).split("\r\n");
    QCOMPARE(lines[1], QString("Project1,0,0, ,~~~,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI,SI"));
    QCOMPARE(lines[5], QString("Bangkok,13.73,temperature,SI,7.1,temperature,SI,35.7,temperature,SI,"
                               "26.4,temperature,SI,23.8,50.00"));
    QVERIFY(lines.contains("1.00,1.00,U-Roof1,area,SI,32.00"));
    QVERIFY(lines.contains("1.00,n,U-Wall1,area,SI,10.0"));
    QVERIFY(lines.contains("n,n,0.83,y,l,type1.win"));
    QVERIFY(lines.contains("Theater movie,344.32,1.28,default.lig"));
    QVERIFY(lines.contains("Seated at Rest / Theater movie,2,sh,SI,61.551,lh,SI,41.034,default.occ"));
    QVERIFY(lines.contains("User Input,0,sh,IP,0,lh,IP,0,default.eqp"));
    QVERIFY(lines.contains("Automatic"));
    QVERIFY(lines.contains("Theater movie,0,,default.ven"));
    QCOMPARE(lines[lines.size() - 2], QString("5.00"));
    QCOMPARE(lines.last(), QString());  // the last line ends with CR LF too
  }

  void shipped_default_loads_and_saves_back_stable() {
    DesignFormHost h;
    QVERIFY(load(h, dir.path(), read_all(kDefaultZone)));
    QCOMPARE(h.text_of("Text1"), QString("32.00"));
    QCOMPARE(h.text_of("Combo13_0"), QString("6.70"));
    QCOMPARE(h.text_of("Combo31"), QString("61.55"));
    QCOMPARE(h.text_of("Combo26_0"), QString("default.win"));
    QCOMPARE(h.text_of("Combo27_0"), QString("10.76"));
    QCOMPARE(h.text_of("Label21_2"), QString(" Watt/sq.m."));
    QCOMPARE(h.text_of("Text24"), QString());
    QCOMPARE(h.shading_rows, QList<int>({0}));
    QCOMPARE(h.fan_unit, UnitSystem::si);
    // Load, gather, load into a second host, gather again: equal text shows the writer's output
    // reads back to the same form.
    const QByteArray first = gathered_text(h);
    DesignFormHost again;
    QVERIFY(load(again, dir.path(), first));
    QCOMPARE(gathered_text(again), first);
    QVERIFY(fake.messages.empty());
  }

  void malformed_file_changes_nothing_and_is_reported() {
    DesignFormHost h;
    const QByteArray before = gathered_text(h);
    QByteArray text = read_all(kDefaultZone);
    // Changing the rate basis from 0 to 7 on this line is enough for the reader to reject the
    // whole file.
    text.replace("Theater movie,0,7.08", "Theater movie,7,7.08");
    QVERIFY(!load(h, dir.path(), text));
    QCOMPARE(gathered_text(h), before);
    QCOMPARE(fake.messages.size(), size_t(1));
    QVERIFY(fake.last_message().startsWith("This is not the correct file or file may be corrupted!"));
    // A path to a file that does not exist also returns false and leaves the form's text
    // unchanged.
    shared_state().zone_file_path = dir.path() + "/no such file.zon";
    QVERIFY(!display_value(h));
    QCOMPARE(gathered_text(h), before);
  }

  void a_zone_filling_the_budget_loads_whole_on_the_design_form() {
    // 1 roof, 8 walls, 5 windows, nothing else: 76 at the end, 90 on the way if
    // the design counts still weighed in.
    QByteArray text = read_all(kDefaultZone);
    // One wall line becomes eight, and the glass line and its default.win line become five each.
    // The partition, ceiling, floor and equipment lines are removed, so every count comes from the
    // file alone.
    QByteArray walls, glass, solar;
    for (int i = 0; i < 8; ++i) walls += "1.00,n,U-Wall1,area,SI,10.0\r\n";
    for (int i = 0; i < 5; ++i) glass += "U-Glass1,area,SI,4.0\r\n", solar += "n,n,0.83,y,l,default.win\r\n";
    text.replace("1.00,n,U-Wall1,area,SI,10.0\r\n", walls);
    text.replace("U-Glass1,area,SI,4.0\r\n", glass);
    text.replace("n,n,0.83,y,l,default.win\r\n", solar);
    for (const char* line : {"U-Partition1,area,SI,20.0,temperature,SI,6.7\r\n",
                             "U-Ceiling1,area,SI,10.0,temperature,SI,6.7\r\n",
                             "U-Floor1,area,SI,32.0,temperature,SI,6.7\r\n",
                             "User Input,0,sh,SI,0,lh,SI,0,default.eqp\r\n"})
      text.replace(line, "");
    DesignFormHost h;
    QVERIFY(load(h, dir.path(), text));
    QVERIFY(fake.messages.empty());
    QCOMPARE(h.text_of("Combo9"), QString("8"));
    QCOMPARE(h.text_of("Combo51"), QString("5"));
    QCOMPARE(h.text_of("Combo58"), QString("0"));
    // A group without rows in the file shows 0 and hides its row.
    QCOMPARE(h.text_of("Combo48"), QString("0"));
    QVERIFY(!h.combos["Combo12"]->at(0)->isVisibleTo(&h.root));
  }

  void seeds_keep_the_zone_name_and_show_today() {
    DesignFormHost h;
    SharedState& s = shared_state();
    s.program_folder = dir.path();
    s.project_folder = dir.path();
    QDir().mkpath(dir.path() + "/data/default");
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(dir.path() + "/data/default/default.zon");
    QVERIFY(QFile::copy(kDefaultZone, dir.path() + "/data/default/default.zon"));
    s.zone_file_path = dir.path() + "/Room1.zon";
    s.zone_file_name = "Room1.zon";
    // With true, the template comes from data/default under the program folder. The zone's name
    // and path set above must survive the load, while the date field is filled with today.
    QVERIFY(display_template_value(h, true));
    QCOMPARE(h.text_of("Text24"), QDate::currentDate().toString("d-MM-yyyy"));
    QCOMPARE(s.zone_file_name, QString("Room1.zon"));
    QCOMPARE(s.zone_file_path, dir.path() + "/Room1.zon");
    QVERIFY(!display_template_value(h, false));  // no template.zon in the project folder
    QCOMPARE(s.zone_file_name, QString("Room1.zon"));
    // Only the failed template load reports; the successful one shows nothing.
    QCOMPARE(fake.messages.size(), size_t(1));
  }

  void clear_form_leaves_one_hidden_row_per_group() {
    DesignFormHost h;
    // Rows and a typed value are set first, so clear_form has something to remove.
    h.combo("Combo9")->set_list_index(8);
    h.combo("Combo10")->set_list_index(2);
    h.combo("Combo8_0")->set_text("55.00");
    clear_form(h);
    for (const auto& g : rows::row_groups()) {
      QCOMPARE(h.row_array(g.reference_array).count(), 1);
      QCOMPARE(h.text_of(g.count_combo), QString("0"));
    }
    QVERIFY(!h.combos["Combo8"]->at(0)->isVisibleTo(&h.root));
    // clear_form trims rows and zeroes counts but leaves the text of the kept first row as it was.
    QCOMPARE(h.text_of("Combo8_0"), QString("55.00"));
  }

  void save_writes_atomically_and_reports_failures() {
    DesignFormHost h;
    shared_state().program_folder = dir.path();
    const QString path = dir.path() + "/check_1";
    // Saving to check_1 and saving to a zone file both succeed and each leaves the progress bar at
    // its own value, which the test pins.
    QVERIFY(save_data(h, path));
    QCOMPARE(read_all(path), gathered_text(h));
    auto* bar = h.root.findChild<QProgressBar*>("ProgressBar2");
    QCOMPARE(bar->value(), 85);
    QVERIFY(save_data(h, dir.path() + "/Room1.zon"));
    QCOMPARE(bar->value(), 45);
    // A folder that does not exist makes save_data return false with exactly one critical message.
    QVERIFY(!save_data(h, dir.path() + "/missing folder/Room1.zon"));
    QCOMPARE(fake.messages.size(), size_t(1));
    QCOMPARE(fake.messages[0].icon, MsgIcon::Critical);
  }
};

KVZ_GUI_TEST(ZoneFileTest)

}  // namespace zone_file_test

#include "zone_file_test.moc"
