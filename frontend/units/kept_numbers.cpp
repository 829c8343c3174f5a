#include "units/kept_numbers.h"

#include <QStringList>

#include "units/number_format.h"
#include "units/unit_change_rules.h"

namespace units {

namespace {
// Fields joined by a mark no number or unit text holds.
constexpr QChar kSeparator = QChar(0x1f);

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
  if (f.size() != 5) return std::nullopt;
  const std::optional<UnitSystem> system = parse_unit_system(f[0]);
  const std::optional<double> density = number_field(f[1]);
  if (!system || !density) return std::nullopt;
  return KeptDensity{*system, *density, f[2], f[3], f[4]};
}

std::optional<KeptDensity> shown_density(const QString& text, std::optional<UnitSystem> system) {
  if (!system || !whole_number(text)) return std::nullopt;
  return KeptDensity{*system, shown_number(two_decimals(shown_number(text))), text, {}, {}};
}

QString kept_rate_record(const KeptRate& k) {
  return QStringList{k.text, exact(k.factor), exact(k.shown_factor)}.join(kSeparator);
}

std::optional<KeptRate> kept_rate(const QString& record) {
  const QStringList f = record.split(kSeparator);
  if (f.size() != 3) return std::nullopt;
  const std::optional<double> factor = number_field(f[1]), shown_factor = number_field(f[2]);
  if (!factor || !shown_factor) return std::nullopt;
  return KeptRate{f[0], *factor, *shown_factor};
}

std::optional<KeptText> density_after_change(const QString& shown, const QString& record,
                                             std::optional<UnitSystem> before, std::optional<UnitSystem> now) {
  if (!now || before == now) return std::nullopt;
  std::optional<KeptDensity> k = kept_density(record);
  if (!k) k = shown_density(shown, before);
  if (!k) return std::nullopt;
  const QString text =
      k->system == *now ? k->text : format_number(density_per_area_of(k->density, *now), "##0.00");
  return KeptText{text, kept_density_record(*k)};
}

std::optional<KeptText> rate_after_change(const QString& shown, const QString& record, double factor_before,
                                          double factor_after) {
  std::optional<KeptRate> k = kept_rate(record);
  // A record holds only for the outdoor air the field shows now: a new floor area or
  // zone height since moved the factor and so the air.
  if (!k || k->shown_factor != factor_before) k = KeptRate{shown, factor_before, factor_before};
  std::optional<QString> text = k->factor == factor_after ? std::optional<QString>(k->text)
                                                          : converted_outdoor_air(k->text, k->factor, factor_after);
  if (!text || !whole_number(k->text)) return std::nullopt;
  k->shown_factor = factor_after;
  return KeptText{*text, kept_rate_record(*k)};
}

}  // namespace units
