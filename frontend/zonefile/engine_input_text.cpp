#include "zonefile/engine_input_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

#include "units/control_names.h"
#include "units/conversions.h"
#include "units/exchanged_files.h"
#include "units/fan_motor_heat.h"
#include "units/kept_numbers.h"
#include "units/unit_change_rules.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/row_groups.h"
#include "units/unit_caption_texts.h"
#include "units/unit_factors.h"
#include "units/value_tag.h"
#include "zonefile/engine_input_fields.h"
#include "zonefile/zone_file_fields.h"
#include "zonefile/zone_file_text.h"

using engine_input::kLongReal;
using engine_input::kShortReal;
using zonefile::construction_code;
using zonefile::section_header;
using zonefile::shade_code;
using enum zonefile::Section;

namespace {

using namespace ctl;
using G = rows::RowGroupId;

// Degrees and heat in the engine's units.
double fahrenheit(double celsius) { return c_to_f(static_cast<float>(celsius)); }
double fahrenheit_difference(double celsius) { return delta_c_to_f(static_cast<float>(celsius)); }
double btuh(double watts) { return watts / w_per_btuh; }

// Collects lines; the first field that cannot be written stops the writing.
class Writer {
 public:
  Writer(const FormSnapshot& form, QString folder, const LibraryPathLookup& lookup, const InputPlaceLookup& place_of)
      : form_(form), folder_(std::move(folder)), lookup_(lookup), place_of_(place_of) {}

  bool failed() const { return !refusal_.isEmpty(); }
  const QString& refusal() const { return refusal_; }
  const QString& text() const { return text_; }

  void line(const QString& l) { text_ += l + "\r\n"; }

  ControlValue control(const QString& name) const { return form_.value(name); }
  QString shown(const QString& name) const { return form_.text(name); }
  double number(const QString& name) const { return shown_number(form_.text(name)); }
  // Field 4 of the value_tag: the value in SI units.
  double si(const QString& name) const { return shown_number(form_.tag(name).split(',').value(4)); }
  // The rows the group's count combo shows.
  int rows(rows::RowGroupId group) const {
    const double n = std::round(number(rows::row_group(group).count_combo));
    return n > 0 ? static_cast<int>(std::min(n, 1000.0)) : 0;
  }

  QString real(double value, int width, const QString& what, const QString& control) {
    if (failed()) return {};
    if (auto text = engine_input::fit_real(value, width)) return *text;
    refuse(what, control, value);
    return {};
  }
  // A numbered input's value in SI, in the engine's unit, for a field of `width`; a
  // refusal says what it holds as the inputs' table does.
  QString value(const QString& input, int row, int width,
                const std::function<double(double)>& to_engine = {}) {
    const units::NumberedInput* in = units::find_numbered_input(input);
    const QString name = in ? in->control(row) : input;
    const QString what = in ? in->engine_label : input;
    const double v = si(name);
    return real(to_engine ? to_engine(v) : v, width, what, name);
  }
  QString whole(double value, const QString& what, const QString& control) {
    if (failed()) return {};
    if (auto text = engine_input::fit_integer(value)) return *text;
    refuse(what, control, value);
    return {};
  }

  // The path by which the engine opens the library file of a file field.
  // `needed` false: the engine does not read it, so a missing file is written
  // as its plain trimmed name.
  QString library(const QString& control, bool needed = true) {
    if (failed()) return {};
    const QString name = shown(control).trimmed();
    const LibraryPath found = lookup_(folder_ + "/" + name);
    if (found.status == LibraryPath::Status::Found) return found.path;
    if (found.status == LibraryPath::Status::Missing && !needed) return name;
    refusal_ = found.message.isEmpty() ? "Can not find the file \"" + folder_ + "/" + name + "\"." : found.message;
    return {};
  }

  void refuse_text(const QString& message) {
    if (!failed()) refusal_ = message;
  }
  // How the form shows the input named `control` (a row's element by its row).
  QString place(const QString& control) const { return place_of_ ? place_of_(control) : control; }

 private:
  void refuse(const QString& what, const QString& control, double value) {
    refusal_ = "The " + what + " (" + place(control) + ") cannot be passed to the calculation: the value " +
               engine_input::fixed(value, 2) + " does not fit the engine input file.\n" +
               "Please revise this input and try to run again.";
  }

