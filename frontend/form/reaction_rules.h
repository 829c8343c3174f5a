#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "units/unit_system.h"

// Pure rules behind the frames' own reactions: catalogue positions, the people
// count, the zero check, the lighting look-up and the fan-motor modes.

// A list position that names a catalogue entry: any item but the last
// ("User Input"); -1 (nothing chosen) is none.
bool is_catalogue_position(int index, int count);

// The key-press lock of the station fields and of a chosen fan motor: only
// Enter, Tab and Backspace get through.
int locked_key(int key_ascii);

// Number of people for an occupancy density `key` (persons per 1000 sq.ft) on the
// floor area shown in `area_text` with `area_tag`: Int(key x area in sq.m / 100) + 1.
// A density of 0 keeps `current` (the number shown now).
QString find_number_people(const QString& key, const QString& area_text, const QString& area_tag,
                           const QString& current);
// The same on a floor area in sq.m.
QString find_number_people(const QString& key, double area_si, const QString& current);

// Floor area and zone height may not be zero or less, as they will be kept: the text's
// number stored in SI in single precision (field 4 of `tag`, as a leave writes it) and
// shown again from it with two decimals (as a zone file read back shows it), in SI
// and in I-P, so that no unit change shows a zero the zone file may not hold.
// `input_number` is the field's (1 floor area, 2 zone height).
bool zero_check_fails(const QString& text, const QString& tag, int input_number);
// The inputs the zero check guards (floor area and zone height), by control name.
bool is_zero_checked(const QString& control_name);
// The two lines of the zero-check message of Text1 or Text2, joined by a CR.
QString zero_check_message(const QString& control_name);

// Lighting look-up: the text of the lighting power and its caption for the catalogue
// value `watts_per_sqft` in the area unit system; `user_input` for the last item.
// Nothing for no area unit system.
struct LightingShown {
  QString text;
  QString caption;
  double density = 0;  // the catalogue's density per unit area shown, not rounded
};
std::optional<LightingShown> lighting_shown(const QString& watts_per_sqft, std::optional<UnitSystem> area_unit,
                                            bool user_input);

// Caption above the fan motor: motor power (unit_settings entry 5) while a catalogue
// item is shown, heat gain (entry 3) while a typed value is shown; empty (the caption
// stays) for an entry that names no system.
QString fan_motor_caption(bool catalogue_item, const QString& unit_settings);
