#pragma once

// One pass's forward sweep over the engine input file: 20 sections in their
// fixed order, each entry line tested and turned at once into hourly loads.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine_state.h"

namespace kvz {

constexpr const char* kInputFileName = "example.txt";

// What one reading of the input file did, line by line, with every field
// converted and every library file read: a later pass replays it in place of
// reading the same files again. Only what a pass may change is done anew:
// the benchmark replacements, the checks that follow them and the loads.
class RecordedInput {
 public:
  using Apply = std::function<void(EngineState&)>;
  // Complete, and short enough to have been kept whole.
  bool usable() const { return complete_ && !too_long_; }
  void keep(Apply apply);
  void keep_file_name(const std::string& name) { files_.push_back(name); }
  void replay(EngineState& s);
  // Whether a file this reading read bears one of `names` as its own name or
  // as the name a link leads to, without regard to case or folder: writing
  // files of those names may have changed what a new reading would find.
  bool read_a_file_named(const std::vector<std::string>& names) const;
  void clear() { *this = RecordedInput(); }

 private:
  friend void read_input_file(EngineState&, const std::string&, RecordedInput*);
  // A file with more entry lines than this is read anew on every pass.
  static constexpr std::size_t kMostEntries = 4096;
  std::vector<Apply> entries_;
  std::vector<std::string> files_;  // the input file and the library files it names
  bool complete_ = false;
  bool too_long_ = false;
};

// Reads the input file for the current pass (status 200 when it can't be
// opened), keeping what it did in `record` when one is given. The end of the
// file where a data line or list entry is expected ends the reading early;
// the pass goes on with what was read.
void read_input_file(EngineState& s, const std::string& path = kInputFileName,
                     RecordedInput* record = nullptr);

// The report file's name as the input file gives it (the references line,
// without trailing blanks), for a run that ended before reading it; empty
// when the file cannot tell.
std::string report_name_in_input(const std::string& path = kInputFileName) noexcept;

}  // namespace kvz
