/*
 * Writes the one-line status file and ends runs by status code: write_status_file writes a
 * temporary file and renames it over the target, while ERRKVZ throws for any code but 100.
 */
#include "run_status.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine_errors.h"
#include "own_files.h"

namespace kvz {
namespace fs = std::filesystem;

std::string status_line(int code) {
  char text[16];
  // Any int fits the 16 bytes, so nothing is cut off.
  std::snprintf(text, sizeof text, " %3d", code);
  return text;
}

void write_status_file(int code, const std::string& folder) {
  auto in_folder = [&](const char* name) { return folder == "." ? fs::path(name) : fs::path(folder) / name; };
  const fs::path target = in_folder("kvz-err.txt");
  const fs::path temp = in_folder("kvz-err.txt.tmp");
  write_own_file(temp.string(), status_line(code) + "\n");
  std::error_code ec;
  const fs::file_status existing = fs::symlink_status(target, ec);
  // A link or other non-regular target is refused rather than replaced, and the temporary file is
  // removed first.
  if (fs::exists(existing) && !fs::is_regular_file(existing)) {
    fs::remove(temp, ec);
    throw EngineFault("cannot write " + target.string() + ": not a regular file");
  }
  fs::rename(temp, target, ec);
  if (ec) {
    const std::string reason = ec.message();
    fs::remove(temp, ec);
    throw EngineFault("cannot write " + target.string() + ": " + reason);
  }
}

void ERRKVZ(int code) {
  if (code != kStatusComplete) throw EngineStatus(code);
  write_status_file(code);
}

}  // namespace kvz
