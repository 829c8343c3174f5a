/*
 * Reads and writes the comma-separated value_tag and unit_settings texts, converts shown I-P
 * numbers to SI and back, and checks that a value fits single precision. kept_tag writes fields 3
 * and 4 when an input is left, and kept_in_shown_unit and display_text read them back for showing.
 * leave_keeps_text decides whether a leave rewrites the record, and the typed-text record lets a
 * typed text return after unit changes there and back.
 */
#include "units/value_tag.h"

#include <cfloat>
#include <cmath>

#include "units/conversions.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/unit_factors.h"

std::optional<UnitSystem> unit_setting(const QString& unit_settings, int entry) {
  return parse_unit_system(tag_field(unit_settings, entry));
}

QString uniform_unit_settings(UnitSystem system) {
  QStringList entries;
  for (int i = 0; i < unit_settings_count; ++i) entries << unit_system_text(system);
  return entries.join(',');
}

// A field past the end or below 0 gives the empty text: in "1,0,area,SI,12.5" field 4 is "12.5"
// and field 5 is empty.
QString tag_field(const QString& tag, int field) {
  const QStringList fields = tag.split(',');
  return field >= 0 && field < fields.size() ? fields[field] : QString();
}

QString unit_1(const QString& tag) { return tag_field(tag, 2); }
QString unit_2(const QString& tag) { return tag_field(tag, 3); }
QString unit_3(const QString& tag) { return tag_field(tag, 4); }
std::optional<UnitKind> unit_kind_of_tag(const QString& tag) { return parse_unit_kind(unit_1(tag)); }
std::optional<UnitSystem> unit_system_of_tag(const QString& tag) { return parse_unit_system(unit_2(tag)); }

// A tag shorter than five fields is padded: "a,b" with "X" gives "a,b,,,,X".
QString keep_tag_unit(const QString& selector_tag, const QString& my_string) {
  QStringList head;
  for (int i = 0; i < 5; ++i) head << tag_field(selector_tag, i);
  return head.join(',') + ',' + my_string;
}

bool is_temperature_difference(int input_number) {
  const units::NumberedInput* in = units::find_numbered_input(input_number);
  return in && in->difference;
}

bool converts_between_systems(UnitKind kind) {
  switch (kind) {
    case UnitKind::temperature: case UnitKind::length: case UnitKind::area:
    case UnitKind::sensible_heat: case UnitKind::latent_heat:
      return true;
    case UnitKind::none: case UnitKind::fan_heat: case UnitKind::rate_basis:
      return false;
  }
  return false;
}

// Temperatures take the difference conversion when the numbered-input table marks the input as a
// difference; 10 ft gives 3.048 m.
std::optional<double> shown_to_si(double shown, UnitKind kind, int input_number) {
  switch (kind) {
    case UnitKind::length: return shown * m_per_ft;
    case UnitKind::area: return shown * m2_per_ft2;
    case UnitKind::temperature:
      return is_temperature_difference(input_number) ? fahrenheit_difference_to_celsius(shown)
                                                     : fahrenheit_to_celsius(shown);
    case UnitKind::sensible_heat: case UnitKind::latent_heat: return shown * w_per_btuh;
    case UnitKind::none: case UnitKind::fan_heat: case UnitKind::rate_basis: break;
  }
  return std::nullopt;
}

std::optional<double> si_to_shown(double si, UnitKind kind, int input_number) {
  switch (kind) {
    case UnitKind::length: return si / m_per_ft;
    // 1 sq.m. shows as 1 / 0.0929, about 10.76 sq.ft.
    case UnitKind::area: return si / m2_per_ft2;
    case UnitKind::temperature:
      return is_temperature_difference(input_number) ? celsius_difference_to_fahrenheit(si)
                                                     : celsius_to_fahrenheit(si);
    case UnitKind::sensible_heat: case UnitKind::latent_heat: return si / w_per_btuh;
    case UnitKind::none: case UnitKind::fan_heat: case UnitKind::rate_basis: break;
  }
  return std::nullopt;
}

