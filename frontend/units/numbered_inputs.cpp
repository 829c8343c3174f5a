#include "units/numbered_inputs.h"

#include <algorithm>

#include "units/zone_file_sections.h"

namespace units {

using namespace zonefile;

QString NumberedInput::control(int row) const {
  return in_rows() ? name + "_" + QString::number(row) : name;
}

const std::vector<NumberedInput>& numbered_inputs() {
  using K = UnitKind;
  static const std::vector<NumberedInput> inputs = {
      {"Text9", 9, K::temperature, "", kDesign, 2, "daily dry-bulb range"},
      {"Text3", 3, K::temperature, "", kDesign, 5, "outside dry bulb"},
      {"Text4", 4, K::temperature, "", kDesign, 8, "outside wet bulb"},
      {"Text10", 10, K::temperature, "", kDesign, 11, "inside dry bulb"},
      {"Text1", 1, K::area, "", kDimension, 0, "floor area"},
      {"Text2", 2, K::length, "", kDimension, 3, "zone height"},
      {"Combo6", 6, K::area, "Combo10", kRoof, 3, "roof area"},
      {"Combo8", 8, K::area, "Combo9", kWall, 3, "wall area"},
      {"Combo12", 12, K::area, "Combo48", kPartition, 1, "partition area"},
      {"Combo13", 13, K::temperature, "Combo48", kPartition, 4, "partition temperature difference"},
      {"Combo15", 15, K::area, "Combo49", kCeiling, 1, "ceiling area"},
      {"Combo16", 16, K::temperature, "Combo49", kCeiling, 4, "ceiling temperature difference"},
      {"Combo18", 18, K::area, "Combo50", kFloor, 1, "floor area"},
      {"Combo19", 19, K::temperature, "Combo50", kFloor, 4, "floor temperature difference"},
      {"Combo22", 22, K::area, "Combo51", kExternalGlass, 1, "glass area"},
      {"Combo31", 31, K::sensible_heat, "", kPeople, 2, "sensible heat per person"},
      {"Combo32", 32, K::latent_heat, "", kPeople, 5, "latent heat per person"},
      {"Combo34", 34, K::sensible_heat, "Combo58", kEquipment, 2, "equipment sensible heat"},
      {"Combo35", 35, K::latent_heat, "Combo58", kEquipment, 5, "equipment latent heat"},
  };
  return inputs;
}

const NumberedInput* find_numbered_input(const QString& name) {
  for (const NumberedInput& in : numbered_inputs())
    if (in.name == name) return &in;
  return nullptr;
}

std::vector<const NumberedInput*> inputs_in_zone_section(int section) {
  std::vector<const NumberedInput*> found;
  for (const NumberedInput& in : numbered_inputs())
    if (in.zone_section == section) found.push_back(&in);
  std::stable_sort(found.begin(), found.end(), [](const NumberedInput* a, const NumberedInput* b) {
    return a->zone_column < b->zone_column;
  });
  return found;
}

}  // namespace units
