#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "form/zone_form_host.h"

class QWidget;

// The main window's start-up, resize rule and background colour.

// What start-up needs of the main window beyond the zone file procedures.
class MainWindowHost : public zonefile::ZoneFormHost {
 public:
  virtual void set_form_loading(bool loading) = 0;
  virtual void set_base_area_link(bool open) = 0;
};

// The six default library files, in the order start-up copies them.
const QStringList& default_library_files();

// Start-up, in order: colour file, input area at the top, old snapshots deleted,
// project folder, the first free RoomN.zon with the caption, default zone, the
// baseline check_1, the default library files copied, old result files deleted.
// shared_state().program_folder must be set. A missing or malformed file is
// reported or passed over; start-up always completes.
void start_up(MainWindowHost& host);

// The colour of fcolor.in: red + 256 green + 65536 blue as a decimal integer.
std::optional<QColor> read_color_file(const QString& path);
QString color_file_text(const QColor& color);  // " 12632319 " and CR LF
// Gives main_area the colour of data/system/fcolor.in when that file holds one.
void restore_color(QWidget& form);
// After a run: the engine runs without a window of its own here, so only pending
// window events run and the main window takes the focus back.
void close_engine_window(QWidget& form);
// Double-click on the input area: choose a colour and ask whether to keep it.
void choose_background_color(QWidget& form);

