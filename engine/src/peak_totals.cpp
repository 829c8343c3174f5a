/*
 * Completes a pass once its hourly loads are read. find_peak picks the hour and month with the
 * largest sum of items 1-15. complete_peak_month then fills the subtotal, duct, grand and
 * equipment items of every hour of that month through the air handler. complete_pass chains the
 * two, reruns the completion once with an automatic fan heat, and stores the pass's rounded
 * results. The peak_item helpers and check_pass_figures read the column at s.peak_hour and
 * s.peak_month, so they give completed figures only after complete_pass.
 */
#include "peak_totals.h"

#include <cmath>

#include "run_status.h"
#include "unit_factors.h"

namespace kvz {

// Ascending, which standard_size relies on when it returns the first size that is not below the
// load.
const int kStandardSizes[kStandardSizeCount] = {
    6000,   9000,   12000,  18000,  24000,  30000,  36000,  42000,  48000,  60000,
    90000,  120000, 180000, 240000, 300000, 360000, 420000, 480000, 540000, 600000,
    660000, 720000, 780000, 840000, 900000, 960000, 1020000, 1080000, 1140000, 1200000};

namespace {

// The room subtotals of one hour; returns the total (RTH subtotal).
float room_subtotals(const HourlyLoads::Column& t) {
  // Room items run from roof through AHU fan; the outdoor air items stay out and join only at the
  // grand totals. Latent heat comes only from people and appliances, so every other room item
  // counts as sensible.
  float rth = 0.0f;
  for (int item = kRoof; item <= kAhuFan; ++item) rth += t[item];
  t[kRthSubtotal] = rth;
  t[kRlhSubtotal] = t[kPeopleLatent] + t[kAppliancesLatent];
  t[kRshSubtotal] = t[kRthSubtotal] - t[kRlhSubtotal];
  return rth;
}

// fan_heat is shared by the hours of one completion: the air handler takes it by reference, so a
// change it makes is seen by the next hour.
void complete_hour(EngineState& s, const AirHandler& air_handler, int h, float& fan_heat) {
  const HourlyLoads::Column t = s.hourly_loads.column(h, s.peak_month);
  if (room_subtotals(t) == 0.0f) throw EngineStatus(kStatusZeroRoomTotal);
  t[kRshrSubtotal] = t[kRshSubtotal] / t[kRthSubtotal];

  const CoilResult coil = air_handler(s, h, t[kRshSubtotal], t[kRlhSubtotal], fan_heat);

  // Duct gains are percentages of the room sensible subtotal: 5% of 20000 Btu/h gives 1000.
  const float supply_duct_gain = s.supply_duct_pct / 100.0f * t[kRshSubtotal];
  const float return_duct_gain = s.return_duct_pct / 100.0f * t[kRshSubtotal];
  // Supply leakage is charged on the coil's drop in temperature and moisture; return leakage is
  // charged on the difference between outdoor and indoor air.
  const float supply_leak_sensible =
      (coil.entering_db - coil.leaving_db) * coil.supply_leak_cfm * kSensibleFactor;
  const float supply_leak_latent = (coil.entering_w - coil.leaving_w) * coil.supply_leak_cfm * kLatentFactor;
  const float return_leak_sensible = (s.outdoor_db - s.indoor_db) * coil.return_leak_cfm * kSensibleFactor;
  const float return_leak_latent = (s.outdoor_w - s.indoor_w) * coil.return_leak_cfm * kLatentFactor;

  t[kDuctLosses] = supply_leak_sensible + supply_duct_gain + supply_leak_latent + return_duct_gain +
                   return_leak_sensible + return_leak_latent;

  // Only the supply duct gain enters room sensible heat, so the example above gives 21000. Return
  // duct gain and the leakages are added at the equipment totals.
  t[kRsh] = supply_duct_gain + t[kRshSubtotal];
  t[kRlh] = t[kRlhSubtotal];
  t[kRth] = t[kRsh] + t[kRlh];
  if (t[kRth] == 0.0f) throw EngineStatus(kStatusZeroRoomTotalWithDucts);
  t[kRshr] = t[kRsh] / t[kRth];

  t[kGsh] = t[kRsh] + t[kOutdoorAirSensible];
  t[kGlh] = t[kRlh] + t[kOutdoorAirLatent];
  t[kGth] = t[kGsh] + t[kGlh];
  if (t[kGth] == 0.0f) throw EngineStatus(kStatusZeroGrandTotal);
  t[kGshr] = t[kGsh] / t[kGth];

  t[kSupplyAirCfm] = coil.supply_cfm;
  // A safety_pct of 10 gives a factor of 1.1. It scales the equipment totals but not the grand
  // totals.
  const float safety = s.safety_pct / 100.0f + 1.0f;
  t[kEquipmentGsh] = (supply_leak_sensible + t[kGsh] + return_duct_gain + return_leak_sensible) * safety;
  t[kEquipmentGlh] = (supply_leak_latent + t[kGlh] + return_leak_latent) * safety;
  t[kEquipmentGth] = t[kEquipmentGsh] + t[kEquipmentGlh];
  if (t[kEquipmentGth] == 0.0f) throw EngineStatus(kStatusZeroEquipmentTotal);
  t[kEquipmentGshr] = t[kEquipmentGsh] / t[kEquipmentGth];
  t[kEquipmentCfm] = t[kSupplyAirCfm];

  t[kConductions] = t[kRoof] + t[kWalls] + t[kGlass] + t[kPartitions] + t[kCeilings] + t[kFloors];
  t[kExternalLoad] = t[kConductions] + t[kSolar];
  t[kInternalLoad] = t[kLights] + t[kPeopleSensible] + t[kPeopleLatent] + t[kAppliancesSensible] +
                     t[kAppliancesLatent] + t[kAhuFan];
  t[kOutdoorAirTotal] = t[kOutdoorAirSensible] + t[kOutdoorAirLatent];
  // A residual: whatever of the equipment total is not external, internal or outdoor air, so the
  // parts always add up to it exactly.
  t[kDuctLossesAndSafety] = t[kEquipmentGth] - t[kExternalLoad] - t[kInternalLoad] - t[kOutdoorAirTotal];
  t[kSupplyAirReheat] = coil.reheat;
}

}  // namespace

// Every failing figure is counted before one status is thrown. The air flow rows also lie in the
// first loop, so a NaN air flow is caught there; the second loop adds the negative ones.
void check_pass_figures(const EngineState& s) {
  int unsound = 0;
  for (int item = 1; item <= kLoadItems; ++item) {
    const float* hours = s.hourly_loads.row(item, s.peak_month);
    for (int h = 0; h < kHours; ++h) unsound += !std::isfinite(hours[h]);
  }
  for (int item : {kSupplyAirCfm, kEquipmentCfm}) {
    const float* hours = s.hourly_loads.row(item, s.peak_month);
    for (int h = 0; h < kHours; ++h) unsound += hours[h] < 0.0f;
  }
  // The zone's equipment size; a benchmark pass's load reaches the results
  // only through the comparison averages, checked where they are written.
  if (s.pass_number == kZonePass) unsound += peak_item(s, kEquipmentGth) < 0.0f;
  for (int item : kPerAreaItems) unsound += !std::isfinite(peak_item_per_area(s, item));
  unsound += !std::isfinite(peak_cfm_per_ton(s));
  if (unsound != 0) throw EngineStatus(kStatusOutOfRange);
}

float peak_item(const EngineState& s, int item) { return s.hourly_loads(s.peak_hour, item, s.peak_month); }

// A zero floor area yields an infinite or NaN figure, which check_pass_figures rejects.
float peak_item_per_area(const EngineState& s, int item) { return peak_item(s, item) / s.floor_area; }

float peak_cfm_per_ton(const EngineState& s) {
  // When the equipment total equals kBtuhPerTon, the result is the equipment air flow itself.
  return peak_item(s, kEquipmentCfm) * kBtuhPerTon / peak_item(s, kEquipmentGth);
}

WholeNumber whole_number(float value) { return std::round(static_cast<WholeNumber>(value)); }

// For example, 10000 gives 12000 and 6000 gives 6000, while anything above 1200000, or a NaN,
// gives 0.
int standard_size(WholeNumber load) {
  for (int size : kStandardSizes)
    if (size >= load) return size;
  return 0;
}

void find_peak(EngineState& s) {
  // When no hour sum is positive, peak_sum stays 0 and the check at the end throws.
  s.peak_sum = 0.0f;
  s.peak_hour = 0;
  s.peak_month = 0;
  for (int m = 1; m <= kMonths; ++m) {
    // Items 1-15 added row by row: each hour's sum in the same order as item by item.
    float sums[kHours] = {};
    for (int item = kRoof; item <= kOutdoorAirLatent; ++item) {
      const float* row = s.hourly_loads.row(item, m);
      for (int h = 0; h < kHours; ++h) sums[h] += row[h];
    }
    // Hours are 1-based, hence h - 1 into sums. The strict > keeps the earliest month and hour on
    // ties.
    for (int h = 1; h <= kHours; ++h) {
      if (sums[h - 1] > s.peak_sum) {
        s.peak_sum = sums[h - 1];
        s.peak_hour = h;
        s.peak_month = m;
      }
    }
  }
  if (s.peak_sum < 0.001f) throw EngineStatus(kStatusNoLoad);
}

void complete_peak_month(EngineState& s, const AirHandler& air_handler) {
  const HourlyLoads::Column peak = s.hourly_loads.column(s.peak_hour, s.peak_month);
  // A zero room total at the peak hour gives the no-load status, not the per-hour status that
  // complete_hour raises.
  if (room_subtotals(peak) == 0.0f) throw EngineStatus(kStatusNoLoad);
  peak[kRshrSubtotal] = peak[kRshSubtotal] / peak[kRthSubtotal];
  // The fan heat starts from the peak hour's AHU fan item, before any hour is completed.
  float fan_heat = peak[kAhuFan];
  for (int h = 1; h <= kHours; ++h) complete_hour(s, air_handler, h, fan_heat);
}

void complete_pass(EngineState& s, const AirHandler& air_handler) {
  find_peak(s);
  complete_peak_month(s, air_handler);
  // The automatic rule needs a negative fan_value and the first round; raising peak_round limits
  // it to one rerun.
  if (s.fan_value < 0.0f && s.peak_round == 1) {
    const float equipment_total = peak_item(s, kEquipmentGth);
    // For example, an equipment total of 50000 Btu/h gives 5000 with ducts, or 1000 when the
    // supply duct percent is below 0.1.
    const float fan_heat = equipment_total * (s.supply_duct_pct < 0.1f ? 0.02f : 0.1f);
    for (int m = 1; m <= kMonths; ++m)
      for (int h = 1; h <= kHours; ++h) s.hourly_loads(h, kAhuFan, m) = fan_heat;
    ++s.peak_round;
    // The peak is not searched again, so peak_hour and peak_month stay those of the first round.
    complete_peak_month(s, air_handler);
  }
  const float equipment_total = peak_item(s, kEquipmentGth);
  s.category_load(s.pass_number) = whole_number(equipment_total);
  s.category_load_area(s.pass_number) = whole_number(equipment_total / s.floor_area);
  s.category_cfm(s.pass_number) = whole_number(peak_item(s, kEquipmentCfm));
}

void choose_standard_size(EngineState& s) {
  const int size = standard_size(s.category_load(s.pass_number));
  // When no size fits, the entry keeps what it held.
  if (size != 0) s.category_size(s.pass_number) = size;
}

}  // namespace kvz
