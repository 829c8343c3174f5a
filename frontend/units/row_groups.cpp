/*
 * Holds the seven row group definitions in one static list and finds a group by id, by count combo
 * name or by zone file section. row_group indexes the list by the enum's value, so the entries
 * must stay in RowGroupId order: roof, wall, partition, ceiling, floor, glass, equipment.
 * element_name builds the objectName of one element of a control array, which numbered_inputs also
 * uses for its row controls.
 */
#include "units/row_groups.h"

#include "units/control_names.h"
#include "units/zone_file_sections.h"

namespace rows {

using namespace ctl;
using namespace zonefile;

const QList<RowGroupDef>& row_groups() {
  using F = CreationFailureText;
  // Each entry follows RowGroupDef's field order: id, frame, count combo, label array, creation
  // order, reference array, tab order, removal order, weight, max count, busy pointer, failure
  // text, zone sections and clear reference. The three orders hold the same arrays but may differ:
  // glass tabs to glass_u right after the orientation, while it is created near the end. Glass
  // alone lists two zone sections, conduction then solar.
  static const QList<RowGroupDef> groups = {
      {RowGroupId::roof, "Fr_roof", "Combo10", "Label200",
       {roof_colour, attic_fan, roof_u, roof_area}, roof_area,
       {roof_colour, attic_fan, roof_u, roof_area},
       {roof_colour, attic_fan, roof_u, roof_area}, 4, 2, false, F::first, {kRoof}, roof_colour},
      {RowGroupId::wall, "Fr_wall", "Combo9", "Label201",
       {wall_colour, wall_orientation, wall_u, wall_area}, wall_area,
       {wall_colour, wall_orientation, wall_u, wall_area},
       {wall_colour, wall_orientation, wall_u, wall_area}, 4, 8, true, F::first, {kWall}, wall_colour},
      {RowGroupId::partition, "Fr_partition", "Combo48", "Label202",
       {partition_u, partition_area, partition_difference}, partition_difference,
       {partition_u, partition_area, partition_difference},
       {partition_u, partition_area, partition_difference}, 3, 2, false, F::second, {kPartition},
       partition_u},
      {RowGroupId::ceiling, "Fr_ceiling", "Combo49", "Label203",
       {ceiling_u, ceiling_area, ceiling_difference}, ceiling_difference,
       {ceiling_u, ceiling_area, ceiling_difference},
       {ceiling_u, ceiling_area, ceiling_difference}, 3, 2, false, F::first, {kCeiling}, ceiling_u},
      {RowGroupId::floor, "Fr_floor", "Combo50", "Label204",
       {floor_u, floor_area_of_row, floor_difference}, floor_difference,
       {floor_u, floor_area_of_row, floor_difference},
       {floor_u, floor_area_of_row, floor_difference}, 3, 2, false, F::first, {kFloor}, floor_u},
      {RowGroupId::glass, "Fr_glass", "Combo51", "Label205",
       {external_shade, glass_orientation, glass_area, shading_coefficient, internal_shade,
        room_construction, shading_file, glass_u, shading_chooser},
       shading_chooser,
       {external_shade, glass_orientation, glass_u, glass_area, shading_coefficient, internal_shade,
        room_construction, shading_file, shading_chooser},
       {external_shade, glass_orientation, glass_area, shading_coefficient, internal_shade,
        room_construction, shading_file, glass_u, shading_chooser},
       8, 8, true, F::first, {kExternalGlass, kSolarGlass}, glass_u},
      {RowGroupId::equipment, "Fr_equip", "Combo58", "Label206",
       {equipment_kind, equipment_sensible, equipment_latent, equipment_units, equipment_profile,
        equipment_chooser},
       equipment_profile,
       {equipment_kind, equipment_units, equipment_sensible, equipment_latent, equipment_profile,
        equipment_chooser},
       {equipment_sensible, equipment_latent, equipment_profile, equipment_kind, equipment_units,
        equipment_chooser},
       5, 2, false, F::third, {kEquipment}, equipment_sensible},
  };
  return groups;
}

// The enum's value is the list index, so reordering either the enum or the list gives the wrong
// group.
const RowGroupDef& row_group(RowGroupId id) { return row_groups()[static_cast<int>(id)]; }

// The first group whose count combo has that name; the names in the list are all distinct.
const RowGroupDef* row_group_of_count_combo(const QString& name) {
  for (const auto& g : row_groups())
    if (g.count_combo == name) return &g;
  return nullptr;
}

// Both glass sections lead to the glass group; a section no group lists gives nullptr.
const RowGroupDef* row_group_of_section(int section) {
  for (const auto& g : row_groups())
    if (g.zone_sections.contains(section)) return &g;
  return nullptr;
}

// element_name("Combo10", 3) gives "Combo10_3"; the index is not checked against the array's
// count.
QString element_name(const QString& array, int index) {
  return array + "_" + QString::number(index);
}

}  // namespace rows
