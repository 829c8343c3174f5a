#include "peak_totals.h"

#include <cmath>

namespace kvz {

const int kStandardSizes[kStandardSizeCount] = {
    6000,   9000,   12000,  18000,  24000,  30000,  36000,  42000,  48000,  60000,
    90000,  120000, 180000, 240000, 300000, 360000, 420000, 480000, 540000, 600000,
    660000, 720000, 780000, 840000, 900000, 960000, 1020000, 1080000, 1140000, 1200000};

namespace {

constexpr float kSensibleFactor = 1.1f;
constexpr float kLatentFactor = 4840.0f;

// Items 18, 17, 16 and 19 of one hour; returns item 18.
float room_subtotals(HourlyLoads& t, int h, int m) {
  float rth = 0.0f;
  for (int item = 1; item <= 13; ++item) rth += t(h, item, m);
  t(h, 18, m) = rth;
  t(h, 17, m) = t(h, 10, m) + t(h, 12, m);
  t(h, 16, m) = t(h, 18, m) - t(h, 17, m);
  return rth;
}

void complete_hour(EngineState& s, const AirHandler& air_handler, int h, float& fan_heat) {
  HourlyLoads& t = s.hourly_loads;
  const int m = s.peak_month;
  if (room_subtotals(t, h, m) == 0.0f) throw EngineStatus(126);
  t(h, 19, m) = t(h, 16, m) / t(h, 18, m);

  const CoilResult coil = air_handler(s, h, t(h, 16, m), t(h, 17, m), fan_heat);

  const float supply_duct_gain = s.supply_duct_pct / 100.0f * t(h, 16, m);
  const float return_duct_gain = s.return_duct_pct / 100.0f * t(h, 16, m);
  const float supply_leak_sensible =
      (coil.entering_db - coil.leaving_db) * coil.supply_leak_cfm * kSensibleFactor;
  const float supply_leak_latent = (coil.entering_w - coil.leaving_w) * coil.supply_leak_cfm * kLatentFactor;
  const float return_leak_sensible = (s.outdoor_db - s.indoor_db) * coil.return_leak_cfm * kSensibleFactor;
  const float return_leak_latent = (s.outdoor_w - s.indoor_w) * coil.return_leak_cfm * kLatentFactor;

  t(h, 20, m) = supply_leak_sensible + supply_duct_gain + supply_leak_latent + return_duct_gain +
                return_leak_sensible + return_leak_latent;

  t(h, 21, m) = supply_duct_gain + t(h, 16, m);
  t(h, 22, m) = t(h, 17, m);
  t(h, 23, m) = t(h, 21, m) + t(h, 22, m);
  if (t(h, 23, m) == 0.0f) throw EngineStatus(127);
  t(h, 24, m) = t(h, 21, m) / t(h, 23, m);

  t(h, 25, m) = t(h, 21, m) + t(h, 14, m);
  t(h, 26, m) = t(h, 22, m) + t(h, 15, m);
  t(h, 27, m) = t(h, 25, m) + t(h, 26, m);
  if (t(h, 27, m) == 0.0f) throw EngineStatus(128);
  t(h, 28, m) = t(h, 25, m) / t(h, 27, m);

  t(h, 29, m) = coil.supply_cfm;
  const float safety = s.safety_pct / 100.0f + 1.0f;
  t(h, 30, m) = (supply_leak_sensible + t(h, 25, m) + return_duct_gain + return_leak_sensible) * safety;
  t(h, 31, m) = (supply_leak_latent + t(h, 26, m) + return_leak_latent) * safety;
  t(h, 32, m) = t(h, 30, m) + t(h, 31, m);
  if (t(h, 32, m) == 0.0f) throw EngineStatus(129);
  t(h, 33, m) = t(h, 30, m) / t(h, 32, m);
  t(h, 34, m) = t(h, 29, m);

  t(h, 35, m) = t(h, 1, m) + t(h, 2, m) + t(h, 3, m) + t(h, 4, m) + t(h, 5, m) + t(h, 6, m);
  t(h, 36, m) = t(h, 35, m) + t(h, 7, m);
  t(h, 37, m) = t(h, 8, m) + t(h, 9, m) + t(h, 10, m) + t(h, 11, m) + t(h, 12, m) + t(h, 13, m);
  t(h, 38, m) = t(h, 14, m) + t(h, 15, m);
  t(h, 39, m) = t(h, 32, m) - t(h, 36, m) - t(h, 37, m) - t(h, 38, m);
  t(h, 40, m) = coil.reheat;
}

}  // namespace

WholeNumber whole_number(float value) { return std::round(static_cast<WholeNumber>(value)); }

int standard_size(WholeNumber load) {
  for (int size : kStandardSizes)
    if (size >= load) return size;
  return 0;
}

void find_peak(EngineState& s) {
  s.peak_sum = 0.0f;
  s.peak_hour = 0;
  s.peak_month = 0;
  for (int m = 1; m <= kMonths; ++m) {
    // Items 1-15 added row by row: each hour's sum in the same order as item by item.
    float sums[kHours] = {};
    for (int item = 1; item <= 15; ++item) {
      const float* row = s.hourly_loads.row(item, m);
      for (int h = 0; h < kHours; ++h) sums[h] += row[h];
    }
    for (int h = 1; h <= kHours; ++h) {
      if (sums[h - 1] > s.peak_sum) {
        s.peak_sum = sums[h - 1];
        s.peak_hour = h;
        s.peak_month = m;
      }
    }
  }
  if (s.peak_sum < 0.001f) throw EngineStatus(125);
}

void complete_peak_month(EngineState& s, const AirHandler& air_handler) {
  HourlyLoads& t = s.hourly_loads;
  const int ph = s.peak_hour;
  const int pm = s.peak_month;
  if (room_subtotals(t, ph, pm) == 0.0f) throw EngineStatus(125);
  t(ph, 19, pm) = t(ph, 16, pm) / t(ph, 18, pm);
  float fan_heat = t(ph, 13, pm);
  for (int h = 1; h <= kHours; ++h) complete_hour(s, air_handler, h, fan_heat);
}

void complete_pass(EngineState& s, const AirHandler& air_handler) {
  find_peak(s);
  complete_peak_month(s, air_handler);
  if (s.fan_value < 0.0f && s.peak_round == 1) {
    const float equipment_total = s.hourly_loads(s.peak_hour, 32, s.peak_month);
    const float fan_heat = equipment_total * (s.supply_duct_pct < 0.1f ? 0.02f : 0.1f);
    for (int m = 1; m <= kMonths; ++m)
      for (int h = 1; h <= kHours; ++h) s.hourly_loads(h, 13, m) = fan_heat;
    ++s.peak_round;
    complete_peak_month(s, air_handler);
  }
  const float equipment_total = s.hourly_loads(s.peak_hour, 32, s.peak_month);
  s.category_load(s.pass_number) = whole_number(equipment_total);
  s.category_load_area(s.pass_number) = whole_number(equipment_total / s.floor_area);
  s.category_cfm(s.pass_number) = whole_number(s.hourly_loads(s.peak_hour, 34, s.peak_month));
}

void choose_standard_size(EngineState& s) {
  const int size = standard_size(s.category_load(s.pass_number));
  if (size != 0) s.category_size(s.pass_number) = size;
}

}  // namespace kvz
