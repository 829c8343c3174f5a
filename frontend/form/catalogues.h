#pragma once

#include <array>

// Reference data built into the input form. Values are kept as the text the
// form stores them with ("39" stays "39", "0.0" stays "0.0"); an empty text
// reads as 0. Each table's last row is the "User Input" item of its list.

struct StationEntry {
  const char* item;
  const char* latitude;   // degrees north
  const char* range;      // daily dry-bulb range, C
  const char* dry_bulb;   // outside design dry bulb, C
  const char* wet_bulb;   // outside design wet bulb, C
};
extern const std::array<StationEntry, 59> station_table;

struct LightingEntry {
  const char* item;
  const char* watts_per_sqft;
};
extern const std::array<LightingEntry, 12> lighting_table;

struct ActivityEntry {
  const char* item;
  const char* density;    // persons per 1000 sq.ft
  const char* sensible;   // Btu/h per person
  const char* latent;     // Btu/h per person
};
extern const std::array<ActivityEntry, 12> activity_table;

struct EquipmentEntry {
  const char* item;
  const char* sensible;   // Btu/h
  const char* latent;     // Btu/h
};
extern const std::array<EquipmentEntry, 13> equipment_table;

struct VentilationEntry {
  const char* item;
  const char* base_rate;  // cfm per person
};
extern const std::array<VentilationEntry, 12> ventilation_table;

struct FanMotorEntry {
  const char* item;
  const char* heat;       // Btu/h; -1000 lets the engine work it out
};
extern const std::array<FanMotorEntry, 15> fan_motor_table;
