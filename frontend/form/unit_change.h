#pragma once

#include <QString>
#include <optional>

#include "units/unit_system.h"

class Form1;

// The unit change of the input form: every unit-bearing input shown again in
// the new systems, captions relabelled, unit_settings rewritten.

// Count selectors showing 0 show "1" for the change (their first row is then
// converted too) and are flagged; return_zero puts "0" back.
void check_zero(Form1& form);
void return_zero(Form1& form);

// Converts the form to the new systems of unit_settings entries 0 to 6; on
// entry unit_settings must still hold the old ones.
// A type that names no system leaves the inputs and captions it governs as they are.
void change_caption_from_change_unit_event(Form1& form, std::optional<UnitSystem> type1,
                                           std::optional<UnitSystem> type2, std::optional<UnitSystem> type3,
                                           std::optional<UnitSystem> type4, std::optional<UnitSystem> type5,
                                           std::optional<UnitSystem> type6, std::optional<UnitSystem> type7);

// Who carries out the sequence: the selector takes the focus at the end, the
// unit selection window enables the main form.
enum class UnitChangeCaller { selector, window };

// The whole unit-change sequence with the 14 new entries of unit_settings.
void carry_out_unit_change(Form1& form, const QString& new_settings, UnitChangeCaller caller);
