/*
 * Turns each input entry line into Btu/h loads in the pass's load table. Roof, wall and solar
 * glass lines first build a month-by-hour table, which add_month_hour_table or add_solar_tables
 * then adds, so a table worked out once can be added again. The other loads are the same in every
 * month: add_every_month works out their 24 hourly values once and adds them to all 12 month rows.
 * Each line adds to what earlier lines left in its item, except item 42, which is overwritten.
 */
#include "hourly_loads.h"

#include <algorithm>

#include "conduction_tables.h"
#include "shading.h"
#include "solar_tables.h"

namespace kvz {
namespace {

// Adds load(hour) to `item` at that hour of every month.
template <typename F>
void add_every_month(EngineState& s, int item, F load) {
  // load is called once per hour, never per month, so the 12 rows get identical values.
  float values[kHours];
  for (int hour = 1; hour <= kHours; ++hour) values[hour - 1] = load(hour);
  for (int month = 1; month <= kMonths; ++month) s.hourly_loads.add_to_row(item, month, values);
}

// The position in this pointer list is the mapping: shading value i goes to the i-th field, in
// file order.
WindowGeometry window_geometry(const Array1<float, kShadingValues>& v) {
  WindowGeometry g;
  float* fields[kShadingValues] = {&g.H,  &g.B,  &g.t1, &g.t2, &g.t3, &g.b1, &g.b2,
                                   &g.b3, &g.r1, &g.r2, &g.r3, &g.a1, &g.a2, &g.a3};
  for (int i = 1; i <= kShadingValues; ++i) *fields[i - 1] = v(i);
  return g;
}

}  // namespace

// Each cell is area (m2) times U times kFt2PerM2 times the CLTD for that month and hour; for
// example, area 10 and U 0.5 give 5 * kFt2PerM2 * CLTD. Only the arguments and s.indoor_db,
// s.mean_outdoor_db and s.latitude enter, so equal values give an equal table.
MonthHourTable roof_loads(const EngineState& s, float area, float u_value, int roof_type,
                          float colour_factor, float attic_factor) {
  MonthHourTable table{};
  for (int month = 1; month <= kMonths; ++month) {
    for (int hour = 1; hour <= kHours; ++hour) {
      const float cltd = RCLTD(roof_type, hour, colour_factor, s.indoor_db, s.mean_outdoor_db,
                               s.latitude, month, attic_factor);
      table[month_hour(month, hour)] = area * u_value * kFt2PerM2 * cltd;
    }
  }
  return table;
}

MonthHourTable wall_loads(const EngineState& s, float area, float u_value, char wall_group,
                          const std::string& orientation, float colour_factor) {
  MonthHourTable table{};
  for (int month = 1; month <= kMonths; ++month) {
    for (int hour = 1; hour <= kHours; ++hour) {
      const float cltd = WCLTD(wall_group, orientation, hour, colour_factor, s.indoor_db,
                               s.mean_outdoor_db, s.latitude, month);
      table[month_hour(month, hour)] = area * u_value * kFt2PerM2 * cltd;
    }
  }
  return table;
}

// month_hour(month, 1) is where that month's 24 consecutive hours start, matching the row layout
// add_to_row expects.
void add_month_hour_table(EngineState& s, int item, const MonthHourTable& loads) {
  for (int month = 1; month <= kMonths; ++month)
    s.hourly_loads.add_to_row(item, month, &loads[month_hour(month, 1)]);
}

void add_roof_load(EngineState& s, float area, float u_value, int roof_type, float colour_factor,
                   float attic_factor) {
  add_month_hour_table(s, kRoof, roof_loads(s, area, u_value, roof_type, colour_factor, attic_factor));
}

void add_wall_load(EngineState& s, float area, float u_value, char wall_group,
                   const std::string& orientation, float colour_factor) {
  add_month_hour_table(s, kWalls, wall_loads(s, area, u_value, wall_group, orientation, colour_factor));
}

void add_glass_conduction_load(EngineState& s, float area, float u_value) {
  add_every_month(s, kGlass, [&](int hour) {
    return area * u_value * kFt2PerM2 * GCLTD(hour, s.indoor_db, s.mean_outdoor_db);
  });
}

void add_constant_conduction_load(EngineState& s, int item, float area, float u_value,
                                  float temperature_difference) {
  // The product does not depend on the hour, so it is worked out once and the lambda returns it
  // for all 288 cells.
  const float load = area * u_value * kFt2PerM2 * temperature_difference;
  add_every_month(s, item, [&](int) { return load; });
}

SolarTables solar_loads(const EngineState& s, const SolarGlassEntry& e) {
  SolarTables t{};
  // The shaded part of an externally shaded window takes its cooling load factor from the north
  // orientation.
  const std::string north = "n  ";
  const WindowGeometry geometry = window_geometry(s.shading_values);
  for (int month = 1; month <= kMonths; ++month) {
    const float shgf = WSHG1(s.latitude, month, e.orientation);
    // WSHG2 is looked up only for externally shaded glass; otherwise the shaded term below is
    // never used.
    const float shgf_shaded = e.external_shading ? WSHG2(month, e.orientation) : 0.0f;
    for (int hour = 1; hour <= kHours; ++hour) {
      float clf = 0.0f;
      float clf_north = 0.0f;
      if (e.internal_shading) {
        clf = CLF2(e.orientation, hour);
        clf_north = CLF2(north, hour);
      } else {
        clf = CLF1(e.construction, e.orientation, hour);
        clf_north = CLF1(e.construction, north, hour);
      }
      float load = 0.0f;
      float sunlit = 0.0f;
      if (!e.external_shading) {
        load = e.area * kFt2PerM2 * e.shading_coefficient * shgf * clf;
      } else {
        // f is the sunlit fraction for this hour; item 42 records it for every hour, even those
        // outside 6..18.
        const float f = UNSHAD(month, hour, e.orientation, s.latitude, geometry);
        sunlit = f;
        // Before 6 and after 18 the load keeps the sunlit part of hour 18.
        const float g = (hour >= 6 && hour <= 18) ? f : UNSHAD(month, 18, e.orientation, s.latitude, geometry);
        // The sunlit part g gets the orientation's gain and CLF, and the shaded rest 1 - g gets
        // the shaded gain with the north CLF. With g = 0.25, a quarter of the area carries the
        // first term and three quarters the second.
        load = e.area * g * kFt2PerM2 * e.shading_coefficient * shgf * clf +
               (1.0f - g) * e.area * kFt2PerM2 * e.shading_coefficient * shgf_shaded * clf_north;
      }
      t.load[month_hour(month, hour)] = load;
      t.sunlit[month_hour(month, hour)] = sunlit;
    }
  }
  return t;
}

void add_solar_tables(EngineState& s, const SolarTables& t) {
  add_month_hour_table(s, kSolar, t.load);
  for (int month = 1; month <= kMonths; ++month) {
    // Copied, not added: each solar glass line replaces item 42 of every month, and a line without
    // an external device writes zeros over it.
    std::copy_n(&t.sunlit[month_hour(month, 1)], kHours, s.hourly_loads.row(kWindowSc2, month));
  }
}

void add_solar_load(EngineState& s, const SolarGlassEntry& e) { add_solar_tables(s, solar_loads(s, e)); }

void add_lights_load(EngineState& s, float watts, float ballast_factor) {
  add_every_month(s, kLights, [&](int hour) {
    return watts * kBtuhPerWatt * ballast_factor * s.profile_fraction(hour);
  });
}

void add_people_load(EngineState& s) {
  // people_count is a double; real_of keeps the conversion defined by turning values beyond the
  // float range into infinity.
  const auto count = real_of(s.people_count);
  add_every_month(s, kPeopleSensible,
                  [&](int hour) { return count * s.people_sensible * s.profile_fraction(hour); });
  add_every_month(s, kPeopleLatent,
                  [&](int hour) { return count * s.people_latent * s.profile_fraction(hour); });
}

void add_equipment_load(EngineState& s, float sensible, float latent) {
  add_every_month(s, kAppliancesSensible, [&](int hour) { return sensible * s.profile_fraction(hour); });
  add_every_month(s, kAppliancesLatent, [&](int hour) { return latent * s.profile_fraction(hour); });
}

void add_fan_load(EngineState& s) {
  // A negative fan_value selects the floor-area default; for example, 120 m2 gives 120 * 550 / 12
  // = 5500. The result is kept in fan_heat and added at every hour.
  s.fan_heat = s.fan_value < 0.0f ? s.floor_area * 550.0f / 12.0f : s.fan_value;
  add_every_month(s, kAhuFan, [&](int) { return s.fan_heat; });
}

void add_outdoor_air_load(EngineState& s) {
  // The humidity difference is the same at every hour, while the sensible part follows OCLTD. Both
  // scale with the hourly outdoor air and are added unchanged to all 12 months.
  const float humidity_difference = s.outdoor_w - s.indoor_w;
  float sensible[kHours];
  float latent[kHours];
  for (int hour = 1; hour <= kHours; ++hour) {
    const float difference = OCLTD(hour, s.indoor_db, s.mean_outdoor_db, s.daily_range);
    sensible[hour - 1] = difference * kSensibleFactor * s.oa_cfm_hour(hour);
    latent[hour - 1] = humidity_difference * kLatentFactor * s.oa_cfm_hour(hour);
  }
  for (int month = 1; month <= kMonths; ++month) {
    s.hourly_loads.add_to_row(kOutdoorAirSensible, month, sensible);
    s.hourly_loads.add_to_row(kOutdoorAirLatent, month, latent);
  }
}

}  // namespace kvz
