#include "platform/text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString resolve_in_folder(const QString& folder, const QString& name) {
  QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

QString resolve_path(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (name.isEmpty()) return path;
  // Keep the caller's spelling of the folder part; only the name may change.
  return path.left(path.size() - name.size()) + QFileInfo(resolve_in_folder(info.path(), name)).fileName();
}

bool file_exists(const QString& path) {
  return QFileInfo(resolve_path(path)).isFile();
}

bool remove_file(const QString& path) {
  const QString p = resolve_path(path);
  if (!QFileInfo(p).isFile()) return true;
  return QFile::remove(p);
}

QStringList read_text_lines(const QString& path, bool* ok) {
  QFile f(resolve_path(path));
  if (!f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  const QString text = QString::fromLatin1(f.readAll());
  if (ok) *ok = true;
  QStringList lines = text.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  for (QString& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  return lines;
}

QString join_crlf(const QStringList& lines) {
  QString out;
  for (const QString& l : lines) out += l + "\r\n";
  return out;
}

FileResult write_file_atomic(const QString& path, const QByteArray& bytes) {
  const QString target = resolve_path(path);
  QSaveFile f(target);
  if (!f.open(QIODevice::WriteOnly))
    return FileResult::failure("Can not write the file " + QDir::toNativeSeparators(target) + ": " + f.errorString());
  // Written out before the commit: a commit does not see a buffered write that fails
  // on a full disk, and would put an empty or short file in place of the old one.
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    const QString why = f.errorString();
    f.cancelWriting();
    return FileResult::failure("Can not write the file " + QDir::toNativeSeparators(target) + ": " + why);
  }
  if (!f.commit())
    return FileResult::failure("Can not write the file " + QDir::toNativeSeparators(target) + ": " + f.errorString());
  return {};
}

FileResult write_text_lines(const QString& path, const QStringList& lines) {
  return write_file_atomic(path, join_crlf(lines).toLatin1());
}
