/*
 * Tests the run-step checks. list_missing_library_files builds a warning listing each library file
 * the form names but the supplied FileExists test cannot find. engine_status_code reads the number
 * that starts an engine status line. status_file_complete and read_engine_error_code read that
 * status file from disk. The existence test is a lambda over a fixed set of names, so no real
 * folder is searched. The status file is written in two pieces to show that a partly written file
 * does not count as complete.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>

#include "zonefile/run_checks.h"

namespace run_checks_test {

// Combo51 sets three glass rows and Combo58 two equipment rows. The second glass row's flag " yes
// " and file " b.win " carry spaces and lower case, yet the all-missing case still checks it. The
// third row, flagged No, is skipped.
FormSnapshot library_fields() {
  FormSnapshot f;
  f.set("Text12", "default.uta");
  f.set("Combo51", "3");
  f.set("Combo20_0", "Yes");
  f.set("Combo26_0", "a.win");
  f.set("Combo20_1", " yes ");
  f.set("Combo26_1", " b.win ");
  f.set("Combo20_2", "No");
  f.set("Combo26_2", "c.win");
  f.set("Combo29_0", "default.lig");
  f.set("Combo33", "default.occ");
  f.set("Combo58", "2");
  f.set("Combo36_0", "default.eqp");
  f.set("Combo36_1", "e2.eqp");
  f.set("Combo40", "default.ven");
  return f;
}

// The set is captured by value, so the lambda does not depend on the caller's set. It matches
// whole paths exactly.
FileExists present(QSet<QString> names) {
  return [names](const QString& path) { return names.contains(path); };
}

const QSet<QString> kAll = {"/P/default.uta", "/P/a.win", "/P/b.win", "/P/c.win", "/P/default.lig",
                            "/P/default.occ", "/P/default.eqp", "/P/e2.eqp", "/P/default.ven"};

TEST(ListMissingLibraryFiles, MessageLines) {
  // When every file is present the result is an empty string, not the header line alone.
  EXPECT_EQ(list_missing_library_files(library_fields(), "/P", present(kAll)), QString());

  QSet<QString> no_occupancy = kAll;
  no_occupancy.remove("/P/default.occ");
  EXPECT_EQ(list_missing_library_files(library_fields(), "/P", present(no_occupancy)).toStdString(),
            " !!! Can not find filename in list below. !!! \r\"/P/default.occ\"\r");

  // Everything missing: the fixed order, glass and equipment rows numbered
  // from 1; the unshaded third glass row is not looked at.
  EXPECT_EQ(list_missing_library_files(library_fields(), "/P", present({})).toStdString(),
            " !!! Can not find filename in list below. !!! \r"
            "\"/P/default.uta\"\r"
            "\"/P/a.win\"   At Conduction & Solar Glass 1  \r"
            "\"/P/b.win\"   At Conduction & Solar Glass 2  \r"
            "\"/P/default.lig\"\r"
            "\"/P/default.occ\"\r"
            "\"/P/default.eqp\"   At Equipment / Appliances 1  \r"
            "\"/P/e2.eqp\"   At Equipment / Appliances 2  \r"
            "\"/P/default.ven\"\r");
}

TEST(ListMissingLibraryFiles, RowCountsAndEmptyFields) {
  FormSnapshot f = library_fields();
  f.set("Combo51", "1");  // glass row 2 is beyond the count
  f.set("Combo58", "0");
  f.set("Combo40", "  ");
  QSet<QString> files = kAll;
  files.remove("/P/b.win");
  files.remove("/P/e2.eqp");
  files.insert("/P/");  // an empty name must not find the folder itself
  EXPECT_EQ(list_missing_library_files(f, "/P", present(files)).toStdString(),
            " !!! Can not find filename in list below. !!! \r\"/P/\"\r");
}

TEST(EngineStatusFile, CodeAndCompleteness) {
  struct Case { const char* line; int code; };
  // A leading space is accepted, text that is not a number gives 0, and 99999 is clamped to 32767,
  // the largest 16-bit signed value.
  const Case cases[] = {{" 100", 100}, {" 303", 303}, {"125", 125}, {"", 0}, {" abc", 0}, {" 99999", 32767}};
  for (const auto& c : cases) EXPECT_EQ(engine_status_code(c.line), c.code) << c.line;

  QTemporaryDir dir;
  const QString path = dir.filePath("kvz-err.txt");
  // Before the file exists, completeness is false and reading the code throws std::runtime_error
  // rather than returning 0.
  EXPECT_FALSE(status_file_complete(path));
  EXPECT_THROW(read_engine_error_code(path), std::runtime_error);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(" 10");
  file.flush();
  EXPECT_FALSE(status_file_complete(path));  // the engine is still writing
  // Only once the line ends with CR LF does the file count as complete, and the two writes
  // together read as 100.
  file.write("0\r\n");
  file.close();
  EXPECT_TRUE(status_file_complete(path));
  EXPECT_EQ(read_engine_error_code(path), 100);
}

}  // namespace run_checks_test