  const FormSnapshot& form_;
  QString folder_;
  const LibraryPathLookup& lookup_;
  const InputPlaceLookup& place_of_;
  QString text_;
  QString refusal_;
};

void write_design_conditions(Writer& w) {
  // The engine input spells three headers apart from the zone file's: the design
  // conditions, the project and the equipment.
  w.line("[DESIGN COND = STATION,LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]");
  const QStringList fields = {
      w.real(w.number(latitude), kShortReal, "latitude", latitude),
      w.value(daily_range, 0, kShortReal, celsius_difference_to_fahrenheit),
      w.value(outside_dry_bulb, 0, kShortReal, fahrenheit),
      w.value(outside_wet_bulb, 0, kShortReal, fahrenheit),
      w.value(inside_dry_bulb, 0, kShortReal, fahrenheit),
      w.real(w.number(inside_humidity), kShortReal, "inside relative humidity", inside_humidity),
  };
  w.line(fields.join(','));
}

void write_roofs_and_walls(Writer& w) {
  w.line(section_header(kRoof));
  for (int i = 0, n = w.rows(G::roof); i < n && !w.failed(); ++i) {
    auto c = [i](const char* array) { return FormSnapshot::element(array, i); };
    w.line(w.real(w.number(c(roof_colour)), kShortReal, "roof colour factor", c(roof_colour)) + "," +
           w.real(w.number(c(attic_fan)), kShortReal, "attic-fan factor", c(attic_fan)) + "," +
           w.shown(c(roof_u)) + "," +
           w.value(roof_area, i, kLongReal));
  }
  w.line(section_header(kWall));
  for (int i = 0, n = w.rows(G::wall); i < n && !w.failed(); ++i) {
    auto c = [i](const char* array) { return FormSnapshot::element(array, i); };
    w.line(w.real(w.number(c(wall_colour)), kShortReal, "wall colour factor", c(wall_colour)) + "," +
           w.shown(c(wall_orientation)).toLower() + "," + w.shown(c(wall_u)) + "," +
           w.value(wall_area, i, kLongReal));
  }
  w.line(section_header(kExternalGlass));
  for (int i = 0, n = w.rows(G::glass); i < n && !w.failed(); ++i) {
    auto c = [i](const char* array) { return FormSnapshot::element(array, i); };
    w.line(w.shown(c(glass_u)) + "," + w.value(glass_area, i, kLongReal));
  }
}

// Partition, ceiling or floor: U entry, area, temperature difference.
void write_inner_surfaces(Writer& w, G group, const char* u_entry, const char* area, const char* difference) {
  w.line(section_header(rows::row_group(group).zone_sections.first()));
  for (int i = 0, n = w.rows(group); i < n && !w.failed(); ++i) {
    w.line(w.shown(FormSnapshot::element(u_entry, i)) + "," + w.value(area, i, kLongReal) + "," +
           w.value(difference, i, kShortReal, fahrenheit_difference));
  }
}

void write_solar_glass(Writer& w) {
  w.line(section_header(kSolarGlass));
  for (int i = 0, n = w.rows(G::glass); i < n && !w.failed(); ++i) {
    auto c = [i](const char* array) { return FormSnapshot::element(array, i); };
    const QString shaded = shade_code(w.shown(c(external_shade)));
    QStringList fields = {
        shaded,
        w.shown(c(glass_orientation)).toLower(),
        w.value(glass_area, i, kLongReal),
        w.real(w.number(c(shading_coefficient)), kShortReal, "shading coefficient",
               c(shading_coefficient)),
        shade_code(w.shown(c(internal_shade))),
        construction_code(w.shown(c(room_construction))),
    };
    // The engine reads the shading file only for an externally shaded row.
    fields << w.library(c(shading_file), shaded == "y");
    w.line(fields.join(','));
  }
}

void write_internal_loads(Writer& w) {
  w.line(section_header(kLights));
  // The zone file's total: a density per unit of the floor area as kept, or the total.
  const double watts = zonefile::lighting_total(w.shown(lighting_application), w.shown(lighting_power),
                                                w.control(floor_area).tag, w.control(lighting_power).kept)
                           .value_or(0.0);
  w.line(w.real(watts, kLongReal, "total lighting power", lighting_power) + "," +
         w.real(w.number(ballast_factor), kShortReal, "ballast factor", ballast_factor) + "," +
         w.library(lighting_profile));

  w.line(section_header(kPeople));
  w.line(w.whole(w.number(people_count), "number of people", people_count) + "," +
         w.value(sensible_per_person, 0, kShortReal, btuh) + "," +
         w.value(latent_per_person, 0, kShortReal, btuh) + "," + w.library(occupancy_profile));

  w.line("[[EQUIPMENTS/MISC. = BTUH MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]");
  for (int i = 0, n = w.rows(G::equipment); i < n && !w.failed(); ++i) {
    auto c = [i](const char* array) { return FormSnapshot::element(array, i); };
    const double units = w.number(c(equipment_units));
    auto all_units = [units](double watts) { return watts * units / w_per_btuh; };
    w.line(w.value(equipment_sensible, i, kShortReal, all_units) + "," +
           w.value(equipment_latent, i, kShortReal, all_units) + "," + w.library(c(equipment_profile)));
  }
}

// "-1000.00" asks the engine to size the fan heat; a catalogue motor gives its
// value_tag entry; a typed heat gain (grouping allowed) is in W or Btu/h.
void write_fan_motor(Writer& w, const QString& unit_settings, std::optional<double> kept_heat) {
  w.line(section_header(kFanMotor));
  const ControlValue fan = w.control(fan_motor);
  const int item = units::catalogue_item_index(fan.text, fan.items);
  double heat = 0;
  if (item == 0) {
    heat = -1000;
  } else if (item > 0) {
    heat = shown_number(fan.tag.split(',').value(5 + item));
  } else {
    // A typed gain as kept in Btu/h, not as its text shows it rounded in W.
    const bool typed_number = units::whole_number(QString(fan.text).remove(',')).has_value();
    const UnitSystem unit = unit_setting(unit_settings, ue_heat) == UnitSystem::si ? UnitSystem::si : UnitSystem::ip;
    heat = typed_number && kept_heat ? *kept_heat : fan_motor_stored(fan.text, unit);
  }
  w.line(w.real(heat, kLongReal, "fan motor heat gain", fan_motor));
}

void write_outdoor_air(Writer& w, const QString& unit_settings) {
  w.line(section_header(kOutdoorAir));
  // The rate kept behind the text, in the units it was typed or read in, with the floor
  // area and zone height as kept: the same outdoor air whichever units are shown.
  const ControlValue rate = w.control(outdoor_air_rate);
  const std::optional<units::KeptRate> kept =
      units::rate_behind(rate.text, rate.kept, zonefile::rate_units(unit_settings, w.control(rate_basis).list_index));
  if (!kept) {
    w.refuse_text("The outdoor-air rate (" + w.place(outdoor_air_rate) +
                  ") is not a number.\nPlease revise this input and try to run again.");
    return;
  }
  const double cfm = units::outdoor_air_cfm(*kept, w.si(floor_area), w.si(zone_height), w.number(people_count))
                         .value_or(0.0);
  w.line(w.real(cfm, kShortReal, "outdoor air", outdoor_air_rate) + ",y," + w.library(ventilation_profile));
}

}  // namespace

