#pragma once

#include <stdexcept>
#include <string>

namespace kvz {

// A failed check: the run ends and the status file holds this 3-digit code.
class EngineStatus : public std::runtime_error {
 public:
  explicit EngineStatus(int code)
      : std::runtime_error("status " + std::to_string(code)), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

// A plain stop or run-time fault: the run ends without a status file,
// with this one-line diagnostic on standard error (exit code 2).
class EngineFault : public std::runtime_error {
 public:
  explicit EngineFault(const std::string& diagnostic) : std::runtime_error(diagnostic) {}
};

}  // namespace kvz
