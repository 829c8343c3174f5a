/*
 * Holds the benchmark space-category table and the overrides that swap a zone's inputs for
 * category values during a benchmark pass. Each override does nothing unless is_benchmark_pass()
 * holds. On a benchmark pass, the pass number picks the category through the bounds-checked,
 * 1-based space_category lookup. override_people records category_people for the pass, and
 * override_outdoor_air reads it back, so override_people must run first within a pass. The
 * recorded per-category people and outdoor air are what the comparison files later average.
 */
#include "categories.h"

#include "peak_totals.h"
#include "unit_factors.h"

namespace kvz {
namespace {


// Row k-1 is category k, so inserting, removing or reordering rows changes which category each
// benchmark pass uses. Columns follow SpaceCategory's field order: cfm per person, cfm per ft2,
// exhaust cfm per ft2, people per m2, lighting W/m2, plug W/m2, then sensible and latent Btu/h per
// person. An all-zero row still yields one person (0 Btu/h each) in override_people and a half air
// change of outdoor air in override_outdoor_air.
const SpaceCategory kCategoryTable[kCategories] = {
    {"My House", "My Bed Room", 5.0f, 0.06f, 0.0f, 0.05f, 6.46f, 2.7f, 245.0f, 155.0f},
    {"My House", "My Living Room", 5.0f, 0.06f, 0.0f, 0.25f, 11.94f, 10.8f, 250.0f, 200.0f},
    {"My House", "No Internal Load", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {"Correctional Facilities", "Cell", 5.0f, 0.12f, 1.0f, 0.25f, 11.84f, 1.1f, 245.0f, 155.0f},
    {"Correctional Facilities", "Dayroom", 5.0f, 0.06f, 0.0f, 0.3f, 7.9f, 2.7f, 245.0f, 105.0f},
    {"Correctional Facilities", "Guard stations", 5.0f, 0.06f, 0.0f, 0.15f, 9.36f, 2.7f, 245.0f, 155.0f},
    {"Correctional Facilities", "Booking/waiting", 7.5f, 0.06f, 0.0f, 0.5f, 9.68f, 2.7f, 245.0f, 155.0f},
    {"Educational Facilities", "Daycare (through age 4)", 10.0f, 0.18f, 0.0f, 0.25f, 13.34f, 2.7f, 250.0f, 200.0f},
    {"Educational Facilities", "Daycare sickroom", 10.0f, 0.18f, 0.0f, 0.25f, 13.34f, 1.1f, 245.0f, 105.0f},
    {"Educational Facilities", "Classrooms (ages 5\x96" "8)", 10.0f, 0.12f, 0.0f, 0.25f, 13.34f, 5.4f, 245.0f, 155.0f},
    {"Educational Facilities", "Classrooms (age 9 plus)", 10.0f, 0.12f, 0.0f, 0.35f, 13.34f, 5.4f, 245.0f, 155.0f},
    {"Educational Facilities", "Lecture classroom", 7.5f, 0.06f, 0.0f, 0.65f, 13.34f, 5.4f, 245.0f, 155.0f},
    {"Educational Facilities", "Lecture hall (fixed seats)", 7.5f, 0.06f, 0.0f, 1.5f, 13.34f, 5.4f, 245.0f, 155.0f},
    {"Educational Facilities", "Art classroom", 10.0f, 0.18f, 0.7f, 0.2f, 13.34f, 5.4f, 245.0f, 155.0f},
    {"Educational Facilities", "Science laboratories", 10.0f, 0.18f, 1.0f, 0.25f, 13.77f, 2.7f, 250.0f, 200.0f},
    {"Educational Facilities", "University/college laboratories", 10.0f, 0.18f, 1.0f, 0.25f, 13.77f, 2.7f, 250.0f, 200.0f},
    {"Educational Facilities", "Wood/metal shop", 10.0f, 0.18f, 0.5f, 0.2f, 17.11f, 16.1f, 275.0f, 275.0f},
    {"Educational Facilities", "Computer lab", 10.0f, 0.12f, 0.0f, 0.25f, 13.77f, 16.1f, 245.0f, 155.0f},
    {"Educational Facilities", "Media center", 10.0f, 0.12f, 0.0f, 0.25f, 14.85f, 10.8f, 245.0f, 155.0f},
    {"Educational Facilities", "Music/theater/dance", 10.0f, 0.06f, 0.0f, 0.35f, 26.15f, 1.1f, 305.0f, 545.0f},
    {"Educational Facilities", "Multiuse assembly", 7.5f, 0.06f, 0.0f, 1.0f, 14.1f, 5.4f, 250.0f, 200.0f},
    {"Food and Beverage Service", "Restaurant dining rooms", 7.5f, 0.18f, 0.0f, 0.7f, 9.58f, 1.1f, 250.0f, 200.0f},
    {"Food and Beverage Service", "Cafeteria/fast-food dining", 7.5f, 0.18f, 0.0f, 1.0f, 14.1f, 1.1f, 250.0f, 200.0f},
    {"Food and Beverage Service", "Bars/cocktail lounges", 7.5f, 0.18f, 0.0f, 1.0f, 14.1f, 1.1f, 250.0f, 200.0f},
    {"Food and Beverage Service", "Kitchen (cooking)", 7.5f, 0.12f, 0.7f, 0.2f, 10.65f, 5.4f, 250.0f, 250.0f},
    {"General", "Break rooms", 5.0f, 0.06f, 0.0f, 0.25f, 9.58f, 5.4f, 245.0f, 155.0f},
    {"General", "Coffee stations", 5.0f, 0.06f, 0.0f, 0.2f, 9.58f, 5.4f, 245.0f, 155.0f},
    {"General", "Conference/meeting", 5.0f, 0.06f, 0.0f, 0.5f, 13.23f, 5.4f, 245.0f, 155.0f},
    {"General", "Corridors", 0.0f, 0.06f, 0.0f, 0.0f, 7.1f, 0.0f, 250.0f, 250.0f},
    {"General", "Occupiable storage rooms for liquids or gels", 5.0f, 0.12f, 0.0f, 0.02f, 10.22f, 1.1f, 275.0f, 275.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Bedroom/living room", 5.0f, 0.06f, 0.0f, 0.1f, 4.09f, 1.1f, 245.0f, 155.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Barracks sleeping areas", 5.0f, 0.06f, 0.0f, 0.2f, 11.94f, 1.1f, 245.0f, 105.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Laundry rooms/central", 5.0f, 0.12f, 0.0f, 0.1f, 6.46f, 5.4f, 250.0f, 200.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Laundry rooms within dwelling units", 5.0f, 0.12f, 0.0f, 0.1f, 6.46f, 2.7f, 250.0f, 200.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Lobbies/prefunction", 7.5f, 0.06f, 0.0f, 0.3f, 11.41f, 2.7f, 250.0f, 200.0f},
    {"Hotels/Motels/Resorts/Dormitories", "Multipurpose assembly", 5.0f, 0.06f, 0.0f, 1.2f, 13.23f, 5.4f, 250.0f, 200.0f},
    {"Office Buildings", "Breakrooms", 5.0f, 0.12f, 0.0f, 0.5f, 13.23f, 5.4f, 245.0f, 155.0f},
    {"Office Buildings", "Main entry lobbies", 5.0f, 0.06f, 0.0f, 0.1f, 9.68f, 2.7f, 250.0f, 200.0f},
    {"Office Buildings", "Occupiable storage rooms for dry materials", 5.0f, 0.06f, 0.0f, 0.02f, 10.22f, 1.1f, 275.0f, 275.0f},
    {"Office Buildings", "Office space", 5.0f, 0.06f, 0.0f, 0.05f, 11.94f, 10.8f, 250.0f, 200.0f},
    {"Office Buildings", "Reception areas", 5.0f, 0.06f, 0.0f, 0.3f, 11.41f, 2.7f, 250.0f, 200.0f},
    {"Office Buildings", "Telephone/data entry", 5.0f, 0.06f, 0.0f, 0.6f, 14.85f, 16.1f, 250.0f, 200.0f},
    {"Miscellaneous Spaces", "Bank vaults/safe deposit", 5.0f, 0.06f, 0.0f, 0.05f, 11.94f, 1.1f, 245.0f, 155.0f},
    {"Miscellaneous Spaces", "Banks or bank lobbies", 7.5f, 0.06f, 0.0f, 0.15f, 14.85f, 5.4f, 250.0f, 250.0f},
    {"Miscellaneous Spaces", "Computer (not printing)", 5.0f, 0.06f, 0.0f, 0.04f, 14.85f, 10.8f, 250.0f, 200.0f},
    {"Miscellaneous Spaces", "Freezer and refrigerated spaces (<50F)", 10.0f, 0.0f, 0.0f, 0.0f, 13.88f, 10.8f, 275.0f, 475.0f},
    {"Miscellaneous Spaces", "General manufacturing (excludes heavy indus. using chemicals)", 10.0f, 0.18f, 0.0f, 0.07f, 13.88f, 10.8f, 375.0f, 625.0f},
    {"Miscellaneous Spaces", "Pharmacy (prep. area)", 5.0f, 0.18f, 0.0f, 0.1f, 12.27f, 2.7f, 250.0f, 250.0f},
    {"Miscellaneous Spaces", "Photo studios", 5.0f, 0.12f, 0.0f, 0.1f, 17.11f, 5.4f, 250.0f, 200.0f},
    {"Miscellaneous Spaces", "Shipping/receiving", 10.0f, 0.12f, 0.0f, 0.02f, 13.88f, 1.1f, 375.0f, 625.0f},
    {"Miscellaneous Spaces", "Sorting/packing/light assembly", 7.5f, 0.12f, 0.0f, 0.07f, 13.88f, 16.1f, 375.0f, 625.0f},
    {"Miscellaneous Spaces", "Telephone closets", 0.0f, 0.0f, 0.0f, 0.0f, 11.94f, 0.0f, 250.0f, 200.0f},
    {"Miscellaneous Spaces", "Transportation waiting", 7.5f, 0.06f, 0.0f, 1.0f, 5.81f, 2.7f, 250.0f, 200.0f},
    {"Miscellaneous Spaces", "Warehouses", 10.0f, 0.06f, 0.0f, 0.0f, 10.22f, 1.1f, 375.0f, 625.0f},
    {"Public Assembly Spaces", "Auditorium seating area", 5.0f, 0.06f, 0.0f, 1.5f, 8.5f, 1.1f, 245.0f, 105.0f},
    {"Public Assembly Spaces", "Places of religious worship", 5.0f, 0.06f, 0.0f, 1.2f, 16.46f, 1.1f, 245.0f, 105.0f},
    {"Public Assembly Spaces", "Courtrooms", 5.0f, 0.06f, 0.0f, 0.7f, 18.51f, 2.7f, 245.0f, 155.0f},
    {"Public Assembly Spaces", "Legislative chambers", 5.0f, 0.06f, 0.0f, 0.5f, 12.59f, 2.7f, 245.0f, 155.0f},
    {"Public Assembly Spaces", "Libraries", 5.0f, 0.12f, 0.0f, 0.1f, 10.01f, 4.3f, 245.0f, 155.0f},
    {"Public Assembly Spaces", "Lobbies", 5.0f, 0.06f, 0.0f, 1.5f, 9.68f, 2.7f, 250.0f, 200.0f},
    {"Public Assembly Spaces", "Museums (children\x92" "s)", 7.5f, 0.12f, 0.0f, 0.4f, 11.3f, 2.7f, 250.0f, 200.0f},
    {"Public Assembly Spaces", "Museums/galleries", 7.5f, 0.06f, 0.0f, 0.4f, 11.3f, 2.7f, 250.0f, 200.0f},
    {"Residential", "Dwelling unit", 5.0f, 0.06f, 0.0f, 0.0f, 11.94f, 2.7f, 250.0f, 200.0f},
    {"Residential", "Common corridors", 0.0f, 0.06f, 0.0f, 0.0f, 9.58f, 0.0f, 250.0f, 200.0f},
    {"Retail", "Sales (except as below)", 7.5f, 0.12f, 0.0f, 0.15f, 18.08f, 2.7f, 250.0f, 200.0f},
    {"Retail", "Mall common areas", 7.5f, 0.06f, 0.0f, 0.4f, 11.84f, 2.7f, 250.0f, 200.0f},
    {"Retail", "Barbershop", 7.5f, 0.06f, 0.5f, 0.25f, 11.94f, 16.1f, 250.0f, 200.0f},
    {"Retail", "Beauty and nail salons", 20.0f, 0.12f, 0.6f, 0.25f, 11.94f, 16.1f, 250.0f, 200.0f},
    {"Retail", "Pet shops (animal areas)", 7.5f, 0.18f, 0.9f, 0.1f, 10.22f, 1.1f, 250.0f, 200.0f},
    {"Retail", "Supermarket", 7.5f, 0.06f, 0.0f, 0.08f, 18.08f, 2.7f, 250.0f, 200.0f},
    {"Retail", "Coin-operated laundries", 7.5f, 0.12f, 0.0f, 0.2f, 10.22f, 5.4f, 250.0f, 200.0f},
    {"Sports and Entertainment", "Gym/sports arena (play area)", 20.0f, 0.18f, 0.5f, 0.07f, 12.91f, 1.1f, 710.0f, 1090.0f},
    {"Sports and Entertainment", "Spectator areas", 7.5f, 0.06f, 0.0f, 1.5f, 4.63f, 1.1f, 250.0f, 200.0f},
    {"Sports and Entertainment", "Swimming (pool & deck)", 0.0f, 0.48f, 0.0f, 0.0f, 12.91f, 1.1f, 250.0f, 200.0f},
    {"Sports and Entertainment", "Disco/dance floors", 20.0f, 0.06f, 0.0f, 1.0f, 26.15f, 2.7f, 305.0f, 545.0f},
    {"Sports and Entertainment", "Health club/aerobics room", 20.0f, 0.06f, 0.0f, 0.4f, 12.91f, 1.1f, 710.0f, 1090.0f},
    {"Sports and Entertainment", "Health club/weight rooms", 20.0f, 0.06f, 0.0f, 0.1f, 12.91f, 1.1f, 710.0f, 1090.0f},
    {"Sports and Entertainment", "Bowling alley (seating)", 10.0f, 0.12f, 0.0f, 0.4f, 12.91f, 1.1f, 580.0f, 870.0f},
    {"Sports and Entertainment", "Gambling casinos", 7.5f, 0.18f, 0.0f, 1.2f, 12.91f, 21.5f, 250.0f, 200.0f},
    {"Sports and Entertainment", "Game arcades", 7.5f, 0.18f, 0.0f, 0.2f, 12.91f, 21.5f, 250.0f, 200.0f},
    {"Sports and Entertainment", "Stages/studios", 10.0f, 0.06f, 0.0f, 0.7f, 17.11f, 5.4f, 305.0f, 545.0f},
};

}  // namespace

// check_subscript rejects k outside the table's range before the 1-based category number is
// shifted to its 0-based row.
const SpaceCategory& space_category(int k) {
  check_subscript("space categories", k, kCategories);
  return kCategoryTable[k - 1];
}

// On a benchmark pass, all three roof inputs are replaced by fixed values whatever the entry line
// held; on any other pass, the caller's values are returned untouched.
void override_roof(const EngineState& s, float& colour_factor, float& attic_factor, float& u_value) {
  if (!s.is_benchmark_pass()) return;
  colour_factor = 0.75f;
  attic_factor = 0.875f;
  u_value = 0.124f;
}

// Only the wall colour factor is replaced; the wall group and orientation stay as entered.
void override_wall(const EngineState& s, float& colour_factor) {
  if (s.is_benchmark_pass()) colour_factor = 0.65f;
}

// The glass shading coefficient becomes a fixed 0.34 on benchmark passes.
void override_shading_coefficient(const EngineState& s, float& shading_coefficient) {
  if (s.is_benchmark_pass()) shading_coefficient = 0.34f;
}

// Lighting comes from the category density times the zone's floor area in m2, with the ballast
// factor set to 1 so the watts are not scaled again. For example, 100 m2 at 11.94 W/m2 gives 1194
// W.
void override_lights(const EngineState& s, float& watts, float& ballast_factor) {
  if (!s.is_benchmark_pass()) return;
  ballast_factor = 1.0f;
  watts = s.floor_area * space_category(s.pass_number).lighting_w_m2;
}

// Sets the head count and the per-person gains from the category, and records the count under the
// pass number for the outdoor-air rule and the comparison files.
void override_people(EngineState& s) {
  if (!s.is_benchmark_pass()) return;
  const SpaceCategory& c = space_category(s.pass_number);
  // The added 1 means even a zero-density category has one occupant. For example, 100 m2 at 0.05
  // people per m2 gives whole_number(5.0) + 1 = 6 people.
  s.people_count = whole_number(s.floor_area * c.people_per_m2) + 1;
  s.category_people(s.pass_number) = s.people_count;
  s.people_sensible = c.sensible_per_person;
  s.people_latent = c.latent_per_person;
}

// The plug density in W/m2 times the floor area gives watts, which kBtuhPerWatt turns into the
// Btu/h sensible load; the user's equipment figure is discarded.
void override_equipment(const EngineState& s, float& sensible) {
  if (s.is_benchmark_pass()) sensible = s.floor_area * kBtuhPerWatt * space_category(s.pass_number).plug_w_m2;
}

// Outdoor air is the larger of ventilation and exhaust, raised if needed to at least half an air
// change per hour. It reads category_people(k), so override_people must already have run for this
// pass.
void override_outdoor_air(EngineState& s) {
  if (!s.is_benchmark_pass()) return;
  const int k = s.pass_number;
  const SpaceCategory& c = space_category(k);
  // Ventilation is a per-person part plus a per-area part; floor_area is in m2, so it is converted
  // to ft2 to match the table's cfm per ft2.
  const float ventilation =
      real_of(s.category_people(k)) * c.cfm_per_person + s.floor_area * c.cfm_per_ft2 * kFt2PerM2;
  const float exhaust = s.floor_area * c.exhaust_cfm_per_ft2 * kFt2PerM2;
  // When the two are equal, the ventilation value is used, which gives the same number.
  s.oa_cfm = ventilation > exhaust ? ventilation : exhaust;
  // Room volume in ft3 (height and area converted from metres) times 0.5 air changes per hour,
  // divided by minutes per hour, gives cfm. A category with no per-person, per-area or exhaust
  // rate ends up with exactly this value.
  const float half_air_change = s.zone_height * s.floor_area * kFt2PerM2 * kFtPerM * 0.5f / kMinutesPerHour;
  if (s.oa_cfm < half_air_change) s.oa_cfm = half_air_change;
  // oa_cfm keeps the unrounded float for the load passes, while the comparison record stores it as
  // a whole number.
  s.category_oa(k) = whole_number(s.oa_cfm);
}

// The safety percentage becomes a fixed 5 on benchmark passes.
void override_safety(EngineState& s) {
  if (s.is_benchmark_pass()) s.safety_pct = 5.0f;
}

}  // namespace kvz
