/*
 * Finds the factor that turns a base outdoor-air rate per person into the chosen rate basis and
 * unit systems, and formats the rate that results. It also builds the two comma-separated
 * value_tags the rate frame keeps. multiply_rate chooses a formula from the basis and the two unit
 * systems, and catalogue_rate_text multiplies and formats. kept_rate_tags rewrites fields 3 and 4
 * of the basis and rate tags according to the keep mode. In value1 mode it uses multiply_rate's
 * factor to turn a shown rate back into a base rate.
 */
#include "form/rate_factor.h"

#include <QStringList>
#include <cmath>

#include "units/number_format.h"
#include "units/unit_factors.h"

std::optional<double> multiply_rate(const RateFactorInputs& in) {
  const double d = in.density;
  const double a = in.floor_area;
  const double h = in.height;
  const bool v_ip = in.ventilation_system == UnitSystem::ip;
  const bool v_si = in.ventilation_system == UnitSystem::si;
  const bool a_ip = in.area_system == UnitSystem::ip;
  const bool a_si = in.area_system == UnitSystem::si;
  // Inside a known basis, an unset unit system gives 0.0. Only an unknown basis gives no factor.
  switch (in.basis) {
    case 0:
      // Per person: the area system plays no part.
      return v_ip ? 1.0 : (v_si ? l_s_per_cfm : 0.0);
    case 1:
      // Per 1000 sq.ft in I-P: a density of 10 gives 0.01.
      if (v_ip && a_ip) return d / 1000;
      if (v_ip && a_si) return d / m2_per_1000_ft2;
      if (v_si && a_si) return d * l_s_per_cfm / m2_per_1000_ft2;
      if (v_si && a_ip) return d * l_s_per_cfm / 1000;
      return 0.0;
    case 2:
      // A height of 0 (or no number) cannot be divided by: no air changes.
      if (h == 0) return 0.0;
      if (v_ip && a_ip) return d * minutes_per_hour / (h * 1000);
      if (v_ip && a_si) return d * minutes_per_hour * m_per_ft / (h * 1000);
      if (v_si && a_si) return d * 6 * 6 * l_s_per_cfm / (h * 10000 * m2_per_ft2);
      if (v_si && a_ip) return d * 3600 * l_s_per_cfm * ft3_per_m3 / (h * 1000 * 1000);
      return 0.0;
    case 3:
      // The total rate also multiplies by the floor area: a density of 10 on 2000 sq.ft gives 20.
      if (v_ip && a_ip) return d * a / 1000;
      if (v_ip && a_si) return d * a / m2_per_1000_ft2;
      if (v_si && a_si) return d * a * l_s_per_cfm / m2_per_1000_ft2;
      if (v_si && a_ip) return d * a * l_s_per_cfm / 1000;
      return 0.0;
    default:
      return std::nullopt;
  }
}

QString catalogue_rate_text(double base_rate, std::optional<double> factor) {
  // A missing factor counts as 0, so the text reads "0.00".
  return format_number(base_rate * factor.value_or(0), "###0.00");
}

namespace {
QStringList fields_of(const QString& tag) {
  QStringList f = tag.split(',');
  while (f.size() < 5) f << QString();
  return f;
}
}  // namespace

RateTags kept_rate_tags(RateKeep keep_value, std::optional<UnitSystem> type2, std::optional<UnitSystem> type5, int idx,
                        const QString& my_text2, std::optional<double> factor, const RateTags& current) {
  QStringList basis = fields_of(current.basis_tag);
  QStringList rate = fields_of(current.rate_tag);
  const QString idx_text = single_text(static_cast<float>(idx));
  float base = 0;
  if (keep_value == RateKeep::value1) {
    const double f = factor.value_or(0);
    // The shown rate divided by the factor gives the base rate: 20 with a factor of 2 gives 10. A
    // factor that is 0 or missing gives 0.
    base = f != 0 ? static_cast<float>(shown_number(my_text2) / f) : 0.0f;
  } else if (keep_value == RateKeep::value2) {
    // toFloat reads the whole trimmed text and gives 0 when that text is not a number.
    base = my_text2.trimmed().toFloat();
  } else if (keep_value == RateKeep::both) {
    base = static_cast<float>(shown_number(my_text2));
  }
  // A rate beyond single precision is never kept.
  if (!std::isfinite(base)) return current;
  // Modes that write no rate start from the current tags, so the base computed above is not used
  // in them.
  RateTags out = current;
  switch (keep_value) {
    case RateKeep::value1:
    case RateKeep::value2:
      basis[4] = idx_text;
      rate[4] = single_text(base);
      out = {basis.join(','), rate.join(',')};
      break;
    case RateKeep::value3:
      basis[4] = idx_text;
      out.basis_tag = basis.join(',');
      break;
    case RateKeep::both:
      basis[3] = unit_system_text(type2);
      basis[4] = idx_text;
      rate[3] = unit_system_text(type5);
      rate[4] = single_text(base);
      out = {basis.join(','), rate.join(',')};
      break;
    case RateKeep::type1:
      basis[3] = unit_system_text(type2);
      out.basis_tag = basis.join(',');
      break;
    case RateKeep::type2:
      rate[3] = unit_system_text(type5);
      out.rate_tag = rate.join(',');
      break;
  }
  return out;
}
