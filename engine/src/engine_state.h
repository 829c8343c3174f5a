#pragma once

// The engine's state for one run: the load table of the current pass, the
// values read from the input file (kept from pass to pass), and the per-pass
// results kept for the comparison files. Every table is 1-based and
// bounds-checked: a bad subscript throws EngineFault (no status file).

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "engine_errors.h"

namespace kvz {

constexpr int kHours = 24;
constexpr int kLoadItems = 42;
constexpr int kMonths = 12;
constexpr int kPasses = 82;
constexpr int kCategories = 81;
constexpr int kZonePass = 82;
constexpr int kShadingValues = 14;

// Throws EngineFault naming the table; kept out of line so that the checks
// below stay small enough to inline in every table access.
[[noreturn]] void subscript_fault(const char* table, int index, int size);

// Throws EngineFault naming the table when index is outside 1..size.
inline void check_subscript(const char* table, int index, int size) {
  if (index < 1 || index > size) [[unlikely]]
    subscript_fault(table, index, size);
}

// A fixed table indexed 1..N.
template <typename T, int N>
class Array1 {
 public:
  T& operator()(int i) {
    check_subscript("array", i, N);
    return v_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    check_subscript("array", i, N);
    return v_[static_cast<std::size_t>(i - 1)];
  }
  void fill(const T& value) { v_.fill(value); }
  static constexpr int size() { return N; }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

