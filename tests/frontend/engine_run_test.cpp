/*
 * Drives run_engine against a fake services layer and a recording window inside a temporary
 * directory. The tests check the engine start, the full progress sequence, the single message
 * shown, the busy flag and the files left in data/system. The fixture seeds an old upper-case
 * status file and an old path file. engine_writes then has the fake engine write its lower-case
 * status file either while starting or at a chosen wait. The last two tests check the fan motor
 * heat carry-over and how fcu_power chooses between nothing, a catalogue field and the scaled
 * heat.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <vector>

#include "app/engine_run.h"
#include "units/fan_coil_power.h"
#include "platform/fake_services.h"

namespace engine_run_test {

// ASSERT_TRUE inside a void helper returns only from the helper, not from the calling test.
void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The main window as the run sees it: every progress value in order.
struct RecordingWindow : RunWindow {
  // Each show_progress value and each end_progress (as -1) is kept in call order, so a test can
  // compare the whole sequence.
  std::vector<int> progress;  // -1: hidden and reset
  QString missing;
  QString refusal;
  int prints = 0;
  void let_events_run() override {}
  void show_progress(int value) override { progress.push_back(value); }
  void end_progress() override { progress.push_back(-1); }
  void carry_fan_motor_heat() override {}
  // An empty text lets the run go on; the MissingFiles test sets it, then clears it to reach the
  // refusal check.
  QString missing_library_files() override { return missing; }
  // prints counts calls, so a test can show that a missing-files stop comes before any printing.
  QString print_example_file() override {
    ++prints;
    return refusal;
  }
};

class EngineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(dir.path()).mkpath("data/system"));
    system = dir.path() + "/data/system";
    // Upper-case name on purpose; the engine writes kvz-err.txt, and the tests check whether this
    // old file is removed or kept.
    write(system + "/KVZ-ERR.TXT", " 999\r\n");  // left by an earlier run
    write(system + "/kvzpath.in", "old\r\n");
  }
  // The engine writes its status file `line` at `wait` (0: while starting).
  void engine_writes(const QByteArray& line, int wait = 0) {
    const QString path = system + "/kvz-err.txt";
    // With wait 0 the status file exists before the first wait; otherwise it appears only on the
    // wait whose number equals `wait`.
    if (wait == 0) {
      fake.on_engine_start = [path, line](const FakeServices::EngineStart&) { write(path, line); };
    } else {
      fake.on_wait = [path, line, wait](int n) {
        if (n == wait) write(path, line);
      };
    }
  }
  // Runs on the temporary root; the success test shows that the engine is looked up under
  // data/system of it.
  RunOutcome run() { return run_engine(window, dir.path()); }

  QTemporaryDir dir;
  QString system;
  FakeServices fake;
  // Declared after fake, so the fake is uninstalled before it is destroyed.
  ScopedServices scoped{fake};
  RecordingWindow window;
};

TEST_F(EngineRun, SuccessAfterTheFirstWait) {
  engine_writes(" 100\n");
  EXPECT_EQ(run(), RunOutcome::Success);
  ASSERT_EQ(fake.engine_starts.size(), 1u);
  EXPECT_EQ(fake.engine_starts[0].program, system + "/kvz-ld2");
  EXPECT_EQ(fake.engine_starts[0].working_dir, system);
  EXPECT_EQ(engine_task_id(), 4242);
  EXPECT_EQ(fake.waits, 1);
  // Each wait shows 90; reading the status drops the bar back to 80; success then gives 100 and
  // the hidden bar (-1).
  EXPECT_EQ(window.progress, (std::vector<int>{0, 40, 80, 90, 80, 100, -1}));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text.toStdString(), "KVZ-LD1 has successfully completed the calculations.");
  EXPECT_EQ(fake.messages[0].icon, MsgIcon::Information);
  EXPECT_FALSE(fake.busy);
  // The path file is rewritten as the system directory with a trailing slash and CRLF, in local
  // 8-bit encoding.
  EXPECT_EQ(read(system + "/kvzpath.in"), (system + "/\r\n").toLocal8Bit());
  EXPECT_FALSE(QFile::exists(system + "/KVZ-ERR.TXT"));  // the old one went before the start
  EXPECT_FALSE(engine_run_waiting());
}

// Codes 125 and 199 both map to out-of-range inputs and 200 maps to system files; the messages use
// \r as line breaks.
TEST_F(EngineRun, MessagesByStatusCode) {
  struct Case { QByteArray line; RunOutcome outcome; MsgIcon icon; const char* text; };
  const Case cases[] = {
      {" 125\r\n", RunOutcome::InputOutOfRange, MsgIcon::Exclamation,
       "Error code : 125\rSome of your inputs may be out of range.\rPlease revise your inputs and try to run "
       "again.\rIf you still have a problem please contact Aj-Vex"},
      {" 199\r\n", RunOutcome::InputOutOfRange, MsgIcon::Exclamation,
       "Error code : 199\rSome of your inputs may be out of range.\rPlease revise your inputs and try to run "
       "again.\rIf you still have a problem please contact Aj-Vex"},
      {" 200\n", RunOutcome::SystemFiles, MsgIcon::Exclamation,
       "Error code : 200\rSome of KVZ-LD1 system files may have some problem.\rTry to remove a program ans "
       "reinstall a program.\rIf you still have a problem please contact Aj-Vex"},
  };
  for (const auto& c : cases) {
    fake.messages.clear();
    window.progress.clear();
    engine_writes(c.line, 3);
    EXPECT_EQ(run(), c.outcome);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages.back().text.toStdString(), c.text);
    EXPECT_EQ(fake.messages.back().icon, c.icon);
    // Three waits give three 90s, then 80 and the hidden bar, with no 100 for an error code.
    EXPECT_EQ(window.progress, (std::vector<int>{0, 40, 80, 90, 90, 90, 80, -1}));
    // Resets the fake's wait count so that the next case again gets its status line at its third
    // wait.
    fake.waits = 0;
  }
}

// Six waits without a finished line end in TimedOut, with six 90s, then 100 and the hidden bar.
TEST_F(EngineRun, NoStatusFileAfterSixWaits) {
  // A status line the engine has not finished does not count either.
  write(system + "/kvz-err.txt", "");
  // " 10" has no line end, so it counts as an unfinished status line.
  fake.on_engine_start = [this](const FakeServices::EngineStart&) { write(system + "/kvz-err.txt", " 10"); };
  EXPECT_EQ(run(), RunOutcome::TimedOut);
  EXPECT_EQ(fake.waits, 6);
  EXPECT_EQ(window.progress, (std::vector<int>{0, 40, 80, 90, 90, 90, 90, 90, 90, 100, -1}));
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text.toStdString(),
            "KVZ-LD1 could not complete the calculation from unknow reason!\nPlease save your input file, exit "
            "KVZ-LD1, reboots your system and try to run KVZ-LD1 again.\nIf problem still persist, please contact "
            "Aj-Vex for their assistance.");
  EXPECT_EQ(fake.messages[0].icon, MsgIcon::Critical);
  EXPECT_FALSE(fake.busy);
}

// A line with no numeric code shows no message and never ends the bar: the last value stays 80.
TEST_F(EngineRun, NoKnownCodeLeavesTheBarAt80) {
  engine_writes("done\n");
  EXPECT_EQ(run(), RunOutcome::NoKnownCode);
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_EQ(window.progress.back(), 80);
  EXPECT_FALSE(fake.busy);
}

// Both stops happen before the engine starts: the bar goes 0, 100, -1 and the old status and path
// files are unchanged.
TEST_F(EngineRun, MissingFilesOrRefusalStopBeforeAnythingIsWritten) {
  window.missing = " !!! Can not find filename in list below. !!! \r\"/P/a.occ\"\r";
  EXPECT_EQ(run(), RunOutcome::MissingFiles);
  EXPECT_EQ(window.prints, 0);
  EXPECT_EQ(window.progress, (std::vector<int>{0, 100, -1}));
  EXPECT_EQ(fake.last_message(), window.missing);
  EXPECT_EQ(fake.messages.back().icon, MsgIcon::Critical);

  window.missing.clear();
  window.refusal = "The floor area (Text1) ...";
  EXPECT_EQ(run(), RunOutcome::Refused);
  EXPECT_EQ(fake.last_message(), window.refusal);
  EXPECT_TRUE(fake.engine_starts.empty());
  EXPECT_EQ(read(system + "/KVZ-ERR.TXT"), " 999\r\n");
  EXPECT_EQ(read(system + "/kvzpath.in"), "old\r\n");
  EXPECT_FALSE(fake.busy);
}

// A second run_engine made during wait 1 returns Ignored and starts no engine; the first run then
// succeeds at wait 2.
TEST_F(EngineRun, SecondRunWhileWaitingIsIgnored) {
  std::optional<RunOutcome> nested;
  fake.on_wait = [this, &nested](int n) {
    if (n == 1) {
      RecordingWindow other;
      nested = run_engine(other, dir.path());
    }
    if (n == 2) write(system + "/kvz-err.txt", " 100\n");
  };
  EXPECT_EQ(run(), RunOutcome::Success);
  EXPECT_EQ(nested, RunOutcome::Ignored);
  EXPECT_EQ(fake.engine_starts.size(), 1u);
}

// With no engine pid the start fails; the run throws, and engine_run_waiting is cleared again
// afterwards.
TEST_F(EngineRun, EngineThatCannotStartThrowsAndFreesTheRun) {
  fake.engine_pid.reset();
  EXPECT_THROW(run(), std::runtime_error);
  EXPECT_FALSE(engine_run_waiting());
}

TEST(FanMotorCarryOver, TypedValuesOnly) {
  const QStringList items = {"Automatic", "0.05 hp/0.04 kW", "User Input "};
  // The text of a catalogue item, even padded with spaces, carries no heat over.
  EXPECT_FALSE(carried_fan_motor_heat(" 0.05 hp/0.04 kW ", items, true, 5, UnitSystem::si));
  // In SI the text is divided by 0.2931: 586.2 / 0.2931 = 2000.
  EXPECT_NEAR(carried_fan_motor_heat("586.2", items, false, 5, UnitSystem::si).value_or(0), 2000, 1e-9);
  // In IP the thousands comma is removed and the value is kept as is: "1,500.00" gives 1500.
  EXPECT_EQ(carried_fan_motor_heat("1,500.00", items, false, 5, UnitSystem::ip).value_or(0), 1500);
  EXPECT_FALSE(carried_fan_motor_heat("1500", items, true, 1500, UnitSystem::ip));
  // Shown by the program for the kept gain, the text carries nothing over; typed, it does.
  EXPECT_FALSE(carried_fan_motor_heat("109.19", items, false, 372.552, UnitSystem::si));
  EXPECT_NEAR(carried_fan_motor_heat("109.19", items, true, 372.552, UnitSystem::si).value_or(0), 109.19 / 0.2931,
              1e-9);
}

// Nothing only for the exact "Automatic"; a catalogue motor (never item 0 or the
// last) gives its value_tag field as text; anything else the stored heat scaled.
TEST(FanCoilPower, NothingCatalogueFieldOrScaledHeat) {
  // Catalogue items sit between "Automatic" (index 0) and "User Input " (the last index).
  const QStringList items = {"Automatic", "0.05 hp/0.04 kW", "0.08 hp/0.06 kW", "User Input "};
  // Item index i takes tag field i + 5: index 1 gives field 6 ("360"), index 2 gives field 7
  // ("580").
  const QString tag = "1,0,heat,SI,0,-1000,360,580,0";
  const double heat = 1500;
  // The scaled heat is heat * 1000 / 0.2931; here 1,500,000 / 0.2931.
  const QVariant scaled = heat * 1000 / 0.2931;
  const struct {
    const char* shown;
    QVariant expected;
  } cases[] = {
      {"Automatic", QVariant()},
      {" Automatic ", scaled},
      {"0.05 hp/0.04 kW", QString("360")},
      {"  0.08 hp/0.06 kW ", QString("580")},
      {"User Input ", scaled},
      {"1,500.00", scaled},
      {"", scaled},
  };
  for (const auto& c : cases) {
    const QVariant got = fcu_power(c.shown, items, tag, heat);
    // The type is checked as well, so a text "360" is not taken for a number.
    EXPECT_EQ(got.typeId(), c.expected.typeId()) << c.shown;
    EXPECT_EQ(got, c.expected) << c.shown;
  }
  // A tag shorter than the list gives an empty text, not a crash.
  EXPECT_EQ(fcu_power("0.08 hp/0.06 kW", items, "1,0,heat,SI,0", heat), QVariant(QString()));
}

}  // namespace engine_run_test
