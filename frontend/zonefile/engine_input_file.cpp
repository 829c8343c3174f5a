/*
 * Writes the engine input file. Print_example_file gathers the form and the shared folders.
 * write_engine_input_file builds the text, resolving each library path through a lookup that
 * checks the file exists and asks engine_path for the engine's path. It then writes the text as
 * Latin-1, atomically, under the system folder. An empty result means the file was written;
 * otherwise the result is the message refusing the run.
 */
#include "zonefile/engine_input_file.h"

#include "platform/engine_path.h"
#include "platform/text_files.h"
#include "units/shared_state.h"
#include "zonefile/engine_input_text.h"
#include "units/exchanged_files.h"

QString write_engine_input_file(const FormSnapshot& form, const QString& project_folder,
                                const QString& system_folder, const InputPlaceLookup& place_of) {
  // Missing and Refused are kept apart so the builder can pass on a missing file the engine does
  // not read.
  const auto lookup = [&system_folder](const QString& full_path) {
    if (!file_exists(full_path)) {
      return LibraryPath{LibraryPath::Status::Missing, {}, "The file " + full_path + " was not found."};
    }
    const PathResult found = engine_path(full_path, system_folder);
    if (!found.ok()) return LibraryPath{LibraryPath::Status::Refused, {}, found.error};
    return LibraryPath{LibraryPath::Status::Found, found.path, {}};
  };
  const EngineInputText input = build_engine_input_text(form, project_folder, lookup, place_of);
  if (!input.ok()) return input.refusal;
  const FileResult written = write_file_atomic(system_folder + "/" + exchanged::engine_input, input.text.toLatin1());
  // A run on an input file that is not whole is refused like any other.
  return written ? QString() : written.error;
}

QString Print_example_file(const QWidget& form, const InputPlaceLookup& place_of,
                           std::optional<double> fan_motor_heat) {
  const SharedState& state = shared_state();
  FormSnapshot snapshot = gather_form_snapshot(form);
  snapshot.fan_motor_heat = fan_motor_heat;
  return write_engine_input_file(snapshot, state.project_folder, state.system_folder(), place_of);
}
