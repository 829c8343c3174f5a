#pragma once

#include <QString>
#include <optional>

class Form1;

// The ventilation frame's rate: the clicks of Combo59 and Combo53, the leave of Combo38.
void install_outdoor_air_rate(Form1& form);

// Ventilation frame.
// The rate factor of the shown application, rate unit, floor area and height.
std::optional<double> multiply_rate(const Form1& form);
// Keeps the value_tags of Combo53 and Combo38 (modes as kept_rate_tags).
void keep_tag_rate(Form1& form, const QString& keep_value, const QString& type_1,
                   const QString& type2, const QString& my_text1, const QString& type4,
                   const QString& type5, const QString& my_text2);

