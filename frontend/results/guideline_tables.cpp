/*
 * Holds the three guideline tables shown by the guideline windows. Each function builds its table
 * once, on its first call, and returns that same table by reference after that. A table is a list
 * of columns whose rows run in parallel: row r of one column belongs with row r of every other
 * column in the same table. The column flag tells the window whether to centre the texts, which it
 * does for the numeric columns.
 */
#include "results/guideline_tables.h"

const std::vector<GuidelineColumn>& persons_per_area_table() {
  // Two columns of 14 rows: each person density in the first column goes with the list of
  // applications in the same row of the second.
  static const std::vector<GuidelineColumn> t{
      {"Person/Sq.m", true,
       {" 0.05 ", " 0.10 ", " 0.15 ", " 0.20 ", " 0.25 ", " 0.30 ", " 0.35 ", " 0.40 ", " 0.50 ", " 0.60 ",
        " 0.70 ", " 1.00 ", " 1.20 ", " 1.50 "}},
      {"Applications", false,
       {"Office Space (not crowded),  Bank Vaults/Safe Deposit",
        "Bedroom/Living Room,  Main Entry Lobby,  Library,  Health Club/Weight Room,  Supermarket",
        "Crowded Office,  Bank Loby,  Retail Sale Area", "Art Classroom,  Game Arcade,  Coffee Station",
        QString::fromUtf8("Beauty Salon,  Barbershop,  Daycare,  Laboratory,  Classrooms (ages 5\u20138)"),
        "Lobbies/Prefunction,  Reception Areas", "Classrooms (age 9 plus),  Music/theater/dance",
        "Mall Common Area,  Museums,  Health Club/Aerobics Room",
        "Conference/Meeting,  Legislative Chamber,  Booking/Waiting",
        "Lecture Classroom,  Telephone/Data Entry", "Restaurant Dining Rooms,  Courtrooms,  Stage/Studio",
        "Cafeteria/Fast-food Dining,  Bars/Cocktail Lounge,  Transportation Waiting,  Disco/Dance Floor",
        "Gambling Casino,  Places of Religious Worship ,  Multipurpose Assembly",
        "Lecture Hall (fixed seats),  Auditorium Seating Area ,  Spectator Areas"}}};
  // The same static table is returned on every call, so callers share it and must not keep
  // anything that relies on it being rebuilt.
  return t;
}

const std::vector<GuidelineColumn>& lighting_density_table() {
  // Two columns of 23 rows, space types paired with lighting power densities; the densities rise
  // row by row, from 4.1 to 24.3.
  static const std::vector<GuidelineColumn> t{
      {"Space Type", false,
       {"Dormitory Living Quarters", "Warehouse Material Storage", "Corridor/Transition",
        "Gymnasium Fitness Area", "Lounge/Recreation", "Auditorium Seating Area", "Family Dining",
        "Lobby (General)", "Library Reading Area", "Open Plan Office", "Food Preparation",
        "Retail Mall Concourse", "Enclosed Office", "Hotel Guest Rooms", "Comference/Meeting/Multipurpose",
        "Classroom/Lecture/Training", "Laboratory Classroom", "Bar Lounge/Leisure Dining",
        "Banking Activity Area", "Hospital Exam/Treatment", "Retail Sales Area", "Research Laboratory",
        "Hospital Emergency"}},
      {"LPD, Watt/Sq.m", true,
       {" 4.1 ", " 6.2 ", " 7.1 ", " 7.7 ", " 7.9 ", " 8.5 ", " 9.6 ", " 9.7 ", " 10.0 ", " 10.5 ", " 10.7 ",
        " 11.8 ", " 11.9 ", " 11.9 ", " 13.2 ", " 13.3 ", " 13.8 ", " 14.1 ", " 14.8 ", " 17.9 ", " 18.1 ",
        " 19.5 ", " 24.3 "}}};
  // Returned by reference, like the other tables; the window reads it only while building its
  // boxes.
  return t;
}

const std::vector<GuidelineColumn>& plug_density_table() {
  // Three columns of 9 rows: use, plug power density and a description of the office layout behind
  // it.
  static const std::vector<GuidelineColumn> t{
      {"Type of Use", false,
       {"l00% Laptop, light", "l00% Laptop, medium", "50% Laptop, light", "50% Laptop, medium",
        "100% Desktop, light", "100% Desktop, medium", "100% Desktop, two monitors", "100% Desktop, heavy",
        "100% Desktop, full on"}},
      {"PPD, Watt/Sq.m", true, {"2.69", "3.55", "4.31", "5.38", "6.46", "8.61", "10.76", "16.15", "21.52"}},
      {"Description", false,
       {"15.5 sq.m/workstation, all laptop use, 1 printer per 10, speakers, misc.",
        "11.6 sq.m/workstation, all laptop use, 1 printer per 10, speakers, misc.",
        "15.5 sq.m/workstation, 50% laptop/ 50% desktop, 1 printer per 10, speakers, misc.",
        "11.6 sq.m/workstation, 50% laptop/ 50% desktop, 1 printer per 10, speakers, misc.",
        "15.5 sq.m/workstation, all desktop use, 1 printer per 1 0, speakers, misc.",
        "11.6 sq.m/workstation, all desktop use, 1 printer per  1 0, speakers, misc.",
        "11.6 sq.m/workstation, all desktop use, 2 monitors,  1  printer per  10, speakers, misc.",
        "7.9 sq.m/workstation, all desktop use, 2 monitors, 1 printer per 8, speakers, misc.",
        "7.9 sq.m/workstation, all desktop use, 2 monitors, 1 printer per 8, speakers, misc, no diversity."}}};
  // The numeric column here is not padded with spaces like the other tables' numbers; it is still
  // centred by its flag.
  return t;
}
