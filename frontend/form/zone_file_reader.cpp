/*
 * Loads a parsed zone file into the input form, and takes the form's rows back to their first row.
 * parse_file reads and checks the whole file first, and only a parsed record reaches Reader.
 * Reader::run fills the form section by section in a fixed order, making each extra row before its
 * fields are set, and writing each line's value triples into the numbered inputs' tags before
 * their texts show. The project section sets unit_settings and the captions before any value
 * shows, so later sections display in the file's units. display_template_value reuses
 * display_value under a swapped zone path, then puts the current zone's path and name back.
 */
#include "form/zone_file_reader.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <cmath>

#include "platform/services.h"
#include "platform/text_files.h"
#include "units/control_names.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/shared_state.h"
#include "units/unit_caption_texts.h"
#include "units/unit_factors.h"
#include "form/unit_captions.h"
#include "units/value_tag.h"
#include "widgets/tag.h"
#include "form/form_controls.h"
#include "zonefile/zone_file_fields.h"
#include "zonefile/zone_file_text.h"
#include "form/zone_form_host.h"
#include "units/shared_messages.h"
#include "units/exchanged_files.h"

namespace zonefile {

namespace {

using namespace ctl;
using rows::RowGroupId;
using units::find_numbered_input;
using units::inputs_in_zone_section;
using units::NumberedInput;

// The file's placeholder for an empty field comes back as an empty text; any other field passes
// unchanged.
QString unmark(const QString& field) { return field == kEmptyMark ? QString() : field; }
// Rounds half away from zero, as std::lround does: 2.5 gives 3, 2.4 gives 2, -2.5 gives -3.
int whole(double v) { return static_cast<int>(std::lround(v)); }

// `problem` must point to a string, because it is written without a check when the file cannot be
// opened. The file is opened at resolve_path's result, while the message names the path as given.
std::optional<QByteArray> read_bytes(const QString& path, QString* problem) {
  QFile f(resolve_path(path));
  if (!f.open(QIODevice::ReadOnly)) {
    *problem = "Can not open the file " + path + ".";
    return std::nullopt;
  }
  return f.readAll();
}

// Fills the form from one record. It holds references to the host, its form and the record, so all
// three must outlive run.
class Reader {
 public:
  Reader(ZoneFormHost& host, const ZoneFileRecord& r) : h_(host), f_(host.form()), r_(r) {}

  // Counts are zeroed and unit settings are set before any row or value is shown. The progress bar
  // climbs from 25 to 85 along the way.
  void run() {
    prepare_counts();
    project();
    progress(25);
    set(zone_name, unmark(line(kZone)[0]));
    design_conditions();
    references();
    dimensions();
    progress(30);
    rows(RowGroupId::roof, [&](const QStringList& l, int r) {
      set(element(roof_colour, r), l[0]);
      set(element(attic_fan, r), l[1]);
      set(element(roof_u, r), l[2]);
    });
    progress(35);
    rows(RowGroupId::wall, [&](const QStringList& l, int r) {
      set(element(wall_colour, r), l[0]);
      set(element(wall_orientation, r), l[1].toUpper());
      set(element(wall_u, r), l[2]);
    });
    progress(40);
    rows(RowGroupId::glass, [&](const QStringList& l, int r) { set(element(glass_u, r), l[0]); });
    progress(45);
    conduction(RowGroupId::partition, partition_u);
    progress(50);
    conduction(RowGroupId::ceiling, ceiling_u);
    progress(55);
    conduction(RowGroupId::floor, floor_u);
    progress(60);
    solar_glass();
    progress(65);
    lights();
    people();
    progress(70);
    rows(RowGroupId::equipment, [&](const QStringList& l, int r) {
      set(element(equipment_kind, r), l[0]);
      set(element(equipment_units, r), l[1]);
      set(element(equipment_profile, r), l[8].trimmed());
    });
    progress(75);
    fan_motor_gain();
    outdoor_air();
    set(supply_duct_heat, line(kDuctHeat)[0]);
    set(return_duct_heat, line(kDuctHeat)[1]);
    set(supply_duct_leakage, line(kDuctLeak)[0]);
    set(return_duct_leakage, line(kDuctLeak)[1]);
    set(safety_factor, line(kSafety)[0]);
    progress(80);
    h_.move_frame_update();
    progress(85);
  }

 private:
  // Only the first line of a section. Sections with one line per row are read through rows and
  // solar_glass.
  const QStringList& line(int section) const { return r_[section][0]; }
  void set(const QString& name, const QString& text) { set_shown_text(f_, name, text); }
  // Reads an entry of unit_settings from the tag of input_area, which project has already set from
  // the file.
  std::optional<UnitSystem> unit_setting(int entry) const { return ::unit_setting(control_tag(f_, input_area), entry); }
  void progress(int value) {
    if (auto* bar = f_.findChild<QProgressBar*>(progress_bar)) bar->setValue(value);
  }

