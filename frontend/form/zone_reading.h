#pragma once

#include <QString>
#include <optional>

class QWidget;

// What the result windows read of the main form: the inputs the summary and the
// printout repeat, as the form shows them, and the unit settings. Nothing else
// of the form reaches them.
struct ZoneReading {
  QString unit_settings;  // the Tag of main_area
  QString name_place, room_name, name_cal, date_calculate;  // Text23, Text25, Text26, Text24
  QString floor_area, height, outside_db, outside_wb, db_range, inside_db, inside_rh;
  QString latitude, people, vent_rate, vent_basis, area_type;
  // The numbers the form keeps behind those texts, in the units shown (the value_tags'
  // values, the rate kept behind its rounded text): what a derived or converted figure
  // is made of. Nothing where the form keeps none (a rate that is no number).
  struct Kept {
    std::optional<double> floor_area, height, outside_db, outside_wb, db_range, inside_db, vent_rate;
  } kept;
};

// Read from the main window (a Form1); all empty for any other widget.
ZoneReading read_zone(const QWidget& main_window);
