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

// A field's text and the record written with it.
struct KeptText {
  QString text;
  QString record;
};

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
// The field's text and record for a density per unit area of `system`: two decimals,
// and the number itself behind them (with the file's total and the floor area in SI
// read with it, for a density read from a zone file). Every density the field is given
// (typed, picked, read) is made here.
KeptText density_shown(double density, UnitSystem system, const QString& total = {}, const QString& area_si = {});
// What a density the field shows stands for, per unit area of `system`: the number
// as the lighting total takes it (two decimals). Nothing for a text that is no number.
std::optional<KeptDensity> shown_density(const QString& text, std::optional<UnitSystem> system);

// The outdoor-air rate: a number in the unit of a rate basis and two unit systems.
struct RateUnits {
  int basis = -1;                                // Combo53: 0 per person .. 3 total
  std::optional<UnitSystem> ventilation, area;  // unit_settings entries 6 and 2
  bool operator==(const RateUnits&) const = default;
};
struct KeptRate {
  RateUnits units;
  QString number;  // the rate's exact text in `units`: as typed, as a file held it
  QString shown;   // how the field shows it in `units`
};
QString kept_rate_record(const KeptRate& kept);
std::optional<KeptRate> kept_rate(const QString& record);
// The rate behind the text a field shows in `units`: its record where one holds for
// the basis shown, else the text itself. Nothing for a text that is no number.
std::optional<KeptRate> rate_behind(const QString& shown, const QString& record, const RateUnits& units);
// A rate as a person writes it: 15 significant digits at most, trailing zeros left out
// (20 x 0.4719 is 9.438, not 9.437999999999999). Every rate the form works out itself
// (a catalogue pick, a conversion) is kept and passed on in this form.
QString rate_text(double rate);
// The kept rate in other units of its basis; nothing where the units are unknown or
// the basis differs. The conversion depends on the units alone, not on the floor area
// or the zone height.
std::optional<double> rate_in(const KeptRate& kept, const RateUnits& to);
// The outdoor air of a kept rate in cfm: the rate times the factor of its own units,
// with the floor area and zone height as kept (m2, m), times the people for the
// per-person basis. Ten significant digits, so that a rate converted there and back
// gives the same figure as the rate it came from.
std::optional<double> outdoor_air_cfm(const KeptRate& kept, double floor_area_si, double height_si, double people);
// The zone file's rate field: the kept text in its own units, else the kept rate
// converted, written as:
// - the text `shown` in `units` where it reads as the rate itself as a person writes it
//   (20.00 for 20.000000000000004);
// - rate_text where the kept text has more than 15 significant digits (a conversion's
//   own figure goes back as the text it came from);
// - else the fewest digits, 15 to 17 ("g" drops trailing zeros: 10 stays "10"), that
//   give the kept number back.
std::optional<QString> rate_file_text(const KeptRate& kept, const RateUnits& units, const QString& shown = {});
// Combo27(0) left after the user's edit, the number typed per unit area of `system`:
// shown with two decimals ("##0.00"), the number itself kept behind that text,
// so that the lighting total is made of it. Nothing for a text that is no number or an
// unknown system.
std::optional<KeptText> density_kept_whole(const QString& number, std::optional<UnitSystem> system);
// Combo27(0) when the area system goes from `before` to `now`: from the record where
// one holds, else from the shown text. Nothing when the system is unchanged or
// unknown, or the text is no number.
std::optional<KeptText> density_after_change(const QString& shown, const QString& record,
                                             std::optional<UnitSystem> before, std::optional<UnitSystem> now);
// The field's text and record for a rate the form works out (a catalogue pick: the base
// rate times the factor): two decimals, and the rate as a person writes it behind them;
// no record where the two decimals read back as the rate itself, so that a zone file
// holds them as shown ("20.00").
KeptText worked_out_rate(double rate, const RateUnits& units);
// The field's text and record for a file's rate field: up to two decimals as the file
// holds it, more shown with two and kept whole.
KeptText rate_shown_for_file(const QString& field, const RateUnits& units);
// Combo38 when the units go from `before` to `after`: the same outdoor air in the
// new rate unit ("######0.00"), or the text kept in those units where the record was
// made in them. Nothing when the rate is no number or the units are unknown.
std::optional<KeptText> rate_after_change(const QString& shown, const QString& record, const RateUnits& before,
                                          const RateUnits& after);

}  // namespace units
