#pragma once

#include <QString>
#include <optional>

#include "form/rate_factor.h"
#include "units/unit_kind.h"
#include "units/unit_system.h"

class Form1;

// The ventilation frame's rate: the clicks of Combo59 and Combo53, the leave of Combo38.
void install_outdoor_air_rate(Form1& form);

// Ventilation frame.
// The rate factor of the shown application, rate unit, floor area and height.
std::optional<double> multiply_rate(const Form1& form);
// Keeps the value_tags of Combo53 and Combo38 (modes as kept_rate_tags). type_1,
// my_text1 and type4 (the two kinds and the basis text) take no part.
void keep_tag_rate(Form1& form, RateKeep keep_value, UnitKind type_1, std::optional<UnitSystem> type2,
                   const QString& my_text1, UnitKind type4, std::optional<UnitSystem> type5, const QString& my_text2);

