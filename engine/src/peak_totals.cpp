#include "peak_totals.h"

#include <cmath>

#include "run_status.h"
#include "unit_factors.h"

namespace kvz {

const int kStandardSizes[kStandardSizeCount] = {
    6000,   9000,   12000,  18000,  24000,  30000,  36000,  42000,  48000,  60000,
    90000,  120000, 180000, 240000, 300000, 360000, 420000, 480000, 540000, 600000,
    660000, 720000, 780000, 840000, 900000, 960000, 1020000, 1080000, 1140000, 1200000};

namespace {

// Items 18, 17 and 16 of one hour; returns item 18.
float room_subtotals(const HourlyLoads::Column& t) {
  float rth = 0.0f;
  for (int item = 1; item <= 13; ++item) rth += t[item];
  t[18] = rth;
  t[17] = t[10] + t[12];
  t[16] = t[18] - t[17];
  return rth;
}

void complete_hour(EngineState& s, const AirHandler& air_handler, int h, float& fan_heat) {
  const HourlyLoads::Column t = s.hourly_loads.column(h, s.peak_month);
  if (room_subtotals(t) == 0.0f) throw EngineStatus(126);
  t[19] = t[16] / t[18];

  const CoilResult coil = air_handler(s, h, t[16], t[17], fan_heat);

  const float supply_duct_gain = s.supply_duct_pct / 100.0f * t[16];
  const float return_duct_gain = s.return_duct_pct / 100.0f * t[16];
  const float supply_leak_sensible =
      (coil.entering_db - coil.leaving_db) * coil.supply_leak_cfm * kSensibleFactor;
  const float supply_leak_latent = (coil.entering_w - coil.leaving_w) * coil.supply_leak_cfm * kLatentFactor;
  const float return_leak_sensible = (s.outdoor_db - s.indoor_db) * coil.return_leak_cfm * kSensibleFactor;
  const float return_leak_latent = (s.outdoor_w - s.indoor_w) * coil.return_leak_cfm * kLatentFactor;

  t[20] = supply_leak_sensible + supply_duct_gain + supply_leak_latent + return_duct_gain +
                return_leak_sensible + return_leak_latent;

  t[21] = supply_duct_gain + t[16];
  t[22] = t[17];
  t[23] = t[21] + t[22];
  if (t[23] == 0.0f) throw EngineStatus(127);
  t[24] = t[21] / t[23];

  t[25] = t[21] + t[14];
  t[26] = t[22] + t[15];
  t[27] = t[25] + t[26];
  if (t[27] == 0.0f) throw EngineStatus(128);
  t[28] = t[25] / t[27];

  t[29] = coil.supply_cfm;
  const float safety = s.safety_pct / 100.0f + 1.0f;
  t[30] = (supply_leak_sensible + t[25] + return_duct_gain + return_leak_sensible) * safety;
  t[31] = (supply_leak_latent + t[26] + return_leak_latent) * safety;
  t[32] = t[30] + t[31];
  if (t[32] == 0.0f) throw EngineStatus(129);
  t[33] = t[30] / t[32];
  t[34] = t[29];

  t[35] = t[1] + t[2] + t[3] + t[4] + t[5] + t[6];
  t[36] = t[35] + t[7];
  t[37] = t[8] + t[9] + t[10] + t[11] + t[12] + t[13];
  t[38] = t[14] + t[15];
  t[39] = t[32] - t[36] - t[37] - t[38];
  t[40] = coil.reheat;
}

}  // namespace

void check_pass_figures(const EngineState& s) {
  int unsound = 0;
  for (int item = 1; item <= kLoadItems; ++item) {
    const float* hours = s.hourly_loads.row(item, s.peak_month);
    for (int h = 0; h < kHours; ++h) unsound += !std::isfinite(hours[h]);
  }
  for (int item : {29, 34}) {
    const float* hours = s.hourly_loads.row(item, s.peak_month);
    for (int h = 0; h < kHours; ++h) unsound += hours[h] < 0.0f;
  }
  // The zone's equipment size; a benchmark pass's load reaches the results
  // only through the comparison averages, checked where they are written.
  if (s.pass_number == kZonePass) unsound += peak_item(s, 32) < 0.0f;
  for (int item : {32, 36, 37, 38, 39}) unsound += !std::isfinite(peak_item_per_area(s, item));
  unsound += !std::isfinite(peak_cfm_per_ton(s));
  if (unsound != 0) throw EngineStatus(kStatusOutOfRange);
}

float peak_item(const EngineState& s, int item) { return s.hourly_loads(s.peak_hour, item, s.peak_month); }

float peak_item_per_area(const EngineState& s, int item) { return peak_item(s, item) / s.floor_area; }

float peak_cfm_per_ton(const EngineState& s) { return peak_item(s, 34) * kBtuhPerTon / peak_item(s, 32); }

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
  const HourlyLoads::Column peak = s.hourly_loads.column(s.peak_hour, s.peak_month);
  if (room_subtotals(peak) == 0.0f) throw EngineStatus(125);
  peak[19] = peak[16] / peak[18];
  float fan_heat = peak[13];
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
