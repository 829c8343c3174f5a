#pragma once

// A scratch folder holding copies of the engine fixtures, with helpers to
// edit the input file and run the engine program in it.

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvz_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

struct EngineOutcome {
  int exit_code = -1;
  bool has_status = false;
  std::string status;  // the status file's text
  std::string diagnostic;
};

// A temporary copy of the engine fixture folder tests/data/engine (the typical
// office zone and its library files); given a zone name, the files of
// tests/data/engine-zones/<zone> (its own example.txt) are copied over it.
class EngineFolder {
 public:
  explicit EngineFolder(const std::string& zone = "") {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("kvz_engine_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    copy_files(fs::path(KVZ_TEST_DATA) / "engine");
    if (!zone.empty()) copy_files(fs::path(KVZ_TEST_DATA) / "engine-zones" / zone);
  }
  ~EngineFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& dir() const { return dir_; }

  std::vector<std::string> input_lines() const { return split_lines(read_file(dir_ / "example.txt")); }
  void set_input_lines(const std::vector<std::string>& lines) const {
    write_file(dir_ / "example.txt", join_lines(lines));
  }
  // Replaces the first input line equal to `from` by `to` (several lines when `to` holds "\n").
  void replace_line(const std::string& from, const std::string& to) const {
    std::vector<std::string> out;
    bool done = false;
    for (const std::string& l : input_lines()) {
      if (!done && l == from) {
        for (const std::string& t : split_lines(to)) out.push_back(t);
        done = true;
      } else {
        out.push_back(l);
      }
    }
    if (!done) throw std::runtime_error("fixture line not found: " + from);
    set_input_lines(out);
  }

  EngineOutcome run() const {
    EngineOutcome o;
    // Bounded: an engine that blocks (opening a pipe, say) fails the test instead of hanging it.
    const std::string cmd =
        "cd '" + dir_.string() + "' && timeout -k 5 120 '" KVZ_ENGINE_EXE "' >stdout.txt 2>stderr.txt";
    const int rc = std::system(cmd.c_str());
    o.exit_code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    o.has_status = fs::exists(dir_ / "kvz-err.txt");
    if (o.has_status) o.status = read_file(dir_ / "kvz-err.txt");
    o.diagnostic = read_file(dir_ / "stderr.txt");
    return o;
  }

 private:
  void copy_files(const fs::path& from) const {
    if (!fs::is_directory(from)) throw std::runtime_error("no fixture folder " + from.string());
    for (const auto& e : fs::directory_iterator(from))
      fs::copy_file(e.path(), dir_ / e.path().filename(), fs::copy_options::overwrite_existing);
  }

  fs::path dir_;
};

// How far a coil leaving state misses the ratio of the coil's sensible heat
// to its whole heat, as a share of what its search's resolution allows: 1 or
// less where the state meets the ratio. The state meets it where one within
// that resolution has the ratio: 0.002 F in dry bulb (the last interval of
// the search) and 0.12 Btu/h per cfm in latent heat (the leaving humidity
// comes from a wet bulb found to 0.01 K, which puts it up to 0.05 Btu/h per
// cfm off at either end of that interval). A coil whose latent heat is zero
// or less has a ratio of at least 1 (dry outdoor air outweighing the
// sensible heat makes the quotient negative).
inline double ratio_miss(double inside_db, double inside_w, double leaving_db, double leaving_w,
                         double coil_sensible, double coil_latent) {
  double ratio = coil_sensible / (coil_sensible + coil_latent);
  if (coil_latent <= 0.0 && !(ratio >= 1.0)) ratio = 1.0;
  // Per cfm of supply air: sensible x (1 - ratio) = latent x ratio.
  const double sensible = 1.1 * (inside_db - leaving_db), latent = 4840.0 * (inside_w - leaving_w);
  const double allowed = std::fabs(1.0 - ratio) * 1.1 * 0.002 + ratio * 0.12;
  return std::fabs(latent * ratio - sensible * (1.0 - ratio)) / allowed;
}

// Makes the folder current for in-process calls; restores the old one.
class CurrentDir {
 public:
  explicit CurrentDir(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
  ~CurrentDir() { fs::current_path(old_); }

 private:
  fs::path old_;
};

}  // namespace kvz_test
