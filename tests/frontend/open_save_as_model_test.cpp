#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "mainwindow/open_save_as_model.h"

namespace {

// A project folder with a few files and a script of answers for the model's questions.
struct DialogFixture : ::testing::Test {
  QTemporaryDir dir;
  QStringList asked;  // every question and message, in order
  std::deque<bool> answers;
  QString input_answer;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (const char* n : {"Room1.zon", "Room2.zon", "notes.txt", "my.uta", "template.zon"}) write(n, n);
  }
  void write(const QString& name, const QByteArray& text) {
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QByteArray read(const QString& name) {
    QFile f(dir.path() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  bool answer(const QString& text) {
    asked << text;
    EXPECT_FALSE(answers.empty()) << "unexpected question: " << text.toStdString();
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  OpenSaveAsModel model(bool open_mode, const QString& caller = "form1", const QString& first = "Room9.zon") {
    OpenSaveAsModel::Questions q;
    q.ok_cancel = [this](const QString& t) { return answer(t); };
    q.yes_no = [this](const QString& t) { return answer(t); };
    q.input = [this](const QString& prompt, const QString& def) {
      asked << prompt + "|" + def;
      return input_answer;
    };
    q.tell = [this](const QString& t) { asked << t; };
    return OpenSaveAsModel(dir.path(), open_mode, caller, "", first, q);
  }
};

}  // namespace

TEST_F(DialogFixture, OpenModeListsZoneFilesAndNeedsASelection) {
  OpenSaveAsModel m = model(true);
  EXPECT_EQ(m.files(), (QStringList{"Room1.zon", "Room2.zon", "template.zon"}));
  EXPECT_EQ(m.name_box(), QString());
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::stay);
  m.select("Room2.zon");
  EXPECT_EQ(m.name_box(), QString("Room2.zon"));
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::close);
  EXPECT_EQ(m.chosen_file_path, dir.path() + "/Room2.zon");
  EXPECT_EQ(m.chosen_file_name, QString("Room2.zon"));
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(DialogFixture, SaveAsOffersNameAndForcesExtension) {
  OpenSaveAsModel m = model(false);
  EXPECT_EQ(m.name_box(), QString("Room9.zon"));
  m.set_name_box("  Office  ");
  m.leave_name_box();
  EXPECT_EQ(m.name_box(), QString("Office.zon"));
  m.set_name_box("a.b.c");  // typed and confirmed with Enter: no leave first
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::close);
  EXPECT_EQ(m.chosen_file_name, QString("a.b.zon"));
  EXPECT_EQ(m.chosen_file_path, dir.path() + "/a.b.zon");

  OpenSaveAsModel lib = model(false, "u_form", "my.uta");
  EXPECT_EQ(lib.files(), QStringList{"my.uta"});
  lib.set_name_box("   ");
  EXPECT_EQ(lib.ok(), OpenSaveAsModel::Outcome::stay);
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(DialogFixture, OverwriteQuestionCancelKeepsDialogOpen) {
  struct Case { const char* typed; const char* question; bool ok; };
  const Case cases[] = {
      {"template", "TEMPLATE.ZON already exist, Do you still want to replace it?", false},
      {"Template.zon", "File already exist, Do you still want to replace it?", false},
      {"Room1", "File already exist, Do you still want to replace it?", true},
  };
  for (const auto& c : cases) {
    asked.clear();
    answers = {c.ok};
    OpenSaveAsModel m = model(false);
    m.set_name_box(c.typed);
    EXPECT_EQ(m.ok(), c.ok ? OpenSaveAsModel::Outcome::close : OpenSaveAsModel::Outcome::stay) << c.typed;
    EXPECT_EQ(asked, QStringList{c.question}) << c.typed;
    if (!c.ok) { EXPECT_EQ(m.chosen_file_path, QString()); }
  }
  // The old zone file stays until the save replaces it.
  EXPECT_EQ(read("Room1.zon"), QByteArray("Room1.zon"));
  EXPECT_EQ(read("template.zon"), QByteArray("template.zon"));
}

TEST_F(DialogFixture, OverwriteOfZoneDifferingInCaseRemovesTheOldSpelling) {
  answers = {true};
  OpenSaveAsModel m = model(false);
  m.set_name_box("ROOM1");
  EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::close);
  EXPECT_EQ(m.chosen_file_name, QString("ROOM1.zon"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/Room1.zon"));
}

TEST_F(DialogFixture, TypedPathsAreRefused) {
  for (const char* typed : {"../x", "a/b", "/tmp/evil", "a,b"}) {
    asked.clear();
    OpenSaveAsModel m = model(false);
    m.set_name_box(typed);
    m.leave_name_box();
    EXPECT_EQ(m.name_box(), QString(typed)) << typed;
    EXPECT_EQ(m.ok(), OpenSaveAsModel::Outcome::stay) << typed;
    EXPECT_EQ(asked.size(), 1) << typed;
    EXPECT_EQ(m.chosen_file_path, QString()) << typed;
  }
}

TEST_F(DialogFixture, DeleteAsksWithNoAsSafeAnswer) {
  OpenSaveAsModel m = model(true);
  m.delete_selected();  // nothing selected: nothing asked
  EXPECT_TRUE(asked.isEmpty());
  m.select("Room1.zon");
  answers = {false};
  m.delete_selected();
  EXPECT_EQ(asked, QStringList{"Are you sure you want to delete ' Room1.zon '  ? "});
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));
  answers = {true};
  m.delete_selected();
  EXPECT_FALSE(QFile::exists(dir.path() + "/Room1.zon"));
  EXPECT_EQ(m.files(), (QStringList{"Room2.zon", "template.zon"}));
  EXPECT_EQ(m.name_box(), QString());
  EXPECT_EQ(m.selected(), QString());
}

TEST_F(DialogFixture, RenameKeepsExtensionAndAsksBeforeReplacing) {
  OpenSaveAsModel m = model(true);
  m.select("Room1.zon");
  input_answer = "room1";  // same name: nothing happens
  m.rename_selected();
  EXPECT_EQ(asked, QStringList{"Please enter new file name without extension|Room1"});
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));

  m.select("Room1.zon");
  input_answer = "Room2";
  answers = {false};  // Cancel: both files stay
  m.rename_selected();
  EXPECT_EQ(asked.last(), QString("File already exist! Do you want to replace it?"));
  EXPECT_EQ(read("Room2.zon"), QByteArray("Room2.zon"));

  m.select("Room1.zon");
  answers = {true};
  m.rename_selected();
  EXPECT_EQ(read("Room2.zon"), QByteArray("Room1.zon"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/Room1.zon"));

  m.select("Room2.zon");
  input_answer = " Hall ";
  m.rename_selected();
  EXPECT_EQ(m.files(), (QStringList{"Hall.zon", "template.zon"}));
  EXPECT_EQ(read("Hall.zon"), QByteArray("Room1.zon"));
}

TEST_F(DialogFixture, RenameRefusesPathsAndNeedsSelection) {
  OpenSaveAsModel m = model(true);
  m.rename_selected();
  EXPECT_TRUE(asked.isEmpty());
  m.select("Room1.zon");
  input_answer = "../x";
  m.rename_selected();
  EXPECT_EQ(asked.size(), 2);  // the input box and the refusal
  EXPECT_TRUE(QFile::exists(dir.path() + "/Room1.zon"));
  EXPECT_FALSE(QFile::exists(dir.path() + "/../x.zon"));
}
