#include "units/exchanged_files.h"

#include "platform/text_files.h"

QString system_folder_in(const QString& program_folder) { return program_folder + "/data/system"; }
QString default_folder_in(const QString& program_folder) { return program_folder + "/data/default"; }
QString project_folder_in(const QString& program_folder) { return program_folder + "/project"; }

bool result_files_exist(const QString& system_folder) {
  return file_exists(system_folder + "/" + exchanged::report_file) &&
         file_exists(system_folder + "/" + exchanged::summary_file);
}
