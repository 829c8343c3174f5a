#pragma once

#include <QString>

class QLockFile;

// One copy of the program per program folder: every file the program exchanges
// (snapshots, the engine input, the results) lies in that folder, so a second copy
// would read and replace the first one's.

// The lock file in the program folder.
QString program_lock_path(const QString& program_folder);

// Takes `lock` (made on program_lock_path) for this copy. A lock that a copy which
// is no longer running left behind is taken over. False when another copy runs
// from the folder: the user has then been told in a message box. A folder where no
// lock file can be made at all lets the copy run without one.
bool take_program_folder(QLockFile& lock, const QString& program_folder);

QString already_running_message(const QString& program_folder);
