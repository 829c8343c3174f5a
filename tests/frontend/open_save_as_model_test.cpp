/*
 * Tests the open and save-as dialog model against a temporary folder of real files, with
 * FakeServices taking the place of message boxes and input prompts. Each test builds a model
 * through the fixture and drives it the way the dialog would: selecting, typing into the name box,
 * leaving the box, pressing OK, deleting and renaming. It then checks the model's fields, the
 * questions recorded in fake.messages and the files left on disk. Answers are queued in
 * fake.message_answers or fake.input_answers before the call that asks, and a question with no
 * queued answer takes its default button.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/open_save_as_model.h"
#include "platform/fake_services.h"

namespace open_save_as_model_test {

// A project folder with a few files; questions answered by scripted services.
struct DialogFixture : ::testing::Test {
  // A fresh folder for each test, removed along with the fixture, so deletes and renames in one
  // test never reach another test's files.
  QTemporaryDir dir;
  FakeServices fake;
  // Built from fake and declared after it, so fake exists for the whole lifetime of scoped.
  ScopedServices scoped{fake};

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Each file holds its own name as content, so read() can later tell which file's content a
    // name holds after a rename or a replace. notes.txt and my.uta are there to test the filter by
    // extension.
    for (const char* n : {"Room1.zon", "Room2.zon", "notes.txt", "my.uta", "template.zon"}) write(n, n);
  }
  void write(const QString& name, const QByteArray& text) {
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QByteArray read(const QString& name) {
    QFile f(dir.path() + "/" + name);
    // A missing file reads as "<missing>" rather than empty, so comparing it with expected content
    // fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QStringList asked() const {
    QStringList out;
    for (const auto& m : fake.messages) out << m.text;
    return out;
  }
  // open_mode chooses Open or Save As, caller chooses which extension is listed, and first is the
  // name offered in the box in save mode.
  OpenSaveAsModel model(bool open_mode, DialogCaller caller = DialogCaller::form1,
                        const QString& first = "Room9.zon") {
    return OpenSaveAsModel(dir.path(), open_mode, caller, "", first);
  }
};

TEST_F(DialogFixture, OpenModeListsZoneFilesAndNeedsASelection) {
  OpenSaveAsModel m = model(true);
  // Only .zon files are listed, in sorted order. Nothing is preselected, so ok() keeps the dialog
  // open until select() fills the name box.
  EXPECT_EQ(m.files(), (QStringList{"Room1.zon", "Room2.zon", "template.zon"}));
  EXPECT_EQ(m.name_box(), QString());
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::stay);
  m.select("Room2.zon");
  EXPECT_EQ(m.name_box(), QString("Room2.zon"));
  // A valid choice closes the dialog and leaves both the full path and the bare name for the
  // caller.
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::close);
  EXPECT_EQ(m.chosen_file_path, dir.path() + "/Room2.zon");
  EXPECT_EQ(m.chosen_file_name, QString("Room2.zon"));
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(DialogFixture, SaveAsOffersNameAndForcesExtension) {
  OpenSaveAsModel m = model(false);
  EXPECT_EQ(m.name_box(), QString("Room9.zon"));
  m.set_name_box("  Office  ");
  // Leaving the box trims the blanks and appends .zon, so "  Office  " becomes "Office.zon".
  m.leave_name_box();
  EXPECT_EQ(m.name_box(), QString("Office.zon"));
  m.set_name_box("a.b.c");  // typed and confirmed with Enter: no leave first
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::close);
  // ok() applies the same normalisation itself, replacing the last extension of "a.b.c" to give
  // "a.b.zon".
  EXPECT_EQ(m.chosen_file_name, QString("a.b.zon"));
  EXPECT_EQ(m.chosen_file_path, dir.path() + "/a.b.zon");

  OpenSaveAsModel lib = model(false, DialogCaller::u_form, "my.uta");
  // With the u_form caller, only .uta files are listed.
  EXPECT_EQ(lib.files(), QStringList{"my.uta"});
  lib.set_name_box("   ");
  // A name made only of blanks is refused silently: the dialog stays open and no question is
  // asked.
  EXPECT_EQ(lib.ok(), OpenSaveAsModel::Outcome::stay);
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(DialogFixture, OverwriteQuestionHasCancelAsDefault) {
  struct Case { const char* typed; const char* question; MsgAnswer answer; };
  // Each typed name differs in letter case from the existing file it meets, so the existence check
  // ignores case. The question's wording depends on the case, exactly as listed.
  const Case cases[] = {
      {"template", "TEMPLATE.ZON already exist, Do you still want to replace it?", MsgAnswer::Cancel},
      {"Template.zon", "File already exist, Do you still want to replace it?", MsgAnswer::Cancel},
      {"ROOM1", "File already exist, Do you still want to replace it?", MsgAnswer::Ok},
  };
  for (const auto& c : cases) {
    fake.messages.clear();
    // One scripted answer per case. Cancel keeps the dialog open with no chosen path, and Ok
    // closes it.
    fake.message_answers = {c.answer};
    OpenSaveAsModel m = model(false);
    m.set_name_box(c.typed);
    const bool ok = c.answer == MsgAnswer::Ok;
    EXPECT_EQ(m.ok(), ok ? OpenSaveAsModel::Outcome::close : OpenSaveAsModel::Outcome::stay) << c.typed;
    ASSERT_EQ(fake.messages.size(), 1u) << c.typed;
    EXPECT_EQ(fake.messages[0].text, QString(c.question));
    // Both Ok and Cancel are offered, and Cancel is the default, so a question that gets no answer
    // never replaces a file.
    EXPECT_EQ(fake.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(fake.messages[0].default_button, MsgAnswer::Cancel);
    EXPECT_EQ(m.chosen_file_path.isEmpty(), !ok) << c.typed;
  }
  // Nothing is deleted: the save replaces the old file, or it stays.
  EXPECT_EQ(read("Room1.zon"), QByteArray("Room1.zon"));
  EXPECT_EQ(read("template.zon"), QByteArray("template.zon"));
}

TEST_F(DialogFixture, TypedPathsAreRefused) {
  // A parent reference, a slash, an absolute path and a comma are each refused with one message.
  // Leaving the box leaves such a name unchanged, and no path is chosen.
  for (const char* typed : {"../x", "a/b", "/tmp/evil", "a,b"}) {
    fake.messages.clear();
    OpenSaveAsModel m = model(false);
    m.set_name_box(typed);
    m.leave_name_box();
    EXPECT_EQ(m.name_box(), QString(typed)) << typed;
    EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::stay) << typed;
    EXPECT_EQ(fake.messages.size(), 1u) << typed;
    EXPECT_EQ(m.chosen_file_path, QString()) << typed;
  }
}

TEST_F(DialogFixture, DeleteAsksWithNoAsSafeAnswer) {
  OpenSaveAsModel m = model(true);
  m.delete_selected();  // nothing selected: nothing asked
  EXPECT_TRUE(fake.messages.empty());
  m.select("Room1.zon");
  m.delete_selected();  // no answer given: the default, No
  // The expected text keeps the blanks inside the quotes and before the question mark exactly as
  // shown.
  ASSERT_EQ(asked(), QStringList{"Are you sure you want to delete ' Room1.zon '  ? "});
  EXPECT_EQ(fake.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(fake.messages[0].default_button, MsgAnswer::No);
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));
  fake.message_answers = {MsgAnswer::Yes};
  m.delete_selected();
  // After Yes the file is gone, the listing is refreshed, and both the name box and the selection
  // are cleared.
  EXPECT_FALSE(QFile::exists(dir.path() + "/Room1.zon"));
  EXPECT_EQ(m.files(), (QStringList{"Room2.zon", "template.zon"}));
  EXPECT_EQ(m.name_box(), QString());
  EXPECT_EQ(m.selected(), QString());
}

TEST_F(DialogFixture, RenameKeepsExtensionAndAsksBeforeReplacing) {
  OpenSaveAsModel m = model(true);
  m.select("Room1.zon");
  fake.input_answers = {QString("room1")};  // same name: nothing happens
  m.rename_selected();
  // The prompt is shown even when the answer names the same file; "room1" matches Room1.zon
  // regardless of case, so nothing is asked and nothing is renamed.
  EXPECT_EQ(fake.input_prompts, std::vector<QString>{"Please enter new file name without extension"});
  EXPECT_TRUE(fake.messages.empty());
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));

  m.select("Room1.zon");
  fake.input_answers = {QString("Room2")};
  m.rename_selected();  // the default answer, Cancel: both files stay
  EXPECT_EQ(asked(), QStringList{"File already exist! Do you want to replace it?"});
  EXPECT_EQ(fake.messages[0].default_button, MsgAnswer::Cancel);
  // Room2.zon still holds its own content, so the refusal left the target untouched.
  EXPECT_EQ(read("Room2.zon"), QByteArray("Room2.zon"));

  m.select("Room1.zon");
  fake.input_answers = {QString("Room2")};
  fake.message_answers = {MsgAnswer::Ok};
  m.rename_selected();
  // With Ok, the target takes Room1's content and Room1.zon no longer exists, so the rename
  // replaces the target rather than copying.
  EXPECT_EQ(read("Room2.zon"), QByteArray("Room1.zon"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/Room1.zon"));

  m.select("Room2.zon");
  // The blanks around the new name are trimmed and .zon is added again, as the listing shows.
  fake.input_answers = {QString(" Hall ")};
  m.rename_selected();
  EXPECT_EQ(m.files(), (QStringList{"Hall.zon", "template.zon"}));
  EXPECT_EQ(read("Hall.zon"), QByteArray("Room1.zon"));

  m.select("Hall.zon");
  fake.input_answers = {std::nullopt};  // cancelled
  m.rename_selected();
  EXPECT_TRUE(QFile::exists(dir.path() + "/Hall.zon"));
}

TEST_F(DialogFixture, RenameRefusesPathsAndNeedsSelection) {
  OpenSaveAsModel m = model(true);
  // With nothing selected, no prompt is shown at all.
  m.rename_selected();
  EXPECT_TRUE(fake.input_prompts.empty());
  m.select("Room1.zon");
  fake.input_answers = {QString("../x")};
  m.rename_selected();
  EXPECT_EQ(fake.messages.size(), 1u);  // the refusal
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));
  // A refused name also creates nothing outside the folder.
  EXPECT_FALSE(QFile::exists(dir.path() + "/../x.zon"));
}

}  // namespace open_save_as_model_test
