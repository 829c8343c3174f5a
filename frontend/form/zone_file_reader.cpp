#include "form/zone_file_reader.h"

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <cmath>

#include "platform/services.h"
#include "platform/text_files.h"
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

using rows::RowGroupId;
using units::find_numbered_input;
using units::inputs_in_zone_section;
using units::NumberedInput;

QString unmark(const QString& field) { return field == kEmptyMark ? QString() : field; }
int whole(double v) { return static_cast<int>(std::lround(v)); }

std::optional<QByteArray> read_bytes(const QString& path, QString* problem) {
  QFile f(resolve_path(path));
  if (!f.open(QIODevice::ReadOnly)) {
    *problem = "Can not open the file " + path + ".";
    return std::nullopt;
  }
  return f.readAll();
}

class Reader {
 public:
  Reader(ZoneFormHost& host, const ZoneFileRecord& r) : h_(host), f_(host.form()), r_(r) {}

  void run() {
    prepare_counts();
    project();
    progress(25);
    set("Text25", unmark(line(kZone)[0]));
    design_conditions();
    references();
    dimensions();
    progress(30);
    rows(kRoof, RowGroupId::roof, "Combo10", [&](const QStringList& l, int r) {
      set(element("Combo1", r), l[0]);
      set(element("Combo2", r), l[1]);
      set(element("Combo5", r), l[2]);
      show_si_values(kRoof, l, r);
      restore(kRoof, l, r);
    });
    progress(35);
    rows(kWall, RowGroupId::wall, "Combo9", [&](const QStringList& l, int r) {
      set(element("Combo3", r), l[0]);
      set(element("Combo4", r), l[1].toUpper());
      set(element("Combo7", r), l[2]);
      show_si_values(kWall, l, r);
      restore(kWall, l, r);
    });
    progress(40);
    rows(kExternalGlass, RowGroupId::glass, "Combo51", [&](const QStringList& l, int r) {
      set(element("Combo52", r), l[0]);
      show_si_values(kExternalGlass, l, r);
      restore(kExternalGlass, l, r);
    });
    progress(45);
    conduction(kPartition, RowGroupId::partition, "Combo48", 11);
    progress(50);
    conduction(kCeiling, RowGroupId::ceiling, "Combo49", 14);
    progress(55);
    conduction(kFloor, RowGroupId::floor, "Combo50", 17);
    progress(60);
    solar_glass();
    progress(65);
    lights();
    people();
    progress(70);
    rows(kEquipment, RowGroupId::equipment, "Combo58", [&](const QStringList& l, int r) {
      set(element("Combo57", r), l[0]);
      set(element("Text5", r), l[1]);
      show_si_values(kEquipment, l, r);
      set(element("Combo36", r), l[8].trimmed());
      restore(kEquipment, l, r);
    });
    progress(75);
    fan_motor();
    outdoor_air();
    set("Combo41", line(kDuctHeat)[0]);
    set("Combo42", line(kDuctHeat)[1]);
    set("Combo43", line(kDuctLeak)[0]);
    set("Combo44", line(kDuctLeak)[1]);
    set("Combo45", line(kSafety)[0]);
    progress(80);
    h_.move_frame_update();
    progress(85);
  }

 private:
  const QStringList& line(int section) const { return r_[section][0]; }
  void set(const QString& name, const QString& text) { set_shown_text(f_, name, text); }
  std::optional<UnitSystem> unit_setting(int entry) const { return ::unit_setting(control_tag(f_, "main_area"), entry); }
  void progress(int value) {
    if (auto* bar = f_.findChild<QProgressBar*>("ProgressBar2")) bar->setValue(value);
  }

  // The count combos of the rows not yet read would otherwise weigh in the row
  // budget while the file is read; the file's own counts fit it.
  void prepare_counts() {
    for (const auto& g : rows::row_groups()) set(g.count_combo, "0");
  }

  // The numbered inputs of a line show the values in SI that it holds.
  void show_si_values(int section, const QStringList& l, int row) {
    for (const NumberedInput* in : inputs_in_zone_section(section))
      set(in->control(row), l[in->zone_value_column()]);
  }
  void show_si_value(const QString& name, const QStringList& l) {
    if (const NumberedInput* in = find_numbered_input(name)) set(name, l[in->zone_value_column()]);
  }

