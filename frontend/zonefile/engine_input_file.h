#pragma once

#include <QString>
#include <optional>

class QWidget;
class FormSnapshot;

// Writes data/system/example.txt below the program folder from the main form,
// naming each library file of `project_folder` by the path the engine opens it
// by. Returns the message that refuses the run (a refused form, or a file that
// could not be written whole: the old file stays), or empty text once the file
// is written. `fan_motor_heat`: the typed fan-motor heat gain the form keeps (Btu/h).
QString Print_example_file(const QWidget& form, std::optional<double> fan_motor_heat = std::nullopt);
QString write_engine_input_file(const FormSnapshot& form, const QString& project_folder,
                                const QString& system_folder);
