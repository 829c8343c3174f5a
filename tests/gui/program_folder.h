#pragma once

// What the window tests share: whole-file reads and writes, and a program folder
// in a temporary directory holding the shipped default files.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/fake_services.h"
#include "units/shared_state.h"

namespace test_files {

inline const QString kShipped = QStringLiteral(KVZ_SOURCE_DIR) + "/data/default";

inline QByteArray read_all(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void write_all(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// data/default (a copy of the shipped files), data/system and project below `program`.
inline void make_program_folder(const QString& program) {
  for (const char* sub : {"data/default", "data/system", "project"}) QVERIFY(QDir().mkpath(program + "/" + sub));
  for (const QString& name : QDir(kShipped).entryList(QDir::Files))
    QVERIFY(QFile::copy(kShipped + "/" + name, program + "/data/default/" + name));
}

// Fresh shared state, scripted services and a program folder of its own for each
// test function: a test class derives from it and calls set_up() in init().
struct ProgramFolderFixture {
  FakeServices fake;
  std::unique_ptr<ScopedServices> scope;
  std::unique_ptr<QTemporaryDir> dir;
  QString program;

  void set_up() {
    reset_shared_state();
    fake = FakeServices();
    scope = std::make_unique<ScopedServices>(fake);
    dir = std::make_unique<QTemporaryDir>();
    program = dir->path();
    make_program_folder(program);
    shared_state().program_folder = program;
  }
  // set_up, with the shipped files in the project folder too, made the project folder.
  void set_up_with_project() {
    set_up();
    for (const QString& name : QDir(kShipped).entryList(QDir::Files))
      QVERIFY(QFile::copy(kShipped + "/" + name, program + "/project/" + name));
    shared_state().project_folder = program + "/project";
  }
};

}  // namespace test_files
