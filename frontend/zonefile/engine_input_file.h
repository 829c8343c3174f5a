#pragma once

#include <QString>

class QWidget;
class FormSnapshot;

// Writes data/system/example.txt below the program folder from the main form,
// naming each library file of `project_folder` by the path the engine opens it
// by. Returns the message that refuses the run (a refused form, or a file that
// could not be written whole: the old file stays), or empty text once the file
// is written.
QString Print_example_file(const QWidget& form);
QString write_engine_input_file(const FormSnapshot& form, const QString& project_folder,
                                const QString& system_folder);