  // The count combos of the rows not yet read would otherwise weigh in the row
  // budget while the file is read; the file's own counts fit it.
  void prepare_counts() {
    // Every group's count shows 0 here, until rows or solar_glass sets it from the number of lines
    // in the file.
    for (const auto& g : rows::row_groups()) set(g.count_combo, "0");
  }

  // The numbered inputs of a line show the values in SI that it holds.
  void show_si_values(int section, const QStringList& l, int row) {
    // Each numbered input of the section first gets the field at its zone_value_column; restore
    // may then replace it with text derived from its kept record.
    for (const NumberedInput* in : inputs_in_zone_section(section))
      set(in->control(row), l[in->zone_value_column()]);
  }
  void show_si_value(const QString& name, const QStringList& l) {
    if (const NumberedInput* in = find_numbered_input(name)) set(name, l[in->zone_value_column()]);
  }

  // A line's value triples into its numbered inputs: all values kept first, then all shown.
  void restore(int section, const QStringList& l, int row) {
    // For each input, the three fields starting at its zone_column are its kind, its system and
    // its value.
    const std::vector<const NumberedInput*> inputs = inputs_in_zone_section(section);
    // The file's kinds were checked before the form was touched.
    for (const NumberedInput* in : inputs) {
      const QStringList t = l.mid(in->zone_column, 3);
      QWidget* w = control(f_, in->control(row));
      // A kind that does not parse leaves the input's tag untouched, and its value in that line is
      // not kept.
      if (const std::optional<UnitKind> kind = parse_unit_kind(t[0]))
        set_tag(w, kept_tag(KeepMode::both, in->number, *kind, parse_unit_system(t[1]), t[2], tag(w)));
    }
    // Texts are shown only after every input of the line has its record. An input for which
    // display_text gives nothing keeps the field that show_si_values set.
    for (const NumberedInput* in : inputs) {
      const QString name = in->control(row);
      if (const std::optional<QString> text = display_text(in->number, control_tag(f_, name)))
        set(name, *text);
    }
  }

  // The group's rows of its (first) section: `fill` sets the fields that are no value
  // triples, the numbered inputs show and keep theirs after it.
  void rows(RowGroupId group, const std::function<void(const QStringList&, int)>& fill) {
    // Only the group's first section is read here; solar_glass reads the glass group's second one.
    const rows::RowGroupDef& g = rows::row_group(group);
    const int section = g.zone_sections.first();
    const auto& lines = r_[section];
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      // Row 0 already exists on the form, and each further line first makes its row. A section
      // with no lines makes no row and leaves the count at 0.
      if (r > 0) rows::create_row(h_, group);
      fill(lines[r], r);
      show_si_values(section, lines[r], r);
      restore(section, lines[r], r);
    }
    select_count(g.count_combo, static_cast<int>(lines.size()));
  }

  // Sets the count text, then selects the list item whose index is that text read back and
  // rounded: a count of 3 selects index 3.
  void select_count(const QString& count_combo, int k) {
    set(count_combo, QString::number(k));
    select_item(f_, count_combo, whole(shown_number(shown_text(f_, count_combo))));
  }

  void project() {
    const QStringList& l = line(kProject);
    set(project_name, unmark(l[0]));
    set(calculation_date, unmark(l[3]));
    set(calculated_by, unmark(l[4]));
    // Fields 5 to 18 become unit_settings as one comma-separated text, which every later unit
    // lookup reads.
    set_tag(control(f_, input_area), l.mid(5, 14).join(','));
    change_label_u(f_);
    // Only entries 0 to 6 (fields 5 to 11) govern the captions. A field naming no system leaves
    // its captions as they are.
    change_caption_from_display_event(f_, parse_unit_system(l[5]), parse_unit_system(l[6]), parse_unit_system(l[7]),
                                      parse_unit_system(l[8]), parse_unit_system(l[9]), parse_unit_system(l[10]),
                                      parse_unit_system(l[11]));
    // Rows not shown at this moment get the zone's own list too.
    set_all_temperature_difference_lists(f_, parse_unit_system(l[5]));
  }

