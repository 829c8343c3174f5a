/*
 * Builds printtxt.out, the flat text that the printed report's table is read from.
 * gather_summary_inputs reads the summary result lines and the zone form. printable_lines turns
 * them into 46 "label\value", heading or bare number lines, choosing unit labels from the unit
 * settings and converting values with the unit helpers. save_data_print chains the two and writes
 * the file to the system folder, returning the first failure's reason without writing.
 */
#include "results/printable_file.h"

#include <QFileInfo>

#include "form/zone_reading.h"
#include "units/file_names.h"
#include "units/input_helpers.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "units/exchanged_files.h"

namespace {

// An unset or unknown unit counts as not SI, so labels fall back to the IP wording.
bool is_si(std::optional<UnitSystem> e) { return e == UnitSystem::si; }

QString text_or_empty(const std::optional<QString>& v) { return v.value_or(QString()); }

// A value the converter rejects yields an empty cell, not a number.
QString number_or_empty(const std::optional<double>& v, const char* pattern) {
  return v ? format_number(*v, pattern) : QString();
}

}  // namespace

PrintableText printable_lines(const SummaryInputs& in) {
  PrintableText out;
  // L dereferences summary_line without a test, so this length check must come before any L(n).
  if (in.viewtxt.size() < summary_lines) {
    out.error = "The summary result file " + exchanged::summary_file + " holds " + QString::number(in.viewtxt.size()) +
                " lines of " + QString::number(summary_lines) + ".";
    return out;
  }
  const QString& u = in.zone.unit_settings;
  const std::optional<UnitSystem> e8 = unit_setting(u, 8), e9 = unit_setting(u, 9), e10 = unit_setting(u, 10),
                                  e11 = unit_setting(u, 11), e12 = unit_setting(u, 12), e13 = unit_setting(u, 13);
  const auto L = [&](int n) { return *summary_line(in.viewtxt, n); };
  QStringList& f = out.lines;
  // Label and value are joined by a backslash, the separator report_table splits on.
  const auto add = [&](const QString& label, const QString& value) { f << label + "\\" + value; };
  const char* whole = "#,###,##0";

  add(is_si(e8) ? "Total Cooling Load (W)" : "Total Cooling Load (Btu/h)", number_or_empty(heat(L(1), u), whole));
  add("Sensible Heat Ratio", format_number(L(2), "#,###,##0.00"));
  add("Peak HR", format_number(L(3), whole));
  // Heat unit from e8 and area unit from e12 pick one of four labels, each with two leading
  // blanks.
  const QString area_unit = is_si(e8) ? (is_si(e12) ? "  Watt/sq.m." : "  Watt/ft.")
                                      : (is_si(e12) ? "  Btu/h/sq.m." : "  Btu/h/sq.ft.");
  const QStringList names{"Total", "External", "Internal", "Outdoor Air", "Loss & Safety"};
  for (int i = 0; i < 5; ++i) {
    // The one label with a single blank before its unit.
    const QString unit = (i == 4 && !is_si(e8) && is_si(e12)) ? area_unit.mid(1) : area_unit;
    add(names[i] + unit, number_or_empty(heat_per_area(L(4 + i), u), whole));
  }
  const std::optional<double> s = supply_air(L(9), u);
  add(is_si(e9) ? "Supply Air (L/s)" : "Supply Air (cfm)", number_or_empty(s, whole));
  add(is_si(e9) ? "L/s/kW" : "Cfm/Ton", number_or_empty(supply_per_capacity(L(10), u), whole));
  add("Room Filename", in.zone_name);
  add("Type of Area", in.zone.area_type);
  f << (is_si(e8) ? "Load Component in Watt" : "Load Component in Btu/h");
  for (int n = 11; n <= 26; ++n) f << number_or_empty(heat(L(n), u), whole);
  f << (is_si(e8) ? "Total Load Component in Watt" : "Total Load Component in Btu/h");
  for (int n = 27; n <= 31; ++n) f << number_or_empty(heat(L(n), u), whole);

  add("Latitude (Degree-N)", in.zone.latitude);
  const QString t = is_si(e10) ? "(C)" : "(F)";
  const ZoneReading& z = in.zone;
  add("DB Range " + t, number_or_empty(temperature_difference(kept_or_shown(z.kept.db_range, z.db_range), u), "#,###,##0.0"));
  add("Outside DB " + t, number_or_empty(temperature(kept_or_shown(z.kept.outside_db, z.outside_db), u), "#,###,##0.0"));
  add("Outside WB " + t, number_or_empty(temperature(kept_or_shown(z.kept.outside_wb, z.outside_wb), u), "#,###,##0.0"));
  add("Inside DB " + t, number_or_empty(temperature(kept_or_shown(z.kept.inside_db, z.inside_db), u), "#,###,##0.0"));
  add("Inside RH %", format_number(shown_number(in.zone.inside_rh), whole));
  const double area = kept_or_shown(z.kept.floor_area, z.floor_area);
  add(is_si(e11) ? "Floor Area (sq.m.)" : "Floor Area (sq.ft.)", text_or_empty(floor_area_text(z.floor_area, area, u)));
  add(is_si(e11) ? "Height (m.)" : "Height (ft.)", text_or_empty(height_text(z.height, kept_or_shown(z.kept.height, z.height), u)));
  add("No. of People", in.zone.people);
  add(is_si(e13) ? "Max. Ventilation Rate (L/s)" : "Max. Ventilation Rate (cfm)",
      number_or_empty(ventilation_output(ventilation_total(in), u), whole));
  // The label combines the airflow unit from e9 with the area unit from e12.
  const QString per_area = QString(is_si(e9) ? "L/s" : "Cfm") + (is_si(e12) ? "/sq.m." : (is_si(e9) ? "/ft." : "/sq.ft."));
  const std::optional<double> a = output_floor_area(area, u);
  // Shown only when supply air and floor area both convert and the area is not zero: 500 L/s over
  // 100 sq.m. gives "5.0".
  add(per_area, s && a && *a != 0 ? format_number(*s / *a, "#,###,##0.0") : QString());
  return out;
}

QString zone_short_name(const QString& zone_file_path) {
  const PathResult found = short_name(zone_file_path);
  // A zone not saved yet is named as its file will be.
  const QString name = found.ok() ? found.path : QFileInfo(zone_file_path).fileName();
  return name.toLower();
}

bool gather_summary_inputs(const QWidget& form, SummaryInputs& in, QString& error) {
  const QString path = resolve_in_folder(shared_state().system_folder(), exchanged::summary_file);
  bool ok = false;
  in.viewtxt = read_text_lines(path, &ok);
  // The form is still read after a failed read; the cleared lines make printable_lines refuse.
  if (!ok) {
    error = "The summary result file " + path + " can not be read.";
    in.viewtxt.clear();
  }
  in.zone = read_zone(form);
  in.zone_name = zone_short_name(shared_state().zone_file_path);
  return ok;
}

FileResult save_data_print(const QWidget& form) {
  SummaryInputs in;
  QString error;
  if (!gather_summary_inputs(form, in, error)) return FileResult::failure(error);
  const PrintableText text = printable_lines(in);
  if (!text.ok()) return FileResult::failure(text.error);
  return write_text_lines(shared_state().system_folder() + "/" + exchanged::printable_file, text.lines);
}
