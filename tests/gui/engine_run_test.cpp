/*
 * GUI tests of the Run toolbar command on the main window, with the engine executable copied into
 * a fresh temporary program folder for each case. FakeServices takes the place of the platform: it
 * records engine starts and ends, messages, waits and the busy flag, and calls the hooks a case
 * sets on it. By default the start hook runs the engine to its end inside the start call, so its
 * files exist before the first wait. The cases cover a successful run and one after a floor area
 * edit, a zone with several rows per group, an engine that outlasts the wait, the clean-up of
 * result files, and runs refused for a missing library file, a full disk or an out-of-range value.
 * init builds the folder tree and shared state that every case relies on, and cleanup undoes the
 * mount and the services.
 */
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "app/engine_run.h"
#include "form/control_defs.h"
#include "form/form1.h"
#include "form/form1_host.h"
#include "app/toolbar_commands.h"
#include "../private_mounts.h"
#include "gui_test.h"
#include "program_folder.h"
#include "platform/engine_process.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"

namespace engine_run_test {

// The Run command on the main window's zone with the real engine,
// started by the scripted services and run to its end before the first wait.
class EngineRunTest : public QObject {
  Q_OBJECT

 private:
  // Holds the program folder. Replacing it in the next init destroys the previous QTemporaryDir,
  // which removes that case's tree.
  std::unique_ptr<QTemporaryDir> dir;
  // Scripted services. Cases read what it recorded and set its on_engine_start, on_wait and
  // on_engine_end hooks.
  std::unique_ptr<FakeServices> fake;
  // Built from *fake. It is reset in cleanup, before the next init replaces fake.
  std::unique_ptr<ScopedServices> scoped;
  // The engine's working folder, where its input, status and report files are written.
  QString system;

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QDir root(dir->path());
    // The engine lives in data/system and the library files in project. Expected paths such as
    // ../../project/default.win are relative from the first to the second.
    root.mkpath("data/system");
    root.mkpath("project");
    system = dir->path() + "/data/system";
    // The folder is new, so QFile::copy finds no existing target to refuse.
    QVERIFY(QFile::copy(KVZ_ENGINE_EXE, system + "/kvz-ld2"));
    // Copies every default.* file, the library files the default zone names. A missing one stops
    // the run, as missingLibraryFileStopsTheRun shows.
    for (const QString& name : QDir(KVZ_SOURCE_DIR "/data/default").entryList({"default.*"}, QDir::Files)) {
      QFile::copy(KVZ_SOURCE_DIR "/data/default/" + name, dir->path() + "/project/" + name);
    }
    // Clears any state left by an earlier case before pointing both folders into this tree.
    reset_shared_state();
    shared_state().program_folder = dir->path();
    shared_state().project_folder = dir->path() + "/project";
    fake = std::make_unique<FakeServices>();
    scoped = std::make_unique<ScopedServices>(*fake);
    // Drops commands an earlier case installed, so each case installs its own on its form.
    toolbar_commands() = ToolbarCommands{};
    // Runs the engine synchronously with a 60 s limit. A QVERIFY failure here returns only from
    // the lambda, but it still marks the case failed.
    fake->on_engine_start = [](const FakeServices::EngineStart& start) {
      QProcess engine;
      engine.setWorkingDirectory(start.working_dir);
      engine.start(start.program, {});
      QVERIFY(engine.waitForFinished(60000));
    };
  }
  void cleanup() {
    // Called for every case. Only fullDiskRefusesTheRunAndKeepsTheOldInput mounts anything on
    // system.
    test_mounts::unmount(system.toStdString());  // where a case mounted one
    scoped.reset();
  }

