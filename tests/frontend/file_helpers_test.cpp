/*
 * Exercises the front end's file and path helpers against real files in temporary folders: comma
 * splitting, restoring blank numeric inputs, picking the next room file name, CRLF text reading
 * and writing with case-blind name lookup, and the rules for the paths handed to the engine. The
 * two local helpers, touch and bytes_of, create and read raw files so each test can build a folder
 * by hand and then inspect exactly what the helper under test left behind. Tests that set fields
 * of shared_state end with reset_shared_state, so later tests start from the default state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/engine_path.h"
#include "platform/text_files.h"
#include "units/file_names.h"
#include "units/input_helpers.h"
#include "units/shared_state.h"

namespace file_helpers_test {

// Creates any missing parent folders first, so a path such as "busy/inside.txt" works in an empty
// temporary folder. Opening WriteOnly truncates an existing file. The ASSERT inside this void
// helper ends only the helper, not the calling test.
void touch(const QString& path, const QByteArray& bytes = "x") {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// Returns an empty array when the file can't be opened, so a missing file and an empty file
// compare the same here.
QByteArray bytes_of(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// split_comma splits on every comma and trims nothing: five commas give six fields, the last one
// empty. Only the empty string gives an empty list rather than a list holding one empty field.
TEST(SplitComma, KeepsEmptyAndUntrimmedEntries) {
  EXPECT_EQ(split_comma("1,0,area,SI,32.00"), QStringList({"1", "0", "area", "SI", "32.00"}));
  EXPECT_EQ(split_comma("a,,b"), QStringList({"a", "", "b"}));
  EXPECT_EQ(split_comma("0,0,0,0,0,"), QStringList({"0", "0", "0", "0", "0", ""}));
  EXPECT_EQ(split_comma(" a , b"), QStringList({" a ", " b"}));
  EXPECT_TRUE(split_comma("").isEmpty());
}

// In these cases a tag whose field 0 is not "0" marks a numeric input. For such inputs the empty
// text and "12 " come back as the saved focus text, while " 12" and "1 2" stay as typed. With
// field 0 equal to "0", the text given is returned unchanged.
TEST(RestoreBlankInput, NumericInputsGetTheirFocusTextBack) {
  // This is the text restore_blank_input hands back in place of a blank numeric entry.
  shared_state().saved_focus_text = "32.00";
  struct Case { const char* text; const char* tag; const char* result; };
  const Case cases[] = {
      {"", "1,0,area,SI,32", "32.00"},    {"12 ", "1,0,area,SI,32", "32.00"},
      {" 12", "1,0,area,SI,32", " 12"},   {"1 2", "1,0,0,0,0", "1 2"},
      {"", "0,0,0,0,0", ""},              {"abc ", "0,0,0,0,0", "abc "},
      {"", "", "32.00"},  // no value_tag: counts as numeric, as field 0 is not "0"
  };
  for (const auto& c : cases)
    EXPECT_EQ(restore_blank_input(c.text, c.tag).toStdString(), c.result) << '"' << c.text << "\" " << c.tag;
  reset_shared_state();
}

// next_room_file_name returns "Room<n>.zon" with the lowest n not yet taken, so an empty folder
// gives Room1.
TEST(NextRoomFileName, FirstFreeNumberCaseBlind) {
  QTemporaryDir dir;
  EXPECT_EQ(next_room_file_name(dir.path()), "Room1.zon");
  // "room1.zon" blocks Room1 even though its case differs, so with Room3 also present the first
  // free name is Room2.
  touch(dir.filePath("room1.zon"));   // another case still takes the name
  touch(dir.filePath("Room3.zon"));
  EXPECT_EQ(next_room_file_name(dir.path()), "Room2.zon");
  QDir(dir.path()).mkdir("Room2.zon");  // a folder is no zone file
  EXPECT_EQ(next_room_file_name(dir.path()), "Room2.zon");
  // Called with no argument, the function looks in shared_state().project_folder, so it must give
  // the same answer as the call with the folder passed explicitly.
  shared_state().project_folder = dir.path();
  EXPECT_EQ(next_room_file_name(), "Room2.zon");
  reset_shared_state();
}

// parent_folder drops the name and the separator before it. A file at the root keeps "/" rather
// than giving an empty string.
TEST(ParentFolder, CutsNameAndSeparator) {
  EXPECT_EQ(parent_folder("/p/Room3.zon", "Room3.zon"), "/p");
  EXPECT_EQ(parent_folder("/home/u/project/a.zon", "a.zon"), "/home/u/project");
  EXPECT_EQ(parent_folder("/a.zon", "a.zon"), "/");
}

// write_text_lines ends every line with CRLF, the last line included. read_text_lines accepts LF
// and CRLF in the same file: "\r\n\r\n" yields an empty line, and a last line with no ending still
// counts.
TEST(TextFiles, CrLfWrittenAndBothEndingsRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.txt");
  ASSERT_TRUE(write_text_lines(path, {"[ZONE = ROOM NAME]", "~~~"}));
  EXPECT_EQ(bytes_of(path), QByteArray("[ZONE = ROOM NAME]\r\n~~~\r\n"));
  touch(dir.filePath("mixed.txt"), "a\nb\r\n\r\nc");
  EXPECT_EQ(read_text_lines(dir.filePath("mixed.txt")), QStringList({"a", "b", "", "c"}));
  // ok starts true so the check below proves that read_text_lines sets it to false for a missing
  // file.
  bool ok = true;
  EXPECT_TRUE(read_text_lines(dir.filePath("none.txt"), &ok).isEmpty());
  EXPECT_FALSE(ok);
}

// Writing into a folder that doesn't exist fails with a non-empty error message; the missing
// folders are not created.
TEST(TextFiles, ReplaceIsAtomicAndFailuresAreReported) {
  QTemporaryDir dir;
  const FileResult missing_folder = write_text_lines(dir.filePath("no/such/folder/x.zon"), {"a"});
  EXPECT_FALSE(missing_folder.ok);
  EXPECT_FALSE(missing_folder.error.isEmpty());
  // A target that can not be replaced stays as it was, with no temporary left beside it.
  touch(dir.filePath("busy/inside.txt"));
  // "busy" is a folder, so putting a file in its place has to fail.
  EXPECT_FALSE(write_text_lines(dir.filePath("busy"), {"a"}).ok);
  // After the failure the folder still holds only its own file, and the outer folder holds no file
  // at all, so no temporary file was left behind.
  EXPECT_EQ(QDir(dir.filePath("busy")).entryList(QDir::Files), QStringList({"inside.txt"}));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  // Replacing an existing file leaves the new bytes and no second file beside it.
  const QString path = dir.filePath("Room1.zon");
  touch(path, "old\r\n");
  ASSERT_TRUE(write_text_lines(path, {"new"}));
  EXPECT_EQ(bytes_of(path), QByteArray("new\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Room1.zon"}));  // no temporary left
}

// resolve_in_folder returns the existing file whose name matches ignoring case; when nothing
// matches, it returns the name as asked.
TEST(TextFiles, NamesResolveWithoutRegardToCase) {
  QTemporaryDir dir;
  touch(dir.filePath("viewtxt.out"));
  EXPECT_EQ(resolve_in_folder(dir.path(), "Viewtxt.out"), dir.filePath("viewtxt.out"));
  EXPECT_TRUE(file_exists(dir.filePath("VIEWTXT.OUT")));
  EXPECT_EQ(resolve_in_folder(dir.path(), "new.out"), dir.filePath("new.out"));
  // Once a file with the exact case exists, it is preferred over the other case.
  touch(dir.filePath("Viewtxt.out"));  // an exact match wins
  EXPECT_EQ(resolve_in_folder(dir.path(), "Viewtxt.out"), dir.filePath("Viewtxt.out"));
  // writing through another case replaces the existing file
  ASSERT_TRUE(write_text_lines(dir.filePath("G.OUT"), {"1"}));
  // Because "G.OUT" already exists, writing "g.out" replaces G.OUT instead of creating a second
  // file; the bytes read back through G.OUT prove it.
  ASSERT_TRUE(write_text_lines(dir.filePath("g.out"), {"2"}));
  EXPECT_EQ(bytes_of(dir.filePath("G.OUT")), QByteArray("2\r\n"));
  // remove_file resolves case the same way, so "g.Out" removes G.OUT.
  EXPECT_TRUE(remove_file(dir.filePath("g.Out")));
  EXPECT_FALSE(file_exists(dir.filePath("g.out")));
  EXPECT_TRUE(remove_file(dir.filePath("g.out")));  // nothing left to remove
}

// remove_regular_files_named deletes regular files matching a name in any case. It leaves alone a
// symbolic link (Temp.out) and a folder (viewtxt.OUT) whose names also match.
TEST(TextFiles, ResultNamesGoOnlyAsRegularFiles) {
  QTemporaryDir dir;
  touch(dir.filePath("g.out"));
  touch(dir.filePath("G.OUT"));
  touch(dir.filePath("kept.txt"), "kept");
  // The link points at kept.txt, so if the link were followed and its target deleted, the content
  // check below would fail.
  ASSERT_TRUE(QFile::link("kept.txt", dir.filePath("Temp.out")));
  ASSERT_TRUE(QDir(dir.path()).mkpath("viewtxt.OUT/inside"));
  for (const char* name : {"g.out", "temp.out", "viewtxt.out"}) remove_regular_files_named(dir.path(), name);
  // The expected listing still holds the link and the folder, while both g.out and G.OUT are gone.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"Temp.out", "kept.txt", "viewtxt.OUT"}));
  EXPECT_EQ(bytes_of(dir.filePath("Temp.out")), QByteArray("kept"));
}

// engine_path gives a path relative to the system folder when it fits, else the absolute path,
// else an error.
TEST(EnginePath, RelativeWhenItFitsElseAbsoluteElseRefused) {
  QTemporaryDir dir;
  const QString program = dir.path();
  const QString system = program + "/data/system";
  QDir().mkpath(system);
  touch(program + "/project/default.uta");

  // On disk the file is default.uta, and the result uses that name even though DEFAULT.UTA was
  // asked. From data/system it climbs two levels to reach project.
  PathResult r = engine_path(program + "/project/DEFAULT.UTA", system);
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(r.path, "../../project/default.uta");

  touch(system + "/g.win");
  // A file inside the system folder itself comes back as its bare name.
  EXPECT_EQ(engine_path(system + "/g.win", system).path, "g.win");

  // Relative too long (deep system folder), absolute fits.
  QTemporaryDir shallow("/tmp/k-XXXXXX");
  touch(shallow.filePath("a.uta"));
  // Thirty extra "/d" levels make the relative path from this deep folder need more than thirty
  // "../" parts, so it is too long, while the short absolute path under /tmp fits.
  const QString deep = program + QString("/d").repeated(30) + "/data/system";
  QDir().mkpath(deep);
  r = engine_path(shallow.filePath("a.uta"), deep);
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(r.path, QDir::cleanPath(shallow.filePath("a.uta")));

  // Neither fits.
  const QString long_name = QString(90, 'n') + ".uta";
  // A 90-character name makes both the relative and the absolute form too long; the error text is
  // expected to mention 80.
  touch(program + "/project/" + long_name);
  r = engine_path(program + "/project/" + long_name, system);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.contains("80")) << r.error.toStdString();

  // A comma in the name, a missing file.
  touch(program + "/project/a,b.uta");
  // A name with a comma is refused with an error that mentions commas, and a file that doesn't
  // exist is refused as well.
  r = engine_path(program + "/project/a,b.uta", system);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.contains("comma"));
  EXPECT_FALSE(engine_path(program + "/project/none.uta", system).ok());

  // The front end's helpers use the program folder of the shared state.
  shared_state().program_folder = program;
  // With program_folder set, short_path matches engine_path measured from program/data/system, as
  // in the first case above.
  EXPECT_EQ(short_path(program + "/project/default.uta").path, "../../project/default.uta");
  // short_name returns the bare name as stored on disk, lower case here, even though it was asked
  // in mixed case.
  EXPECT_EQ(short_name(program + "/project/Default.UTA").path, "default.uta");
  EXPECT_FALSE(short_name(program + "/project/a,b.uta").ok());
  EXPECT_FALSE(short_name(program + "/project/none.uta").ok());
  reset_shared_state();
}

// Names the engine input cannot carry are refused where a real file holds them;
// of two files differing only in case, the name asked for is the one found.
TEST(EnginePath, NonAsciiRefusedExactCaseFirst) {
  QTemporaryDir dir;
  const QString program = dir.path();
  const QString system = program + "/data/system";
  QDir().mkpath(system);
  shared_state().program_folder = program;
  // Both names contain non-ASCII characters. The file is created first, so the refusals below come
  // from the name itself and not from a missing file. short_name's error must quote the name.
  for (const char* n : {"b\u00fcro.lig", "\u0e2a\u0e33\u0e19\u0e31\u0e01.lig"}) {
    const QString path = program + "/project/" + QString::fromUtf8(n);
    touch(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    const PathResult engine = engine_path(path, system), name = short_name(path);
    EXPECT_FALSE(engine.ok()) << n;
    EXPECT_FALSE(name.ok()) << n;
    EXPECT_TRUE(name.error.contains(QString::fromUtf8(n))) << name.error.toStdString();
  }
  // Both case variants exist as separate files; each name asked for resolves to itself rather than
  // to the other.
  touch(program + "/project/Office.UTA");
  touch(program + "/project/office.uta");
  EXPECT_EQ(short_name(program + "/project/Office.UTA").path, "Office.UTA");
  EXPECT_EQ(short_name(program + "/project/office.uta").path, "office.uta");
  EXPECT_EQ(short_path(program + "/project/Office.UTA").path, "../../project/Office.UTA");
  EXPECT_EQ(short_path(program + "/project/office.uta").path, "../../project/office.uta");
  reset_shared_state();
}

}  // namespace file_helpers_test
