/*
 * Builds the data and project folder paths and the snapshot paths by appending fixed names to the
 * program folder. It checks that both result files exist, and tells a snapshot from any other path
 * by comparing cleaned absolute paths.
 */
#include "units/exchanged_files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/text_files.h"

QString system_folder_in(const QString& program_folder) { return program_folder + "/data/system"; }
QString default_folder_in(const QString& program_folder) { return program_folder + "/data/default"; }
QString project_folder_in(const QString& program_folder) { return program_folder + "/project"; }

bool result_files_exist(const QString& system_folder) {
  return file_exists(system_folder + "/" + exchanged::report_file) &&
         file_exists(system_folder + "/" + exchanged::summary_file);
}

QString snapshot_path(const QString& program_folder, const QString& snapshot) {
  return program_folder + "/" + snapshot;
}

bool is_snapshot_path(const QString& program_folder, const QString& path) {
  if (program_folder.isEmpty() || path.isEmpty()) return false;
  const auto same = [](const QString& a, const QString& b) {
    // Relative paths resolve against the working directory and "." or ".." parts are cleaned away,
    // so "dir/./check_1" matches; letter case must agree.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
  };
  return same(path, snapshot_path(program_folder, baseline_snapshot)) ||
         same(path, snapshot_path(program_folder, current_snapshot));
}