  void defaultZoneRunsThroughTheEngine() {
    test_files::make_program_folder(dir->path());
    Form1 form;
    install_toolbar_commands(form);
    start_up(form);
    form.button_click(tb_run);
    QCOMPARE(fake->engine_starts.size(), size_t{1});
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    QVERIFY(test_files::read_all(system + "/example.txt").startsWith("[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]\r\n"));
    // The path file holds the working folder with a trailing slash and CRLF, in the local 8-bit
    // encoding.
    QCOMPARE(test_files::read_all(system + "/kvzpath.in"), (system + "/\r\n").toLocal8Bit());
    // The engine's status file; " 100" is the status this suite reads as a completed run.
    QVERIFY(test_files::read_all(system + "/kvz-err.txt").startsWith(" 100"));
    QVERIFY(QFile::exists(system + "/g.out") && QFile::exists(system + "/viewtxt.out"));
    QVERIFY(!engine_run_waiting());
    // After a successful run nothing waits on the engine, and the result files are there for the
    // graph, summary and ai commands.
    QVERIFY(result_files_exist(system));  // the result commands act from now on

    // A larger floor area reaches the engine's report: the loads per square metre change.
    const auto report_line = [this](const char* label) {
      const QByteArray report = test_files::read_all(system + "/g.out");
      const qsizetype at = report.indexOf(label);
      return at < 0 ? QByteArray() : report.mid(at, report.indexOf('\n', at) - at);
    };
    const QByteArray first_total = report_line("Total BTUH/sq.m");
    QVERIFY(!first_total.isEmpty());
    form.text_box("Text1")->setText("480");
    // Sets both the shown text and the Tag, which keeps the value as kind, unit system and SI
    // number.
    form.text_box("Text1")->setProperty("Tag", "1,0,area,SI,480");
    form.button_click(tb_run);
    QCOMPARE(fake->engine_starts.size(), size_t{2});
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    QVERIFY(report_line("Total BTUH/sq.m") != first_total);
    // The edited area reaches the engine's temp.out as the field 480.00.
    QVERIFY(test_files::read_all(system + "/temp.out").contains("       480.00"));
  }

