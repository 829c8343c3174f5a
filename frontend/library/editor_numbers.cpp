#include "library/editor_numbers.h"

#include <QLineEdit>

#include "platform/services.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"

namespace library {

bool editor_number_kept(QLineEdit* box, const QString& place, double other_factor) {
  const double v = shown_number(box->text());
  if (fits_single(v) && fits_single(v * other_factor)) return true;
  box->setText(shared_state().saved_focus_text);
  services().message_box(number_refusal(place), MsgIcon::Exclamation);
  return false;
}

}  // namespace library
