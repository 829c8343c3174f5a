#pragma once

#include <QString>

class QWidget;
class FormSnapshot;

// Writes data/system/example.txt below the program folder from the main form,
// naming each library file of `project_folder` by the path the engine opens it
// by. Returns the message that refuses the run (nothing written), or empty
// text once the file is written. A file that cannot be written throws
// std::runtime_error.
QString Print_example_file(const QWidget& form);
QString write_engine_input_file(const FormSnapshot& form, const QString& project_folder,
                                const QString& system_folder);
