#pragma once

#include <QString>
#include <optional>

#include "zonefile/engine_input_text.h"

class QWidget;

// Writes data/system/example.txt below the program folder from the main form,
// naming each library file of `project_folder` by the path the engine opens it
// by. Returns the message that refuses the run (a refused form, naming its input
// by `place_of`, or a file that could not be written whole: the old file stays),
// or empty text once the file is written. `fan_motor_heat`: the typed fan-motor heat
// gain the form keeps (Btu/h).
QString Print_example_file(const QWidget& form, const InputPlaceLookup& place_of,
                           std::optional<double> fan_motor_heat = std::nullopt);
QString write_engine_input_file(const FormSnapshot& form, const QString& project_folder,
                                const QString& system_folder, const InputPlaceLookup& place_of);
