#include <QtTest>

#include <map>
#include <random>

#include "gui_test.h"
#include "program_folder.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "widgets/tag.h"
#include "tools/unit_selection_window.h"
#include "zone_round_trip.h"
#include "zonefile/engine_input_file.h"
#include "zonefile/zone_file_fields.h"
#include "zonefile/zone_file_text.h"

namespace zone_round_trip_test {

// A zone saved, opened and saved again without an edit is the same file, whatever
// was typed: every numeric input of the main window, by keys, with the real file
// commands, in SI and in I-P and across the unit selector.
using namespace test_files;
using zone_round_trip::first_difference;
using zone_round_trip::text_of;

// The first value_tag of a numbered input that does not hold its triple in `file`
// (input, tag's triple, file's triple); empty when all do.
QString tag_unlike_file(Form1& form, const QByteArray& file) {
  const zonefile::ZoneFileParse parsed = zonefile::parse_zone_file(file);
  if (!parsed.record) return "the file is refused: " + parsed.problem;
  for (const units::NumberedInput& in : units::numbered_inputs()) {
    const auto& lines = (*parsed.record)[in.zone_section];
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      const QStringList want = lines[r].mid(in.zone_column, 3);
      const QStringList kept = zonefile::value_triple(tag(form.control(in.control(r))));
      if (kept != want) return in.control(r) + " keeps " + kept.join(',') + ", the file holds " + want.join(',');
    }
  }
  return {};
}

const QString kE20 = "1" + QString(20, '0');

// The offscreen platform warns each time a window of fixed size shows (the Open dialog);
// over hundreds of zones those lines would bury what a sweep found. Other messages pass.
class QuietFixedSizeWarnings {
 public:
  QuietFixedSizeWarnings() {
    before_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
      if (!message.contains("does not support propagateSizeHints")) before_(type, context, message);
    });
  }
  ~QuietFixedSizeWarnings() { qInstallMessageHandler(before_); }

 private:
  static inline QtMessageHandler before_ = nullptr;
};

// A zone file with its outdoor-air rate written as a plain number: a rate saved in other
// units and opened again is the same number, but a typed "1" then shows and saves as
// "1.00".
QByteArray with_plain_rate(QByteArray file) {
  const qsizetype header = file.indexOf("[[OUTDOOR AIR");
  const qsizetype line = file.indexOf("\r\n", header) + 2;
  const qsizetype end = file.indexOf("\r\n", line);
  if (header < 0 || line < 2 || end < 0) return file;
  QList<QByteArray> fields = file.mid(line, end - line).split(',');
  if (fields.size() > 2) fields[2] = QByteArray::number(fields[2].toDouble(), 'g', 15);
  return file.left(line) + fields.join(',') + file.mid(end);
}

// The numbered input of a control ("Combo8_0" is a row of "Combo8"), or nullptr.
const units::NumberedInput* numbered(const QString& control) {
  return units::find_numbered_input(control.section('_', 0, 0));
}

class ZoneRoundTripTest : public QObject, zone_round_trip::MainFormFixture {
  Q_OBJECT

  // The user tabs into the input and out again without typing.
  void pass_through(const QString& name) {
    input(name)->setFocus(Qt::TabFocusReason);
    leave();
  }
  // 0 SI, 1 I-P through the selector; 2 a mix through the unit window: lengths and
  // areas in ft, the outdoor air in L/s (a rate in L/s per sq.ft).
  void choose_any_units(int units) {
    if (units < 2) return choose_units(units);
    QVERIFY(form->combo("Combo47")->set_list_index(2));
    UnitSelectionWindow* w = unit_selection_window();
    QVERIFY(w);
    QVERIFY(w->choice(true, 1)->set_list_index(1));
    QVERIFY(w->choice(true, 6)->set_list_index(0));
    fake.message_answers = {MsgAnswer::Ok};
    w->save_click();
    w->close();
    top_windows::flush();
    QCOMPARE(unit_setting(tag(input("main_area")), ue_area), std::optional(UnitSystem::ip));
    QCOMPARE(unit_setting(tag(input("main_area")), ue_ventilation), std::optional(UnitSystem::si));
  }

