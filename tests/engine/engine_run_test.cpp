/*
 * Runs the engine program end to end in fixture folders made by EngineFolder, and checks what each
 * run leaves: the status text, the exit code and the diagnostic on standard error. Each test edits
 * the fixture's input or library files (replace_line, set_input_lines or direct writes) before
 * calling run(), and each gets its own folder. Outcomes fall into three kinds: a completed run
 * (status " 100\n", exit 0), a failed check that writes a status code and exits 1, and a fault
 * that writes no status, exits 2 and prints one diagnostic line. One test forks the engine
 * directly to compare its peak memory on a padded input with that on the plain fixture.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine_test_support.h"

namespace engine_run_test {

using namespace kvz_test;

// An unedited fixture must complete with nothing on standard error or standard output, no
// kvz-err.txt.tmp left behind, and all three kvz-ld1 files present.
TEST(EngineRun, CompleteRunWritesStatus100Last) {
  EngineFolder f;
  EngineOutcome o = f.run();
  EXPECT_EQ(o.exit_code, 0) << o.diagnostic;
  EXPECT_EQ(o.status, " 100\n");
  EXPECT_EQ(o.diagnostic, "");
  EXPECT_EQ(read_file(f.dir() / "stdout.txt"), "");
  EXPECT_FALSE(fs::exists(f.dir() / "kvz-err.txt.tmp"));
  for (const char* name : {"kvz-ld1.ai3", "kvz-ld1.ai4", "kvz-ld1.ai6"}) {
    EXPECT_TRUE(fs::exists(f.dir() / name)) << name;
  }
}

TEST(EngineRun, MissingInputFileGives200) {
  EngineFolder f;
  // With no input file the run is a failed check (exit 1, status 200), not a fault.
  fs::remove(f.dir() / "example.txt");
  EngineOutcome o = f.run();
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_EQ(o.status, " 200\n");
}

TEST(EngineRun, InputFileNameIsMatchedWithoutRegardToCase) {
  EngineFolder f;
  // Both renamed files differ from the names the engine looks for only in letter case, so a
  // completed run shows that these lookups ignore case.
  fs::rename(f.dir() / "example.txt", f.dir() / "Example.TXT");
  fs::rename(f.dir() / "default.uta", f.dir() / "DEFAULT.UTA");
  EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 100\n") << o.diagnostic;
}

TEST(EngineRun, LibraryFilesInAnotherFolderAreFoundByTheirNameWithoutRegardToCase) {
  EngineFolder f;
  fs::create_directories(f.dir() / "project");
  fs::rename(f.dir() / "default.occ", f.dir() / "project" / "Default.OCC");
  // A library path in the input may name a subfolder; the file there differs in case in both name
  // and extension and must still be found.
  f.replace_line("10,250.00,200.00,default.occ", "10,250.00,200.00,project/default.occ");
  EXPECT_EQ(f.run().status, " 100\n");
}

TEST(EngineRun, DiagnosticStaysOnOneLine) {
  EngineFolder f;
  // The carriage return inside a number makes the line a fault; the diagnostic, which may quote
  // the field, must still hold one line and no '\r'.
  f.replace_line("100.00,3.00", std::string("1\r0,3.00"));
  EngineOutcome o = f.run();
  EXPECT_EQ(o.exit_code, 2);
  // The first newline being the last character means the message is a single line.
  EXPECT_EQ(o.diagnostic.find('\n'), o.diagnostic.size() - 1) << o.diagnostic;
  EXPECT_EQ(o.diagnostic.find('\r'), std::string::npos);
}

// Runs the engine in `dir` as a child of this process; its peak resident size in KB.
static long engine_peak_kb(const fs::path& dir) {
  // The child gets /dev/null as standard output and error and the folder as its working directory,
  // since the engine reads and writes in its current directory.
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    // Exit 127 when either step fails, so the parent still has a child to reap.
    if (chdir(dir.c_str()) != 0 || null < 0) _exit(127);
    dup2(null, 1);
    dup2(null, 2);
    execl(KVZ_ENGINE_EXE, KVZ_ENGINE_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 both reaps the child and fills usage; ru_maxrss is the child's peak resident set, which
  // Linux gives in kilobytes. A failed fork or wait returns -1.
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
  return usage.ru_maxrss;
}

TEST(EngineRun, AHugeInputFileIsReadInLittleMemory) {
  EngineFolder plain;
  EngineFolder big;
  // A project line padded with 1 MB of blanks and 16 MB of lines after the
  // safety factor, which no pass reads.
  std::vector<std::string> lines = big.input_lines();
  lines[1] += std::string(1 << 20, ' ');
  std::string text = join_lines(lines);
  const std::string junk = "[NOT READ] 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25\r\n";
  // The loop appends junk lines until the text reaches 17 MiB (17 << 20 = 17,825,792 bytes);
  // reserving first avoids regrowing the buffer along the way.
  text.reserve(text.size() + (16 << 20) + junk.size());
  while (text.size() < (17u << 20)) text += junk;
  write_file(big.dir() / "example.txt", text);
  // Releases the 17 MiB buffer before the two runs.
  text = std::string();

  const long plain_kb = engine_peak_kb(plain.dir());
  const long big_kb = engine_peak_kb(big.dir());
  ASSERT_GT(plain_kb, 0);
  // The padded run may peak at most 8 MiB (8 * 1024 KB) above the plain one, well under the file's
  // 17 MiB, so the engine cannot have held the whole file in memory.
  EXPECT_LT(big_kb, plain_kb + 8 * 1024) << "the run held the file in memory";
  // Every result must match the plain run byte for byte: the padding and the appended lines change
  // nothing.
  for (const char* name : {"kvz-err.txt", "g.out", "temp.out", "viewtxt.out", "vrf.csv", "kvz-ld1.ai3",
                           "kvz-ld1.ai4", "kvz-ld1.ai6"}) {
    EXPECT_EQ(read_file(big.dir() / name), read_file(plain.dir() / name)) << name;
  }
  EXPECT_EQ(read_file(big.dir() / "kvz-err.txt"), " 100\n");
}

TEST(EngineRun, LfLineEndsReadAsCrLf) {
  EngineFolder f;
  std::string text;
  // Rebuilds the input with "\n" as the only line end; the run must still complete.
  for (const std::string& l : f.input_lines()) text += l + "\n";
  write_file(f.dir() / "example.txt", text);
  EXPECT_EQ(f.run().status, " 100\n");
}

// One failed check: replacing the fixture line `from` with `to` must end the run with status
// `code`.
struct StatusCase {
  const char* name;
  const char* from;  // fixture line
  const char* to;    // its replacement ("\n" separates lines)
  int code;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class EngineStatusCodes : public ::testing::TestWithParam<StatusCase> {};

TEST_P(EngineStatusCodes, FirstFailedCheckEndsTheRun) {
  const StatusCase& c = GetParam();
  EngineFolder f;
  f.replace_line(c.from, c.to);
  EngineOutcome o = f.run();
  char expected[8];
  // " %3d\n" pads to three digits, e.g. code 101 gives " 101\n"; the buffer holds those six
  // characters and the terminating NUL.
  std::snprintf(expected, sizeof expected, " %3d\n", c.code);
  EXPECT_EQ(o.status, expected) << o.diagnostic;
  // Every failed check exits 1, whatever its code.
  EXPECT_EQ(o.exit_code, 1);
}

// The fixture's design-condition line; each case below changes one of its six fields.
const char* const kDesign = "13.75,12.78,96.26,79.52,75.20,50.00";

// In the cases whose later field is "x", the run must stop with the earlier field's status; if the
// bad field were converted first, the run would instead be a fault with exit 2.
INSTANTIATE_TEST_SUITE_P(
    Checks, EngineStatusCodes,
    ::testing::Values(
        StatusCase{"latitude_high", kDesign, "23.00,12.78,96.26,79.52,75.20,50.00", 101},
        StatusCase{"latitude_low", kDesign, "5.00,12.78,96.26,79.52,75.20,50.00", 101},
        StatusCase{"range", kDesign, "13.75,40.01,96.26,79.52,75.20,50.00", 102},
        StatusCase{"outdoor_db", kDesign, "13.75,12.78,77.99,70.00,75.20,50.00", 103},
        StatusCase{"outdoor_wb", kDesign, "13.75,12.78,78.50,49.90,75.20,50.00", 104},
        StatusCase{"indoor_db", kDesign, "13.75,12.78,96.26,79.52,86.01,50.00", 105},
        StatusCase{"indoor_rh", kDesign, "13.75,12.78,96.26,79.52,75.20,29.99", 106},
        StatusCase{"outdoor_not_above_indoor", kDesign, "13.75,12.78,80.00,70.00,80.00,50.00", 107},
        StatusCase{"vapour_pressure", kDesign, "13.75,12.78,122.00,50.00,75.20,50.00", 137},
        StatusCase{"unit_flag", "default.uta,g.out,0,screw1.in", "default.uta,g.out,1,screw1.in", 304},
        StatusCase{"floor_area_zero", "100.00,3.00", "0.00,3.00", 138},
        StatusCase{"floor_area_negative", "100.00,3.00", "-5.00,3.00", 138},
        StatusCase{"zone_height_negative", "100.00,3.00", "100.00,-3.00", 138},
        StatusCase{"third_roof", "0.75,1.00,U-Roof1,100.00",
                   "0.75,1.00,U-Roof1,10.00\n0.75,1.00,U-Roof1,10.00\n0.75,1.00,U-Roof1,10.00", 301},
        StatusCase{"ninth_wall", "0.83,w,U-Wall2,15.00",
                   "0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1\n"
                   "0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1\n0.83,w,U-Wall2,1",
                   302},
        StatusCase{"partition", "U-Partition1,12.00,12.06", "U-Partition1,12.00,-200.01", 108},
        StatusCase{"ceiling", "U-Ceiling1,10.00,5.00", "U-Ceiling1,10.00,200.01", 109},
        StatusCase{"floor", "U-Floor1,10.00,3.00", "U-Floor1,10.00,200.01", 110},
        StatusCase{"ninth_solar_glass", "n,s,4.00,0.60,y,m,default.win",
                   "n,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x\n"
                   "n,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x\nn,s,1,0.6,y,m,x",
                   303},
        // The benchmark passes replace these values; only the zone pass stops.
        StatusCase{"shading_coefficient", "n,s,4.00,0.60,y,m,default.win", "n,s,4.00,1.50,y,m,default.win", 111},
        StatusCase{"outdoor_air", "200.00,y,default.ven", "12501.0,y,default.ven", 119},
        StatusCase{"outdoor_air_negative", "200.00,y,default.ven", "-200.00,y,default.ven", 138},
        StatusCase{"safety", "5.00", "30.01", 124},
        StatusCase{"lights", "1200.00,1.25,default.lig", "90001.00,1.25,default.lig", 112},
        StatusCase{"people", "10,250.00,200.00,default.occ", "901,250.00,200.00,default.occ", 113},
        StatusCase{"people_sensible", "10,250.00,200.00,default.occ", "10,2000.01,200.00,default.occ", 114},
        StatusCase{"people_latent", "10,250.00,200.00,default.occ", "10,250.00,2000.1,default.occ", 115},
        StatusCase{"equipment_sensible", "3410.00,0.00,default.eqp", "2.0E+06,0.00,default.eqp", 116},
        StatusCase{"equipment_latent", "3410.00,0.00,default.eqp", "3410.00,2.0E+06,default.eqp", 117},
        StatusCase{"fan", "-1000.00", "100000.01", 118},
        StatusCase{"supply_duct", "1.50,1.50", "5.01,1.50", 120},
        StatusCase{"return_duct", "1.50,1.50", "1.50,5.01", 121},
        StatusCase{"supply_leak", "3.00,0.00", "5.01,0.00", 122},
        StatusCase{"return_leak", "3.00,0.00", "3.00,5.01", 123},
        // A check runs as soon as its own field is read, before a later field is converted.
        StatusCase{"lights_before_ballast", "1200.00,1.25,default.lig", "90001.00,x,default.lig", 112},
        StatusCase{"people_before_sensible", "10,250.00,200.00,default.occ", "901,x,x,default.occ", 113},
        StatusCase{"sensible_before_latent", "10,250.00,200.00,default.occ", "10,2000.01,x,default.occ", 114},
        StatusCase{"equipment_before_latent", "3410.00,0.00,default.eqp", "2.0E+06,x,default.eqp", 116},
        StatusCase{"supply_duct_before_return", "1.50,1.50", "5.01,x", 120},
        StatusCase{"supply_leak_before_return", "3.00,0.00", "5.01,x", 122},
        StatusCase{"u_table_missing", "default.uta,g.out,0,screw1.in", "nofile.uta,g.out,0,screw1.in", 200},
        StatusCase{"shading_missing", "y,w,2.00,0.60,n,m,default.win", "y,w,2.00,0.60,n,m,nofile.win", 200},
        StatusCase{"profile_missing", "10,250.00,200.00,default.occ", "10,250.00,200.00,nofile.occ", 200},
        StatusCase{"no_load", "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]",
                   "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]\n"
                   "[[CONDUCTION-WALL]\n[[GLASS]\n[[PARTITION]\n[[CEILING]\n[[FLOOR]\n[[SOLAR]\n[[LIGHTS]\n"
                   "[[PEOPLE]\n[[EQUIPMENT]\n[[FAN]\n[[OUTDOOR AIR]\n[DUCT]\n[LEAK]\n[SAFETY]\n[END]",
                   125}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST(EngineRun, UnshadedGlassDoesNotOpenItsShadingFile) {
  EngineFolder f;
  // A glass line naming a shading file that does not exist still completes, so this line's shading
  // file is never opened.
  f.replace_line("n,s,4.00,0.60,y,m,default.win", "n,s,4.00,0.60,y,m,nofile.win");
  EXPECT_EQ(f.run().status, " 100\n");
}

TEST(EngineRun, UValueAbove10Gives130AndExactly10IsAccepted) {
  EngineFolder f;
  std::string uta = read_file(f.dir() / "default.uta");
  const std::string line = "U-Glass1,1.040,";
  // Sets the U table's U-Glass1 value to exactly 10.00, which must still be accepted.
  write_file(f.dir() / "default.uta", uta.replace(uta.find(line), line.size(), "U-Glass1,10.00,"));
  EXPECT_EQ(f.run().status, " 100\n");
  uta = read_file(f.dir() / "default.uta");
  // 15 is the length of "U-Glass1,10.00,"; raising the value to 10.01 must give status 130.
  write_file(f.dir() / "default.uta", uta.replace(uta.find("U-Glass1,10.00,"), 15, "U-Glass1,10.01,"));
  EXPECT_EQ(f.run().status, " 130\n");
}

TEST(EngineRun, FileEndingAfterRoofHeaderIsCalculatedWithoutLoads) {
  EngineFolder f;
  std::vector<std::string> lines = f.input_lines();
  // Keeps the first 11 lines, the last of them the roof header; a run with no load lines gives
  // 125, as the no_load case does.
  lines.resize(11);  // up to the roof header
  f.set_input_lines(lines);
  EXPECT_EQ(f.run().status, " 125\n");
}

struct FaultCase {
  const char* name;
  const char* from;
  const char* to;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class EngineFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(EngineFaults, EndWithoutStatusFileAndOneLineDiagnostic) {
  const FaultCase& c = GetParam();
  EngineFolder f;
  // A fault leaves no status file, exits 2, and writes one nonempty diagnostic line.
  f.replace_line(c.from, c.to);
  EngineOutcome o = f.run();
  EXPECT_FALSE(o.has_status) << o.status;
  EXPECT_EQ(o.exit_code, 2);
  // Stops here on an empty diagnostic, so the one-line check below is never made on an empty
  // string.
  ASSERT_FALSE(o.diagnostic.empty());
  EXPECT_EQ(o.diagnostic.find('\n'), o.diagnostic.size() - 1) << o.diagnostic;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EngineFaults,
    ::testing::Values(
        FaultCase{"sixteen_fields", "U-Glass1,6.00", "U-Glass1,6.00,,,,,,,,,,,,,,"},
        FaultCase{"no_comma", "U-Glass1,6.00", "U-Glass1 6.00"},
        FaultCase{"blank_data_line", "U-Glass1,6.00", "   "},
        FaultCase{"bad_number", "100.00,3.00", "1OO.00,3.00"},
        FaultCase{"code_not_in_u_table", "U-Glass1,6.00", "U-Glass9,6.00"},
        FaultCase{"bad_wall_orientation", "0.83,n,U-Wall1,20.00", "0.83, n,U-Wall1,20.00"},
        FaultCase{"roof_type_outside_tables", "0.75,1.00,U-Roof1,100.00", "0.75,1.00,U-Glass1,100.00"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(EngineRun, FileEndingBeforeRoofHeaderIsAFault) {
  EngineFolder f;
  std::vector<std::string> lines = f.input_lines();
  // Ten lines end before the roof header: unlike the 11-line file, this is a fault with no status.
  lines.resize(10);  // ends after the basic dimension line
  f.set_input_lines(lines);
  EngineOutcome o = f.run();
  EXPECT_FALSE(o.has_status);
  EXPECT_EQ(o.exit_code, 2);
}

// Pass 1 writes its result files before pass 2 reads the input again: a file
// of the run that bears a result file's name, or leads to one through a link,
// is read as pass 1 left it.
TEST(EngineRun, AFileThatPassOneReplacedIsReadAgain) {
  // Each case makes a file that the run reads as a library, also one of the names pass 1 writes
  // its results to, either directly or through a link.
  struct Case {
    const char* name;
    const char* report_name;
    bool profile_links_to_report;
  };
  for (const Case& c : {Case{"report over the profile", "default.occ", false},
                        Case{"report over the profile under another case", "DEFAULT.OCC", false},
                        Case{"profile linked to the report", "g.out", true}}) {
    // A fresh folder for each case, so one case's written files cannot reach the next.
    EngineFolder f;
    f.replace_line("default.uta,g.out,0,screw1.in", std::string("default.uta,") + c.report_name + ",0,screw1.in");
    if (c.profile_links_to_report) {
      // g.out starts as a copy of the profile, so the link leads to a valid profile until pass 1
      // rewrites g.out.
      fs::copy_file(f.dir() / "default.occ", f.dir() / "g.out");  // an earlier run's leftover
      fs::create_symlink("g.out", f.dir() / "people.occ");
      f.replace_line("10,250.00,200.00,default.occ", "10,250.00,200.00,people.occ");
    }
    EngineOutcome o = f.run();
    // Each case must end as a fault that names a library file in its diagnostic, not as a
    // completed run on pass 1's output.
    EXPECT_EQ(o.exit_code, 2) << c.name << ": " << o.status;
    EXPECT_NE(o.diagnostic.find("library file"), std::string::npos) << c.name << ": " << o.diagnostic;
  }
}

}  // namespace engine_run_test
