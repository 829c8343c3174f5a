#include "zonefile/zone_file_fields.h"

#include <cmath>

#include "units/unit_caption_texts.h"
#include "units/unit_change_rules.h"
#include "units/number_format.h"
#include "units/value_tag.h"

namespace zonefile {

QString plain_text_field(const QString& shown) {
  QString t = shown;
  return t.replace(',', ';');
}

QString free_text_field(const QString& shown) {
  return shown.isEmpty() ? kEmptyMark : plain_text_field(shown);
}

QString two_decimal_field(const QString& shown) { return two_decimals(shown_number(shown)); }

QString whole_field(const QString& shown) {
  const double v = std::round(shown_number(shown));
  return QString::number(v == 0 ? 0.0 : v, 'f', 0);
}

QStringList value_triple(const QString& tag) { return {unit_1(tag), unit_2(tag), unit_3(tag)}; }

namespace {

struct ChoiceCode {
  const char* shown;
  const char* code;
};
constexpr ChoiceCode kShadeCodes[] = {{"Yes", "y"}, {"No", "n"}};
constexpr ChoiceCode kConstructionCodes[] = {{"Light", "l"}, {"Medium", "m"}, {"Heavy", "h"}};

template <std::size_t N>
QString code_of(const ChoiceCode (&codes)[N], const QString& shown) {
  for (const ChoiceCode& c : codes)
    if (shown == QLatin1String(c.shown)) return QString::fromLatin1(c.code);
  return {};
}

template <std::size_t N>
std::optional<QString> shown_of(const ChoiceCode (&codes)[N], const QString& code) {
  for (const ChoiceCode& c : codes)
    if (code == QLatin1String(c.code)) return QString::fromLatin1(c.shown);
  return std::nullopt;
}

}  // namespace

QString shade_code(const QString& shown) { return code_of(kShadeCodes, shown); }
QString construction_code(const QString& shown) { return code_of(kConstructionCodes, shown); }
std::optional<QString> shade_shown(const QString& code) { return shown_of(kShadeCodes, code); }
std::optional<QString> construction_shown(const QString& code) { return shown_of(kConstructionCodes, code); }

QString lighting_total_field(const QString& application, const QString& lighting,
                             const QString& floor_area) {
  if (application.trimmed() == "User Input") return two_decimal_field(lighting);
  return two_decimals(shown_number(lighting) * shown_number(floor_area));
}

bool is_file_number(const QString& field) {
  bool ok = false;
  const double v = field.trimmed().toDouble(&ok);
  return ok && fits_single(v);
}

bool lighting_total_fits(const QString& application, const QString& lighting, const QString& floor_area,
                         const QString& floor_area_tag, std::optional<UnitSystem> area_setting) {
  if (!is_file_number(lighting_total_field(application, lighting, floor_area))) return false;
  if (!area_setting) return true;
  const UnitSystem other = *area_setting == UnitSystem::si ? UnitSystem::ip : UnitSystem::si;
  // The floor area as kept, shown in the other system; the density converted as
  // the unit change converts it (a text that is no plain number stays).
  const QString kept = kept_tag(KeepMode::value, 1, UnitKind::area, unit_system_of_tag(floor_area_tag),
                                floor_area.trimmed(), floor_area_tag);
  const std::optional<QString> area_other =
      display_text(1, kept_tag(KeepMode::type, 1, UnitKind::area, other, " ", kept));
  if (!area_other) return true;
  // A total in W ("User Input") is not converted.
  const QString lighting_other =
      application.trimmed() == "User Input"
          ? lighting
          : units::converted_lighting_density(lighting, area_setting, other).value_or(lighting);
  // The density the other system shows is read again when its field is left.
  return fits_single(shown_number(lighting_other)) &&
         is_file_number(lighting_total_field(application, lighting_other, *area_other));
}

QString fan_motor_field(const QString& shown, const QStringList& items, double fan_motor_heat) {
  if (units::catalogue_item_index(shown, items) >= 0) return shown.trimmed();
  return two_decimals(fan_motor_heat);
}

bool is_change_snapshot(const QString& path) {
  return path.section('\\', -1).section('/', -1).startsWith("check", Qt::CaseInsensitive);
}

QList<int> writer_progress_values(const QString& path) {
  if (is_change_snapshot(path)) return {55, 60, 65, 70, 75, 80, 85};
  return {15, 20, 25, 30, 35, 40, 45};
}

}  // namespace zonefile
