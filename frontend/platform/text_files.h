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

// The system's own text for an errno value, as failure messages give it.
QString system_error(int code);

// Case-blind file look-up inside one folder: the engine writes "viewtxt.out", the
// front end asks for "Viewtxt.out". Any entry at the exact name wins (a folder or a
// dangling link too); with no match the plain folder/name is returned, so a new file
// gets the name as asked.
QString resolve_in_folder(const QString& folder, const QString& name);
// The same for a full path: only the last element is looked up without regard to case.
QString resolve_path(const QString& path);
bool file_exists(const QString& path);   // case-blind, files only (not folders)
// Case-blind; ok when no such file is left, else the system's reason.
FileResult remove_file(const QString& path);
// Renames `from` to `to` (replacing a file there); a failure gives the system's reason.
FileResult rename_file(const QString& from, const QString& to);
// Removes, while it is a regular file, what resolve_in_folder finds for `name`, so
// that nothing a later look-up would read is left; a link, folder or device it finds
// stays, and so does every other spelling beside it (what a link points to too).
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
// Writes into what is at `path` as it is (a device or a pipe, which cannot be
// replaced by a rename); a failure gives the system's reason as above.
FileResult write_in_place(const QString& path, const QByteArray& bytes);
FileResult write_text_lines(const QString& path, const QStringList& lines);  // CR LF, atomic