  struct ZoneInUnits {
    int typed, other;  // 0 SI, 1 I-P, 2 the mix
    QString area, height;
    int basis;
    QString rate, fan, people, density;  // empty: left as the form has it
    int application = -1;  // a catalogue item of Combo59 picked in place of a typed rate
  };
  // Types the zone in its units and compares the engine input of a Run there, in the
  // other units, after a save in those and an open, and after the switch back; the
  // rate then saves as typed, and the zone as it saved before the switch. Empty when
  // all agree, else what differs.
  QString engine_input_differs(const ZoneInUnits& c) {
    const QString path = shared_state().zone_file_path;
    choose_any_units(c.typed);
    form->combo("Combo53")->set_list_index(c.basis);
    QList<std::pair<QString, QString>> typed_texts = {{"Text1", c.area}, {"Text2", c.height}};
    if (c.application < 0) typed_texts << std::pair{QString("Combo38"), c.rate};
    if (!c.people.isEmpty()) typed_texts << std::pair{QString("Combo30"), c.people};
    if (!c.density.isEmpty()) typed_texts << std::pair{QString("Combo27_0"), c.density};
    for (const auto& [name, text] : typed_texts) {
      type(name, text);
      leave();
      leave();  // a refused value took the focus back
    }
    if (!c.fan.isEmpty()) {
      ComboBox* fan = form->combo("Combo37");
      fan->set_list_index(fan->count() - 1);  // "User Input "
      type("Combo37", c.fan);
      leave();
    }
    if (c.application >= 0) form->combo("Combo59")->set_list_index(c.application);
    const QByteArray typed = engine_input();
    if (!typed.startsWith("[PROJECT INFO")) return "no engine input: " + typed;
    if (!commands->save_only()) return "not saved: " + fake.last_message();
    const QByteArray first = read_all(path);
    choose_any_units(c.other);
    if (engine_input() != typed) return "shown in the other units: " + first_difference(typed, engine_input());
    if (!commands->save_only()) return "not saved: " + fake.last_message();
    open(path);
    if (engine_input() != typed) return "saved and opened: " + first_difference(typed, engine_input());
    choose_any_units(c.typed);
    if (engine_input() != typed) return "switched back: " + first_difference(typed, engine_input());
    if (!commands->save_only()) return "not saved: " + fake.last_message();
    const QByteArray last = read_all(path);
    const auto record = zonefile::parse_zone_file(last).record;
    if (!record) return "the file is refused";
    if (c.application < 0 && (*record)[zonefile::kOutdoorAir][0][2].toDouble() != c.rate.toDouble())
      return "the rate saves as " + (*record)[zonefile::kOutdoorAir][0][2];
    // A catalogue rate saves as it did; a typed one as the same number.
    if (c.application >= 0 ? last != first : with_plain_rate(last) != with_plain_rate(first))
      return "saved again: " + first_difference(first, last);
    return {};
  }

 private slots:
  void init() { start(); }
  void cleanup() { stop(); }

  // The lighting total is the density times the floor area as kept: the reopened
  // field shows the area rounded, and the total stays. Each case starts from the file
  // the case before saved: its density is that file's total over its floor area.
  void the_lighting_total_stays_when_the_area_shows_rounded() {
    const QString path = shared_state().zone_file_path;
    const struct {
      QString area, shown, total;
    } cases[] = {{"32.005", "32.01", "344.37"},
                 {"92.903", "92.90", "999.63"},
                 {kE20, "100000002004088000000.00", "1075993263239000000000.00"}};
    for (const auto& c : cases) {
      type("Text1", c.area);
      leave();
      QCOMPARE(text_of(input("Combo27_0")), QString("10.76"));
      QVERIFY(commands->save_only());
      const QByteArray first = read_all(path);
      const auto record = zonefile::parse_zone_file(first).record;
      QVERIFY(record);
      QCOMPARE((*record)[zonefile::kLights][0][1], c.total);
      open(path);
      QCOMPARE(text_of(input("Text1")), c.shown);
      QCOMPARE(text_of(input("Combo27_0")), QString("10.76"));
      QVERIFY(commands->save_only());
      const QByteArray second = read_all(path);
      QVERIFY2(second == first, qPrintable(first_difference(first, second)));
    }
  }

