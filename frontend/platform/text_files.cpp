#include "platform/text_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString system_error(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

namespace {

// Any entry counts, a dangling link included.
bool entry_exists(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool is_regular_file(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

QString resolve_in_folder(const QString& folder, const QString& name) {
  QDir dir(folder);
  if (entry_exists(dir.filePath(name))) return dir.filePath(name);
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

FileResult remove_file(const QString& path) {
  const QString p = resolve_path(path);
  if (!QFileInfo(p).isFile()) return {};
  if (::unlink(QFile::encodeName(p).constData()) != 0)
    return FileResult::failure("Can not delete the file " + QDir::toNativeSeparators(p) + ": " + system_error(errno));
  return {};
}

FileResult rename_file(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return FileResult::failure("Can not rename the file " + QDir::toNativeSeparators(from) + " to " +
                               QDir::toNativeSeparators(to) + ": " + system_error(errno));
  return {};
}

void remove_regular_files_named(const QString& folder, const QString& name) {
  // Each removal may let the look-up find another spelling; the look-up ends at a
  // folder, link or device, or where nothing of the name is left.
  for (QString found = resolve_in_folder(folder, name); is_regular_file(found);
       found = resolve_in_folder(folder, name)) {
    if (::unlink(QFile::encodeName(found).constData()) != 0) return;
  }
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

namespace {

// What a write into place replaces: a link is followed to the file it names (the
// link stays), as far as links go.
QString write_target(const QString& resolved) {
  QFileInfo info(resolved);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? resolved : info.absoluteFilePath();
}

// A new file beside `target` with a short name of its own, so that any name the file
// system takes for the target can be written this way. Its descriptor, or -1 with errno.
int create_temporary(const QString& folder, mode_t mode, QString* name) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString random;
    for (int i = 0; i < 8; ++i) random += QChar(letters[QRandomGenerator::global()->bounded(36)]);
    *name = folder + "/kvz-" + random + ".tmp";
    const int fd = ::open(QFile::encodeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool write_all(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

}  // namespace

FileResult write_file_atomic(const QString& path, const QByteArray& bytes) {
  const QString target = write_target(resolve_path(path));
  const auto failure = [&](int code) {
    return FileResult::failure("Can not write the file " + QDir::toNativeSeparators(target) + ": " +
                               system_error(code));
  };
  const QByteArray target_name = QFile::encodeName(target);
  struct stat existing {};
  const bool replaces = ::stat(target_name.constData(), &existing) == 0;
  if (replaces && S_ISDIR(existing.st_mode)) return failure(EISDIR);
  // A file the user may not write stays as it is, even where its folder would allow a new one.
  if (replaces && ::access(target_name.constData(), W_OK) != 0) return failure(errno);

  QString temporary;
  const int fd = create_temporary(QFileInfo(target).path(), replaces ? 0600 : 0666, &temporary);
  if (fd < 0) return failure(errno);
  const QByteArray temporary_name = QFile::encodeName(temporary);
  // Written out and on the disk before the rename: a full disk shows here, and the old
  // file is never replaced by an empty or short one.
  bool ok = write_all(fd, bytes) && (::fsync(fd) == 0 || errno == EINVAL);  // EINVAL: no syncing there
  if (ok && replaces) ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
  int code = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && ::rename(temporary_name.constData(), target_name.constData()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temporary_name.constData());
    return failure(code);
  }
  return {};
}

FileResult write_in_place(const QString& path, const QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  bool ok = fd >= 0 && write_all(fd, bytes);
  int code = ok ? 0 : errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) return FileResult::failure("Can not write the file " + QDir::toNativeSeparators(path) + ": " + system_error(code));
  return {};
}

FileResult write_text_lines(const QString& path, const QStringList& lines) {
  return write_file_atomic(path, join_crlf(lines).toLatin1());
}
