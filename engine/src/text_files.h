#pragma once

// Whole-line text input of the engine: names resolved without regard to case
// inside their folder, CR LF and LF read alike, and free-format records.

#include <memory>
#include <string>
#include <vector>

namespace kvz {

// The path of an existing file whose name matches `path`'s name without
// regard to case in the same folder; `path` itself when none does.
std::string resolve_case_blind(const std::string& path);

// While a scope object lives (one engine run), a file opened by LineFile is
// read from disk once and then served from memory: every pass reads the same
// input and library files again. Writing a result file forgets them all.
class FileCacheScope {
 public:
  FileCacheScope();
  ~FileCacheScope();
  FileCacheScope(const FileCacheScope&) = delete;
  FileCacheScope& operator=(const FileCacheScope&) = delete;
};
void forget_cached_files();
// Whether a scope is active, and a number that changes whenever the cached
// files are forgotten (so what was worked out from them can be dropped too).
bool file_cache_active();
unsigned long file_cache_generation();

class LineFile {
 public:
  // Opens the file by its case-blind name; is_open() tells whether it worked.
  explicit LineFile(const std::string& path);
  bool is_open() const { return text_ != nullptr; }
  // Reads the next line without its line end; false at the end of the file.
  bool read_line(std::string& line);
  // Reads and ignores one line; the end of the file is a fault.
  void skip_line(const char* what);
  // Reads the texts of `count` free-format values (blanks, tabs or commas
  // between them), starting with a new line and going on to further lines
  // while the values are too few; the rest of the last line is not read.
  // Faults at the end of the file.
  std::vector<std::string> read_free_format(int count, const char* what);

 private:
  int next_char();  // EOF at the end

  std::shared_ptr<const std::string> text_;  // the whole file
  std::size_t pos_ = 0;
};

// A free-format value is kept to this many characters; a longer one is no number.
constexpr std::size_t kMaxFreeFormatToken = 64;

// A free-format real ("50", "1.5", "-2e3", "1.5D2"); EngineFault if not a number.
float free_format_real(const std::string& token);
// A free-format integer ("7", "-3", "+12"); EngineFault for anything else ("1.5").
int free_format_integer(const std::string& token);

}  // namespace kvz