  // A typed text is kept whatever it equals: retyped as the field shows the longer
  // value typed before, rounded, it is what the field keeps and the file holds.
  void a_typed_text_is_kept_where_it_shows_the_kept_value_rounded() {
    show_a_row_of_every_group();
    for (const char* list : {"Combo55", "Combo37"}) {
      ComboBox* c = form->combo(list);
      QVERIFY(c->set_list_index(c->count() - 1));
    }
    struct Typed {
      QString name, first, second;
    };
    QList<Typed> cases = {{"Text1", "0.0051", "0.01"},
                          {"Text1", "32.005", "32.01"},
                          {"Combo8_0", "12.3456", "12.35"},
                          {"Combo37", "12.3456", "12.35"}};
    for (QWidget* w : numeric_inputs()) cases << Typed{w->objectName(), "12.3456", "12.35"};
    for (const auto& [name, first, second] : cases) {
      for (const QString& text : {first, second}) {
        type(name, text);
        leave();
        leave();  // a refused zero took the focus back
      }
      QVERIFY2(commands->save_only(), qPrintable(fake.last_message()));
      const QByteArray file = read_all(shared_state().zone_file_path);
      if (name == "Combo37") {  // the fan motor keeps its gain in Btu/h, apart from its value_tag
        const auto record = zonefile::parse_zone_file(file).record;
        QVERIFY(record);
        QCOMPARE((*record)[zonefile::kFanMotor][0][0], two_decimals(second.toDouble() / 0.2931));
      }
      if (!numbered(name)) continue;
      QCOMPARE(zonefile::value_triple(tag(input(name))).value(2), single_text(second.toFloat()));
      QVERIFY2(tag_unlike_file(*form, file).isEmpty(), qPrintable(name + ": " + tag_unlike_file(*form, file)));
    }
  }

  // Every input's value_tag and what it shows: a numbered input its kept value (which
  // a unit change shows again in its two-decimal form), the others their texts.
  QStringList shown_and_kept() {
    QStringList out;
    QList<QWidget*> inputs = numeric_inputs();
    for (const char* name : {"Combo27_0", "Combo38", "Combo30", "Combo37", "Combo53"}) inputs << input(name);
    for (QWidget* w : inputs) {
      const units::NumberedInput* in = numbered(w->objectName());
      const QString shown = in ? display_text(in->number, tag(w)).value_or("<no kind>") : text_of(w);
      out << w->objectName() + " = " + shown + " | " + tag(w);
    }
    return out;
  }

  // A switch to the other units and back changes no shown text, no value_tag and no
  // byte of the file: every text typed with more digits than the field shows, the
  // lighting density and the outdoor-air rate of each basis come back as they were typed.
  void a_unit_switch_there_and_back_changes_nothing() {
    show_a_row_of_every_group();
    const QString path = shared_state().zone_file_path;
    const struct {
      int units;
      QString density, rate, area;
      int basis;
    } cases[] = {
        {0, "10", "12.485", "31.245", 0}, {0, "12", "12.485", "32.005", 1}, {1, "0.93", "15.555", "344.5", 0},
        {1, "1", "0.333", "1000.123", 2}, {0, "10", "1.02", "1014.3271", 2}, {1, "1", "4.8422", "344.5", 3},
    };
    for (const auto& c : cases) {
      const QString what = QString("%1 W per area, rate %2 (basis %3), in %4: ")
                               .arg(c.density, c.rate).arg(c.basis).arg(c.units ? "I-P" : "SI");
      choose_units(c.units);
      QVERIFY(form->combo("Combo53")->set_list_index(c.basis));
      for (QWidget* w : numeric_inputs())
        if (numbered(w->objectName()) && w->objectName() != "Text1") {
          type(w->objectName(), w->objectName() == "Text2" ? "5.7629" : "3.4567");
          leave();
        }
      for (const auto& [name, text] : {std::pair{"Text1", c.area}, {"Combo27_0", c.density}, {"Combo38", c.rate}}) {
        type(name, text);
        leave();
      }
      QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
      const QByteArray first = read_all(path);
      const QStringList before = shown_and_kept();
      QStringList texts_before;
      for (QWidget* w : numeric_inputs()) texts_before << w->objectName() + " shows " + text_of(w);
      for (int round = 0; round < 2; ++round) {
        choose_units(1 - c.units);
        choose_units(c.units);
        const QStringList after = shown_and_kept();
        for (int i = 0; i < before.size(); ++i) QVERIFY2(after.value(i) == before[i], qPrintable(what + before[i] + " then " + after.value(i)));
        QStringList texts_after;
        for (QWidget* w : numeric_inputs()) texts_after << w->objectName() + " shows " + text_of(w);
        for (int i = 0; i < texts_before.size(); ++i)
          QVERIFY2(texts_after.value(i) == texts_before[i], qPrintable(what + texts_before[i] + ", then " + texts_after.value(i)));
        QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
        const QByteArray again = read_all(path);
        QVERIFY2(again == first, qPrintable(what + first_difference(first, again)));
      }
    }
  }

