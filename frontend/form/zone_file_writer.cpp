/*
 * Gathers the form's shown texts and kept value records into a zone record, and writes that record
 * as a zone file. Gatherer reads one control at a time and places each section's numbered-input
 * triples at their columns. gather builds the sections in file order and calls a callback after
 * each one, which save_zone_file uses to move the progress bar. save_zone_file renders the record
 * to text and, except for change snapshots, parses that text again with the reader's parser; only
 * text that parses is written.
 */
#include "form/zone_file_writer.h"

#include <QProgressBar>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

#include "platform/services.h"
#include "platform/text_files.h"
#include "units/control_names.h"
#include "units/exchanged_files.h"
#include "units/shared_state.h"
#include "units/row_groups.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"
#include "form/form_controls.h"
#include "zonefile/zone_file_fields.h"
#include "zonefile/zone_file_text.h"
#include "form/zone_form_host.h"

namespace zonefile {

namespace {

// A read-only view of the form. Each accessor formats one control's shown text for its field in
// the file.
class Gatherer {
 public:
  explicit Gatherer(QWidget& form) : f_(form) {}

  QString text(const QString& name) const { return shown_text(f_, name); }
  QString free(const QString& name) const { return free_text_field(text(name)); }
  QString two(const QString& name) const { return two_decimal_field(text(name)); }
  QString lower(const QString& name) const { return text(name).toLower(); }
  QString trimmed(const QString& name) const { return text(name).trimmed(); }
  // The value triple kept in the control's tag.
  QStringList triple(const QString& name) const { return value_triple(control_tag(f_, name)); }
  QString kept(const QString& name) const { return kept_record(f_, name); }
  // A line's other fields with the value triples of the section's numbered inputs
  // put in at their columns.
  QStringList with_values(int section, int row, QStringList fields) const {
    // Inputs are inserted in the order inputs_in_zone_section gives them. Each insert shifts the
    // fields after it, so a column counts the triples put in before it: fields {a, b} with one
    // triple at column 1 give a, t0, t1, t2, b.
    for (const units::NumberedInput* in : units::inputs_in_zone_section(section)) {
      const QStringList t = triple(in->control(row));
      for (int k = 0; k < t.size(); ++k) fields.insert(in->zone_column + k, t[k]);
    }
    return fields;
  }
  // The count combo's shown number, rounded: a shown "3" gives three lines.
  int rows(const QString& count_combo) const {
    return static_cast<int>(std::lround(shown_number(text(count_combo))));
  }
  QWidget& form() const { return f_; }