  // Several rows in every group, I-P units and a typed fan value: what the
  // engine input writer lays out must be read back by the engine to status 100.
  void richZoneRunsThroughTheEngine() {
    // CRLF zone text in the saved layout. Its unit flags are IP, while each value is tagged SI, so
    // the run must convert every value to I-P.
    const QByteArray zone =
        "[PROJECT INFO = PROJECT NAME, DATE,CALCULATED BY]\r\n"
        "Rich,0,0,1-03-2026,Tester,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP,IP\r\n"
        "[ZONE = ROOM NAME]\r\nCorner office\r\n"
        "[DESIGN COND =  STATION LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]\r\n"
        "Bangkok,13.73,temperature,SI,7.1,temperature,SI,35.7,temperature,SI,26.4,temperature,SI,23.8,55.00\r\n"
        "[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]\r\ndefault.uta,I-P Unit\r\n"
        "[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]\r\narea,SI,120.5,length,SI,3.1\r\n"
        "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]\r\n"
        "1.00,1.00,U-Roof1,area,SI,60\r\n0.50,0.75,U-Roof2,area,SI,60.5\r\n"
        "[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]\r\n"
        "1.00,n,U-Wall1,area,SI,20\r\n0.83,ne,U-Wall2,area,SI,15.5\r\n0.65,w,U-Wall3,area,SI,12\r\n"
        "[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]\r\n"
        "U-Glass1,area,SI,4.0\r\nU-Glass2,area,SI,6.5\r\nU-Glass1,area,SI,2\r\n"
        "[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
        "U-Partition1,area,SI,20.0,temperature,SI,6.7\r\nU-Partition2,area,SI,8,temperature,SI,3\r\n"
        "[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
        "U-Ceiling1,area,SI,10.0,temperature,SI,6.7\r\nU-Ceiling2,area,SI,5,temperature,SI,2\r\n"
        "[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]\r\n"
        "U-Floor1,area,SI,60,temperature,SI,6.7\r\nU-Floor2,area,SI,60.5,temperature,SI,4\r\n"
        "[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]\r\n"
        "n,s,0.83,y,l,default.win\r\nn,ne,0.55,n,m,default.win\r\nn,hor,0.83,y,h,default.win\r\n"
        "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]\r\n"
        "User Input,1500.00,1.25,default.lig\r\n"
        "[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]\r\n"
        "Seated at Rest / Theater movie,12,sh,SI,61.551,lh,SI,41.034,default.occ\r\n"
        "[[EQUIPMENTS/MISC. = BTHU MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]\r\n"
        "User Input,3,sh,SI,150,lh,SI,20,default.eqp\r\nUser Input,1,sh,SI,800,lh,SI,0,default.eqp\r\n"
        "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]\r\n1705.90\r\n"
        "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]\r\n"
        "Theater movie,3,150,default.ven\r\n"
        "[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]\r\n1.50,1.50\r\n"
        "[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]\r\n3.00,0.00\r\n"
        "[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]\r\n5.00\r\n";
    const QString path = dir->path() + "/project/rich.zon";
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(zone);
    }
    Form1 form;
    install_toolbar_commands(form);
    // Empties the form first, so only the file's values are displayed.
    clear_form(form);
    shared_state().zone_file_path = path;
    QVERIFY(display_value(form));
    QCOMPARE(form.combo("Combo9")->text(), QString("3"));
    // The typed fan heat is kept as read, not computed from the tonnage.
    QCOMPARE(main_window_state(form).fan_motor_heat, 1705.9);
    form.button_click(tb_run);
    QCOMPARE(fake->engine_starts.size(), size_t{1});
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    const QByteArray input = test_files::read_all(system + "/example.txt");
    // Each expected line is one converted row. For example, the outside 35.7 °C gives 35.7 × 1.8 +
    // 32 = 96.26 °F, and the 3 K partition difference gives 5.40 °F. Library files are written
    // relative to system.
    for (const char* line : {"\r\n13.73,12.78,96.26,79.52,74.84,55.00\r\n",    // degrees F
                             "\r\n0.83,ne,U-Wall2,15.50\r\n0.65,w,U-Wall3,12.00\r\n",
                             "\r\nU-Partition2,8.00,5.40\r\n",                // F degrees
                             "\r\nn,hor,2.00,0.83,y,h,../../project/default.win\r\n",
                             "\r\n12,210.00,140.00,../../project/default.occ\r\n",  // Btu/h
                             "\r\n1535.31,204.71,../../project/default.eqp\r\n",
                             "\r\n1705.90\r\n",                              // typed fan, Btu/h
                             "\r\n150.00,y,../../project/default.ven\r\n"})  // cfm
      QVERIFY2(input.contains(line), line);
    // Trimmed, because the status is written with a leading space and a line end.
    QCOMPARE(test_files::read_all(system + "/kvz-err.txt").trimmed().left(3), QByteArray("100"));
  }

  // A stand-in engine writes a part of its results and works on past the wait: in
  // its own process, or in a child of a wrapper that has itself exited at once. It is
  // ended with its whole process group, what it wrote goes (with an earlier run's
  // file of another case), the result commands show nothing, and its later writes
  // never replace the results of the next run.
  void stalledEngineIsEndedAndLeavesNoResults_data() {
    // The script writes partial results, sleeps 2 s, then overwrites them and writes a status of
    // 100.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("exits_at_once");
    const QByteArray work =
        "printf 'partial report\\n' > g.out\n"
        "printf '  4579.00\\n' > viewtxt.out\n"
        "printf 'partial\\n' > temp.out\n"
        "sleep 2\n"
        "printf 'late report\\n' > g.out\n"
        "printf '  4881.00\\n' > viewtxt.out\n"
        "printf ' 100\\r\\n' > kvz-err.txt\n";
    QTest::newRow("working on") << "#!/bin/sh\n" + work << false;
    // The subshell runs in the background and the wrapper exits 0 at once. The recorded pid is
    // then the wrapper's, and the writer is its child in the same process group.
    QTest::newRow("wrapper's child") << "#!/bin/sh\n(\n" + work + ") &\nexit 0\n" << true;
  }
  void stalledEngineIsEndedAndLeavesNoResults() {
    QFETCH(QByteArray, script);
    QFETCH(bool, exits_at_once);
    test_files::make_program_folder(dir->path());
    Form1 form;
    install_toolbar_commands(form);
    start_up(form);
    const QString stand_in = system + "/kvz-ld2";
    QVERIFY(QFile::remove(stand_in));
    test_files::write_all(stand_in, script);
    // Owner-only permissions including execute, so the run can start the script directly.
    QVERIFY(QFile::setPermissions(stand_in, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A file from an earlier run, whose name differs only in letter case from what the engine
    // writes. It must be gone after the run.
    test_files::write_all(system + "/VRF.CSV", "an earlier run's\n");
    // Kept so the second run in this case can use the real engine again.
    const auto real_engine = fake->on_engine_start;
    // Starts the script detached, so the run's waits go on while it works. The pid goes into
    // fake->engine_pid, which on_engine_end later receives.
    fake->on_engine_start = [this](const FakeServices::EngineStart& start) {
      QString error;
      fake->engine_pid = start_detached_program(start.program, start.working_dir, &error);
      QVERIFY2(fake->engine_pid, qPrintable(error));
    };
    // The clock is the fake's; the stand-in has written its part before the first wait ends.
    fake->on_wait = [this, exits_at_once](int wait) {
      if (wait != 1) return;
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(system + "/temp.out"), 20000);
      if (exits_at_once) QTRY_VERIFY_WITH_TIMEOUT(!process_running(*fake->engine_pid), 20000);
    };
    fake->on_engine_end = [](const FakeServices::EngineEnd& end) { return end_detached_program(end.pid); };
    // Measures from the first run's start, so the later wait can cover the script's 2 s sleep.
    QElapsedTimer since_start;
    since_start.start();
    form.button_click(tb_run);
    QCOMPARE(fake->last_message(), engine_timeout_message());
    // The waits are counted by the fake, not timed. The run gives up after six of them.
    QCOMPARE(fake->waits, 6);
    QVERIFY(fake->engine_pid);
    const qint64 pid = *fake->engine_pid;
    QCOMPARE(fake->engine_ends.size(), size_t{1});
    QCOMPARE(fake->engine_ends[0].pid, pid);
    // The end hook ended the whole group, so no process with that pid is left.
    QVERIFY(!process_running(pid));
    for (const char* name : {"g.out", "viewtxt.out", "temp.out", "VRF.CSV"})
      QVERIFY2(!QFile::exists(system + "/" + name), name);
    QVERIFY(form.ui().ProgressBar2->isHidden());
    QCOMPARE(form.ui().ProgressBar2->value(), 0);
    QVERIFY(!fake->busy);
    // With no results, none of these commands opens a window, so the form stays the only visible
    // top-level widget.
    for (int button : {tb_graph, tb_summary, tb_ai}) form.button_click(button);
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible() || w == &form, qPrintable(w->objectName()));

    // The next run, with the real engine, keeps its own results after the stand-in's
    // late writes would have come.
    QVERIFY(QFile::remove(stand_in));
    QVERIFY(QFile::copy(KVZ_ENGINE_EXE, stand_in));
    fake->on_engine_start = real_engine;
    fake->on_wait = nullptr;
    form.button_click(tb_run);
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    const QStringList results = {"g.out", "viewtxt.out", "kvz-err.txt"};
    QList<QByteArray> before;
    for (const QString& name : results) before << test_files::read_all(system + "/" + name);
    // Waits until at least 3 s after the first run's start, past the script's late writes. If 1200
    // ms have gone, it waits 1800 ms; if 3 s have already passed, it waits 0.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 3000 - since_start.elapsed())));
    for (int i = 0; i < results.size(); ++i)
      QVERIFY2(test_files::read_all(system + "/" + results[i]) == before[i], qPrintable(results[i]));
    // Also proves the late writes did not come before the snapshot.
    QVERIFY(!before[0].contains("late report"));
  }

  // The engine refuses to write its report over a folder of that name and leaves no
  // status file; the clean-up after the wait keeps the folder and the file of another
  // case beside it, which the look-up would not read while the folder is there.
  void cleanUpRemovesOnlyWhatTheLookUpReads() {
    test_files::make_program_folder(dir->path());
    Form1 form;
    install_toolbar_commands(form);
    start_up(form);
    // A folder named g.out, so the engine cannot create its report and leaves no status file.
    QVERIFY(QDir(system).mkpath("g.out"));
    // A differently cased report name. The clean-up must leave it, as it is not what the look-up
    // reads.
    test_files::write_all(system + "/G.OUT", "an earlier run's report\n");
    // A temp file in another case; the clean-up removes it.
    test_files::write_all(system + "/Temp.out", "an earlier run's\n");
    form.button_click(tb_run);
    // With no status file the run ends by timeout, and the clean-up runs.
    QCOMPARE(fake->last_message(), engine_timeout_message());
    QVERIFY(QFileInfo(system + "/g.out").isDir());
    QCOMPARE(test_files::read_all(system + "/G.OUT"), QByteArray("an earlier run's report\n"));
    QVERIFY(!QFile::exists(system + "/Temp.out"));
  }

  void missingLibraryFileStopsTheRun() {
    Form1 form;
    install_toolbar_commands(form);
    // The zone on a fresh form names default.occ, so the library check finds it missing before
    // anything is written.
    QVERIFY(QFile::remove(dir->path() + "/project/default.occ"));
    // The files of an earlier run stay as they were.
    const QStringList earlier = {"example.txt", "kvz-err.txt", "kvzpath.in"};
    for (const QString& name : earlier) test_files::write_all(system + "/" + name, "earlier " + name.toUtf8());
    form.button_click(tb_run);
    QVERIFY(fake->engine_starts.empty());
    // The message separates its parts with \r and quotes the missing path.
    QCOMPARE(fake->last_message(), " !!! Can not find filename in list below. !!! \r\"" + dir->path() +
                                       "/project/default.occ\"\r");
    for (const QString& name : earlier)
      QCOMPARE(test_files::read_all(system + "/" + name), "earlier " + name.toUtf8());
  }

  void fullDiskRefusesTheRunAndKeepsTheOldInput() {
    // Skips where the platform gives no private mounts, since the case needs a small full file
    // system.
    if (const std::string why = test_mounts::why_no_private_mounts(); !why.empty()) QSKIP(why.c_str());
    test_files::make_program_folder(dir->path());
    Form1 form;
    install_toolbar_commands(form);
    start_up(form);
    // A 64 KiB tmpfs over system hides the copied engine, so a script is written in its place.
    QVERIFY(test_mounts::mount_tmpfs(system.toStdString(), 64 * 1024));
    test_files::write_all(system + "/kvz-ld2", "#!/bin/sh\n");
    test_files::write_all(system + "/example.txt", "earlier example.txt");
    // Fills the mount, so writing the new engine input fails.
    QVERIFY(test_mounts::fill_up(system.toStdString()));
    form.button_click(tb_run);
    QVERIFY(fake->engine_starts.empty());
    // Exactly one message, naming the input file that could not be written.
    QCOMPARE(fake->messages.size(), size_t(1));
    QVERIFY(fake->last_message().contains("example.txt"));
    // The earlier input survives, so a failed write leaves the old file intact.
    QCOMPARE(test_files::read_all(system + "/example.txt"), QByteArray("earlier example.txt"));
    QVERIFY(!engine_run_waiting());
  }

  // A value the engine input cannot carry stops the run; the message names the input
  // as the form shows it.
  void refusedValueStopsTheRun() {
    // A case sets either a tag (an SI value) or a shown number; start is the expected message
    // prefix.
    const struct {
      const char* control;
      const char* tag;   // a value kept in SI, or
      const char* text;  // a shown number
      QString start;
    } cases[] = {
        {"Text1", "1,0,area,SI,123456789", nullptr, "The floor area (" + input_place("Text1", 0) + ")"},
        {"Combo38", nullptr, "123456789", "The outdoor air (" + input_place("Combo38", 0) + ")"},
        {"Combo35_0", "1,0,lh,SI,123456789", nullptr, "The equipment latent heat (" + input_place("Combo35", 0) + ")"},
    };
    for (const auto& c : cases) {
      Form1 form;
      install_toolbar_commands(form);
      // The equipment row needs one unit so that its latent heat is part of what the run writes.
      form.text_box("Text5_0")->set_text("1");  // one unit of the equipment row
      QWidget* input = form.control(c.control);
      if (c.tag) input->setProperty("Tag", c.tag);
      if (c.text) form.combo(c.control)->set_text(c.text);
      form.button_click(tb_run);
      QVERIFY(fake->engine_starts.empty());
      QVERIFY2(fake->last_message().startsWith(c.start + " cannot be passed to the calculation"),
               qPrintable(fake->last_message()));
      // The refusal comes before the input file is written. None of the three cases leaves one.
      QVERIFY(!QFile::exists(system + "/example.txt"));
    }
  }
};

KVZ_GUI_TEST(EngineRunTest)

}  // namespace engine_run_test

#include "engine_run_test.moc"
