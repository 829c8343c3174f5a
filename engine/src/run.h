#pragma once

namespace kvz {

// Runs the engine in the current directory; returns the process exit code.
int MAIN();

}  // namespace kvz