 private:
  QWidget& f_;
};

// Builds the whole record in file order. `after` may be empty, and it is then not called. A
// MissingControl thrown while reading leaves this function without a record.
ZoneFileRecord gather(QWidget& form, double fan_motor_heat, const std::function<void(int)>& after) {
  using namespace ctl;
  using rows::RowGroupId;
  const Gatherer g(form);
  ZoneFileRecord r;
  auto done = [&](int section) {
    if (after) after(section);
  };
  // One line per row the group's count combo shows, into the group's section `k`
  // (the glass group's second holds the solar rows).
  auto row_section = [&](RowGroupId id, const std::function<QStringList(int section, int row)>& line,
                         int k = 0) {
    const rows::RowGroupDef& group = rows::row_group(id);
    const int section = group.zone_sections[k];
    // Reads as many rows as the count shows; row i's line comes from the caller's lambda, given
    // the section and the row.
    const int n = g.rows(group.count_combo);
    for (int i = 0; i < n; ++i) r[section].push_back(line(section, i));
    done(section);
  };
  // Index of the glass group's second section in its zone_sections.
  const int solar_rows = 1;
  auto e = [](const QString& array, int i) { return element(array, i); };

  // Fields 1 and 2 of the project line come from fields 2 and 3 of the date control's tag. The
  // reader reads only fields 0, 3 and 4 of that line before the settings.
  const QString date_tag = control_tag(form, calculation_date);
  // Fields 5 onward are unit_settings split at its commas, which the reader joins back from fields
  // 5 to 18.
  r[kProject] = {QStringList{g.free(project_name), tag_field(date_tag, 2), tag_field(date_tag, 3),
                             g.free(calculation_date), g.free(calculated_by)} +
                 control_tag(form, input_area).split(',')};
  done(kProject);
  r[kZone] = {{g.free(zone_name)}};
  done(kZone);
  r[kDesign] = {g.with_values(kDesign, 0, {g.free(station), g.two(latitude), g.two(inside_humidity)})};
  done(kDesign);
  r[kReferences] = {{g.text(u_value_library), g.text(unit_selector)}};
  done(kReferences);
  r[kDimension] = {g.with_values(kDimension, 0, {})};
  done(kDimension);
  row_section(RowGroupId::roof, [&](int section, int i) {
    return g.with_values(section, i, {g.two(e(roof_colour, i)), g.two(e(attic_fan, i)), g.text(e(roof_u, i))});
  });
  row_section(RowGroupId::wall, [&](int section, int i) {
    // Orientation is written in lower case, and the reader upper-cases it back.
    return g.with_values(section, i, {g.two(e(wall_colour, i)), g.lower(e(wall_orientation, i)), g.text(e(wall_u, i))});
  });
  row_section(RowGroupId::glass, [&](int section, int i) { return g.with_values(section, i, {g.text(e(glass_u, i))}); });
  const std::pair<RowGroupId, const char*> conduction[] = {
      {RowGroupId::partition, partition_u}, {RowGroupId::ceiling, ceiling_u}, {RowGroupId::floor, floor_u}};
  for (const auto& [id, u] : conduction)
    row_section(id, [&](int section, int i) { return g.with_values(section, i, {g.text(e(u, i))}); });
  // The glass rows again, now for the solar section. Because the count combo is the same, the file
  // gets as many solar lines as glass lines.
  row_section(
      RowGroupId::glass,
      [&](int, int i) {
        return QStringList{shade_code(g.text(e(external_shade, i))), g.lower(e(glass_orientation, i)),
                           g.two(e(shading_coefficient, i)), shade_code(g.text(e(internal_shade, i))),
                           construction_code(g.text(e(room_construction, i))), g.trimmed(e(shading_file, i))};
      },
      solar_rows);
  // The lighting field is derived from the shown power, the floor area's tag and the power's kept
  // record, not from the shown text alone.
  r[kLights] = {{g.trimmed(lighting_application),
                 lighting_total_field(g.text(lighting_application), g.text(lighting_power),
                                      control_tag(form, floor_area), g.kept(lighting_power)),
                 g.two(ballast_factor), g.text(lighting_profile)}};
  done(kLights);
  r[kPeople] = {g.with_values(kPeople, 0,
                              {g.trimmed(people_activity), whole_field(g.text(people_count)), g.text(occupancy_profile)})};
  done(kPeople);
  row_section(RowGroupId::equipment, [&](int section, int i) {
    return g.with_values(section, i,
                         {g.trimmed(e(equipment_kind, i)), g.trimmed(e(equipment_units, i)), g.text(e(equipment_profile, i))});
  });
  // The fan motor field is derived from its shown text, its list and the kept fan_motor_heat.
  r[kFanMotor] = {{fan_motor_field(g.text(fan_motor), list_items(form, fan_motor), fan_motor_heat)}};
  done(kFanMotor);
  // A rate basis is always chosen; without one the file would not read back.
  const int basis = std::max(list_index(form, rate_basis), 0);
  // The rate field comes from the shown rate, its kept record, and the units that unit_settings
  // and the selected basis give.
  const QString rate = outdoor_air_rate_field(g.text(outdoor_air_rate), g.kept(outdoor_air_rate),
                                              rate_units(control_tag(form, input_area), list_index(form, rate_basis)));
  // A basis of -1 (no item selected) is written as 0.
  r[kOutdoorAir] = {{g.text(ventilation_application), QString::number(basis), rate, g.text(ventilation_profile)}};
  done(kOutdoorAir);
  r[kDuctHeat] = {{g.two(supply_duct_heat), g.two(return_duct_heat)}};
  done(kDuctHeat);
  r[kDuctLeak] = {{g.two(supply_duct_leakage), g.two(return_duct_leakage)}};
  done(kDuctLeak);
  r[kSafety] = {{g.two(safety_factor)}};
  done(kSafety);
  return r;
}

// A form without the progress bar is left as it is.
void set_progress(QWidget& form, int value) {
  if (auto* bar = form.findChild<QProgressBar*>(ctl::progress_bar)) bar->setValue(value);
}

}  // namespace

// `problem` may be null, and it then receives nothing.
std::optional<ZoneFileRecord> gather_zone_record(QWidget& form, double fan_motor_heat,
                                                 QString* problem,
                                                 const std::function<void(int)>& after_section) {
  try {
    return gather(form, fan_motor_heat, after_section);
  } catch (const MissingControl& e) {
    if (problem) *problem = QString::fromStdString(e.what());
    return std::nullopt;
  }
}

// Puts the section's title after its number when the problem starts with "Section n" and n is
// between 1 and kSectionCount. Any other problem stays as it was.
QString unreadable_zone_message(const QString& problem) {
  // "Section 13, field 2 ..." also gets the section's name from its header ("LIGHTS").
  QString named = problem;
  static const QRegularExpression section(QStringLiteral("^Section (\\d+)"));
  if (const QRegularExpressionMatch m = section.match(problem); m.hasMatch()) {
    const int n = m.captured(1).toInt();
    if (n >= 1 && n <= kSectionCount) {
      // The title is the header with every '[' removed and everything from " =" on cut off, then
      // trimmed.
      const QString title = section_header(n).remove('[').section(" =", 0, 0).trimmed();
      named.insert(m.capturedEnd(), " (" + title + ")");
    }
  }
  return "The zone was not saved: the file could not be opened again." + QString(QChar(13)) + named +
         QChar(13) + "The file keeps what it held before.";
}

FileResult save_zone_file(ZoneFormHost& host, const QString& my_filename) {
  QWidget& form = host.form();
  // A change snapshot is only compared, never opened; every other file is checked
  // with its reader before it is written, whatever its name.
  const bool snapshot = is_snapshot_path(shared_state().program_folder, my_filename);
  // Bar values picked by the finished section's position in `after`: the k-th listed section sets
  // progress[k].
  const QList<int> progress = writer_progress_values(snapshot);
  const QList<int> after = {kReferences, kRoof, kExternalGlass, kCeiling, kSolarGlass, kEquipment, kSafety};
  QString problem;
  const auto record = gather_zone_record(form, host.fan_motor_heat(), &problem, [&](int section) {
    if (const int k = after.indexOf(section); k >= 0) set_progress(form, progress[k]);
  });
  // On failure the bar goes to its last value, and the message names the problem that gathering
  // reported.
  if (!record) {
    set_progress(form, progress.last());
    return FileResult::failure("The zone could not be saved: " + problem);
  }
  // A file its own reader refuses is never written: the old file stays.
  const QByteArray text = zone_file_text(*record);
  // A snapshot's record counts as parsed as it is. Any other text must parse again, or nothing is
  // written.
  if (const ZoneFileParse check = snapshot ? ZoneFileParse{record, {}} : parse_zone_file(text); !check.record)
    return FileResult::failure(unreadable_zone_message(check.problem));
  return write_file_atomic(my_filename, text);
}

// Returns true when the file was written; otherwise it shows the error in a critical message box
// and returns false.
bool save_data(ZoneFormHost& host, const QString& my_filename) {
  const FileResult written = save_zone_file(host, my_filename);
  if (!written) services().message_box(written.error, MsgIcon::Critical);
  return written.ok;
}

}  // namespace zonefile
