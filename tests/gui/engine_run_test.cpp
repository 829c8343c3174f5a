#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "mainwindow/engine_run.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_host.h"
#include "mainwindow/toolbar_commands.h"
#include "program_folder.h"
#include "platform/fake_services.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"

// The Run command on the main window's zone with the real engine,
// started by the scripted services and run to its end before the first wait.
class EngineRunTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<FakeServices> fake;
  std::unique_ptr<ScopedServices> scoped;
  QString system;

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QDir root(dir->path());
    root.mkpath("data/system");
    root.mkpath("project");
    system = dir->path() + "/data/system";
    QVERIFY(QFile::copy(KVZ_ENGINE_EXE, system + "/kvz-ld2"));
    for (const QString& name : QDir(KVZ_SOURCE_DIR "/data/default").entryList({"default.*"}, QDir::Files)) {
      QFile::copy(KVZ_SOURCE_DIR "/data/default/" + name, dir->path() + "/project/" + name);
    }
    reset_shared_state();
    shared_state().program_folder = dir->path();
    shared_state().project_folder = dir->path() + "/project";
    fake = std::make_unique<FakeServices>();
    scoped = std::make_unique<ScopedServices>(*fake);
    toolbar_commands() = ToolbarCommands{};
    fake->on_engine_start = [](const FakeServices::EngineStart& start) {
      QProcess engine;
      engine.setWorkingDirectory(start.working_dir);
      engine.start(start.program, {});
      QVERIFY(engine.waitForFinished(60000));
    };
  }
  void cleanup() { scoped.reset(); }

  void defaultZoneRunsThroughTheEngine() {
    test_files::make_program_folder(dir->path());
    Form1 form;
    install_toolbar_commands(form);
    start_up(form);
    form.button_click(tb_run);
    QCOMPARE(fake->engine_starts.size(), size_t{1});
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    QVERIFY(test_files::read_all(system + "/example.txt").startsWith("[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]\r\n"));
    QCOMPARE(test_files::read_all(system + "/kvzpath.in"), (system + "/\r\n").toLocal8Bit());
    QVERIFY(test_files::read_all(system + "/kvz-err.txt").startsWith(" 100"));
    QVERIFY(QFile::exists(system + "/g.out") && QFile::exists(system + "/viewtxt.out"));
    QVERIFY(!engine_run_waiting());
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
    form.text_box("Text1")->setProperty("Tag", "1,0,area,SI,480");
    form.button_click(tb_run);
    QCOMPARE(fake->engine_starts.size(), size_t{2});
    QCOMPARE(fake->last_message(), QString("KVZ-LD1 has successfully completed the calculations."));
    QVERIFY(report_line("Total BTUH/sq.m") != first_total);
    QVERIFY(test_files::read_all(system + "/temp.out").contains("       480.00"));
  }

  void missingLibraryFileStopsTheRun() {
    Form1 form;
    install_toolbar_commands(form);
    QVERIFY(QFile::remove(dir->path() + "/project/default.occ"));
    // The files of an earlier run stay as they were.
    const QStringList earlier = {"example.txt", "kvz-err.txt", "kvzpath.in"};
    for (const QString& name : earlier) test_files::write_all(system + "/" + name, "earlier " + name.toUtf8());
    form.button_click(tb_run);
    QVERIFY(fake->engine_starts.empty());
    QCOMPARE(fake->last_message(), " !!! Can not find filename in list below. !!! \r\"" + dir->path() +
                                       "/project/default.occ\"\r");
    for (const QString& name : earlier)
      QCOMPARE(test_files::read_all(system + "/" + name), "earlier " + name.toUtf8());
  }

  void refusedValueStopsTheRun() {
    Form1 form;
    install_toolbar_commands(form);
    form.text_box("Text1")->setProperty("Tag", "1,0,area,SI,123456789");
    form.button_click(tb_run);
    QVERIFY(fake->engine_starts.empty());
    QVERIFY(fake->last_message().contains("floor area (Text1)"));
    QVERIFY(!QFile::exists(system + "/example.txt"));
  }
};

QTEST_MAIN(EngineRunTest)
#include "engine_run_test.moc"
