#pragma once

// What the window tests share: whole-file reads and writes, and a program folder
// in a temporary directory holding the shipped default files.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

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

}  // namespace test_files
