#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Form1;

// The station catalogue read from a station.in file: one station a line,
// "name,latitude,range,dry bulb,wet bulb" (further fields ignored, values kept
// as written). Bangkok stays item 0 and "User Input" comes last.
struct StationCatalogue {
  QStringList items;      // list of Combo55
  QString latitude_tag;   // Tag of Combo46
  QString range_tag;      // Tag of Text9
  QString dry_bulb_tag;   // Tag of Text3
  QString wet_bulb_tag;   // Tag of Text4
};

// Nothing for a file without lines or with a line of fewer than five fields.
std::optional<StationCatalogue> station_catalogue(const QStringList& lines);

// Replaces the station catalogue of the form by the one of folder/station.in
// (the name found without regard to case); the shown values stay and no station
// is selected. A missing or unusable file leaves the catalogue as it was: false.
bool read_station(Form1& form, const QString& folder);
