/*
 * Turns the engine's summary lines and the main form's inputs into the value texts and captions of
 * the summary display. Each unit rule reads one entry of the unit settings text through
 * unit_setting and returns nothing when that entry names no system, which leaves the row at its
 * design text. summary_figures applies the rules row by row and sets a caption only when its
 * choosing entry is known. Input values come from the number the form keeps, or else from the
 * shown text.
 */
#include "results/summary_values.h"

#include "units/conversions.h"
#include "units/number_format.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"

namespace {

using System = std::optional<UnitSystem>;

bool is_si(System e) { return e == UnitSystem::si; }
bool is_ip(System e) { return e == UnitSystem::ip; }
bool known(System e) { return e.has_value(); }

const char* const whole = "#,###,##0";

// An empty input stays empty, so a missing summary line or an unknown unit leaves the row
// untouched.
std::optional<QString> formatted(std::optional<double> v, const char* pattern) {
  if (!v) return std::nullopt;
  return format_number(*v, pattern);
}

// Captions of rows 3 to 7 by entries 8 and 12.
QStringList per_area_captions(System load, System area) {
  // Entry 8 picks the load unit and entry 12 the area part; each name gets two spaces before and
  // after it, giving for example "  Total  Watt/sq.m.".
  const QString unit = is_si(load) ? (is_si(area) ? "Watt/sq.m." : "Watt/ft.")
                                   : (is_si(area) ? "Btu/h/sq.m." : "Btu/h/sq.ft.");
  QStringList names{"Total", "External", "Internal", "Outdoor Air", "Loss & Safety"};
  for (QString& n : names) n = "  " + n + "  " + unit;
  return names;
}

}  // namespace

std::optional<double> summary_line(const QStringList& viewtxt, int n) {
  // Lines are 1-based; an n of 0, or n of 32 on a 31-line file, gives nothing rather than a zero.
  if (n < 1 || n > viewtxt.size()) return std::nullopt;
  return shown_number(viewtxt[n - 1]);
}

std::optional<double> heat(double x, const QString& units) {
  const System e = unit_setting(units, 8);
  if (is_si(e)) return x * w_per_btuh;
  if (is_ip(e)) return x;
  return std::nullopt;
}

std::optional<double> heat_per_area(double x, const QString& units) {
  const System load = unit_setting(units, 8), area = unit_setting(units, 12);
  if (!known(load) || !known(area)) return std::nullopt;
  // Load in SI applies the watt factor, and an IP area applies the square-metre-per-square-foot
  // factor, so IP load with SI area returns the number unchanged.
  if (is_si(load)) return is_si(area) ? x * w_per_btuh : x * w_per_btuh * m2_per_ft2;
  return is_si(area) ? x : x * m2_per_ft2;
}

std::optional<double> supply_air(double x, const QString& units) {
  const System e = unit_setting(units, 9);
  if (is_si(e)) return x * l_s_per_cfm;
  if (is_ip(e)) return x;
  return std::nullopt;
}

std::optional<double> supply_per_capacity(double x, const QString& units) {
  const System e = unit_setting(units, 9);
  // The SI branch converts cfm to L/s and then divides by kW per ton, turning a per-ton figure
  // into a per-kW one.
  if (is_si(e)) return x * l_s_per_cfm / kw_per_ton;
  if (is_ip(e)) return x;
  return std::nullopt;
}

double kept_or_shown(std::optional<double> kept, const QString& shown) {
  return kept ? *kept : shown_number(shown);
}

std::optional<double> temperature(double x, const QString& units) {
  const System out = unit_setting(units, 10), in = unit_setting(units, 0);
  // Entry 10 is the output temperature unit and entry 0 the input one; the conversion runs only
  // when they differ, and it goes through float.
  if (is_si(out)) return is_si(in) ? x : f_to_c(static_cast<float>(x));
  if (is_ip(out)) return is_ip(in) ? x : c_to_f(static_cast<float>(x));
  return std::nullopt;
}

std::optional<double> temperature_difference(double x, const QString& units) {
  const System out = unit_setting(units, 10), in = unit_setting(units, 0);
  if (is_si(out)) return is_si(in) ? x : delta_f_to_c(static_cast<float>(x));
  if (is_ip(out)) return is_ip(in) ? x : delta_c_to_f(static_cast<float>(x));
  return std::nullopt;
}