  // A Run gives the engine the same input whichever units show the zone: after a switch
  // to other units, after a save in them and an open, and after the switch back; the
  // rate then saves as it was typed. A table of cases, then random zones
  // (KVZ_SWEEP_ZONES of them, 12 unless set; KVZ_SWEEP_SEED picks them).
  void the_engine_input_is_the_same_in_every_units() {
    const QuietFixedSizeWarnings quiet;
    const ZoneInUnits cases[] = {
        {0, 1, "32", "2.7", 1, "1.02", "", "", ""},          {0, 1, "32", "2.7", 1, "1", "", "", ""},
        {0, 2, "1683", "3", 1, "0.71", "", "", ""},          {0, 1, "32.005", "2.7", 1, "12.485", "", "", ""},
        {0, 1, "1014.3271", "5.7629", 2, "1.5", "", "", ""}, {1, 0, "344.5", "8.86", 0, "4.8422", "750", "", ""},
        {2, 0, "1000.123", "9.5", 3, "333.333", "", "", ""}, {1, 2, "1500.5", "10.25", 1, "0.1234", "1234.5", "", ""},
    };
    for (const ZoneInUnits& c : cases) {
      const QString differs = engine_input_differs(c);
      QVERIFY2(differs.isEmpty(), qPrintable(QString("%1 (basis %2) on %3 x %4, typed in %5, other %6: ")
                                                 .arg(c.rate).arg(c.basis).arg(c.area, c.height).arg(c.typed).arg(c.other) +
                                             differs));
    }
    const int zones = qEnvironmentVariableIsSet("KVZ_SWEEP_ZONES") ? qEnvironmentVariableIntValue("KVZ_SWEEP_ZONES") : 12;
    std::mt19937 random(qEnvironmentVariableIsSet("KVZ_SWEEP_SEED") ? qEnvironmentVariableIntValue("KVZ_SWEEP_SEED") : 42);
    auto number = [&random](double low, double high, int max_decimals) {
      const int decimals = std::uniform_int_distribution<int>(0, max_decimals)(random);
      return QString::number(std::uniform_real_distribution<double>(low, high)(random), 'f', decimals);
    };
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int same = 0;
    std::map<QString, int> by_units;
    for (int k = 0; k < zones; ++k) {
      ZoneInUnits c;
      c.typed = pick(3);
      c.other = (c.typed + 1 + pick(2)) % 3;
      c.basis = pick(4);
      const bool feet = c.typed != 0;
      c.area = feet ? number(10, 20000, 4) : number(1, 2000, 4);
      c.height = feet ? number(7, 30, 4) : number(2, 9, 4);
      const double rate_top[] = {30, 3, 6, 3000};
      c.rate = number(0.01, rate_top[c.basis], 4);
      // One zone in three takes its rate from the catalogue.
      if (pick(3) == 0) c.application = pick(form->combo("Combo59")->count() - 1);
      if (pick(2)) c.fan = number(10, 5000, 3);
      if (c.basis == 0) c.people = QString::number(1 + pick(200));
      if (pick(2)) c.density = number(0.1, feet ? 3 : 30, 3);
      const QString differs = engine_input_differs(c);
      ++by_units[QString("%1 to %2, basis %3").arg(c.typed).arg(c.other).arg(c.basis)];
      if (differs.isEmpty()) ++same;
      else qWarning("zone %d (%s, typed in %d, other %d, basis %d): %s", k, qPrintable(c.rate + " on " + c.area + " x " + c.height), c.typed, c.other, c.basis, qPrintable(differs));
    }
    if (qEnvironmentVariableIsSet("KVZ_SWEEP_ZONES")) {
      QStringList counts;
      for (const auto& [units, n] : by_units) counts << units + ": " + QString::number(n);
      qInfo("%d of %d random zones give the same engine input in every units (%s)", same, zones,
            qPrintable(counts.join("; ")));
    }
    QCOMPARE(same, zones);
  }

