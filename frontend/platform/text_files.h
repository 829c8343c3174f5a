#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Outcome of a file operation: ok, or the reason it failed (a sentence for a message box).
struct FileResult {
  bool ok = true;
  QString error;
  explicit operator bool() const { return ok; }
  static FileResult failure(const QString& why) { return {false, why}; }
};

// Case-blind file look-up inside one folder: the engine writes "viewtxt.out", the
// front end asks for "Viewtxt.out". An exact match wins; with no match the plain
// folder/name is returned, so a new file gets the name as asked.
QString resolve_in_folder(const QString& folder, const QString& name);
// The same for a full path: only the last element is looked up without regard to case.
QString resolve_path(const QString& path);
bool file_exists(const QString& path);   // case-blind, files only (not folders)
bool remove_file(const QString& path);   // case-blind; true when no such file is left
// Removes every regular file in `folder` whose name equals `name` without regard to
// case; a link, folder or device of that name stays, and so does what a link points to.
void remove_regular_files_named(const QString& folder, const QString& name);

// Text files are 8-bit (Latin-1). Lines are written with CR LF ending every line;
// reading accepts CR LF or LF and gives the lines without their ends.
QStringList read_text_lines(const QString& path, bool* ok = nullptr);
QString join_crlf(const QStringList& lines);   // every line followed by CR LF

// Writes to a temporary file beside `path`, then renames it into place: the old
// file stays whole when anything fails. The path is resolved case-blind first; a
// link is followed to the file it names. The temporary file has a short name of
// its own, so every name the file system takes can be written again and again;
// a failure names the file and the system's reason ("File name too long").
FileResult write_file_atomic(const QString& path, const QByteArray& bytes);
FileResult write_text_lines(const QString& path, const QStringList& lines);  // CR LF, atomic