namespace {

std::optional<QString> length_or_area(const QString& shown, double x, const QString& units, double factor) {
  const System out = unit_setting(units, 11), in = unit_setting(units, 2);
  // Entry 11 is the output length unit and entry 2 the input one; when they match, the form's own
  // text is returned untouched, otherwise the converted value is rounded to two decimals.
  if (is_si(out)) return is_si(in) ? shown : two_decimals(x * factor);
  if (is_ip(out)) return is_ip(in) ? shown : two_decimals(x / factor);
  return std::nullopt;
}

}  // namespace

std::optional<QString> floor_area_text(const QString& shown, double value, const QString& units) {
  return length_or_area(shown, value, units, m2_per_ft2);
}

std::optional<QString> height_text(const QString& shown, double value, const QString& units) {
  return length_or_area(shown, value, units, m_per_ft);
}

std::optional<double> output_floor_area(double x, const QString& units) {
  const System out = unit_setting(units, 11), in = unit_setting(units, 2);
  if (!known(out)) return std::nullopt;
  // Matching units return the value unrounded; otherwise the output system alone picks whether to
  // multiply or divide by the factor.
  if (out == in) return x;
  return is_si(out) ? x * m2_per_ft2 : x / m2_per_ft2;
}

double ventilation_total(const SummaryInputs& in) {
  const QString basis = in.zone.vent_basis;
  // Basis names compare without case, so "l/s/person" also matches.
  const auto is = [&](const char* word) { return basis.compare(word, Qt::CaseInsensitive) == 0; };
  const ZoneReading& z = in.zone;
  const double rate = kept_or_shown(z.kept.vent_rate, z.vent_rate);
  const double area = kept_or_shown(z.kept.floor_area, z.floor_area);
  // A per-person basis multiplies the shown people count by the rate, e.g. 10 people at 5 gives
  // 50.
  if (is("L/s/person") || is("cfm/person")) return shown_number(z.people) * rate;
  if (is("L/s/sq.m.") || is("L/s/sq.ft.") || is("cfm/sq.m.") || is("cfm/sq.ft.")) return area * rate;
  if (is("L/s") || is("cfm")) return rate;
  if (is("Air Change")) {
    // Room volume times changes per hour, into the form's ventilation unit.
    const double volume_per_hour = rate * area * kept_or_shown(z.kept.height, z.height);
    const bool metric = is_si(unit_setting(in.zone.unit_settings, 2));
    const bool litres = is_si(unit_setting(in.zone.unit_settings, 6));
    // Volume per hour is in cubic metres when entry 2 is SI; entry 6 picks L/s or cfm for the
    // result, and for cubic feet the hourly volume is first divided into cfm.
    if (metric) return litres ? volume_per_hour / m3_h_per_l_s : volume_per_hour * cfm_per_m3_h;
    const double cfm = volume_per_hour / minutes_per_hour;
    return litres ? cfm * l_s_per_cfm : cfm;
  }
  // An unrecognised basis gives zero ventilation.
  return 0;
}

std::optional<double> ventilation_output(double t, const QString& units) {
  const System out = unit_setting(units, 13), in = unit_setting(units, 6);
  if (is_si(out)) return is_si(in) ? t : t * l_s_per_cfm;
  if (is_ip(out)) return is_ip(in) ? t : t / l_s_per_cfm;
  return std::nullopt;
}