EngineInputText build_engine_input_text(const FormSnapshot& form, const QString& project_folder,
                                        const LibraryPathLookup& short_path_of, const InputPlaceLookup& place_of) {
  Writer w(form, project_folder, short_path_of, place_of);
  const QString units = form.tag(input_area);

  w.line("[PROJECT INFO = PROJECT NAME, DATE,  CALCULATED BY]");
  // The engine keeps no more of these texts than this, and a longer text would
  // push the line past the engine's 160-character buffer.
  auto cut = [&w](const char* name, int width) { return w.shown(name).left(width); };
  w.line(cut(project_name, 40) + "," + cut(calculation_date, 20) + ",1,1," + cut(calculated_by, 40));
  w.line(section_header(kZone));
  w.line(cut(zone_name, 20) + ",0,0,0,0");
  write_design_conditions(w);
  w.line(section_header(kReferences));
  w.line(w.library(u_value_library) + "," + exchanged::report_file + ",0,screw1.in");
  w.line(section_header(kDimension));
  w.line(w.value(floor_area, 0, kShortReal) + "," + w.value(zone_height, 0, kShortReal));
  write_roofs_and_walls(w);
  write_inner_surfaces(w, G::partition, partition_u, partition_area, partition_difference);
  write_inner_surfaces(w, G::ceiling, ceiling_u, ceiling_area, ceiling_difference);
  write_inner_surfaces(w, G::floor, floor_u, floor_area_of_row, floor_difference);
  write_solar_glass(w);
  write_internal_loads(w);
  write_fan_motor(w, units, form.fan_motor_heat);
  write_outdoor_air(w, units);
  w.line(section_header(kDuctHeat));
  w.line(w.real(w.number(supply_duct_heat), kShortReal, "supply duct heat gain", supply_duct_heat) + "," +
         w.real(w.number(return_duct_heat), kShortReal, "return duct heat gain", return_duct_heat));
  w.line(section_header(kDuctLeak));
  w.line(w.real(w.number(supply_duct_leakage), kShortReal, "supply duct leakage", supply_duct_leakage) + "," +
         w.real(w.number(return_duct_leakage), kShortReal, "return duct leakage", return_duct_leakage));
  w.line(section_header(kSafety));
  w.line(w.real(w.number(safety_factor), kShortReal, "safety factor", safety_factor));

  if (w.failed()) return {QString(), w.refusal()};
  return {w.text(), QString()};
}
