#pragma once

#include <QString>

#include <functional>

#include "zonefile/engine_input_snapshot.h"

class QWidget;

// Whether a file of the given full path exists (case-blind in its folder).
using FileExists = std::function<bool(const QString& full_path)>;

// The ready-made message naming every library file of the zone that the
// project folder lacks, lines ended by CR; empty when all are there.
// An empty file field counts as missing.
QString list_missing_library_files(const FormSnapshot& form, const QString& project_folder,
                                   const FileExists& exists);

// The same for the main form, looked up in shared_state().project_folder.
QString list_missing_library_files(const QWidget& form);

// The status code at the start of the status file's first line (0 when the
// line holds no number). Throws std::runtime_error when the file cannot be read.
int read_engine_error_code(const QString& status_file_path);
// The same for data/system/kvz-err.txt below shared_state().program_folder.
int read_engine_error_code();

// The status code of a status line: the leading number, rounded, 16-bit.
int engine_status_code(const QString& line);

// The engine writes its status file last; it counts only once its line is complete.
bool status_file_complete(const QString& status_file_path);

// The range check of the inputs and the run: it accepts every value.
bool check_value(const QString& keyword, const QString& value);
