/*
 * Keeps the exact number behind a value shown with two decimals, so unit changes and saves do not
 * pile up rounding. A density or outdoor-air rate is packed with its units and texts into a record
 * of five separated fields. Parsing a record gives nothing unless all five fields are there and
 * the number fields read. The two after_change functions recover the kept value from a shown text
 * and its record, show it in new units and pass that kept record on, so repeated switches convert
 * from the kept value rather than the rounded text. rate_file_text picks the digits written to a
 * file.
 */
#include "units/kept_numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

#include "units/number_format.h"
#include "units/outdoor_air_rate.h"
#include "units/unit_change_rules.h"

namespace units {

namespace {
// Fields joined by a mark no number or unit text holds.
constexpr QChar kSeparator = QChar(0x1f);

// Seventeen significant digits read back as the same double, so the record's density survives the
// round trip.
QString exact(double v) { return QString::number(v, 'g', 17); }

std::optional<double> number_field(const QString& field) {
  bool ok = false;
  const double v = field.toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}
}  // namespace

QString kept_density_record(const KeptDensity& k) {
  return QStringList{unit_system_text(k.system), exact(k.density), k.text, k.total, k.area_si}.join(kSeparator);
}

std::optional<KeptDensity> kept_density(const QString& record) {
  const QStringList f = record.split(kSeparator);
  // An empty record splits into one field and is refused.
  if (f.size() != 5) return std::nullopt;
  const std::optional<UnitSystem> system = parse_unit_system(f[0]);
  const std::optional<double> density = number_field(f[1]);
  if (!system || !density) return std::nullopt;
  return KeptDensity{*system, *density, f[2], f[3], f[4]};
}

std::optional<KeptDensity> shown_density(const QString& text, std::optional<UnitSystem> system) {
  if (!system || !whole_number(text)) return std::nullopt;
  // The density is the text's number passed through two_decimals and read again, while the record
  // keeps the text as typed.
  return KeptDensity{*system, shown_number(two_decimals(shown_number(text))), text, {}, {}};
}

namespace {
QString density_text(double density) { return format_number(density, "##0.00"); }
}  // namespace

KeptText density_shown(double density, UnitSystem system, const QString& total, const QString& area_si) {
  const QString shown = density_text(density);
  return {shown, kept_density_record({system, density, shown, total, area_si})};
}

std::optional<KeptText> density_kept_whole(const QString& number, std::optional<UnitSystem> system) {
  const std::optional<double> density = whole_number(number);
  if (!system || !density) return std::nullopt;
  return density_shown(*density, *system);
}

QString kept_rate_record(const KeptRate& k) {
  return QStringList{QString::number(k.units.basis), unit_system_text(k.units.ventilation),
                     unit_system_text(k.units.area), k.number, k.shown}
      .join(kSeparator);
}

std::optional<KeptRate> kept_rate(const QString& record) {
  const QStringList f = record.split(kSeparator);
  if (f.size() != 5) return std::nullopt;
  bool basis_ok = false;
  const int basis = f[0].toInt(&basis_ok);
  if (!basis_ok || !whole_number(f[3])) return std::nullopt;
  // An unreadable unit-system field is kept as empty rather than refusing the record; only the
  // basis and the number must read.
  return KeptRate{{basis, parse_unit_system(f[1]), parse_unit_system(f[2])}, f[3], f[4]};
}

std::optional<KeptRate> rate_behind(const QString& shown, const QString& record, const RateUnits& units) {
  // The record counts only while its basis matches. Otherwise, as after a basis change, the shown
  // text becomes the kept rate in the given units.
  if (std::optional<KeptRate> k = kept_rate(record); k && k->units.basis == units.basis) return k;
  if (!whole_number(shown)) return std::nullopt;
  return KeptRate{units, shown.trimmed(), shown};
}

namespace {
// The factor of a rate in `units` for a floor of 1 m2 and a height of 1 m: the ratio of
// two of them converts a rate between units, whatever the zone's dimensions.
double unit_factor(const RateUnits& u) {
  // With a floor and height of 1 the factor holds only the unit conversion. rate_in divides two
  // such factors, so 10 in units of factor 2 becomes 20 in units of factor 1.
  return outdoor_air_factor(outdoor_air_basis(u.ventilation, u.area, u.basis, 1, 1));
}

// Ten significant digits of a figure.
double ten_digits(double v) { return QString::number(v, 'g', 10).toDouble(); }
}  // namespace

QString rate_text(double rate) { return QString::number(rate, 'g', 15); }

std::optional<double> rate_in(const KeptRate& k, const RateUnits& to) {
  const std::optional<double> rate = whole_number(k.number);
  if (!rate || k.units.basis != to.basis) return std::nullopt;
  // Identical units return the number untouched, with no multiply and divide.
  if (k.units == to) return *rate;
  const double from_factor = unit_factor(k.units), to_factor = unit_factor(to);
  if (from_factor == 0 || to_factor == 0) return std::nullopt;
  return *rate * from_factor / to_factor;
}

std::optional<double> outdoor_air_cfm(const KeptRate& k, double floor_area_si, double height_si, double people) {
  const std::optional<double> rate = whole_number(k.number);
  if (!rate) return std::nullopt;
  const OutdoorAirBasis basis =
      outdoor_air_basis(k.units.ventilation, k.units.area, k.units.basis, floor_area_si, height_si);
  double cfm = *rate * outdoor_air_factor(basis);
  // The per-person factor holds only the unit conversion.
  if (k.units.basis == 0) cfm *= people;
  // Infinite or NaN results come back as they are; finite ones are cut to ten significant digits
  // through text.
  return std::isfinite(cfm) ? ten_digits(cfm) : cfm;
}

namespace {
// Significant digits of a number's text (leading zeros aside).
int significant_digits(const QString& text) {
  QString mantissa = text.trimmed().section(QRegularExpression("[eE]"), 0, 0);
  mantissa.remove('-').remove('+').remove('.');
  while (mantissa.startsWith('0')) mantissa.remove(0, 1);
  return static_cast<int>(mantissa.size());
}
}  // namespace

std::optional<QString> rate_file_text(const KeptRate& k, const RateUnits& units, const QString& shown) {
  // Unchanged units write the kept text back exactly.
  if (k.units == units) return k.number;
  const std::optional<double> rate = rate_in(k, units), kept = whole_number(k.number);
  if (!rate || !kept) return std::nullopt;
  // The two decimals shown where they are the rate itself, as a person writes it.
  if (const std::optional<double> two = whole_number(shown); two && *two == shown_number(rate_text(*rate)))
    return shown.trimmed();
  // A number a conversion wrote goes back as the text it came from.
  if (significant_digits(k.number) > 15) return rate_text(*rate);
  // Else the fewest digits (15 to 17) from which that text comes back: a save in the
  // other units and an open keep the rate there and back.
  for (int digits = 15; digits < 17; ++digits) {
    const QString text = QString::number(*rate, 'g', digits);
    const std::optional<double> back = rate_in(KeptRate{units, text, {}}, k.units);
    // Each candidate is converted back into the kept units and compared there after rounding to 15
    // digits; 15 and then 16 digits are tried.
    if (back && QString::number(*back, 'g', 15).toDouble() == *kept) return text;
  }
  // Seventeen digits always read back as the same double, so it is the fallback.
  return QString::number(*rate, 'g', 17);
}

KeptText worked_out_rate(double rate, const RateUnits& units) {
  const QString shown = format_number(rate, "######0.00"), number = rate_text(rate);
  // A rate of 12.5 shows "12.50" and needs no record, since both texts read as 12.5; 12.345 gets
  // one.
  if (shown_number(shown) == shown_number(number)) return {shown, {}};
  return {shown, kept_rate_record({units, number, shown})};
}

KeptText rate_shown_for_file(const QString& field, const RateUnits& units) {
  const QString t = field.trimmed();
  const int point = t.indexOf('.');
  // Only a text with an exponent or more than two decimals gets a record; "1.5" or "2.25" stay as
  // read.
  const bool more_digits = t.contains('e', Qt::CaseInsensitive) || (point >= 0 && t.size() - point - 1 > 2);
  const std::optional<double> rate = whole_number(field);
  if (!more_digits || !rate) return {field, {}};
  const QString shown = format_number(*rate, "######0.00");
  return {shown, kept_rate_record({units, t, shown})};
}

std::optional<KeptText> density_after_change(const QString& shown, const QString& record,
                                             std::optional<UnitSystem> before, std::optional<UnitSystem> now) {
  if (!now || before == now) return std::nullopt;
  std::optional<KeptDensity> k = kept_density(record);
  // Without a readable record, the shown text in the previous system becomes the kept value.
  if (!k) k = shown_density(shown, before);
  if (!k) return std::nullopt;
  const QString text =
      k->system == *now ? k->text : density_text(density_per_area_of(k->density, *now));
  return KeptText{text, kept_density_record(*k)};
}

std::optional<KeptText> rate_after_change(const QString& shown, const QString& record, const RateUnits& before,
                                          const RateUnits& after) {
  const std::optional<KeptRate> k = rate_behind(shown, record, before);
  if (!k) return std::nullopt;
  if (k->units == after) return KeptText{k->shown, kept_rate_record(*k)};
  const std::optional<double> rate = rate_in(*k, after);
  // A basis mismatch or a zero factor gives no conversion, and nothing is returned.
  if (!rate) return std::nullopt;
  return KeptText{format_number(*rate, "######0.00"), kept_rate_record(*k)};
}

}  // namespace units
