#pragma once

#include <QString>
#include <initializer_list>

class QLineEdit;

namespace library {

// The leave check of a library editor's number box, as the input form refuses a number:
// one that does not fit single precision, or whose value times any of `factors` (the
// unit the file keeps, the other unit system) does not, is refused with the form's
// message naming `place`, and the box shows again the text it had at focus. The values
// are checked as a file writes them (15 significant digits). True when it is kept.
bool editor_number_kept(QLineEdit* box, const QString& place, std::initializer_list<double> factors);

}  // namespace library
