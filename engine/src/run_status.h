#pragma once

// The status file "kvz-err.txt" and the outcome of a run.

#include <string>

namespace kvz {

constexpr int kStatusComplete = 100;
// An input out of range: a floor area or zone height of zero or less, a
// negative outdoor air quantity, or inputs that give a load, air quantity or
// size that is not a finite number, a negative air quantity or size, or an
// hour that needs cooling but has no coil state.
constexpr int kStatusOutOfRange = 138;
constexpr int kStatusFileMissing = 200;

// " NNN": a blank, then the code right-aligned in 3 columns.
std::string status_line(int code);

// Writes the one line of the status file into `folder`, through a temporary
// file renamed into place. Throws EngineFault, with the reason, when it could
// not be written; no status file is left then.
void write_status_file(int code, const std::string& folder = ".");

// Ends the run with a status code: any code but 100 throws EngineStatus, which
// the run turns into the status file; 100 writes the status file and returns.
void ERRKVZ(int code);

// Process exit code: 0 after 100, 1 after any other status code.
inline int exit_code_for_status(int code) { return code == kStatusComplete ? 0 : 1; }

}  // namespace kvz