  void design_conditions() {
    const QStringList& l = line(kDesign);
    // Only the first four stations of the list are matched. A station found there is selected; any
    // other is shown as the file names it, together with its latitude and outdoor values.
    const int k = list_items(f_, station).mid(0, 4).indexOf(l[0]);
    if (k >= 0) {
      select_item(f_, station, k);
    } else {
      set(station, unmark(l[0]));
      set(latitude, l[1]);
      for (const char* name : {daily_range, outside_dry_bulb, outside_wet_bulb}) show_si_value(name, l);
    }
    show_si_value(inside_dry_bulb, l);
    set(inside_humidity, l[14]);
    restore(kDesign, l, 0);
  }

  void references() {
    const QStringList& l = line(kReferences);
    set(u_value_library, l[0].trimmed());
    set(unit_selector, l[1]);
    // Only these three selector texts update index_before, to their position ("I-P Unit" gives 1).
    // Any other text leaves it unchanged.
    const int k = QStringList{"SI Unit", "I-P Unit", "Customize"}.indexOf(l[1]);
    if (k >= 0) h_.index_before() = k;
    QWidget* selector = control(f_, unit_selector);
    // The selector's tag keeps its unit text, as carry_out_unit_change also does after a change.
    set_tag(selector, keep_tag_unit(tag(selector), l[1]));
  }

  void dimensions() {
    const QStringList& l = line(kDimension);
    show_si_values(kDimension, l, 0);
    restore(kDimension, l, 0);
  }

  void conduction(RowGroupId group, const QString& u_array) {
    rows(group, [&](const QStringList& l, int r) { set(element(u_array, r), l[0]); });
  }

  // One line per solar row from the glass group's last section: shade and construction codes,
  // orientation, shading coefficient and shading file.
  void solar_glass() {
    const rows::RowGroupDef& glass = rows::row_group(RowGroupId::glass);
    const auto& lines = r_[glass.zone_sections.last()];
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      const QStringList& l = lines[r];
      // A code the file does not know leaves the choice as it is.
      auto choose = [&](const std::optional<QString>& shown, const char* array) {
        if (shown) set(element(array, r), *shown);
      };
      choose(shade_shown(l[0]), external_shade);
      // Runs right after the external shade is chosen, with that choice already on the form;
      // enable_room_const below follows the internal shade the same way.
      h_.enable_shading_filename(r);
      set(element(glass_orientation, r), l[1].toUpper());
      set(element(shading_coefficient, r), l[2]);
      choose(shade_shown(l[3]), internal_shade);
      h_.enable_room_const(r);
      choose(construction_shown(l[4]), room_construction);
      set(element(shading_file, r), l[5].trimmed());
    }
    // The same count combo that rows set for glass, now set from the number of solar lines.
    select_count(glass.count_combo, static_cast<int>(lines.size()));
  }

  void lights() {
    const QStringList& l = line(kLights);
    set(lighting_application, l[0]);
    // The floor area as section 5 kept it, not as it shows rounded: the next save
    // writes the same total again.
    const units::KeptText shown = lighting_shown_for_total(l[0], l[1], control_tag(f_, floor_area));
    // The text and its kept record go in together.
    set_shown_text(f_, lighting_power, shown.text, shown.record);
    auto* caption = f_.findChild<QLabel*>(lighting_power_caption);
    // A total gets the caption " Watt". A density takes its area unit from the area entry of
    // unit_settings, and an entry naming no system leaves the caption as it was.
    if (lighting_is_total(l[0])) {
      if (caption) caption->setText(" Watt");
    } else {
      const std::optional<UnitSystem> area = unit_setting(ue_area);
      if (caption && area == UnitSystem::si) caption->setText(" Watt/sq.m.");
      if (caption && area == UnitSystem::ip) caption->setText(" Watt/sq.ft.");
    }
    set(ballast_factor, l[2]);
    set(lighting_profile, l[3].trimmed());
  }

  void people() {
    const QStringList& l = line(kPeople);
    set(people_activity, l[0]);
    set(people_count, l[1]);
    show_si_values(kPeople, l, 0);
    set(occupancy_profile, l[8].trimmed());
    h_.combo54_active(l[0]);
    restore(kPeople, l, 0);
  }

  void fan_motor_gain() {
    const QString field = line(kFanMotor)[0];
    // The heat-gain entry, which the caption, the unit change and the engine input follow.
    if (const std::optional<UnitSystem> heat = unit_setting(ue_heat)) h_.fan_motor_unit() = *heat;
    const QStringList items = list_items(f_, fan_motor);
    // A field matching a catalogue item selects that item, and the kept typed heat stays as it
    // was.
    const int k = units::catalogue_item_index(field, items);
    if (k >= 0) {
      select_item(f_, fan_motor, k);
      return;
    }
    // Otherwise the field is a typed heat, and it is kept as read.
    h_.fan_motor_heat() = shown_number(field);
    // For the SI unit, the kept heat is multiplied by w_per_btuh before it shows; for any other
    // unit it shows as kept, with two decimals.
    const double shown = h_.fan_motor_unit() == UnitSystem::si ? h_.fan_motor_heat() * w_per_btuh : h_.fan_motor_heat();
    set(fan_motor, format_number(shown, "##,##0.00"));
    // A typed heat selects the list's last item.
    select_item(f_, fan_motor, items.size() - 1);
  }

