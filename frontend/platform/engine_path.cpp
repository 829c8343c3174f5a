/*
 * Checks that a file can be named in the calculation engine's input and gives the path to write
 * there. engine_name_problem refuses commas and any character outside 0x20-0x7e. engine_path
 * resolves the file, requires it to exist, checks its name, and then tries the path relative to
 * the system folder before the absolute one.
 */
#include "platform/engine_path.h"

#include <QDir>
#include <QFileInfo>

#include "platform/text_files.h"

QString engine_name_problem(const QString& file_name) {
  if (file_name.contains(','))
    return "The file name " + file_name + " holds a comma, which the calculation engine can not read." + "\r" +
           "Please rename the file.";
  // Only the file name itself is checked here; a comma in a folder name is caught when each path
  // candidate is checked below.
  for (QChar c : file_name)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      return "The file name " + file_name +
             " holds characters other than English letters, digits and signs, which the calculation engine "
             "can not read." + "\r" + "Please rename the file.";
  return {};
}

PathResult engine_path(const QString& file, const QString& system_folder) {
  const QString resolved = resolve_path(file);
  const QFileInfo info(resolved);
  if (!info.isFile()) return {{}, "The file " + file + " was not found."};
  if (QString problem = engine_name_problem(info.fileName()); !problem.isEmpty()) return {{}, problem};
  const QString absolute = QDir::cleanPath(info.absoluteFilePath());
  const QString relative = QDir(QDir::cleanPath(QFileInfo(system_folder).absoluteFilePath())).relativeFilePath(absolute);
  // The relative path is tried first, so a 17-character "../projects/a.uta" wins over a longer
  // absolute path; a candidate over 80 characters or holding a comma is skipped.
  for (const QString& candidate : {relative, absolute})
    if (candidate.size() <= engine_path_field && !candidate.contains(',')) return {candidate, {}};
  return {{}, "The path of the file " + absolute + " is longer than " + QString::number(engine_path_field) +
                  " characters, which the calculation engine can not read." + "\r" +
                  "Please keep the file in a folder with a shorter path."};
}