SummaryFigures summary_figures(const SummaryInputs& in) {
  SummaryFigures f;
  const QString& u = in.zone.unit_settings;
  auto line = [&](int n) { return summary_line(in.viewtxt, n); };
  // Runs a rule only when the line exists, so a short summary file yields empty rows instead of
  // zeros.
  auto apply = [](std::optional<double> x, auto rule) -> std::optional<double> {
    return x ? rule(*x) : std::nullopt;
  };

  const System e8 = unit_setting(u, 8), e9 = unit_setting(u, 9), e10 = unit_setting(u, 10),
                e11 = unit_setting(u, 11), e12 = unit_setting(u, 12), e13 = unit_setting(u, 13);

  f.values[0] = formatted(apply(line(1), [&](double x) { return heat(x, u); }), whole);
  if (known(e8)) f.captions[0] = is_si(e8) ? "  Total Cooling Load (W)" : "  Total Cooling Load (Btu/h)";
  f.values[1] = formatted(line(2), "#,###,##0.00");
  f.values[2] = formatted(line(3), whole);

  if (known(e8) && known(e12)) {
    const QStringList caps = per_area_captions(e8, e12);
    for (int i = 0; i < 5; ++i) f.captions[3 + i] = caps[i];
  }
  for (int i = 0; i < 5; ++i)
    f.values[3 + i] = formatted(apply(line(4 + i), [&](double x) { return heat_per_area(x, u); }), whole);

  const std::optional<double> s = apply(line(9), [&](double x) { return supply_air(x, u); });
  f.values[8] = formatted(s, whole);
  f.values[9] = formatted(apply(line(10), [&](double x) { return supply_per_capacity(x, u); }), whole);
  if (known(e9)) {
    f.captions[8] = is_si(e9) ? "  Supply Air (L/s)" : "  Supply Air (cfm)";
    f.captions[9] = is_si(e9) ? "  L/s/kW" : "  Cfm/Ton";
  }

  f.values[11] = in.zone_name;
  f.values[12] = in.zone.area_type;

  for (int i = 0; i < 21; ++i)
    f.values[13 + i] = formatted(apply(line(11 + i), [&](double x) { return heat(x, u); }), whole);
  if (known(e8)) {
    f.command5 = is_si(e8) ? "Load Component in Watt" : "Load Component in Btu/h";
    f.command6 = is_si(e8) ? "Total Load Component in Watt" : "Total Load Component in Btu/h";
  }

  f.values[34] = in.zone.latitude;
  const ZoneReading& z = in.zone;
  f.values[35] = formatted(temperature_difference(kept_or_shown(z.kept.db_range, z.db_range), u), "#,###,##0.0");
  f.values[36] = formatted(temperature(kept_or_shown(z.kept.outside_db, z.outside_db), u), "#,###,##0.0");
  f.values[37] = formatted(temperature(kept_or_shown(z.kept.outside_wb, z.outside_wb), u), "#,###,##0.0");
  f.values[38] = formatted(temperature(kept_or_shown(z.kept.inside_db, z.inside_db), u), "#,###,##0.0");
  if (known(e10)) {
    const QString t = is_si(e10) ? "(C)" : "(F)";
    f.captions[35] = "  DB Range " + t;
    f.captions[36] = "  Outside DB " + t;
    f.captions[37] = "  Outside WB " + t;
    f.captions[38] = "  Inside DB " + t;
  }
  // Relative humidity gets no unit rule, so this row is always set.
  f.values[39] = format_number(shown_number(in.zone.inside_rh), whole);
  const double area = kept_or_shown(z.kept.floor_area, z.floor_area);
  // The area text keeps the form's wording when the units match, otherwise the kept or shown
  // number converted.
  f.values[40] = floor_area_text(z.floor_area, area, u);
  f.values[41] = height_text(z.height, kept_or_shown(z.kept.height, z.height), u);
  if (known(e11)) {
    f.captions[40] = is_si(e11) ? "  Floor Area (sq.m.)" : "  Floor Area (sq.ft.)";
    f.captions[41] = is_si(e11) ? "  Height (m.)" : "  Height (ft.)";
  }
  f.values[42] = in.zone.people;
  f.values[43] = formatted(ventilation_output(ventilation_total(in), u), whole);
  if (known(e13))
    f.captions[43] = is_si(e13) ? "  Max. Ventilation Rate (L/s)" : "  Max. Ventilation Rate (cfm)";

  // Supply air per floor area, from the floor area as kept; blank for a zero area.
  if (known(e9) && known(e12))
    f.captions[10] = QString("  ") + (is_si(e9) ? "L/s" : "Cfm") + (is_si(e12) ? "/sq.m." : "/sq.ft.");
  const double a = output_floor_area(area, u).value_or(0.0);
  if (s && line(9) && a != 0) f.values[10] = format_number(*s / a, "##,##0.0");
  else if (!known(e9) && line(9) && a != 0) f.values[10] = format_number(0.0, "##,##0.0");
  return f;
}
