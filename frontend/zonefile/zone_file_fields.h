#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "units/kept_numbers.h"
#include "units/unit_system.h"

// How the zone file writer turns a shown text or a value_tag into its field.
namespace zonefile {

inline const QString kEmptyMark = QStringLiteral("~~~");

// A free text (project, date, calculated by, zone, station): the empty mark when
// empty; a comma, which would shift every later field, is written as ";".
QString free_text_field(const QString& shown);
// A text written as is, except that a comma would shift the fields after it.
QString plain_text_field(const QString& shown);

// "###0.00" of the number the text begins with ("0.5  (Light Color)" gives "0.50").
QString two_decimal_field(const QString& shown);
// "###0" of the number the text begins with.
QString whole_field(const QString& shown);
// Fields 2, 3 and 4 of a value_tag, unchanged.
QStringList value_triple(const QString& tag);

// The codes the zone file and the engine input write for the glass rows' choices:
// "y" for "Yes", "n" for "No"; "l", "m", "h" for "Light", "Medium", "Heavy"
// (compared exactly). Anything else gives an empty field.
QString shade_code(const QString& shown);
QString construction_code(const QString& shown);
// The shown choice a code stands for (exact); nothing for another code.
std::optional<QString> shade_shown(const QString& code);
std::optional<QString> construction_shown(const QString& code);

// The inputs whose texts form the lighting total (section 13, field 2): the
// application, the lighting field (a density per shown unit of floor area, or the
// total in W for "User Input") and the floor area.
enum class LightingTotalPart { application, lighting, floor_area };
std::optional<LightingTotalPart> lighting_total_part(const QString& control_name);
// Whether the lighting field holds the total in W (the application "User Input",
// blanks aside) rather than a density.
bool lighting_is_total(const QString& application);

// Total lighting watts from the kept values: for "User Input" the number the lighting
// field holds (two decimals); else the density times the floor area as its value_tag
// keeps it: the density the lighting field's record keeps (`kept_record`, see
// units/kept_numbers.h) per unit area of its system, or else the one it shows per
// unit area shown. Never from the floor area's shown text, whose rounding would move
// the total at each save and open. A file's total stays while the floor area is the
// one read with it. Nothing when the floor area's record names no kind.
std::optional<double> lighting_total(const QString& application, const QString& lighting,
                                     const QString& floor_area_tag, const QString& kept_record = {});
// The total as the zone file holds it: a file's total as the file wrote it.
QString lighting_total_field(const QString& application, const QString& lighting,
                             const QString& floor_area_tag, const QString& kept_record = {});
// What the lighting field shows for the total a file holds, the floor area's value_tag
// restored from the same file: the total itself for "User Input", else the density
// that gives the same total again, with the record that keeps the file's total and
// the density it stands for: the total over the floor area (a new floor area or a unit
// change starts from that density, not from its two decimals).
units::KeptText lighting_shown_for_total(const QString& application, const QString& total_field,
                                         const QString& floor_area_tag);

// The units of the outdoor-air rate: the basis chosen (Combo53's list index) and
// unit_settings entries 6 (ventilation) and 2 (area).
units::RateUnits rate_units(const QString& unit_settings, int basis);
// Section 17's rate field: the rate kept behind the field's text (`kept_record`) in the
// units shown, with more digits than shown where a conversion gave it; a text that is no
// number (an empty rate) as it is.
QString outdoor_air_rate_field(const QString& shown, const QString& kept_record, const units::RateUnits& units);

// The inputs whose shown text the zone file holds as it is (no value_tag keeps them),
// so their text must read back as a number: where the file holds each, and whether an
// empty text may stand there (the outdoor-air rate's design text is empty).
struct ShownTextField {
  const char* control;  // an array's name for a row input
  int section;
  int field;  // counted from 1
  bool empty_allowed;
};
// The entry for this control (an array's name for a row input), or nullptr.
const ShownTextField* shown_text_field(const QString& control_name);
// The entry for this field of a section, or nullptr.
const ShownTextField* shown_text_field(int section, int field);
// Whether the text is one the file holds there and reads back.
bool holds_shown_text(const ShownTextField& field, const QString& text);

// A field that reads whole as a number the form can keep (single precision), as
// the zone file's reader takes it.
bool is_file_number(const QString& field);

// Whether the lighting total is a number the zone file holds, in the area system
// shown now (`area_setting`) and after a change to the other system (the density as
// a unit change converts it); the density shown after that change fits single
// precision too. The floor area is taken as it is kept once `floor_area` (its text,
// `area_edited` when the user edited it) is left.
bool lighting_total_fits(const QString& application, const QString& lighting, const QString& floor_area,
                         bool area_edited, const QString& floor_area_tag, std::optional<UnitSystem> area_setting);

// The catalogue item's trimmed text, or the kept heat gain in Btu/h with two decimals.
QString fan_motor_field(const QString& shown, const QStringList& items, double fan_motor_heat);

// Progress values after sections 4, 6, 8, 10, 12, 15 and 20; a change snapshot gets
// the later ones.
QList<int> writer_progress_values(bool change_snapshot);

}  // namespace zonefile