  // An edit the user takes back (Esc, a field emptied with Backspace and left, a value
  // the form refuses) changes nothing: the file saves byte for byte and a Run gives the
  // engine what it did before, also where the field showed the other units meanwhile.
  // The people count that follows the floor area while the user types comes back too
  // where it was typed (si_people_30.zon: 30 people on 72.5 m2, the activity's would be 109).
  void a_cancelled_edit_changes_nothing() {
    const QString data = QStringLiteral(KVZ_TEST_DATA);
    const QString too_large = "1" + QString(40, '0');
    // esc_retyped: the text shown typed again, then Esc (the field shows what it did).
    enum Way { esc, esc_retyped, emptied, refused };
    for (const QString& fixture : {QString("zones-earlier-build/si_32_005.zon"),
                                   QString("zones-earlier-build/ip_1000_123_d093.zon"),
                                   QString("zones-kept/si_people_30.zon")}) {
      const QString name = QFileInfo(fixture).fileName();
      const QByteArray file = read_all(data + "/" + fixture);
      const QString path = shared_state().project_folder + "/" + name;
      write_all(path, file);
      open(path);
      const QByteArray engine = engine_input();
      QVERIFY2(engine.startsWith("[PROJECT INFO"), qPrintable(name + ": " + engine));
      const int units = unit_setting(tag(input("main_area")), ue_area) == UnitSystem::ip ? 1 : 0;
      for (int switched = 0; switched < 2; ++switched) {
        for (const char* field : {"Combo27_0", "Combo38", "Text1", "Combo6_0"}) {
          for (Way way : {esc, esc_retyped, emptied, refused}) {
            const QString what = QString("%1, %2, way %3%4: ").arg(name, field).arg(way).arg(switched ? ", other units" : "");
            if (switched) choose_units(1 - units);
            QWidget* w = input(field);
            QLineEdit* edit = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : form->combo(field)->lineEdit();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTRY_VERIFY(edit->hasFocus());
            edit->selectAll();  // the click placed the caret
            if (way == esc || way == esc_retyped) {
              QTest::keyClicks(edit, way == esc ? QString("5") : edit->text());
              QTest::keyClick(edit, Qt::Key_Escape);
            } else if (way == emptied) {
              QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
              QTest::keyClicks(edit, too_large);
            }
            QTest::keyClick(edit, Qt::Key_Tab);
            if (way == refused) QVERIFY2(fake.last_message().contains("too large"), qPrintable(what + fake.last_message()));
            QVERIFY2(!edit->isModified(), qPrintable(what + "the field counts as edited"));
            if (switched) choose_units(units);
            QVERIFY2(engine_input() == engine, qPrintable(what + first_difference(engine, engine_input())));
            QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
            const QByteArray saved = read_all(path);
            QVERIFY2(saved == file, qPrintable(what + first_difference(file, saved)));
          }
        }
      }
    }
  }

  // Zone files that the earlier build wrote after its own Open and Save (its lighting
  // total made of the shown density and floor area; areas with three decimals and in
  // I-P among them) open and save byte for byte, also after a unit switch there and back.
  void files_of_the_earlier_build_save_unchanged() {
    const QDir dir(QStringLiteral(KVZ_TEST_DATA) + "/zones-earlier-build");
    const QStringList names = dir.entryList({"*.zon"}, QDir::Files);
    QVERIFY(names.size() >= 5);
    // Each file also with a typed rate of more decimals than shown, as those builds
    // wrote one, on each rate basis.
    QList<std::pair<QString, QByteArray>> files;
    for (const QString& name : names) {
      const QByteArray file = read_all(dir.filePath(name));
      files << std::pair{name, file};
      const qsizetype at = file.indexOf("[[OUTDOOR AIR");
      const qsizetype line = file.indexOf("\r\n", at) + 2;
      const QByteArray application = file.mid(line, file.indexOf(',', line) - line);
      const QByteArray rest = file.mid(file.indexOf("\r\n", line));
      for (const char* field : {"0,12.485", "1,0.1969", "2,1.5625", "3,333.333"})
        files << std::pair{name + " with rate " + field, file.left(line) + application + "," + field + ",default.ven" + rest};
    }
    for (const auto& [name, file] : files) {
      const QString path = shared_state().project_folder + "/earlier.zon";
      write_all(path, file);
      const size_t messages = fake.messages.size();
      open(path);
      QVERIFY2(fake.messages.size() == messages, qPrintable(name + ": " + fake.last_message()));
      // A Run gives the engine the lighting total the file holds.
      const auto record = zonefile::parse_zone_file(file).record;
      QVERIFY(record);
      const QByteArray lights = "\r\n" + (*record)[zonefile::kLights][0][1].toLatin1() + ",";
      QVERIFY2(engine_input().contains(lights), qPrintable(name + ": " + engine_input()));
      QVERIFY2(commands->save_only(), qPrintable(name + ": " + fake.last_message()));
      QByteArray saved = read_all(path);
      QVERIFY2(saved == file, qPrintable(name + ": " + first_difference(file, saved)));
      const int units = unit_setting(tag(input("main_area")), ue_area) == UnitSystem::ip ? 1 : 0;
      choose_units(1 - units);
      choose_units(units);
      QVERIFY2(commands->save_only(), qPrintable(name + ": " + fake.last_message()));
      saved = read_all(path);
      QVERIFY2(saved == file, qPrintable(name + " after a unit switch: " + first_difference(file, saved)));
    }
  }

