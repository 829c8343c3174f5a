#pragma once

// The files the engine writes itself: result, comparison and status files.
// It creates, replaces and removes only regular files at their names: a link
// is neither followed nor removed, and a folder, device or pipe that holds
// such a name is left alone. Every write is checked to have completed.

#include <string>

namespace kvz {

// Writes `text` as the whole content of the regular file `path`. An existing
// regular file is replaced by a new one; a name that holds anything else
// fails the write. Throws EngineFault with the reason when the file cannot be
// created or written whole; a partly written file is removed.
void write_own_file(const std::string& path, const std::string& text);

// Removes every regular file in `path`'s folder whose name equals `path`'s
// name without regard to case (the front end finds it under any case).
void remove_own_files_named(const std::string& path) noexcept;

}  // namespace kvz
