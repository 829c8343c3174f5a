#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// Total lighting watts: the shown total for "User Input", else density times floor area.
QString lighting_total_field(const QString& application, const QString& lighting,
                             const QString& floor_area);

// A field that reads whole as a number the form can keep (single precision), as
// the zone file's reader takes it.
bool is_file_number(const QString& field);

// Whether the lighting total of these shown texts is a number the zone file holds,
// in the area system shown now (`area_setting`) and after a change to the other
// system (the density and the floor area as a unit change shows them); the density
// shown after that change fits single precision too.
bool lighting_total_fits(const QString& application, const QString& lighting, const QString& floor_area,
                         const QString& floor_area_tag, std::optional<UnitSystem> area_setting);

// The catalogue item's trimmed text, or the kept heat gain in Btu/h with two decimals.
QString fan_motor_field(const QString& shown, const QStringList& items, double fan_motor_heat);

// A file whose own name begins with "check" (any case): a change snapshot, which
// only the change check compares and no reader opens.
bool is_change_snapshot(const QString& path);

// Progress values after sections 4, 6, 8, 10, 12, 15 and 20; a file whose own name
// begins with "check" (any case) is a change snapshot and gets the later values.
QList<int> writer_progress_values(const QString& path);

}  // namespace zonefile
