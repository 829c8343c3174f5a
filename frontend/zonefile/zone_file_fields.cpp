#include "zonefile/zone_file_fields.h"

#include <cmath>

#include "units/unit_caption_texts.h"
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

QString fan_motor_field(const QString& shown, const QStringList& items, double fan_motor_heat) {
  if (units::catalogue_item_index(shown, items) >= 0) return shown.trimmed();
  return two_decimals(fan_motor_heat);
}

QList<int> writer_progress_values(const QString& path) {
  QString name = path.section('\\', -1).section('/', -1);
  if (name.startsWith("check", Qt::CaseInsensitive)) return {55, 60, 65, 70, 75, 80, 85};
  return {15, 20, 25, 30, 35, 40, 45};
}

}  // namespace zonefile
