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

// The name to write `path` under: the exact name when anything occupies it
// (what is not a regular file there then fails the write and stays), else a
// regular file whose name matches it without regard to case, else the exact
// name.
std::string resolve_own_file_name(const std::string& path);

// Removes every regular file in `path`'s folder whose name equals `path`'s
// name without regard to case (the front end finds it under any case). When
// the exact name holds anything but a regular file, the name is not the
// engine's: nothing is removed, under any case.
void remove_own_files_named(const std::string& path) noexcept;

}  // namespace kvz
