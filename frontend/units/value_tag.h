#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "units/unit_kind.h"
#include "units/unit_system.h"

// The value_tag record of a unit-bearing input and the unit_settings list.
// value_tag fields: 0 numeric flag, 1 minus flag, 2 quantity kind,
// 3 unit system of the shown text, 4 value in SI, 5.. catalogue.

inline constexpr int unit_settings_count = 14;

// Entries of unit_settings.
enum UnitEntry {
  ue_temperature = 0, ue_length = 1, ue_area = 2, ue_heat = 3, ue_fan_heat = 4,
  ue_motor_power = 5, ue_ventilation = 6, ue_u_value = 7, ue_out_load = 8,
  ue_out_supply_air = 9, ue_out_temperature = 10, ue_out_length = 11,
  ue_out_area = 12, ue_out_ventilation = 13
};

// The system entry k of a unit_settings text names (nothing when the list is shorter
// or the entry names none).
std::optional<UnitSystem> unit_setting(const QString& unit_settings, int entry);
// All 14 entries set to one system ("SI Unit" / "I-P Unit" of the selector).
QString uniform_unit_settings(UnitSystem system);
// unit_settings of a new form: SI throughout.
inline const QString initial_unit_settings = uniform_unit_settings(UnitSystem::si);

QString tag_field(const QString& tag, int field);
QString unit_1(const QString& tag);  // quantity kind
QString unit_2(const QString& tag);  // unit system of the shown text, as written
QString unit_3(const QString& tag);  // value in SI
// The kind that field 2 names; nothing when it names none.
std::optional<UnitKind> unit_kind_of_tag(const QString& tag);
// The system that field 3 names; nothing when it names none.
std::optional<UnitSystem> unit_system_of_tag(const QString& tag);
// The unit selector's record: fields 0 to 4 of its tag, then my_string.
QString keep_tag_unit(const QString& selector_tag, const QString& my_string);

// A numbered input that carries "temperature" but is a difference (the table of
// numbered inputs says which).
bool is_temperature_difference(int input_number);

// The kinds display_unit and keep_text_tag convert between SI and I-P: temperature,
// length, area, sensible and latent heat.
bool converts_between_systems(UnitKind kind);

// SI value of a shown I-P number and the reverse; nothing for a kind not converted.
std::optional<double> shown_to_si(double shown, UnitKind kind, int input_number);
std::optional<double> si_to_shown(double si, UnitKind kind, int input_number);

// A value the form keeps as a single-precision number: finite and within its range.
bool fits_single(double value);
// A shown number an input can keep: it, and for a converted kind its value in SI and
// in I-P, fit single precision, so no later unit switch yields an infinite value.
bool number_fits_units(double shown, UnitKind kind, std::optional<UnitSystem> system, int input_number);

// The message refusing a number too large for the input named by `place`.
QString number_refusal(const QString& place);
// The message refusing a number whose lighting total (density times floor area) is
// too large for the zone file, for the input named by `place`.
QString total_refusal(const QString& place);
// The message refusing a catalogue pick in `place` whose lighting total is too large.
QString total_choice_refusal(const QString& place);
// The message refusing a text that is no number (a lone ".") in an input whose text
// the zone file holds as it is shown.
QString no_number_refusal(const QString& place);
// The message refusing a number for an input whose value_tag names no known kind.
QString unit_kind_refusal(const QString& place);

// The text display_unit writes for an input from its record; nothing when the record
// names no known kind, or shows I-P for a kind that is not converted.
std::optional<QString> display_text(int input_number, const QString& tag);
// The kept value in the unit system its record shows, as display_text rounds it to
// single precision before its two decimals: what a figure derived from the input
// uses, so that the figure does not follow the rounding of the shown text.
std::optional<double> kept_in_shown_unit(int input_number, const QString& tag);
// Whether a leave keeps `text` into the record: always when the user edited the field
// (typed, pasted or dropped, whatever the text equals); otherwise not while the text is
// the one display_text shows for it, so that a value read from a file or shown again by
// a unit change keeps its own digits.
bool leave_keeps_text(int input_number, const QString& text, const QString& tag, bool edited);

// The text a user's leave kept into a numbered input, recorded beside its value_tag
// (`tag` as the leave left it), and the text display_unit shows for the input again:
// the recorded text while the value_tag still holds the value kept from it in the
// system it was typed in, so that a unit change there and back shows it as typed.
QString typed_text_record(const QString& tag, const QString& text);
std::optional<QString> typed_text_for(const QString& record, const QString& tag);

// The modes of keep_text_tag.
enum class KeepMode {
  value,  // the shown text, converted to SI by the kind and unit system given, into field 4
  type,   // the unit system into field 3; the SI value stays
  both,   // unit system and SI value together (a zone file's value triple)
};

// The record keep_text_tag writes. A value that does not fit single precision, or an
// I-P value of a kind that is not converted, leaves the record unchanged.
// A value shown in no known system is read as I-P.
QString kept_tag(KeepMode keep_value, int input_number, UnitKind my_type, std::optional<UnitSystem> unit_type,
                 const QString& my_text, const QString& current_tag);
