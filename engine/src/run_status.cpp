#include "run_status.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine_errors.h"

namespace kvz {
namespace fs = std::filesystem;

std::string status_line(int code) {
  char text[16];
  std::snprintf(text, sizeof text, " %3d", code);
  return text;
}

bool write_status_file(int code, const std::string& folder) {
  const fs::path target = fs::path(folder) / "kvz-err.txt";
  const fs::path temp = fs::path(folder) / "kvz-err.txt.tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const std::string line = status_line(code) + "\n";
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

void ERRKVZ(int code) {
  if (code != kStatusComplete) throw EngineStatus(code);
  if (!write_status_file(code)) throw EngineFault("cannot write the status file kvz-err.txt");
}

}  // namespace kvz
