#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "units/unit_system.h"

// The unit captions of the input form as plain data: which label shows which
// text for a unit system. An entry that names no system leaves the captions it
// governs unchanged, so those are left out of the lists.
namespace units {

// objectName of the label, caption text.
using CaptionList = QList<QPair<QString, QString>>;

struct DisplayEventInput {
  std::array<std::optional<UnitSystem>, 7> systems;  // unit_settings entries 0 to 6
  bool lighting_user_input;      // the lighting application, trimmed, is "User Input"
  bool catalogue_motor;          // the fan motor shows one of its catalogue items
};

// Every caption that change_caption_from_display_event writes, in its order.
CaptionList display_event_captions(const DisplayEventInput& in);

// Choice list of a temperature-difference row; group is "partition", "ceiling"
// or "floor". Empty for no system.
QStringList temperature_difference_items(const QString& group, std::optional<UnitSystem> system);

// The four rate-basis items; empty when the combination leaves the list unchanged.
QStringList rate_basis_items(std::optional<UnitSystem> ventilation, std::optional<UnitSystem> area);

// The six U-value column captions for unit_settings entry 7.
CaptionList u_value_captions(std::optional<UnitSystem> system);

// Index of the first of items 0 to count - 2 that equals the trimmed text, or -1.
int catalogue_item_index(const QString& text, const QStringList& items);

}  // namespace units
