#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "units/unit_kind.h"
#include "units/unit_system.h"

// What a unit change of the input form does, as data and plain functions.
namespace units {

// One step of change_caption_from_change_unit_event after its captions.
struct UnitChangeStep {
  enum class What {
    convert,           // re-mark the value_tag, then show it again
    lighting_density,  // Combo27(0) converted from what it shows
    rate_basis_tag,    // field 3 of Combo53's value_tag
  };
  What what;
  QString name;         // control (array) name of a converted input
  int control = 0;      // its control number
  UnitKind kind = UnitKind::none;  // the kind handed to keep_text_tag
  int argument = 0;     // which new system governs it: 0 to 6 (type1 to type7)
  QString count_combo;  // rows 0 .. shown count - 1 of this selector; empty: a single input
};

// The steps in the order they run.
const std::vector<UnitChangeStep>& unit_change_steps();

// The new systems of unit_settings entries 0 to 6 (type1 to type7).
using NewSystems = std::array<std::optional<UnitSystem>, 7>;

// unit_settings after the change: entries 0 to 6 new, 7 to 13 as they were.
QString changed_unit_settings(const QString& old_settings, const NewSystems& new_0_to_6);

// A count selector whose shown number is 0 (an empty or non-numeric text too).
bool count_shows_zero(const QString& text);

// The text of a number as a whole, or nothing when it is not one.
std::optional<double> whole_number(const QString& text);

// A lighting density per unit area of the other system, per unit area of `to`.
double density_per_area_of(double density, UnitSystem to);

// Combo27(0): the density per the new area unit ("##0.00"), or nothing when the
// area system is unchanged, unknown, or the text is no number.
std::optional<QString> converted_lighting_density(const QString& text, std::optional<UnitSystem> area_before,
                                                  std::optional<UnitSystem> area_now);


// Combo30 put back: the number in plain form ("12", "12.5").
QString plain_number(double value);

// The selector's question before a unit change.
QString unit_change_question();

// --- The unit selection window ---

// Its choice lists: Combo1 elements 0, 1, 3, 5, 6, 7 stand for entries 0 to 7,
// Combo2 elements 0, 1, 2, 3, 5 for entries 8 to 13.
inline constexpr std::array<int, 6> input_choice_elements{0, 1, 3, 5, 6, 7};
inline constexpr std::array<int, 5> output_choice_elements{0, 1, 2, 3, 5};

// List positions by element number (0 the SI item, 1 the I-P item, nothing: as
// designed).
struct UnitChoices {
  std::array<std::optional<int>, 8> input{};
  std::array<std::optional<int>, 6> output{};
};

// The positions the window shows when it loads from unit_settings: the
// customize preset when all 14 entries are equal, else each entry's system.
UnitChoices choices_on_load(const QString& unit_settings);

// keep_to_buffer: the buffers from the choices; an element without a position
// keeps its buffer entry; entries 2, 4 and output 4 copy 1, 3 and output 3.
struct UnitBuffers {
  std::array<std::optional<UnitSystem>, 8> input;
  std::array<std::optional<UnitSystem>, 6> output;
};
UnitBuffers kept_buffers(const UnitChoices& choices, const UnitBuffers& before);

// The 14 entries of unit_settings from the buffers.
QString settings_from_buffers(const UnitBuffers& buffers);
NewSystems new_systems_0_to_6(const UnitBuffers& buffers);

// The question when the window closes with choices changed since the save.
QString save_changes_question();

}  // namespace units
