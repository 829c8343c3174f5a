#pragma once

#include <QString>
#include <optional>

// The quantity kind of an input: field 2 of its value_tag, and the first field of a
// value triple in the zone file. Code works with the enum; the text lives only in
// those two places and is parsed where it is read.
enum class UnitKind {
  none,           // "0": a number without a unit, or a text
  temperature,    // "temperature": a temperature, or a difference for inputs 9, 13, 16, 19
  length,         // "length": m / ft
  area,           // "area": sq.m. / sq.ft.
  sensible_heat,  // "sh": W / Btu/h
  latent_heat,    // "lh": W / Btu/h
  fan_heat,       // "heat": the fan motor's heat gain, kept by the form in Btu/h
  rate_basis,     // "rate": the ventilation-rate basis; field 4 holds its list position
};

// The kind a text names, compared exactly; nothing for any other text.
std::optional<UnitKind> parse_unit_kind(const QString& text);
// The text that names the kind in a value_tag.
QString unit_kind_text(UnitKind kind);
