/*
 * Builds a station catalogue from the lines of station.in and installs it on the form. Combo55
 * gets the station names. The latitude combo and the three temperature boxes each get a
 * comma-separated tag whose field 5 + k belongs to list item k. Each tag starts with five fixed
 * fields and Bangkok's value in field 5, so station line j lands in field 6 + j.
 */
#include "form/station_list.h"

#include "form/form1.h"
#include "platform/text_files.h"
#include "units/input_helpers.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"
#include "widgets/tag.h"

std::optional<StationCatalogue> station_catalogue(const QStringList& lines) {
  if (lines.isEmpty()) return std::nullopt;
  StationCatalogue c;
  c.items << "Bangkok";
  c.latitude_tag = "1,0,0,0,0,13.73";
  c.range_tag = "1,0,temperature,SI,10.00,10.00";
  c.dry_bulb_tag = "1,0,temperature,SI,35.00,35.00";
  c.wet_bulb_tag = "1,0,temperature,SI,27.78,27.78";
  for (const QString& line : lines) {
    const QStringList f = split_comma(line);
    // One line with fewer than five fields rejects the whole file.
    if (f.size() < 5) return std::nullopt;
    c.items << f[0];
    c.latitude_tag += "," + f[1];
    c.range_tag += "," + f[2];
    c.dry_bulb_tag += "," + f[3];
    c.wet_bulb_tag += "," + f[4];
  }
  c.items << "User Input";
  // The trailing comma adds an empty field for the "User Input" item.
  c.latitude_tag += ",";
  c.range_tag += ",";
  c.dry_bulb_tag += ",";
  c.wet_bulb_tag += ",";
  return c;
}

bool read_station(Form1& form, const QString& folder) {
  bool read = false;
  const QStringList lines = read_text_lines(resolve_in_folder(folder, "station.in"), &read);
  // A file that was not read, or a catalogue that was refused, returns false before the combo is
  // touched.
  const auto catalogue = read ? station_catalogue(lines) : std::nullopt;
  ComboBox* station = form.ui().Combo55;
  if (!catalogue || !station) return false;
  station->clear();
  station->addItems(catalogue->items);
  // Empty text leaves no station selected.
  station->set_text("");
  set_tag(form.ui().Combo46, catalogue->latitude_tag);
  set_tag(form.ui().Text9, catalogue->range_tag);
  set_tag(form.ui().Text3, catalogue->dry_bulb_tag);
  set_tag(form.ui().Text4, catalogue->wet_bulb_tag);
  return true;
}