  void outdoor_air() {
    const QStringList& l = line(kOutdoorAir);
    h_.combo59_active(l[0]);
    set(ventilation_application, l[0]);
    // The basis is the second field rounded: both "2" and "1.6" select index 2. The rate's units
    // follow from that basis and unit_settings.
    const int basis = whole(shown_number(l[1]));
    select_item(f_, rate_basis, basis);
    // A rate with more digits than the field shows (a save in the other units) stays
    // kept behind its two-decimal text.
    const units::KeptText rate = units::rate_shown_for_file(l[2], rate_units(control_tag(f_, input_area), basis));
    set_shown_text(f_, outdoor_air_rate, rate.text, rate.record);
    set(ventilation_profile, l[3].trimmed());
  }

  ZoneFormHost& h_;
  QWidget& f_;
  const ZoneFileRecord& r_;
};

// A file that cannot be opened gives no record and the open message. Any other file goes to
// parse_zone_file, which gives either a record or a problem.
ZoneFileParse parse_file(const QString& path) {
  QString problem;
  const auto bytes = read_bytes(path, &problem);
  if (!bytes) return {std::nullopt, problem};
  return parse_zone_file(*bytes);
}

}  // namespace

// The problem goes on its own line after corrupted_file_message; QChar(13) is a carriage return.
QString zone_file_message(const QString& problem) {
  return corrupted_file_message + QChar(13) + problem;
}

// Reads and parses the file without touching the form.
QString zone_file_problem(const QString& path) { return parse_file(path).problem; }

// Reports each failure in a critical message box. A MissingControl stops run where it was, after
// the sections already shown.
bool display_value(ZoneFormHost& host) {
  const ZoneFileParse parsed = parse_file(shared_state().zone_file_path);
  if (!parsed.record) {
    services().message_box(zone_file_message(parsed.problem), MsgIcon::Critical);
    return false;
  }
  try {
    Reader(host, *parsed.record).run();
  } catch (const MissingControl& e) {
    services().message_box(QString::fromStdString(e.what()), MsgIcon::Critical);
    return false;
  }
  return true;
}

bool display_template_value(ZoneFormHost& host, bool form_loading) {
  SharedState& s = shared_state();
  // The current path and name are kept here, and they are restored whether or not the seed loaded.
  const QString kept_path = s.zone_file_path, kept_name = s.zone_file_name;
  if (form_loading) {
    s.zone_file_path = s.default_folder() + "/default.zon";
    s.zone_file_name = "default.zon";
  } else {
    s.zone_file_path = s.project_folder + "/" + template_zone_name;
    s.zone_file_name = template_zone_name;
  }
  // Only a loaded seed gets today's date, with the day written without a leading zero, a two-digit
  // month and a four-digit year.
  const bool loaded = display_value(host);
  if (loaded) set_shown_text(host.form(), ctl::calculation_date, QDate::currentDate().toString("d-MM-yyyy"));
  // The current zone keeps its name also when the seed could not be read, so that
  // no later Save writes over the seed.
  s.zone_file_path = kept_path;
  s.zone_file_name = kept_name;
  return loaded;
}

// Deletes rows group by group in the listed order, then selects item 0 of every count combo.
void clear_form(ZoneFormHost& host) {
  // clear_form's own order, which is not the groups' order.
  for (const RowGroupId id : {RowGroupId::roof, RowGroupId::wall, RowGroupId::ceiling, RowGroupId::floor,
                              RowGroupId::partition, RowGroupId::glass, RowGroupId::equipment}) {
    const QString& array = rows::row_group(id).clear_reference;
    // Row 1 is never deleted. With four rows, n takes the values 4, 3 and 2, and the deletes leave
    // 3, 2 and 1 rows.
    for (int n = host.row_array(array).count(); n >= 2; --n) {
      rows::delete_row(host, id);
      // A delete that did not bring the count below n ends this group's deletions at once, instead
      // of trying again for each smaller n.
      if (host.row_array(array).count() >= n) break;  // nothing removed: stop
    }
  }
  for (const auto& g : rows::row_groups()) select_item(host.form(), g.count_combo, 0);
}

}  // namespace zonefile
