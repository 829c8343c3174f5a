/*
 * Chooses a combo item by trimmed text for the hosts' activity combos. activate_activity puts back
 * the people text that choosing the activity could change.
 */
#include "form/zone_form_host.h"

#include "widgets/combo_box.h"

namespace zonefile {

void select_matching(ComboBox* combo, const QString& my_txt) {
  if (!combo) return;
  int k = 0;
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i).trimmed() == my_txt.trimmed()) {
      k = i;
      break;
    }
  // With no match k stays 0, so item 0 is chosen.
  combo->set_list_index(k);
}

void activate_activity(ComboBox* activity, ComboBox* people, const QString& my_txt) {
  const QString kept = people ? people->text() : QString();
  select_matching(activity, my_txt);
  if (people) people->set_text(kept);
}

}  // namespace zonefile
