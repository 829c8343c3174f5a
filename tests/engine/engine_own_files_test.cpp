// Which files a run of the engine program touches and leaves: after any
// outcome but status 100 the four result names hold no file, whichever run
// wrote them; the engine writes and removes only regular files; and a write
// that fails (a full disk) is never reported as success.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>

#include "engine_test_support.h"

namespace engine_own_files_test {

using namespace kvz_test;

const char* const kDesign = "13.75,12.78,96.26,79.52,75.20,50.00";
const char* const kLatitude30 = "30.00,12.78,96.26,79.52,75.20,50.00";  // status 101 on pass 1
const char* const kShading = "n,s,4.00,0.60,y,m,default.win";
const char* const kShading15 = "n,s,4.00,1.50,y,m,default.win";  // status 111 on the zone pass only

bool exists_at(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

struct FailedRun {
  const char* name;
  const char* from;  // fixture line; empty: the input file is removed
  const char* to;
  int exit_code;
  bool report_name_known;  // the input file names the report
};

void PrintTo(const FailedRun& c, std::ostream* os) { *os << c.name; }

class AfterACompleteRun : public ::testing::TestWithParam<FailedRun> {};

TEST_P(AfterACompleteRun, AFailedRunLeavesNoResultFile) {
  const FailedRun& c = GetParam();
  EngineFolder f;
  ASSERT_EQ(f.run().status, " 100\n");
  write_file(f.dir() / "VRF.CSV", "the same name in other letters\n");
  if (*c.from)
    f.replace_line(c.from, c.to);
  else
    fs::remove(f.dir() / "example.txt");
  const EngineOutcome o = f.run();
  EXPECT_EQ(o.exit_code, c.exit_code) << o.diagnostic;
  for (const char* name : {"temp.out", "viewtxt.out", "vrf.csv", "VRF.CSV"})
    EXPECT_FALSE(exists_at(f.dir() / name)) << name;
  if (c.report_name_known) {
    EXPECT_FALSE(exists_at(f.dir() / "g.out"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AfterACompleteRun,
    ::testing::Values(
        // Ends before the references line is read: the name is taken from the input file.
        FailedRun{"status_on_pass_1_before_the_report_name", kDesign, kLatitude30, 1, true},
        // Pass 1 has written the results.
        FailedRun{"status_on_the_zone_pass", kShading, kShading15, 1, true},
        FailedRun{"fault_before_the_report_name", kDesign, "1O.00,12.78,96.26,79.52,75.20,50.00", 2, true},
        FailedRun{"fault_after_the_report_name", "100.00,3.00", "1OO.00,3.00", 2, true},
        // No input file, no report name; the three fixed names still go.
        FailedRun{"no_input_file", "", "", 1, false}),
    [](const ::testing::TestParamInfo<FailedRun>& info) { return std::string(info.param.name); });

// Something at the report's name that is not a regular file. `make` returns
// false when this machine can't make it.
struct Occupant {
  const char* name;
  std::function<bool(const fs::path& at)> make;
};

void PrintTo(const Occupant& c, std::ostream* os) { *os << c.name; }

// Type, link text, and the content of what a link or folder leads to.
std::string describe(const fs::path& at) {
  struct stat st {};
  if (::lstat(at.c_str(), &st) != 0) return "missing";
  std::string d = std::to_string(st.st_mode & S_IFMT) + ":" + std::to_string(st.st_rdev);
  if (S_ISLNK(st.st_mode)) d += " -> " + fs::read_symlink(at).string();
  std::error_code ec;
  if (fs::is_regular_file(at, ec)) d += " [" + read_file(at) + "]";
  if (fs::is_directory(at, ec) && !S_ISLNK(st.st_mode)) d += " [" + read_file(at / "inside.txt") + "]";
  return d;
}

class ReportNameOccupied : public ::testing::TestWithParam<Occupant> {};

// The exact name comes first: the file beside it under another case is not
// the report either.
TEST_P(ReportNameOccupied, IsNeitherWrittenNorRemovedNorIsTheNameUnderAnotherCase) {
  EngineFolder f;
  const fs::path at = f.dir() / "g.out";
  if (!GetParam().make(at)) GTEST_SKIP() << GetParam().name << " can't be made here (mknod needs root)";
  const std::string before = describe(at);
  const fs::path other_case = f.dir() / "G.OUT";
  write_file(other_case, "another case\n");

  // Ended before anything is written: the cleanup finds the name in the input file.
  f.replace_line(kDesign, kLatitude30);
  EngineOutcome o = f.run();
  EXPECT_EQ(o.status, " 101\n") << o.diagnostic;
  EXPECT_EQ(describe(at), before);
  EXPECT_EQ(read_file(other_case), "another case\n");

  // A run that would end with 111 on the zone pass stops at pass 1's report.
  fs::remove(f.dir() / "kvz-err.txt");  // as the front end does before a run
  f.replace_line(kLatitude30, kDesign);
  f.replace_line(kShading, kShading15);
  o = f.run();
  EXPECT_EQ(o.exit_code, 2);
  EXPECT_FALSE(o.has_status) << o.status;
  EXPECT_NE(o.diagnostic.find("g.out: not a regular file"), std::string::npos) << o.diagnostic;
  EXPECT_EQ(o.diagnostic.find('\n'), o.diagnostic.size() - 1) << o.diagnostic;
  EXPECT_EQ(describe(at), before);
  EXPECT_EQ(read_file(other_case), "another case\n");
  for (const char* name : {"temp.out", "viewtxt.out", "vrf.csv"}) EXPECT_FALSE(exists_at(f.dir() / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportNameOccupied,
    ::testing::Values(
        Occupant{"pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }},
        Occupant{"folder",
                 [](const fs::path& at) {
                   fs::create_directory(at);
                   write_file(at / "inside.txt", "kept");
                   return true;
                 }},
        Occupant{"link_to_a_file",
                 [](const fs::path& at) {
                   write_file(at.parent_path() / "kept.txt", "kept");
                   fs::create_symlink("kept.txt", at);
                   return true;
                 }},
        Occupant{"link_to_dev_full",
                 [](const fs::path& at) {
                   fs::create_symlink("/dev/full", at);
                   return true;
                 }},
        // A private copy of /dev/null.
        Occupant{"device",
                 [](const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }}),
    [](const ::testing::TestParamInfo<Occupant>& info) { return std::string(info.param.name); });

// Runs the engine with its folder on a tmpfs with 0, 1, 2, ... free pages,
// until a run completes, inside a private user and mount namespace. Leaves
// each run's exit code, folder listing, status file and standard error in
// dir/out/<free pages>.
const char* const kFullDiskScript = R"sh(set -u
dir=$1 exe=$2
mount -t tmpfs -o size=128k tmpfs "$dir/disk" || exit 1
cd "$dir/disk" || exit 1
free=0
while [ $free -le 40 ]; do
  rm -f ./*
  cp "$dir"/default.* "$dir/example.txt" .
  dd if=/dev/zero of=fill bs=64k 2>/dev/null
  truncate -s "-$((free * 4096))" fill
  out="$dir/out/$free"
  mkdir -p "$out"
  timeout -k 5 120 "$exe" >/dev/null 2>"$out/stderr"
  rc=$?
  echo $rc >"$out/rc"
  ls -A >"$out/listing"
  cp kvz-err.txt "$out/" 2>/dev/null
  [ $rc -eq 0 ] && break
  free=$((free + 1))
done
exit 0
)sh";

std::string in_namespace(const std::string& command) {
  return "unshare --user --map-root-user --mount --propagation private " + command;
}

TEST(EngineOnAFullDisk, AFailedWriteEndsTheRunAsAFaultWithoutResults) {
  if (std::system(in_namespace("true 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "no private user and mount namespace here (unshare --user --mount failed)";
  EngineFolder f;
  fs::create_directory(f.dir() / "disk");
  write_file(f.dir() / "full-disk.sh", kFullDiskScript);
  const std::string cmd = in_namespace("sh '" + (f.dir() / "full-disk.sh").string() + "' '" +
                                       f.dir().string() + "' '" KVZ_ENGINE_EXE "'");
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "could not mount a tmpfs";
  std::string diagnostics;
  int free_pages = 0;
  for (; fs::exists(f.dir() / "out" / std::to_string(free_pages)); ++free_pages) {
    SCOPED_TRACE("free pages " + std::to_string(free_pages));
    const fs::path out = f.dir() / "out" / std::to_string(free_pages);
    const int rc = std::stoi(read_file(out / "rc"));
    const std::string listing = read_file(out / "listing");
    const auto listed = [&](const char* name) { return listing.find(std::string(name) + "\n") != std::string::npos; };
    if (rc == 0) {
      EXPECT_EQ(read_file(out / "kvz-err.txt"), " 100\n");
      for (const char* name : {"g.out", "temp.out", "viewtxt.out", "vrf.csv", "kvz-ld1.ai3"})
        EXPECT_TRUE(listed(name)) << name;
      continue;
    }
    EXPECT_EQ(rc, 2);
    const std::string diagnostic = read_file(out / "stderr");
    diagnostics += diagnostic;
    EXPECT_NE(diagnostic.find("No space left on device"), std::string::npos) << diagnostic;
    EXPECT_EQ(diagnostic.find('\n'), diagnostic.size() - 1) << diagnostic;
    for (const char* name : {"kvz-err.txt", "kvz-err.txt.tmp", "g.out", "temp.out", "viewtxt.out", "vrf.csv"})
      EXPECT_FALSE(listed(name)) << name << " in\n" << listing;
  }
  // Every write of a run has failed once, and the last run completed.
  for (const char* name : {"g.out", "vrf.csv", "temp.out", "viewtxt.out", "kvz-ld1.ai6", "kvz-ld1.ai4",
                           "kvz-ld1.ai3", "kvz-err.txt.tmp"})
    EXPECT_NE(diagnostics.find(std::string("cannot write ") + name + ": "), std::string::npos) << name;
  ASSERT_GT(free_pages, 0);
  EXPECT_EQ(read_file(f.dir() / "out" / std::to_string(free_pages - 1) / "rc"), "0\n");
}

}  // namespace engine_own_files_test
