/*
 * Builds the form's static description once and answers name lookups and message wording from it.
 * control_defs() joins the five frame families in stacking order and checks the numbered inputs
 * against their table before returning, so a disagreement throws from its first call.
 * find_control_def and find_frame_def search by name and return pointers into function-local
 * static vectors, which stay valid for the rest of the program. input_place and control_place turn
 * a control name, or a row element's name, into the frame caption, column caption and row that a
 * message shows.
 */
#include "form/control_defs.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "units/control_names.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"

// A function-local static is built on the first call only, so the pointers find_frame_def hands
// out never dangle.
const std::vector<FrameDef>& frame_defs() {
  static const std::vector<FrameDef> frames = {
      {"Frame6", "Project Information", 120, 120, 8655, 1575},
      {"Frame9", "Unit && Library of U-Value", 120, 1920, 4455, 1095},
      {"Frame8", "Location and Outside Design Condition", 120, 3240, 7935, 1095},
      {"Frame1", "Inside Design Condition", 8280, 3240, 3015, 1095},
      {"Frame4", "Basic Dimension", 120, 4560, 3855, 1095},
      {"Fr_roof", "Conduction Roof", 120, 5880, 8505, 1935},
      {"Fr_wall", "Conduction Wall", 120, 8040, 6825, 1935},
      {"Fr_partition", "Conduction Partition", 120, 10200, 5505, 1935},
      {"Fr_ceiling", "Conduction Ceiling", 120, 12360, 5505, 1935},
      {"Fr_floor", "Conduction Floor", 5760, 12360, 5505, 1935},
      {"Fr_glass", "Conduction && Solar Glass", 120, 14520, 11175, 1935},
      {"Fr_light", "Lighting", 120, 16680, 8655, 1095},
      {"Fr_people", "People", 120, 18000, 11175, 1095},
      {"Fr_equip", "Equipment / Appliances", 120, 19320, 8175, 1935},
      {"Fr_heatgain", "AHU/FCU Fan Motor", 8520, 19320, 2775, 1215},
      {"Fr_outdoor", "Ventilation", 120, 21480, 8655, 1095},
      {"Fr_ductheat", "Duct Heat Gain in % of RSH", 120, 22800, 5055, 1095},
      {"Fr_ductleak", "Duct Leakage in % of Total Air Supply", 5400, 22800, 5175, 1095},
      {"Fr_safety", "Safety Factor", 120, 24120, 5055, 1095},
  };
  return frames;
}

void number_inputs(std::vector<ControlDef>& defs) {
  for (ControlDef& c : defs) {
    const units::NumberedInput* in = units::find_numbered_input(c.name);
    // Inputs that are neither in the table nor keep_value take no number and are skipped; any
    // other input must satisfy all four checks below.
    if (!in && c.leave != Leave::keep_value) continue;
    // The table entry must exist, the input must keep its value, the unit kind read from the tag's
    // fields must match the entry's kind, and both must agree on being a row input.
    if (!in || c.leave != Leave::keep_value || unit_kind_of_tag(c.tag) != in->kind ||
        c.row_array != in->in_rows())
      throw std::logic_error("The input " + c.name.toStdString() +
                             " does not agree with the table of numbered inputs.");
    c.input_number = in->number;
  }
  // This is the reverse check: each table entry must name some control, so a table entry for a
  // renamed or dropped input also stops the start.
  for (const units::NumberedInput& in : units::numbered_inputs())
    if (std::none_of(defs.begin(), defs.end(), [&](const ControlDef& c) { return c.name == in.name; }))
      throw std::logic_error("The form has no input " + in.name.toStdString() + ".");
}

const std::vector<ControlDef>& control_defs() {
  // The lambda runs once, and only after all five families are joined, because number_inputs needs
  // every control at hand for its reverse check.
  static const std::vector<ControlDef> all = [] {
    std::vector<ControlDef> d;
    for (auto part : {project_frame_defs, envelope_frame_defs, glass_frame_defs, loads_frame_defs,
                      air_frame_defs}) {
      auto more = part();
      d.insert(d.end(), more.begin(), more.end());
    }
    number_inputs(d);
    return d;
  }();
  return all;
}

const ControlDef* find_control_def(const QString& name) {
  for (const auto& c : control_defs())
    if (c.name == name) return &c;
  return nullptr;
}

namespace {
// The caption of the label above an input, without its unit. A caption that spans
// several columns sets their names apart with runs of blanks: the input under its
// start takes the first.
QString column_caption(const QString& label_text) {
  static const QRegularExpression column_gap(" {3,}");
  // Only the text before the first run of three or more blanks counts. The lighting caption
  // "Application" + 105 blanks + "Allowance" + … gives "Application".
  QString caption = label_text.trimmed().section(column_gap, 0, 0).simplified();
  // A unit in brackets is cut: "Supply Duct (%)" becomes "Supply Duct". The test is > 0, not >= 0,
  // so a caption that is nothing but a bracketed unit is kept whole.
  if (const qsizetype unit = caption.indexOf(" ("); unit > 0) caption = caption.left(unit);
  return caption;
}

// Inputs whose only caption is their unit, which a unit change rewrites, are named by
// what they hold.
QString named_by_content(const QString& name) {
  if (name == ctl::lighting_power) return "Power";
  if (name == ctl::outdoor_air_rate) return "Rate";
  return {};
}
}  // namespace

QString input_place(const QString& name, int row) {
  const ControlDef* input = find_control_def(name);
  const FrameDef* frame = input ? find_frame_def(input->frame) : nullptr;
  if (!frame) return name;
  // Frame captions double the ampersand ("Unit && Library of U-Value"); messages show a single
  // one.
  QString place = QString(frame->caption).replace("&&", "&");
  QString caption = named_by_content(name);
  for (const auto& c : control_defs()) {
    if (!caption.isEmpty()) break;
    // The first label in tab order that is in the same frame, has the same left edge and sits
    // higher is taken. Combo6 (left 7200) finds Label24_0, "A (sq.m.)", which gives "Conduction
    // Roof, A, row 1".
    if (c.widget != Widget::label || c.frame != input->frame || c.left != input->left || c.top >= input->top) continue;
    caption = column_caption(c.text);
    break;
  }
  if (!caption.isEmpty()) place += ", " + caption;
  // The row argument is zero-based; messages count from 1.
  if (input->row_array) place += ", row " + QString::number(row + 1);
  return place;
}

QString control_place(const QString& object_name) {
  // An exact match is tried first, so a control whose own name holds an underscore, such as
  // "Combo27_0", is not split.
  if (find_control_def(object_name)) return input_place(object_name, 0);
  const qsizetype cut = object_name.lastIndexOf('_');
  bool is_row = false;
  // For "Combo35_0" the text after the last '_' parses as row 0, and the part before it,
  // "Combo35", is looked up as a row array. A suffix that is not a number leaves is_row false, and
  // the name comes back unchanged.
  const int row = cut > 0 ? object_name.mid(cut + 1).toInt(&is_row) : 0;
  if (const ControlDef* array = is_row ? find_control_def(object_name.left(cut)) : nullptr; array && array->row_array)
    return input_place(array->name, row);
  return object_name;
}

const FrameDef* find_frame_def(const QString& name) {
  for (const auto& f : frame_defs())
    if (f.name == name) return &f;
  return nullptr;
}