  // A line's value triples into its numbered inputs: all values kept first, then all shown.
  void restore(int section, const QStringList& l, int row) {
    const std::vector<const NumberedInput*> inputs = inputs_in_zone_section(section);
    // The file's kinds were checked before the form was touched.
    for (const NumberedInput* in : inputs) {
      const QStringList t = l.mid(in->zone_column, 3);
      QWidget* w = control(f_, in->control(row));
      if (const std::optional<UnitKind> kind = parse_unit_kind(t[0]))
        set_tag(w, kept_tag(KeepMode::both, in->number, *kind, parse_unit_system(t[1]), t[2], tag(w)));
    }
    for (const NumberedInput* in : inputs) {
      const QString name = in->control(row);
      if (const std::optional<QString> text = display_text(in->number, control_tag(f_, name)))
        set(name, *text);
    }
  }

  void rows(int section, RowGroupId group, const QString& count_combo,
            const std::function<void(const QStringList&, int)>& fill) {
    const auto& lines = r_[section];
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      if (r > 0) rows::create_row(h_, group);
      fill(lines[r], r);
    }
    select_count(count_combo, static_cast<int>(lines.size()));
  }

  void select_count(const QString& count_combo, int k) {
    set(count_combo, QString::number(k));
    select_item(f_, count_combo, whole(shown_number(shown_text(f_, count_combo))));
  }

  void project() {
    const QStringList& l = line(kProject);
    set("Text23", unmark(l[0]));
    set("Text24", unmark(l[3]));
    set("Text26", unmark(l[4]));
    set_tag(control(f_, "main_area"), l.mid(5, 14).join(','));
    change_label_u(f_);
    change_caption_from_display_event(f_, parse_unit_system(l[5]), parse_unit_system(l[6]), parse_unit_system(l[7]),
                                      parse_unit_system(l[8]), parse_unit_system(l[9]), parse_unit_system(l[10]),
                                      parse_unit_system(l[11]));
    // Rows not shown at this moment get the zone's own list too.
    set_all_temperature_difference_lists(f_, parse_unit_system(l[5]));
  }

  void design_conditions() {
    const QStringList& l = line(kDesign);
    const int k = list_items(f_, "Combo55").mid(0, 4).indexOf(l[0]);
    if (k >= 0) {
      select_item(f_, "Combo55", k);
    } else {
      set("Combo55", unmark(l[0]));
      set("Combo46", l[1]);
      for (const char* name : {"Text9", "Text3", "Text4"}) show_si_value(name, l);
    }
    show_si_value("Text10", l);
    set("Text11", l[14]);
    restore(kDesign, l, 0);
  }

  void references() {
    const QStringList& l = line(kReferences);
    set("Text12", l[0].trimmed());
    set("Combo47", l[1]);
    const int k = QStringList{"SI Unit", "I-P Unit", "Customize"}.indexOf(l[1]);
    if (k >= 0) h_.index_before() = k;
    QWidget* selector = control(f_, "Combo47");
    set_tag(selector, keep_tag_unit(tag(selector), l[1]));
  }

  void dimensions() {
    const QStringList& l = line(kDimension);
    show_si_values(kDimension, l, 0);
    restore(kDimension, l, 0);
  }

  void conduction(int section, RowGroupId group, const QString& count_combo, int u) {
    rows(section, group, count_combo, [&](const QStringList& l, int r) {
      set(element("Combo" + QString::number(u), r), l[0]);
      show_si_values(section, l, r);
      restore(section, l, r);
    });
  }

  void solar_glass() {
    const auto& lines = r_[kSolarGlass];
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
      const QStringList& l = lines[r];
      auto yes_no = [&](const QString& code, const QString& array) {
        if (code == "y") set(element(array, r), "Yes");
        else if (code == "n") set(element(array, r), "No");
      };
      yes_no(l[0], "Combo20");
      h_.enable_shading_filename(r);
      set(element("Combo21", r), l[1].toUpper());
      set(element("Combo23", r), l[2]);
      yes_no(l[3], "Combo24");
      h_.enable_room_const(r);
      const int c = QStringList{"l", "m", "h"}.indexOf(l[4]);
      if (c >= 0) set(element("Combo25", r), QStringList{"Light", "Medium", "Heavy"}[c]);
      set(element("Combo26", r), l[5].trimmed());
    }
    select_count("Combo51", static_cast<int>(lines.size()));
  }

  void lights() {
    const QStringList& l = line(kLights);
    set("Combo56", l[0]);
    auto* caption = f_.findChild<QLabel*>("Label21_2");
    if (l[0].trimmed() == "User Input") {
      bool ok = false;
      const double total = l[1].trimmed().toDouble(&ok);
      set("Combo27_0", ok ? format_number(total, "###0.00") : l[1]);
      if (caption) caption->setText(" Watt");
    } else {
      const double density = l[1].trimmed().toDouble() / shown_number(shown_text(f_, "Text1"));
      set("Combo27_0", format_number(density, "###0.00"));
      const std::optional<UnitSystem> area = unit_setting(ue_area);
      if (caption && area == UnitSystem::si) caption->setText(" Watt/sq.m.");
      if (caption && area == UnitSystem::ip) caption->setText(" Watt/sq.ft.");
    }
    set("Combo28_0", l[2]);
    set("Combo29_0", l[3].trimmed());
  }

  void people() {
    const QStringList& l = line(kPeople);
    set("Combo54", l[0]);
    set("Combo30", l[1]);
    show_si_values(kPeople, l, 0);
    set("Combo33", l[8].trimmed());
    h_.combo54_active(l[0]);
    restore(kPeople, l, 0);
  }

  void fan_motor() {
    const QString field = line(kFanMotor)[0];
    // The heat-gain entry, which the caption, the unit change and the engine input follow.
    if (const std::optional<UnitSystem> heat = unit_setting(ue_heat)) h_.fan_motor_unit() = *heat;
    const QStringList items = list_items(f_, "Combo37");
    const int k = units::catalogue_item_index(field, items);
    if (k >= 0) {
      select_item(f_, "Combo37", k);
      return;
    }
    h_.fan_motor_heat() = shown_number(field);
    const double shown = h_.fan_motor_unit() == UnitSystem::si ? h_.fan_motor_heat() * w_per_btuh : h_.fan_motor_heat();
    set("Combo37", format_number(shown, "##,##0.00"));
    select_item(f_, "Combo37", items.size() - 1);
  }

  void outdoor_air() {
    const QStringList& l = line(kOutdoorAir);
    h_.combo59_active(l[0]);
    set("Combo59", l[0]);
    select_item(f_, "Combo53", whole(shown_number(l[1])));
    set("Combo38", l[2]);
    set("Combo40", l[3].trimmed());
  }

  ZoneFormHost& h_;
  QWidget& f_;
  const ZoneFileRecord& r_;
};

