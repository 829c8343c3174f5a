#pragma once

#include <QString>

namespace zonefile {

class ZoneFormHost;

// Why the zone file at `path` cannot be loaded; empty when it can.
QString zone_file_problem(const QString& path);

// Reads the zone file named by zone_file_path into the form (on a form holding one
// row per row group). The file is checked whole first: a file that cannot be read
// or is malformed is reported in a message box, changes nothing and gives false.
bool display_value(ZoneFormHost& host);

// Loads the seed (default.zon while the form loads, else the project's
// template.zon) under the current zone's name and shows today's date.
bool display_template_value(ZoneFormHost& host, bool form_loading);

// Takes every row group back to its first row, with every count at 0.
void clear_form(ZoneFormHost& host);

// Message shown for a zone file that cannot be loaded.
QString zone_file_message(const QString& problem);

}  // namespace zonefile
