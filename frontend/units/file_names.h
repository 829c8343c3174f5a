#pragma once

#include <QString>

#include "platform/engine_path.h"

// First "Room" N ".zon" (N = 1, 2, ...) with no file of that name, in any case, in
// project_folder. Creates nothing. Empty when every N up to 32767 is taken.
QString next_room_file_name();
QString next_room_file_name(const QString& folder);

// The path without the trailing name and the separator before it.
QString parent_folder(const QString& path, const QString& name);

// The file's own name as the disk spells it, never shortened (found case-blind,
// the exact spelling first). Refused when the file does not exist or the engine
// input cannot carry the name.
PathResult short_name(const QString& path);
// The path the engine, run in the system folder, opens the file by (engine_path
// with shared_state().system_folder()).
PathResult short_path(const QString& path);
