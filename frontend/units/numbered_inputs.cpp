/*
 * Builds the table of numbered inputs once, in a function-local static, and answers lookups over
 * it by control name, by number and by zone file section. A row input names its control array and
 * its row group, and control() and count_combo() turn that into a row's element name and the
 * group's count combo through rows. Every lookup walks the table in order and hands out pointers
 * into the static vector, which is never changed after it is built, so the pointers stay valid for
 * the rest of the program.
 */
#include "units/numbered_inputs.h"

#include <algorithm>
#include <stdexcept>

#include "units/control_names.h"
#include "units/zone_file_sections.h"

namespace units {

using namespace zonefile;

// A row input joins its array name and the row number with "_" through rows::element_name; a
// single input ignores `row` and returns its own name.
QString NumberedInput::control(int row) const {
  return in_rows() ? rows::element_name(name, row) : name;
}

// Only a row input has a group to ask; a single input gets an empty QString rather than a lookup.
QString NumberedInput::count_combo() const {
  return group ? rows::row_group(*group).count_combo : QString();
}

const std::vector<NumberedInput>& numbered_inputs() {
  using K = UnitKind;
  using G = rows::RowGroupId;
  using namespace ctl;
  // A named true, so that the difference column of the entries below reads as a word; every entry
  // that is not a temperature difference passes false.
  const bool diff = true;
  // Each entry follows NumberedInput's field order: name, number, kind, difference, group, zone
  // section and first column of its value triple. Where one section holds several inputs, their
  // columns are three apart (design 2, 5, 8, 11), one triple each.
  static const std::vector<NumberedInput> inputs = {
      {daily_range, 9, K::temperature, diff, {}, kDesign, 2, "daily dry-bulb range"},
      {outside_dry_bulb, 3, K::temperature, false, {}, kDesign, 5, "outside dry bulb"},
      {outside_wet_bulb, 4, K::temperature, false, {}, kDesign, 8, "outside wet bulb"},
      {inside_dry_bulb, 10, K::temperature, false, {}, kDesign, 11, "inside dry bulb"},
      {floor_area, 1, K::area, false, {}, kDimension, 0, "floor area"},
      {zone_height, 2, K::length, false, {}, kDimension, 3, "zone height"},
      {roof_area, 6, K::area, false, G::roof, kRoof, 3, "roof area"},
      {wall_area, 8, K::area, false, G::wall, kWall, 3, "wall area"},
      {partition_area, 12, K::area, false, G::partition, kPartition, 1, "partition area"},
      {partition_difference, 13, K::temperature, diff, G::partition, kPartition, 4,
       "partition temperature difference"},
      {ceiling_area, 15, K::area, false, G::ceiling, kCeiling, 1, "ceiling area"},
      {ceiling_difference, 16, K::temperature, diff, G::ceiling, kCeiling, 4,
       "ceiling temperature difference"},
      {floor_area_of_row, 18, K::area, false, G::floor, kFloor, 1, "floor area"},
      {floor_difference, 19, K::temperature, diff, G::floor, kFloor, 4, "floor temperature difference"},
      {glass_area, 22, K::area, false, G::glass, kExternalGlass, 1, "glass area"},
      {sensible_per_person, 31, K::sensible_heat, false, {}, kPeople, 2, "sensible heat per person"},
      {latent_per_person, 32, K::latent_heat, false, {}, kPeople, 5, "latent heat per person"},
      {equipment_sensible, 34, K::sensible_heat, false, G::equipment, kEquipment, 2,
       "equipment sensible heat"},
      {equipment_latent, 35, K::latent_heat, false, G::equipment, kEquipment, 5, "equipment latent heat"},
  };
  return inputs;
}

// The first entry with that name wins; the name is the array's name for a row input, not an
// element name such as "Combo8_1".
const NumberedInput* find_numbered_input(const QString& name) {
  for (const NumberedInput& in : numbered_inputs())
    if (in.name == name) return &in;
  return nullptr;
}

const NumberedInput& numbered_input(const QString& name) {
  if (const NumberedInput* in = find_numbered_input(name)) return *in;
  throw std::logic_error("No numbered input is named " + name.toStdString() + ".");
}

// The numbers in the table are all distinct, so at most one entry can match.
const NumberedInput* find_numbered_input(int number) {
  for (const NumberedInput& in : numbered_inputs())
    if (in.number == number) return &in;
  return nullptr;
}

std::vector<const NumberedInput*> inputs_in_zone_section(int section) {
  std::vector<const NumberedInput*> found;
  for (const NumberedInput& in : numbered_inputs())
    if (in.zone_section == section) found.push_back(&in);
  // Sorting by column lets a reader or writer walk a section's triples left to right; stable_sort
  // keeps table order for equal columns, and a section with no numbered inputs gives an empty
  // vector.
  std::stable_sort(found.begin(), found.end(), [](const NumberedInput* a, const NumberedInput* b) {
    return a->zone_column < b->zone_column;
  });
  return found;
}

}  // namespace units
