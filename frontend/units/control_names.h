#pragma once

#include <vector>

// The names of the form's controls that code reaches by name outside the form's
// own tables (the zone file, the engine input, the run checks, the row groups and
// the numbered inputs). Each name is written here once; a window test (form1_test)
// finds every one on the built form, so a wrong name fails there.
//
// X(identifier, objectName): a single control.
#define KVZ_SINGLE_CONTROLS(X)                                                        \
  X(input_area, "main_area") /* its Tag keeps unit_settings */                         \
  X(progress_bar, "ProgressBar2")                                                      \
  X(scroll_bar, "VScroll1")                                                            \
  X(project_name, "Text23")                                                            \
  X(calculation_date, "Text24")                                                        \
  X(zone_name, "Text25")                                                               \
  X(calculated_by, "Text26")                                                           \
  X(station, "Combo55")                                                                \
  X(latitude, "Combo46")                                                               \
  X(daily_range, "Text9")                                                              \
  X(outside_dry_bulb, "Text3")                                                         \
  X(outside_wet_bulb, "Text4")                                                         \
  X(inside_dry_bulb, "Text10")                                                         \
  X(inside_humidity, "Text11")                                                         \
  X(u_value_library, "Text12")                                                         \
  X(unit_selector, "Combo47")                                                          \
  X(floor_area, "Text1")                                                               \
  X(zone_height, "Text2")                                                              \
  X(lighting_application, "Combo56")                                                   \
  X(lighting_power, "Combo27_0")                                                       \
  X(lighting_power_caption, "Label21_2")                                               \
  X(ballast_factor, "Combo28_0")                                                       \
  X(lighting_profile, "Combo29_0")                                                     \
  X(people_activity, "Combo54")                                                        \
  X(people_count, "Combo30")                                                           \
  X(sensible_per_person, "Combo31")                                                    \
  X(latent_per_person, "Combo32")                                                      \
  X(occupancy_profile, "Combo33")                                                      \
  X(fan_motor, "Combo37")                                                              \
  X(ventilation_application, "Combo59")                                                \
  X(rate_basis, "Combo53")                                                             \
  X(outdoor_air_rate, "Combo38")                                                       \
  X(ventilation_profile, "Combo40")                                                    \
  X(supply_duct_heat, "Combo41")                                                       \
  X(return_duct_heat, "Combo42")                                                       \
  X(supply_duct_leakage, "Combo43")                                                    \
  X(return_duct_leakage, "Combo44")                                                    \
  X(safety_factor, "Combo45")

// X(identifier, array name): a control array with one element per row ("Combo6_1").
#define KVZ_ROW_ARRAYS(X)                                                             \
  X(roof_colour, "Combo1")                                                             \
  X(attic_fan, "Combo2")                                                               \
  X(roof_u, "Combo5")                                                                  \
  X(roof_area, "Combo6")                                                               \
  X(wall_colour, "Combo3")                                                             \
  X(wall_orientation, "Combo4")                                                        \
  X(wall_u, "Combo7")                                                                  \
  X(wall_area, "Combo8")                                                               \
  X(partition_u, "Combo11")                                                            \
  X(partition_area, "Combo12")                                                         \
  X(partition_difference, "Combo13")                                                   \
  X(ceiling_u, "Combo14")                                                              \
  X(ceiling_area, "Combo15")                                                           \
  X(ceiling_difference, "Combo16")                                                     \
  X(floor_u, "Combo17")                                                                \
  X(floor_area_of_row, "Combo18")                                                      \
  X(floor_difference, "Combo19")                                                       \
  X(external_shade, "Combo20")                                                         \
  X(glass_orientation, "Combo21")                                                      \
  X(glass_area, "Combo22")                                                             \
  X(shading_coefficient, "Combo23")                                                    \
  X(internal_shade, "Combo24")                                                         \
  X(room_construction, "Combo25")                                                      \
  X(shading_file, "Combo26")                                                           \
  X(glass_u, "Combo52")                                                                \
  X(shading_chooser, "callfilename2")                                                  \
  X(equipment_kind, "Combo57")                                                         \
  X(equipment_units, "Text5")                                                          \
  X(equipment_sensible, "Combo34")                                                     \
  X(equipment_latent, "Combo35")                                                       \
  X(equipment_profile, "Combo36")                                                      \
  X(equipment_chooser, "callfilename5")

namespace ctl {

// Each entry becomes an array such as ctl::scroll_bar holding "VScroll1". Because it is inline,
// every translation unit shares that one object, so each pointer the vectors collect refers to the
// same array. Because it is constexpr, the name can serve in constant expressions. Both lists
// expand into the same namespace, so an identifier used twice, even across the two lists, fails to
// compile as a redefinition. The row floor area therefore needs a name apart from floor_area, here
// floor_area_of_row.
#define KVZ_CONTROL_NAME(identifier, name) inline constexpr char identifier[] = name;
// The single controls expand first and the row arrays after. The helper macro is undefined right
// after both, so it cannot collide with a like-named macro in a file that includes this header.
KVZ_SINGLE_CONTROLS(KVZ_CONTROL_NAME)
KVZ_ROW_ARRAYS(KVZ_CONTROL_NAME)
#undef KVZ_CONTROL_NAME

// Every name above, for the test that finds each on the form.
std::vector<const char*> single_control_names();
// Each call builds a fresh vector in list order whose pointers refer to the static name arrays
// above, which outlive it. row_array_names gives the array stems, never an element name.
std::vector<const char*> row_array_names();

}  // namespace ctl
