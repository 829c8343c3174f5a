#pragma once

#include <QString>

#include <functional>

#include "zonefile/engine_input_snapshot.h"

// How a library file named by the zone is written into the engine input file.
struct LibraryPath {
  enum class Status { Found, Missing, Refused };
  Status status = Status::Missing;
  QString path;     // Found: the path by which the engine opens the file
  QString message;  // Missing, Refused: why it cannot be named
};

// Given the full path of a library file in the project folder.
using LibraryPathLookup = std::function<LibraryPath(const QString& full_path)>;

// How a message names an input of the form, given its control's name ("Text1", the
// element "Combo35_0"): as the form shows it ("Equipment, Latent Heat, row 1").
using InputPlaceLookup = std::function<QString(const QString& control)>;

// The engine input file's text, or the reason the run is refused
// (a number the engine cannot read back from its field, a library file that
// cannot be named, an outdoor-air rate that is no number).
struct EngineInputText {
  QString text;     // CR LF line ends
  QString refusal;  // non-empty: write nothing
  bool ok() const { return refusal.isEmpty(); }
};

// Builds "example.txt" from the form's controls; `project_folder` holds the
// library files; a refusal names the input by `place_of`. Pure: reads nothing but
// its arguments and the lookups.
EngineInputText build_engine_input_text(const FormSnapshot& form, const QString& project_folder,
                                        const LibraryPathLookup& short_path_of, const InputPlaceLookup& place_of);
