#include "own_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine_errors.h"
#include "text_files.h"

namespace kvz {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void cannot_write(const std::string& path, const std::string& reason) {
  throw EngineFault("cannot write " + path + ": " + reason);
}

}  // namespace

void write_own_file(const std::string& path, const std::string& text) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) cannot_write(path, "not a regular file");
    // A new file rather than a truncated one: ext4 flushes a truncated file
    // on close, which made every pass wait for the disk.
    if (!fs::remove(path, ec)) cannot_write(path, ec.message());
  }
  // "x": created here or not at all, so nothing that appears at the name in
  // the meantime (a link above all) is written through.
  std::FILE* f = std::fopen(path.c_str(), "wbx");
  if (!f) cannot_write(path, std::strerror(errno));
  // errno is only looked at after a call has reported a failure.
  auto failure = [] { return errno != 0 ? errno : EIO; };
  int error = 0;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) error = failure();
  if (std::fflush(f) != 0 && error == 0) error = failure();
  if (std::fclose(f) != 0 && error == 0) error = failure();
  if (error != 0) {
    fs::remove(path, ec);
    cannot_write(path, std::strerror(error));
  }
}

std::string resolve_own_file_name(const std::string& path) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return path;
  return resolve_case_blind(path);
}

void remove_own_files_named(const std::string& path) noexcept {
  try {
    std::error_code ec;
    const fs::file_status exact = fs::symlink_status(path, ec);
    if (fs::exists(exact) && !fs::is_regular_file(exact)) return;
    const fs::path p(path);
    const std::string wanted = lower_ascii(p.filename().string());
    if (wanted.empty()) return;
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code status_ec;
      if (lower_ascii(it->path().filename().string()) == wanted &&
          fs::is_regular_file(it->symlink_status(status_ec))) {
        std::error_code remove_ec;
        fs::remove(it->path(), remove_ec);
      }
    }
  } catch (...) {
    // Cleanup after a failed run: what cannot be removed stays.
  }
}

}  // namespace kvz
