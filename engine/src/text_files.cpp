/*
 * Reads the engine's text inputs. A path is first resolved without regard to case within its
 * folder. LineFile then pulls characters one at a time through next_char, which throws EngineFault
 * on a read error but returns a plain EOF at the end of the file. read_line reads whole lines and
 * caps how much of each it keeps. read_free_format reads a counted number of values across lines.
 * free_format_integer and free_format_real then reject any of those texts that is not wholly a
 * number.
 */
#include "text_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine_errors.h"

namespace kvz {
namespace fs = std::filesystem;

std::string lower_ascii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  });
  return s;
}

std::string resolve_case_blind(const std::string& path) {
  std::error_code ec;
  // A name that already matches a regular file exactly is returned at once, so the folder is
  // scanned only when it does not.
  if (fs::is_regular_file(path, ec)) return path;
  fs::path p(path);
  fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  const std::string wanted = lower_ascii(p.filename().string());
  std::vector<fs::path> matches;
  // An error opening or stepping through the folder ends the scan quietly. With no match the path
  // comes back unchanged, and opening it fails later.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (lower_ascii(it->path().filename().string()) == wanted && it->is_regular_file(ec)) {
      matches.push_back(it->path());
    }
  }
  if (matches.empty()) return path;
  // Sorting fixes the choice when several names differ only in case, e.g. Data.txt and DATA.TXT
  // both matching data.txt: the smallest path wins.
  std::sort(matches.begin(), matches.end());
  // The matched name is joined to the folder as given, so a bare file name stays a bare name
  // instead of gaining "./".
  return (p.parent_path() / matches.front().filename()).string();
}

LineFile::LineFile(const std::string& path) {
  std::error_code ec;
  const std::string real = resolve_case_blind(path);
  // A missing or non-regular file leaves file_ empty, so is_open() is false and next_char()
  // returns EOF at once.
  if (!fs::is_regular_file(real, ec)) return;
  file_.reset(std::fopen(real.c_str(), "rb"));
}

int LineFile::next_char() {
  if (!file_) return EOF;
  const int c = getc_unlocked(file_.get());
  // ferror tells a failed read from a true end, so only a failure throws.
  if (c == EOF && std::ferror(file_.get())) throw EngineFault("cannot read a file of the run");
  return c;
}

bool LineFile::read_line(std::string& line, std::size_t keep) {
  line.clear();
  int c = next_char();
  if (c == EOF) return false;
  std::size_t length = 0;
  // length counts every character of the line, kept or not, so the CR check below strips a CR only
  // from a line that was not cut short.
  for (; c != EOF && c != '\n'; c = next_char(), ++length) {
    if (line.size() < keep) line += static_cast<char>(c);
  }
  // The line end is LF or CR LF.
  if (length <= keep && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void LineFile::skip_line(const char* what) {
  std::string ignored;
  if (!read_line(ignored, 0)) throw EngineFault(std::string("end of file while skipping a line of ") + what);
}

std::vector<std::string> LineFile::read_free_format(int count, const char* what) {
  // Blanks, tabs and commas only separate values: a run of them is one
  // separator, so an empty place between two commas holds no value.
  auto separator = [](int c) { return c == ' ' || c == '\t' || c == '\r' || c == ','; };
  std::vector<std::string> values;
  int c = next_char();
  // Newlines count as separators here, so values may run over several lines until count are read.
  // A token is kept to one character more than kMaxFreeFormatToken, so free_format_real can still
  // see that it was too long.
  while (static_cast<int>(values.size()) < count) {
    if (c == EOF) throw EngineFault(std::string("end of file while reading values of ") + what);
    if (c == '\n' || separator(c)) {
      c = next_char();
      continue;
    }
    std::string token;
    for (; c != EOF && c != '\n' && !separator(c); c = next_char()) {
      if (token.size() <= kMaxFreeFormatToken) token += static_cast<char>(c);
    }
    values.push_back(std::move(token));
  }
  while (c != EOF && c != '\n') c = next_char();  // the rest of the last line is not read
  return values;
}

namespace {
[[noreturn]] void bad_value(const std::string& token, const char* kind) {
  std::string shown = token.size() > kMaxFreeFormatToken ? token.substr(0, kMaxFreeFormatToken) + "..." : token;
  throw EngineFault(std::string("bad ") + kind + " \"" + shown + "\" in a library file");
}
}  // namespace

int free_format_integer(const std::string& token) {
  std::string_view digits = token;
  // from_chars rejects a leading '+', so it is dropped here. A lone "+", an empty token, "1.5"
  // (parsing stops at the dot) and an out-of-range value all fault.
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  int value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) bad_value(token, "whole number");
  return value;
}

float free_format_real(const std::string& token) {
  if (token.size() > kMaxFreeFormatToken) bad_value(token, "number");
  std::string s = token;
  // D exponents become e, so "1.5D2" parses as 150.
  for (char& c : s) {
    if (c == 'D' || c == 'd') c = 'e';
  }
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  float value = 0.0f;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed and the value finite, so "1.5x", an overflow, "inf" and "nan"
  // are all faults.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) {
    bad_value(token, "number");
  }
  return value;
}

}  // namespace kvz
