#pragma once

#include <QString>
#include <optional>

#include "units/unit_system.h"

// The exact numbers behind the texts of the two inputs that hold no value in SI but
// show their number rounded: the lighting density Combo27(0) and the outdoor-air rate
// Combo38. A file's figure or a unit change's conversion is shown rounded; the record
// written with that text keeps the number, so that the lighting total and a later
// unit change start from it, and a change there and back shows the text given at
// first. The combo box forgets a record when its text is written or edited otherwise.
namespace units {

// The lighting density, per unit area of `system`.
struct KeptDensity {
  UnitSystem system = UnitSystem::si;
  double density = 0;
  QString text;     // how the field showed it in `system`
  QString total;    // the total a zone file held, while the floor area is the one read with it
  QString area_si;  // the floor area in SI (field 4 of its value_tag) read with `total`
};
QString kept_density_record(const KeptDensity& kept);
std::optional<KeptDensity> kept_density(const QString& record);
// What a density the field shows stands for, per unit area of `system`: the number
// as the lighting total takes it (two decimals). Nothing for a text that is no number.
std::optional<KeptDensity> shown_density(const QString& text, std::optional<UnitSystem> system);

// The outdoor-air rate: `text` times `factor` is the outdoor air; `shown_factor` is
// the factor with which the field last showed it.
struct KeptRate {
  QString text;
  double factor = 0;
  double shown_factor = 0;
};
QString kept_rate_record(const KeptRate& kept);
std::optional<KeptRate> kept_rate(const QString& record);

// A field's text after a unit change and the record written with it.
struct KeptText {
  QString text;
  QString record;
};
// Combo27(0) when the area system goes from `before` to `now`: from the record where
// one holds, else from the shown text. Nothing when the system is unchanged or
// unknown, or the text is no number.
std::optional<KeptText> density_after_change(const QString& shown, const QString& record,
                                             std::optional<UnitSystem> before, std::optional<UnitSystem> now);
// Combo38 when the outdoor-air factor goes from `factor_before` to `factor_after`:
// from the record where one holds for the factor shown, else from the shown text.
// Nothing when the outdoor air can not be measured (no number, a factor of 0).
std::optional<KeptText> rate_after_change(const QString& shown, const QString& record, double factor_before,
                                          double factor_after);

}  // namespace units
