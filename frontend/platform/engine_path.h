#pragma once

#include <QString>

// The engine reads every file name of its input into an 80-character field and
// splits its lines at commas. A path handed to it is therefore relative to the
// system folder (where the engine runs) when that fits, else absolute when that
// fits; otherwise, or when the file name holds a comma, it is refused.
inline constexpr int engine_path_field = 80;

struct PathResult {
  QString path;    // the path to write, when ok()
  QString error;   // the message to show, when refused
  bool ok() const { return error.isEmpty(); }
};

// Why the engine input cannot carry a file name: a comma, or a character outside
// printable ASCII (the input file is 8-bit text the engine reads byte by byte).
// Empty when it can.
QString engine_name_problem(const QString& file_name);

// `file` must exist (resolved case-blind); `system_folder` is data/system.
PathResult engine_path(const QString& file, const QString& system_folder);
