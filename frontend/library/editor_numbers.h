#pragma once

#include <QString>

class QLineEdit;

namespace library {

// The leave check of a library editor's number box, as the input form refuses a number:
// one that does not fit single precision, or whose value in the other unit
// (`other_factor` times it) does not, is refused with the form's message naming
// `place`, and the box shows again the text it had at focus. True when it is kept.
bool editor_number_kept(QLineEdit* box, const QString& place, double other_factor);

}  // namespace library
