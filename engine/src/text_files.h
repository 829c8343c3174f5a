#pragma once

// Whole-line text input of the engine: names resolved without regard to case
// inside their folder, CR LF and LF read alike, and free-format records.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kvz {

// `s` with the ASCII capitals made small: names are compared without regard to case.
std::string lower_ascii(std::string s);

// The path of an existing file whose name matches `path`'s name without
// regard to case in the same folder; `path` itself when none does.
std::string resolve_case_blind(const std::string& path);

// A text file read line by line, holding no more of it than the caller keeps.
class LineFile {
 public:
  // Opens the regular file by its case-blind name; is_open() tells whether it worked.
  explicit LineFile(const std::string& path);
  bool is_open() const { return file_ != nullptr; }
  // Reads the next line without its line end (LF or CR LF), keeping its first
  // `keep` characters; false at the end of the file.
  bool read_line(std::string& line, std::size_t keep);
  // Reads and ignores one line; the end of the file is a fault.
  void skip_line(const char* what);
  // Reads the texts of `count` free-format values (blanks, tabs or commas
  // between them), starting with a new line and going on to further lines
  // while the values are too few; the rest of the last line is not read.
  // Faults at the end of the file.
  std::vector<std::string> read_free_format(int count, const char* what);

 private:
  int next_char();  // EOF at the end; a read error is a fault

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

// A free-format value is kept to this many characters; a longer one is no number.
constexpr std::size_t kMaxFreeFormatToken = 64;

// A free-format real ("50", "1.5", "-2e3", "1.5D2"); EngineFault if not a number.
float free_format_real(const std::string& token);
// A free-format integer ("7", "-3", "+12"); EngineFault for anything else ("1.5").
int free_format_integer(const std::string& token);

}  // namespace kvz
