/*
 * Refreshes unit-dependent captions and lists after a display-unit change. Captions come from
 * units::display_event_captions, built from seven unit systems, the lighting mode and the
 * fan-motor mode, and go to labels found by name. The temperature-difference lists of the
 * partition, ceiling and floor rows and the rate basis list of Combo53 are rebuilt with relist,
 * which keeps each combo's shown text and fires no signals.
 */
#include "form/unit_captions.h"

#include <QLabel>
#include <QSignalBlocker>
#include <cmath>

#include "units/number_format.h"
#include "units/unit_caption_texts.h"
#include "widgets/combo_box.h"
#include "units/value_tag.h"
#include "widgets/tag.h"
#include "zonefile/zone_file_fields.h"

namespace {

void set_captions(QWidget& form, const units::CaptionList& captions) {
  for (const auto& [name, text] : captions)
    if (auto* label = form.findChild<QLabel*>(name)) label->setText(text);
}

// A new list for a combo; the text it shows stays.
void relist(QComboBox* combo, const QStringList& items) {
  const QSignalBlocker block(combo);
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  // With index -1 no item is selected; a non-editable combo then shows nothing.
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(text);
}

QStringList items_of(const QComboBox* combo) {
  QStringList items;
  for (int k = 0; combo && k < combo->count(); ++k) items << combo->itemText(k);
  return items;
}

QString text_of(QWidget& form, const QString& name) {
  auto* combo = form.findChild<QComboBox*>(name);
  return combo ? combo->currentText() : QString();
}

}  // namespace

void change_caption_from_display_event(QWidget& form, std::optional<UnitSystem> my_type1,
                                       std::optional<UnitSystem> my_type2, std::optional<UnitSystem> my_type3,
                                       std::optional<UnitSystem> my_type4, std::optional<UnitSystem> my_type5,
                                       std::optional<UnitSystem> my_type6, std::optional<UnitSystem> my_type7) {
  units::DisplayEventInput in;
  in.systems = {my_type1, my_type2, my_type3, my_type4, my_type5, my_type6, my_type7};
  // The lighting mode follows whether Combo56's text counts as a total.
  in.lighting_user_input = zonefile::lighting_is_total(text_of(form, "Combo56"));
  auto* fan = form.findChild<QComboBox*>("Combo37");
  // A missing fan combo counts as no catalogue motor.
  in.catalogue_motor = fan && units::catalogue_item_index(fan->currentText(), items_of(fan)) >= 0;
  set_captions(form, units::display_event_captions(in));

  const struct { const char* count; const char* input; const char* group; } lists[] = {
      {"Combo48", "Combo13", "partition"}, {"Combo49", "Combo16", "ceiling"}, {"Combo50", "Combo19", "floor"}};
  for (const auto& l : lists) {
    // Only the first unit system picks the lists; an empty list leaves that group's combos as they
    // are.
    const QStringList items = units::temperature_difference_items(l.group, my_type1);
    if (items.isEmpty()) continue;
    // Only rows below the shown count are relisted; a count of "3" updates Combo13_0 to Combo13_2
    // and leaves loaded rows beyond that unchanged.
    const long n = std::lround(shown_number(text_of(form, l.count)));
    for (long k = 0; k < n; ++k)
      if (auto* c = form.findChild<QComboBox*>(QString("%1_%2").arg(l.input).arg(k))) relist(c, items);
  }
  change_data_53(form, my_type7, my_type3);
}

void set_all_temperature_difference_lists(QWidget& form, std::optional<UnitSystem> system) {
  const struct { const char* input; const char* group; } lists[] = {
      {"Combo13", "partition"}, {"Combo16", "ceiling"}, {"Combo19", "floor"}};
  for (const auto& l : lists) {
    const QStringList items = units::temperature_difference_items(l.group, system);
    if (items.isEmpty()) continue;
    // Unlike the display-event path, this walks element indices from 0 until the first missing
    // combo.
    for (int k = 0;; ++k) {
      auto* c = form.findChild<QComboBox*>(QString("%1_%2").arg(l.input).arg(k));
      if (!c) break;
      relist(c, items);
    }
  }
}

void change_data_53(QWidget& form, std::optional<UnitSystem> unit_type1, std::optional<UnitSystem> unit_type2) {
  auto* basis = form.findChild<ComboBox*>("Combo53");
  if (!basis) return;
  // relist clears the selection, so the list position is saved first and then restored.
  const int kept = basis->list_index();
  const QStringList items = units::rate_basis_items(unit_type1, unit_type2);
  if (!items.isEmpty()) relist(basis, items);
  basis->set_list_index(kept);
}

void change_label_u(QWidget& form) {
  auto* area = form.findChild<QWidget*>("main_area");
  // The u-value captions follow the unit setting stored in main_area's tag.
  set_captions(form, units::u_value_captions(unit_setting(tag(area), ue_u_value)));
}