  // For each case every numeric input is typed and left; the units may then be
  // switched, and every input entered and left again unchanged. Save, Open, Save: the
  // second file is the first and every value_tag holds the file's value, also once
  // every input was entered and left again.
  void save_open_save_gives_the_same_file() {
    show_a_row_of_every_group();
    // The station's values and the fan motor's heat gain are typed only with "User Input".
    for (const char* list : {"Combo55", "Combo37"}) {
      ComboBox* c = form->combo(list);
      QVERIFY(c->set_list_index(c->count() - 1));
    }
    const QString path = shared_state().zone_file_path;
    const struct {
      int typed_units;  // the unit selector's item: 0 SI, 1 I-P
      QString text;
      int saved_units;
    } cases[] = {
        {0, "32.005", 0}, {0, "92.903", 0}, {1, "92.903", 1}, {0, kE20, 0}, {1, kE20, 1},
        {0, "32.005", 1}, {1, "32.005", 0}, {0, kE20, 1},     {1, kE20, 0},
    };
    for (const auto& c : cases) {
      const QString what = QString("%1 typed in %2, saved in %3: ")
                               .arg(c.text, c.typed_units ? "I-P" : "SI", c.saved_units ? "I-P" : "SI");
      choose_units(c.typed_units);
      const QList<QWidget*> inputs = numeric_inputs();
      QVERIFY(inputs.size() > 30);
      int taken = 0;
      for (QWidget* w : inputs) {
        const size_t messages = fake.messages.size();
        type(w->objectName(), c.text);
        leave();
        leave();  // a refused zero took the focus back
        if (fake.messages.size() == messages && text_of(w) != shared_state().saved_focus_text) ++taken;
      }
      // Most inputs take the text; the rest refuse it (a lighting total too large).
      QVERIFY2(taken >= inputs.size() - 3, qPrintable(what + QString("%1 of %2 taken").arg(taken).arg(inputs.size())));
      choose_units(c.saved_units);
      auto pass_through_all = [&] {
        for (QWidget* w : inputs) pass_through(w->objectName());
      };
      pass_through_all();
      const size_t messages = fake.messages.size();
      QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
      const QByteArray first = read_all(path);
      open(path);
      QVERIFY2(tag_unlike_file(*form, first).isEmpty(), qPrintable(what + tag_unlike_file(*form, first)));
      QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
      const QByteArray second = read_all(path);
      QVERIFY2(second == first, qPrintable(what + first_difference(first, second)));
      // Entered and left without a change, an input keeps the file's value.
      pass_through_all();
      QVERIFY2(tag_unlike_file(*form, first).isEmpty(), qPrintable(what + tag_unlike_file(*form, first)));
      QVERIFY2(commands->save_only(), qPrintable(what + fake.last_message()));
      QVERIFY2(fake.messages.size() == messages, qPrintable(what + fake.last_message()));
      const QByteArray third = read_all(path);
      QVERIFY2(third == first, qPrintable(what + first_difference(first, third)));
    }
  }
};

KVZ_GUI_TEST(ZoneRoundTripTest)

}  // namespace zone_round_trip_test

#include "zone_round_trip_test.moc"
