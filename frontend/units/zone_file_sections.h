#pragma once

// The zone file's sections, numbered here below the zone file's own code so that
// the numbered inputs' table can say where each value lies.
namespace zonefile {

constexpr int kSectionCount = 20;

// Section numbers, counted from 1 as the file lays them out.
enum Section {
  kProject = 1, kZone, kDesign, kReferences, kDimension, kRoof, kWall, kExternalGlass,
  kPartition, kCeiling, kFloor, kSolarGlass, kLights, kPeople, kEquipment, kFanMotor,
  kOutdoorAir, kDuctHeat, kDuctLeak, kSafety
};

}  // namespace zonefile
