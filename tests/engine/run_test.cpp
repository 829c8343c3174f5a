/*
 * Runs the engine executable from a freshly emptied temporary folder, throwing away its console
 * output, and checks that it leaves a status file there whose first line is four characters long.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace run_test {

namespace fs = std::filesystem;

TEST(EngineProgram, WritesStatusFileInItsWorkingDirectory) {
  fs::path dir = fs::temp_directory_path() / "kvz_run_test";
  // Clearing the folder first keeps a status file from an earlier run from passing the test.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string cmd = "cd '" + dir.string() + "' && '" KVZ_ENGINE_EXE "' >/dev/null 2>&1";
  std::system(cmd.c_str());
  std::ifstream status(dir / "kvz-err.txt");
  ASSERT_TRUE(status.good());
  std::string line;
  std::getline(status, line);
  EXPECT_EQ(line.size(), 4u);
  fs::remove_all(dir);
}

}  // namespace run_test
