#pragma once

#include <QString>
#include <optional>

#include "units/unit_system.h"

class QWidget;

// The unit captions of the main form (`form` is the main window; controls are
// found by objectName, an array element as "Name_i").

// Temperature, length, area, heat-gain and fan-motor captions, the
// temperature-difference lists of the shown rows, then the rate-basis list.
// A type that names no system leaves the captions it governs unchanged.
void change_caption_from_display_event(QWidget& form, std::optional<UnitSystem> my_type1,
                                       std::optional<UnitSystem> my_type2, std::optional<UnitSystem> my_type3,
                                       std::optional<UnitSystem> my_type4, std::optional<UnitSystem> my_type5,
                                       std::optional<UnitSystem> my_type6, std::optional<UnitSystem> my_type7);
// Gives every existing partition, ceiling and floor row (shown or not) the
// temperature-difference list of `system`; rows made later copy row 1's list.
void set_all_temperature_difference_lists(QWidget& form, std::optional<UnitSystem> system);
// Refills the rate-basis list of Combo53 and selects its kept position again.
void change_data_53(QWidget& form, std::optional<UnitSystem> unit_type1, std::optional<UnitSystem> unit_type2);
// The U-value column captions from unit_settings entry 7.
void change_label_u(QWidget& form);
