/*
 * Checks library editor number boxes as the input form does, and picks the number a save writes.
 */
#include "library/editor_numbers.h"

#include <QLineEdit>

#include "platform/services.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"

namespace library {

namespace {
// The value read back from its two-decimal text, as a file holds it.
bool fits_as_written(double v) { return fits_single(v) && fits_single(shown_number(two_decimals(v))); }
}  // namespace

bool editor_number_kept(QLineEdit* box, const QString& place, std::initializer_list<double> factors) {
  const double v = shown_number(box->text());
  bool fits = fits_as_written(v);
  // Once one scaled value fails, fits stays false for the rest.
  for (double f : factors) fits = fits && fits_as_written(v * f);
  if (fits) return true;
  box->setText(shared_state().saved_focus_text);
  services().message_box(number_refusal(place), MsgIcon::Exclamation);
  return false;
}

double kept_number(const QString& box_text, const std::optional<LoadedNumber>& loaded, double factor) {
  // The text is compared exactly, so any edit, even one showing the same number, takes the box's
  // own number.
  if (loaded && loaded->shown == box_text) return loaded->value;
  return shown_number(box_text) * factor;
}

}  // namespace library
