#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class QLineEdit;

namespace library {

// The leave check of a library editor's number box, as the input form refuses a number:
// one that does not fit single precision, or whose value times any of `factors` (the
// unit the file keeps, the other unit system) does not, is refused with the form's
// message naming `place`, and the box shows again the text it had at focus. The values
// are checked as a file writes them (15 significant digits). True when it is kept.
bool editor_number_kept(QLineEdit* box, const QString& place, std::initializer_list<double> factors);

// What a box showed when its file was read, and the number the file held there.
struct LoadedNumber {
  QString shown;
  double value = 0;
};

// The number a save writes for a box: the file's while the box still shows the text it
// showed when the file was read (which may round or cap it), else the box's own number
// times `factor` (the file's unit per shown unit). So a file opened and saved again
// keeps the values nobody edited.
double kept_number(const QString& box_text, const std::optional<LoadedNumber>& loaded, double factor = 1);

}  // namespace library
