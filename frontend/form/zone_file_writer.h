#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/text_files.h"
#include "zonefile/zone_file_text.h"

class QWidget;

namespace zonefile {

class ZoneFormHost;

// Reads the form's controls into the zone file's fields. `after_section` runs after
// each section is read. Nothing when a control is missing (problem says which).
std::optional<ZoneFileRecord> gather_zone_record(QWidget& form, double fan_motor_heat,
                                                 QString* problem = nullptr,
                                                 const std::function<void(int)>& after_section = {});

// The message of a save refused because the zone file's reader would refuse the text
// (`problem` names the section and field).
QString unreadable_zone_message(const QString& problem);

// Writes the whole form as a zone file to `my_filename` (atomically) and moves
// ProgressBar2. A text that its reader would refuse is not written. On a failure the
// old file stays and the result says why.
FileResult save_zone_file(ZoneFormHost& host, const QString& my_filename);
// The same, with a failure shown in a message box; false then, so that callers
// keep their change baseline.
bool save_data(ZoneFormHost& host, const QString& my_filename);

}  // namespace zonefile