bool fits_single(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// Checks the shown number, then its SI value (itself for SI, otherwise converted as I-P, no system
// included), then the I-P value back from that SI value. For example, 3e38 m in SI fits, but 3e38
// / 0.3048, about 9.8e38 ft, exceeds FLT_MAX, so it is refused.
bool number_fits_units(double shown, UnitKind kind, std::optional<UnitSystem> system, int input_number) {
  if (!fits_single(shown)) return false;
  // The fan motor's heat gain is kept in Btu/h whichever unit shows it.
  if (kind == UnitKind::fan_heat) return fits_single(shown / w_per_btuh);
  if (!converts_between_systems(kind)) return true;
  const std::optional<double> si = system == UnitSystem::si ? shown : shown_to_si(shown, kind, input_number);
  if (!si || !fits_single(*si)) return false;
  const std::optional<double> in_ip = si_to_shown(*si, kind, input_number);
  return in_ip && fits_single(*in_ip);
}

QString number_refusal(const QString& place) {
  return "The number entered in " + place + " is too large." + QChar(13) + "The previous value is kept.";
}

QString total_refusal(const QString& place) {
  return "The number entered in " + place + " is too large: the lighting total it gives can not be kept." +
         QChar(13) + "The previous value is kept.";
}

QString total_choice_refusal(const QString& place) {
  return "The choice in " + place + " gives a lighting total too large to be kept." + QChar(13) +
         "The previous choice is kept.";
}

QString no_number_refusal(const QString& place) {
  return "The text entered in " + place + " is no number." + QChar(13) + "The previous value is kept.";
}

QString unit_kind_refusal(const QString& place) {
  return "The number entered in " + place + " can not be kept: its unit is unknown." + QChar(13) +
         "The previous value is kept.";
}

// Field 4 is rounded to float before any conversion and the converted result again; a system other
// than SI, none included, is converted as I-P.
std::optional<double> kept_in_shown_unit(int input_number, const QString& tag) {
  const std::optional<UnitKind> kind = unit_kind_of_tag(tag);
  if (!kind) return std::nullopt;
  const float si = static_cast<float>(shown_number(unit_3(tag)));
  if (unit_system_of_tag(tag) == UnitSystem::si) return si;
  const std::optional<double> shown = si_to_shown(si, *kind, input_number);
  if (!shown) return std::nullopt;
  return static_cast<float>(*shown);
}

std::optional<QString> display_text(int input_number, const QString& tag) {
  const std::optional<double> v = kept_in_shown_unit(input_number, tag);
  if (!v) return std::nullopt;
  return two_decimals(*v);
}

// A record with no display text compares unequal to any text, so the leave keeps it.
bool leave_keeps_text(int input_number, const QString& text, const QString& tag, bool edited) {
  return edited || display_text(input_number, tag) != text.trimmed();
}

namespace {
// Fields joined by a mark no number or unit text holds.
constexpr QChar kTypedSeparator = QChar(0x1f);
}  // namespace

// Stores fields 3 and 4 as written with the trimmed text, so typed_text_for can tell whether the
// record still holds the value typed.
QString typed_text_record(const QString& tag, const QString& text) {
  return QStringList{unit_2(tag), unit_3(tag), text.trimmed()}.join(kTypedSeparator);
}

std::optional<QString> typed_text_for(const QString& record, const QString& tag) {
  const QStringList f = record.split(kTypedSeparator);
  // After a switch to the other system field 3 no longer matches and nothing is returned; once
  // field 3 names the typing system again and field 4 is unchanged, the typed text returns.
  if (f.size() != 3 || f[0] != unit_2(tag) || f[1] != unit_3(tag) || f[2].isEmpty()) return std::nullopt;
  return f[2];
}

// Pads the tag to five fields so fields 3 and 4 can be written; on a refusal the unpadded current
// tag is returned, and later catalogue fields pass through.
QString kept_tag(KeepMode keep_value, int input_number, UnitKind my_type, std::optional<UnitSystem> unit_type,
                 const QString& my_text, const QString& current_tag) {
  const double number = shown_number(my_text);
  QStringList f = current_tag.split(',');
  while (f.size() < 5) f << QString();
  switch (keep_value) {
    case KeepMode::value: {
      // A value shown in SI is kept as read; otherwise it is converted as I-P, and a kind that
      // does not convert returns the tag unchanged.
      const std::optional<double> v =
          unit_type == UnitSystem::si ? number : shown_to_si(number, my_type, input_number);
      if (!v || !fits_single(*v)) return current_tag;
      f[4] = single_text(static_cast<float>(*v));
      break;
    }
    case KeepMode::type:
      f[3] = unit_system_text(unit_type);
      break;
    case KeepMode::both:
      // Both mode writes the number into field 4 unconverted, checking only that it fits single
      // precision.
      if (!fits_single(number)) return current_tag;
      f[3] = unit_system_text(unit_type);
      f[4] = single_text(static_cast<float>(number));
      break;
  }
  return f.join(',');
}
