#include "form/zone_file_writer.h"

#include <QProgressBar>
#include <QWidget>
#include <cmath>

#include "platform/services.h"
#include "platform/text_files.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"
#include "form/form_controls.h"
#include "zonefile/zone_file_fields.h"
#include "form/zone_form_host.h"

namespace zonefile {

namespace {

class Gatherer {
 public:
  explicit Gatherer(QWidget& form) : f_(form) {}

  QString text(const QString& name) const { return shown_text(f_, name); }
  QString free(const QString& name) const { return free_text_field(text(name)); }
  QString two(const QString& name) const { return two_decimal_field(text(name)); }
  QString lower(const QString& name) const { return text(name).toLower(); }
  QString trimmed(const QString& name) const { return text(name).trimmed(); }
  QStringList triple(const QString& name) const { return value_triple(control_tag(f_, name)); }
  // A line's other fields with the value triples of the section's numbered inputs
  // put in at their columns.
  QStringList with_values(int section, int row, QStringList fields) const {
    for (const units::NumberedInput* in : units::inputs_in_zone_section(section)) {
      const QStringList t = triple(in->control(row));
      for (int k = 0; k < t.size(); ++k) fields.insert(in->zone_column + k, t[k]);
    }
    return fields;
  }
  int rows(const QString& count_combo) const {
    return static_cast<int>(std::lround(shown_number(text(count_combo))));
  }
  QWidget& form() const { return f_; }

 private:
  QWidget& f_;
};

ZoneFileRecord gather(QWidget& form, double fan_motor_heat, const std::function<void(int)>& after) {
  const Gatherer g(form);
  ZoneFileRecord r;
  auto done = [&](int section) {
    if (after) after(section);
  };
  auto row_section = [&](int section, const QString& count_combo,
                         const std::function<QStringList(int)>& row) {
    const int n = g.rows(count_combo);
    for (int i = 0; i < n; ++i) r[section].push_back(row(i));
  };
  auto e = [](const QString& array, int i) { return element(array, i); };

  const QString date_tag = control_tag(form, "Text24");
  r[kProject] = {QStringList{g.free("Text23"), tag_field(date_tag, 2), tag_field(date_tag, 3),
                             g.free("Text24"), g.free("Text26")} +
                 control_tag(form, "main_area").split(',')};
  done(kProject);
  r[kZone] = {{g.free("Text25")}};
  done(kZone);
  r[kDesign] = {g.with_values(kDesign, 0, {g.free("Combo55"), g.two("Combo46"), g.two("Text11")})};
  done(kDesign);
  r[kReferences] = {{g.text("Text12"), g.text("Combo47")}};
  done(kReferences);
  r[kDimension] = {g.with_values(kDimension, 0, {})};
  done(kDimension);
  row_section(kRoof, "Combo10", [&](int i) {
    return g.with_values(kRoof, i, {g.two(e("Combo1", i)), g.two(e("Combo2", i)), g.text(e("Combo5", i))});
  });
  done(kRoof);
  row_section(kWall, "Combo9", [&](int i) {
    return g.with_values(kWall, i, {g.two(e("Combo3", i)), g.lower(e("Combo4", i)), g.text(e("Combo7", i))});
  });
  done(kWall);
  row_section(kExternalGlass, "Combo51", [&](int i) {
    return g.with_values(kExternalGlass, i, {g.text(e("Combo52", i))});
  });
  done(kExternalGlass);
  const struct { int section; const char* count; const char* u; } conduction[] = {
      {kPartition, "Combo48", "Combo11"}, {kCeiling, "Combo49", "Combo14"}, {kFloor, "Combo50", "Combo17"}};
  for (const auto& c : conduction) {
    row_section(c.section, c.count, [&](int i) { return g.with_values(c.section, i, {g.text(e(c.u, i))}); });
    done(c.section);
  }
  row_section(kSolarGlass, "Combo51", [&](int i) {
    return QStringList{shade_code(g.text(e("Combo20", i))), g.lower(e("Combo21", i)),
                       g.two(e("Combo23", i)), shade_code(g.text(e("Combo24", i))),
                       construction_code(g.text(e("Combo25", i))), g.trimmed(e("Combo26", i))};
  });
  done(kSolarGlass);
  r[kLights] = {{g.trimmed("Combo56"),
                 lighting_total_field(g.text("Combo56"), g.text("Combo27_0"), g.text("Text1")),
                 g.two("Combo28_0"), g.text("Combo29_0")}};
  done(kLights);
  r[kPeople] = {
      g.with_values(kPeople, 0, {g.trimmed("Combo54"), whole_field(g.text("Combo30")), g.text("Combo33")})};
  done(kPeople);
  row_section(kEquipment, "Combo58", [&](int i) {
    return g.with_values(kEquipment, i,
                         {g.trimmed(e("Combo57", i)), g.trimmed(e("Text5", i)), g.text(e("Combo36", i))});
  });
  done(kEquipment);
  r[kFanMotor] = {{fan_motor_field(g.text("Combo37"), list_items(form, "Combo37"), fan_motor_heat)}};
  done(kFanMotor);
  // A rate basis is always chosen; without one the file would not read back.
  const int basis = std::max(list_index(form, "Combo53"), 0);
  r[kOutdoorAir] = {{g.text("Combo59"), QString::number(basis), g.text("Combo38"), g.text("Combo40")}};
  done(kOutdoorAir);
  r[kDuctHeat] = {{g.two("Combo41"), g.two("Combo42")}};
  done(kDuctHeat);
  r[kDuctLeak] = {{g.two("Combo43"), g.two("Combo44")}};
  done(kDuctLeak);
  r[kSafety] = {{g.two("Combo45")}};
  done(kSafety);
  return r;
}

void set_progress(QWidget& form, int value) {
  if (auto* bar = form.findChild<QProgressBar*>("ProgressBar2")) bar->setValue(value);
}

}  // namespace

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

FileResult save_zone_file(ZoneFormHost& host, const QString& my_filename) {
  QWidget& form = host.form();
  const QList<int> progress = writer_progress_values(my_filename);
  const QList<int> after = {kReferences, kRoof, kExternalGlass, kCeiling, kSolarGlass, kEquipment, kSafety};
  QString problem;
  const auto record = gather_zone_record(form, host.fan_motor_heat(), &problem, [&](int section) {
    if (const int k = after.indexOf(section); k >= 0) set_progress(form, progress[k]);
  });
  if (!record) {
    set_progress(form, progress.last());
    return FileResult::failure("The zone could not be saved: " + problem);
  }
  return write_file_atomic(my_filename, zone_file_text(*record));
}

bool save_data(ZoneFormHost& host, const QString& my_filename) {
  const FileResult written = save_zone_file(host, my_filename);
  if (!written) services().message_box(written.error, MsgIcon::Critical);
  return written.ok;
}

}  // namespace zonefile