ZoneFileParse parse_file(const QString& path) {
  QString problem;
  const auto bytes = read_bytes(path, &problem);
  if (!bytes) return {std::nullopt, problem};
  return parse_zone_file(*bytes);
}

}  // namespace

QString zone_file_message(const QString& problem) {
  return corrupted_file_message + QChar(13) + problem;
}

QString zone_file_problem(const QString& path) { return parse_file(path).problem; }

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
  const QString kept_path = s.zone_file_path, kept_name = s.zone_file_name;
  if (form_loading) {
    s.zone_file_path = s.default_folder() + "/default.zon";
    s.zone_file_name = "default.zon";
  } else {
    s.zone_file_path = s.project_folder + "/" + template_zone_name;
    s.zone_file_name = template_zone_name;
  }
  const bool loaded = display_value(host);
  if (loaded) set_shown_text(host.form(), "Text24", QDate::currentDate().toString("d-MM-yyyy"));
  // The current zone keeps its name also when the seed could not be read, so that
  // no later Save writes over the seed.
  s.zone_file_path = kept_path;
  s.zone_file_name = kept_name;
  return loaded;
}

void clear_form(ZoneFormHost& host) {
  const QList<QPair<RowGroupId, QString>> reference = {
      {RowGroupId::roof, "Combo1"},      {RowGroupId::wall, "Combo3"},
      {RowGroupId::ceiling, "Combo14"},  {RowGroupId::floor, "Combo17"},
      {RowGroupId::partition, "Combo11"}, {RowGroupId::glass, "Combo52"},
      {RowGroupId::equipment, "Combo34"}};
  for (const auto& [group, array] : reference) {
    for (int n = host.row_array(array).count(); n >= 2; --n) {
      rows::delete_row(host, group);
      if (host.row_array(array).count() >= n) break;  // nothing removed: stop
    }
  }
  for (const char* count : {"Combo10", "Combo9", "Combo48", "Combo49", "Combo50", "Combo51", "Combo58"})
    select_item(host.form(), count, 0);
}

}  // namespace zonefile
