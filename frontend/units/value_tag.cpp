#include "units/value_tag.h"

#include <cfloat>
#include <cmath>

#include "units/number_format.h"

QString unit_setting(const QString& unit_settings, int entry) {
  return tag_field(unit_settings, entry);
}

QString uniform_unit_settings(const QString& system) {
  QStringList entries;
  for (int i = 0; i < unit_settings_count; ++i) entries << system;
  return entries.join(',');
}

QString tag_field(const QString& tag, int field) {
  const QStringList fields = tag.split(',');
  return field >= 0 && field < fields.size() ? fields[field] : QString();
}

QString unit_1(const QString& tag) { return tag_field(tag, 2); }
QString unit_2(const QString& tag) { return tag_field(tag, 3); }
QString unit_3(const QString& tag) { return tag_field(tag, 4); }

QString keep_tag_unit(const QString& selector_tag, const QString& my_string) {
  QStringList head;
  for (int i = 0; i < 5; ++i) head << tag_field(selector_tag, i);
  return head.join(',') + ',' + my_string;
}

bool is_temperature_difference(int input_number) {
  return input_number == 9 || input_number == 13 || input_number == 16 || input_number == 19;
}

double shown_to_si(double shown, const QString& kind, int input_number) {
  double si = 0;
  if (kind == "length") si = shown * 0.3048;
  if (kind == "area") si = shown * 0.0929;
  if (kind == "temperature") si = (shown - 32) * 5 / 9;
  if (kind == "temperature" && is_temperature_difference(input_number)) si = shown * 5 / 9;
  if (kind == "sh" || kind == "lh") si = shown * 0.2931;
  return si;
}

double si_to_shown(double si, const QString& kind, int input_number) {
  double shown = 0;
  if (kind == "length") shown = si / 0.3048;
  if (kind == "area") shown = si / 0.0929;
  if (kind == "temperature") shown = si * 9 / 5 + 32;
  if (kind == "temperature" && is_temperature_difference(input_number)) shown = si * 9 / 5;
  if (kind == "sh" || kind == "lh") shown = si / 0.2931;
  return shown;
}

bool fits_single(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool number_fits_units(double shown, const QString& kind, const QString& system, int input_number) {
  if (!fits_single(shown)) return false;
  // The fan motor's heat gain is kept in Btu/h whichever unit shows it.
  if (kind == "heat") return fits_single(shown / 0.2931);
  const bool converted = kind == "length" || kind == "area" || kind == "temperature" || kind == "sh" || kind == "lh";
  if (!converted) return true;
  const double si = system == "SI" ? shown : shown_to_si(shown, kind, input_number);
  return fits_single(si) && fits_single(si_to_shown(si, kind, input_number));
}

QString number_refusal(const QString& place) {
  return "The number entered in " + place + " is too large." + QChar(13) + "The previous value is kept.";
}

QString display_text(int input_number, const QString& tag) {
  const float si = static_cast<float>(shown_number(unit_3(tag)));
  float v = si;
  if (unit_2(tag) != "SI") v = static_cast<float>(si_to_shown(si, unit_1(tag), input_number));
  return two_decimals(v);
}

QString kept_tag(const QString& keep_value, int input_number, const QString& my_type,
                 const QString& unit_type, const QString& my_text, const QString& current_tag) {
  const double number = shown_number(my_text);
  QStringList f = current_tag.split(',');
  while (f.size() < 5) f << QString();
  if (keep_value == "value") {
    const double v = unit_type == "SI" ? number : shown_to_si(number, my_type, input_number);
    if (!fits_single(v)) return current_tag;
    f[4] = single_text(static_cast<float>(v));
  } else if (keep_value == "type") {
    f[3] = unit_type;
  } else if (keep_value == "both") {
    if (!fits_single(number)) return current_tag;
    f[3] = unit_type;
    f[4] = single_text(static_cast<float>(number));
  } else {
    return current_tag;
  }
  return f.join(',');
}
