/*
 * Runs the main window's start-up and keeps the input area's background colour in a one-line file
 * in the system folder. start_up sets the project folder and zone file name in shared_state. While
 * the host is marked as loading, it shows the default zone and saves the baseline snapshot. It
 * then opens the base-area link, copies the default library files and deletes old result files.
 * The colour functions convert between a QColor and the file's decimal form, and
 * choose_background_color writes or removes that file according to the user's answer.
 */
#include "form/lifecycle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "platform/services.h"
#include "platform/text_files.h"
#include "units/file_names.h"
#include "units/shared_state.h"
#include "form/zone_file_reader.h"
#include "form/zone_file_writer.h"
#include "units/exchanged_files.h"

namespace {

// findChild searches children recursively by object name. It gives nullptr when there is no match,
// and set_background then does nothing.
QWidget* main_area(QWidget& form) { return form.findChild<QWidget*>("main_area"); }

QString color_file_path() { return shared_state().system_folder() + "/fcolor.in"; }

void set_background(QWidget* area, const QColor& color) {
  if (!area) return;
  QPalette p = area->palette();
  p.setColor(QPalette::Window, color);
  area->setPalette(p);
  // Without auto-fill, a plain widget does not paint its palette's Window colour.
  area->setAutoFillBackground(true);
}

// The old file stays when the copy cannot be written whole; the failure is shown.
void copy_replacing(const QString& from, const QString& to) {
  // A missing source is skipped without any message. An existing source is read whole and written
  // to the target in one step.
  QFile source(resolve_path(from));
  if (!source.exists()) return;
  FileResult copied;
  if (!source.open(QIODevice::ReadOnly))
    copied = FileResult::failure("Can not read the file " + source.fileName() + ": " + source.errorString());
  else
    copied = write_file_atomic(to, source.readAll());
  if (!copied) services().message_box(copied.error, MsgIcon::Critical);
}

}  // namespace

const QStringList& default_library_files() {
  static const QStringList files = {"default.uta", "default.lig", "default.win",
                                    "default.occ", "default.ven", "default.eqp"};
  return files;
}

std::optional<QColor> read_color_file(const QString& path) {
  bool ok = false;
  const QStringList lines = read_text_lines(path, &ok);
  if (!ok || lines.isEmpty()) return std::nullopt;
  // Only the trimmed first line is read. A value that is not a number, or lies outside 0 to
  // 0xFFFFFF, gives no colour.
  const long long value = lines[0].trimmed().toLongLong(&ok);
  if (!ok || value < 0 || value > 0xFFFFFF) return std::nullopt;
  // The low byte is red, the next is green and the top is blue: 33023 = 255 + 256 × 128 gives red
  // 255, green 128 and blue 0.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

QString color_file_text(const QColor& color) {
  const long long value = color.red() + 256LL * color.green() + 65536LL * color.blue();
  return " " + QString::number(value) + " \r\n";
}

void restore_color(QWidget& form) {
  if (const auto color = read_color_file(color_file_path())) set_background(main_area(form), *color);
}

void choose_background_color(QWidget& form) {
  QWidget* area = main_area(form);
  const auto color = services().choose_color(area ? area->palette().color(QPalette::Window) : QColor());
  if (!color) return;
  set_background(area, *color);
  // The question's lines are joined with LF alone.
  const QString lf(QChar(10));
  const QString question =
      "       Do you want to keep this color permanent?                        " + lf +
      "             Choose 'Yes' to keep it permanent.                         " + lf +
      "             Choose 'No'  to use it only for this time.                 " + lf +
      "             Choose 'Cancel' to get default color back after Exit and Re-Run." + lf;
  const MsgAnswer answer =
      services().message_box(question, MsgIcon::None, MsgButtons::YesNoCancel, MsgAnswer::Cancel);
  // Yes stores the colour. No leaves the file as it is, so the colour lasts only for this session.
  // Cancel deletes the file, so the next start uses the default colour.
  if (answer == MsgAnswer::Yes) {
    if (const FileResult kept = write_file_atomic(color_file_path(), color_file_text(*color).toLatin1()); !kept)
      services().message_box(kept.error, MsgIcon::Critical);
  } else if (answer == MsgAnswer::Cancel) remove_file(color_file_path());
}

void close_engine_window(QWidget& form) {
  // Pending events run before the main window takes the focus back.
  QCoreApplication::processEvents();
  form.activateWindow();
}

void start_up(MainWindowHost& host) {
  QWidget& form = host.form();
  SharedState& s = shared_state();
  // Loading stays on while the default zone is shown and saved, so that picks made during that
  // time move no focus.
  host.set_form_loading(true);
  restore_color(form);
  // Puts the input area back at the top of its scroll range.
  if (QWidget* area = main_area(form)) area->move(area->x(), 0);
  remove_file(s.program_folder + "/" + baseline_snapshot);
  remove_file(s.program_folder + "/" + current_snapshot);
  s.project_folder = project_folder_in(s.program_folder);
  QDir().mkpath(s.project_folder);
  // The first free room file name must be known before the caption and the zone path are built
  // from it.
  s.zone_file_name = next_room_file_name(s.project_folder);
  s.zone_file_path = s.project_folder + "/" + s.zone_file_name;
  form.setWindowTitle("KVZ-LD1 " + s.zone_file_name);
  zonefile::display_template_value(host, true);
  // The baseline is saved only after the default zone is shown, so it records the state at
  // start-up.
  zonefile::save_data(host, s.program_folder + "/" + baseline_snapshot);
  host.set_form_loading(false);
  // The base-area link opens only once loading has ended.
  host.set_base_area_link(true);
  for (const QString& name : default_library_files())
    copy_replacing(s.default_folder() + "/" + name, s.project_folder + "/" + name);
  remove_file(s.system_folder() + "/" + exchanged::report_file);
  remove_file(s.system_folder() + "/" + exchanged::summary_file);
}