 private:
  std::array<T, N> v_{};
};

using HourArray = Array1<float, kHours>;
using PassArray = Array1<int, kPasses>;

// A whole number worked out from a load or an air quantity (rounded half
// away from zero) or from a count. Held in a double: every rounded float fits
// exactly, so a load of 2^31 Btu/h or more keeps its value where an int would
// overflow, and a value that is no finite number stays what it is.
using WholeNumber = double;
using PassWholeArray = Array1<WholeNumber, kPasses>;

// A whole number as a single-precision real; beyond the float range it is
// infinite (a plain conversion would be undefined there).
inline float real_of(WholeNumber value) {
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// The 42 load items, in the fixed order of the report files. Items 1-15 and
// 42 come from the input; 16-40 complete the peak month; 41 stays 0.
enum LoadItem : int {
  kRoof = 1, kWalls, kGlass, kPartitions, kCeilings, kFloors, kSolar, kLights,
  kPeopleSensible, kPeopleLatent, kAppliancesSensible, kAppliancesLatent, kAhuFan,
  kOutdoorAirSensible, kOutdoorAirLatent,
  kRshSubtotal, kRlhSubtotal, kRthSubtotal, kRshrSubtotal, kDuctLosses,
  kRsh, kRlh, kRth, kRshr, kGsh, kGlh, kGth, kGshr, kSupplyAirCfm,
  kEquipmentGsh, kEquipmentGlh, kEquipmentGth, kEquipmentGshr, kEquipmentCfm,
  kConductions, kExternalLoad, kInternalLoad, kOutdoorAirTotal, kDuctLossesAndSafety,
  kSupplyAirReheat, kKwHr, kWindowSc2,
};
static_assert(kWindowSc2 == kLoadItems);

// HourlyLoads: hour 1-24, LoadItem 1-42, month 1-12, single precision.
class HourlyLoads {
 public:
  float& operator()(int hour, int item, int month) { return v_[offset(hour, item, month)]; }
  float operator()(int hour, int item, int month) const { return v_[offset(hour, item, month)]; }
  // The 24 hours of one item and month, side by side.
  float* row(int item, int month) { return &v_[offset(1, item, month)]; }
  const float* row(int item, int month) const { return &v_[offset(1, item, month)]; }
  // The 42 items of one hour and month, as one column of the table.
  class Column {
   public:
    explicit Column(float* first_item) : first_item_(first_item) {}
    float& operator[](int item) const {
      check_subscript("load table item", item, kLoadItems);
      return first_item_[static_cast<std::size_t>(item - 1) * kHours];
    }

   private:
    float* first_item_;
  };
  Column column(int hour, int month) { return Column(&v_[offset(hour, 1, month)]); }
  // Adds 24 hourly values, kept outside the table, to the row of an item and month.
  // The copy tells the compiler the two don't overlap, so the adds go four at a time.
  void add_to_row(int item, int month, const float* values) {
    float add[kHours];
    std::copy_n(values, kHours, add);
    float* to = row(item, month);
    for (int h = 0; h < kHours; ++h) to[h] += add[h];
  }
  // Row by row, item by item: a row is a few vector stores, while one large
  // fill becomes a string instruction that instruction counters count per byte.
  void clear() {
    for (int item = 1; item <= kLoadItems; ++item)
      for (int month = 1; month <= kMonths; ++month) std::fill_n(row(item, month), kHours, 0.0f);
  }
  // What a pass needs cleared: items 1-15 and 42 of every month, which the
  // input adds to or sets, and items 16-40 of the month the pass before
  // completed (0: none), the only other entries a pass writes.
  void clear_for_pass(int completed_month) {
    for (int month = 1; month <= kMonths; ++month) {
      for (int item = kRoof; item <= kOutdoorAirLatent; ++item) std::fill_n(row(item, month), kHours, 0.0f);
      std::fill_n(row(kWindowSc2, month), kHours, 0.0f);
    }
    if (completed_month == 0) return;
    for (int item = kRshSubtotal; item <= kSupplyAirReheat; ++item)
      std::fill_n(row(item, completed_month), kHours, 0.0f);
  }

 private:
  static std::size_t offset(int hour, int item, int month) {
    check_subscript("load table hour", hour, kHours);
    check_subscript("load table item", item, kLoadItems);
    check_subscript("load table month", month, kMonths);
    return static_cast<std::size_t>(((month - 1) * kLoadItems + (item - 1)) * kHours + (hour - 1));
  }
  std::array<float, kHours * kLoadItems * kMonths> v_{};
};

struct EngineState {
  // Run state (reset per pass only as the pass loop says).
  int pass_number = 0;
  HourlyLoads hourly_loads;
  PassArray category_order;
  int peak_round = 1;

  // Per-pass results, kept for the whole run.
  PassWholeArray category_load;
  PassWholeArray category_load_area;
  PassWholeArray category_cfm;
  PassArray category_size;
  PassWholeArray category_people;
  PassWholeArray category_oa;

  // Peak state of the current pass.
  int peak_hour = 0;
  int peak_month = 0;
  float peak_sum = 0.0f;

  // Section 1 and 2 texts, blank-padded to their widths (40,20,15,15,40 and 20,10,10,10,10).
  std::array<std::string, 5> project_texts;
  std::array<std::string, 5> zone_texts;

  // Design conditions (degrees F, F degrees, %) and their psychrometric results.
  float latitude = 0.0f;
  float daily_range = 0.0f;
  float outdoor_db = 0.0f;
  float outdoor_wb = 0.0f;
  float indoor_db = 0.0f;
  float indoor_rh = 0.0f;
  float mean_outdoor_db = 0.0f;
  float outdoor_rh = 0.0f;
  float outdoor_w = 0.0f;
  float indoor_wb = 0.0f;
  float indoor_w = 0.0f;

  // References: 80-character texts as read (blank-padded).
  std::string u_table_file;
  std::string output_file;
  std::string chiller_file;
  int unit_flag = 0;

  // Basic dimension.
  float floor_area = 0.0f;   // m2
  float zone_height = 0.0f;  // m

  // Entry counters of the limited list sections.
  int roof_count = 0;
  int wall_count = 0;
  int solar_glass_count = 0;

  // Internal loads and air.
  HourArray profile_fraction;
  float fan_heat = 0.0f;
  float fan_value = 0.0f;
  WholeNumber people_count = 0;
  float people_sensible = 0.0f;
  float people_latent = 0.0f;
  float oa_cfm = 0.0f;
  HourArray oa_cfm_hour;
  HourArray oa_db_hour;
  HourArray oa_wb_hour;
  float user_lpd = 0.0f;  // W/m2, zone pass only
  float user_ppd = 0.0f;  // W/m2, zone pass only

  // The 14 values of the shading file read last.
  Array1<float, kShadingValues> shading_values;

  // Duct heat gain, duct leakage and safety factor, %.
  float supply_duct_pct = 0.0f;
  float return_duct_pct = 0.0f;
  float supply_leak_pct = 0.0f;
  float return_leak_pct = 0.0f;
  float safety_pct = 0.0f;

  // Return leakage air that AHUCFM may leave unwritten; starts at 0.
  float return_leak_air = 0.0f;

  bool is_benchmark_pass() const { return pass_number >= 1 && pass_number <= kCategories; }
};

}  // namespace kvz
