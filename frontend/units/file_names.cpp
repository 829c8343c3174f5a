/*
 * Finds the first free "RoomN.zon" by probing upward from N = 1 and cuts a name off its path. It
 * also checks a file's own name or engine path, with the folders taken from shared_state.
 */
#include "units/file_names.h"

#include <QFileInfo>

#include "platform/text_files.h"
#include "units/shared_state.h"

QString next_room_file_name(const QString& folder) {
  for (int n = 1; n <= 32767; ++n) {
    const QString name = "Room" + QString::number(n) + ".zon";
    if (!QFileInfo(resolve_in_folder(folder, name)).isFile()) return name;
  }
  return {};
}

QString next_room_file_name() { return next_room_file_name(shared_state().project_folder); }

QString parent_folder(const QString& path, const QString& name) {
  const qsizetype n = path.size() - name.size() - 1;
  // For "/a" and "a", n is 0 and the root "/" is kept; "dir/a" gives n = 3 and "dir"; a negative n
  // gives an empty folder.
  if (n == 0 && path.startsWith('/')) return "/";
  return n > 0 ? path.left(n) : QString();
}

PathResult short_name(const QString& path) {
  const QFileInfo info(resolve_path(path));
  if (!info.isFile()) return {{}, "The file " + path + " was not found."};
  if (QString problem = engine_name_problem(info.fileName()); !problem.isEmpty()) return {{}, problem};
  return {info.fileName(), {}};
}

PathResult short_path(const QString& path) { return engine_path(path, shared_state().system_folder()); }
