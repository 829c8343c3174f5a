#pragma once

#include <QString>

// The folders below the program folder and the names of the files the front end
// and the engine exchange, each written once. Names in data/system are looked up
// without regard to case (the engine writes "viewtxt.out").

// data/system: the engine and every file it reads or writes.
QString system_folder_in(const QString& program_folder);
// data/default: the shipped default files.
QString default_folder_in(const QString& program_folder);
// project: the user's zone and library files.
QString project_folder_in(const QString& program_folder);

namespace exchanged {
inline const QString engine_input = "example.txt";  // written by the front end
inline const QString path_file = "kvzpath.in";
inline const QString status_file = "kvz-err.txt";    // written by the engine last
inline const QString report_file = "g.out";          // the report file the engine input names
inline const QString summary_file = "Viewtxt.out";
inline const QString temp_file = "temp.out";
inline const QString benchmark_file = "vrf.csv";
inline const QString printable_file = "printtxt.out";  // written by the front end for printing
}  // namespace exchanged

// The zone file that File New loads, in the project folder.
inline const QString template_zone_name = "template.zon";

// The zone as last saved or loaded (the change baseline) and as it is now, written
// to the program folder to find unsaved changes.
inline const QString baseline_snapshot = "check_1";
inline const QString current_snapshot = "check_2";
// A snapshot's path in the program folder.
QString snapshot_path(const QString& program_folder, const QString& snapshot);
// Whether `path` is one of the two snapshots of that program folder, known by their
// own paths: a zone file of the user whose name merely begins alike is no snapshot.
bool is_snapshot_path(const QString& program_folder, const QString& path);

// The report file and the summary both exist in the system folder: a run's results
// can be shown.
bool result_files_exist(const QString& system_folder);
