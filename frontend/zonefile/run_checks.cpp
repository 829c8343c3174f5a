/*
 * Checks a zone before and after an engine run. It lists the library files the form names that the
 * project folder lacks, reads the engine's status code from the first line of its status file, and
 * tells whether that file is complete yet. The overloads without arguments take the snapshot, the
 * project folder and the system folder from the shared state and pass them to the versions that
 * take them as arguments.
 */
#include "zonefile/run_checks.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text_files.h"
#include "units/control_names.h"
#include "units/row_groups.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/exchanged_files.h"

namespace {

constexpr int kGlassRows = 11;
constexpr int kEquipmentRows = 6;

int shown_rows(const FormSnapshot& form, rows::RowGroupId group) {
  // The count combo's leading number is rounded. Zero or a negative number gives 0, and the count
  // is capped at 1000, so a huge shown number cannot make the row loops run without bound.
  const double n = std::round(shown_number(form.text(rows::row_group(group).count_combo)));
  return n > 0 ? static_cast<int>(std::min(n, 1000.0)) : 0;
}

}  // namespace

QString list_missing_library_files(const FormSnapshot& form, const QString& project_folder,
                                   const FileExists& exists) {
  auto missing_path = [&](const QString& control) -> QString {
    const QString name = form.text(control).trimmed();
    const QString path = project_folder + "/" + name;
    // An empty name still yields a path (the folder plus "/"), so an empty field is listed as
    // missing. A file that exists gives an empty string, which the callers skip.
    return (name.isEmpty() || !exists(path)) ? path : QString();
  };
  auto quoted = [](const QString& path) { return "\"" + path + "\""; };

  const QString u_table = missing_path(ctl::u_value_library);
  QStringList glass(kGlassRows);
  for (int i = 0, m = shown_rows(form, rows::RowGroupId::glass); i < m; ++i) {
    // Only glass rows whose external shade reads "yes" need a shading file; case and blanks are
    // ignored.
    if (form.text(FormSnapshot::element(ctl::external_shade, i)).trimmed().toLower() != "yes") continue;
    const QString path = missing_path(FormSnapshot::element(ctl::shading_file, i));
    if (path.isEmpty()) continue;
    // The lists start with 11 and 6 slots and grow only when the shown count is larger. Row i
    // stays at index i, so its message names row i + 1.
    if (i >= glass.size()) glass.resize(i + 1);
    glass[i] = path;
  }
  const QString lighting = missing_path(ctl::lighting_profile);
  const QString occupancy = missing_path(ctl::occupancy_profile);
  QStringList equipment(kEquipmentRows);
  for (int i = 0, k = shown_rows(form, rows::RowGroupId::equipment); i < k; ++i) {
    const QString path = missing_path(FormSnapshot::element(ctl::equipment_profile, i));
    if (path.isEmpty()) continue;
    if (i >= equipment.size()) equipment.resize(i + 1);
    equipment[i] = path;
  }
  const QString ventilation = missing_path(ctl::ventilation_profile);

  // Every line, the header included, ends with a bare CR, not CR LF.
  const QString header = " !!! Can not find filename in list below. !!! \r";
  QString message = header;
  if (!u_table.isEmpty()) message += quoted(u_table) + "\r";
  for (int i = 0; i < glass.size(); ++i) {
    if (!glass[i].isEmpty()) {
      message += quoted(glass[i]) + "   At Conduction & Solar Glass " + QString::number(i + 1) + "  \r";
    }
  }
  if (!lighting.isEmpty()) message += quoted(lighting) + "\r";
  if (!occupancy.isEmpty()) message += quoted(occupancy) + "\r";
  for (int i = 0; i < equipment.size(); ++i) {
    if (!equipment[i].isEmpty()) {
      message += quoted(equipment[i]) + "   At Equipment / Appliances " + QString::number(i + 1) + "  \r";
    }
  }
  if (!ventilation.isEmpty()) message += quoted(ventilation) + "\r";
  // A message that is still just the header means nothing is missing, and the caller gets an empty
  // string.
  return message == header ? QString() : message;
}

QString list_missing_library_files(const QWidget& form) {
  return list_missing_library_files(gather_form_snapshot(form), shared_state().project_folder, file_exists);
}

int engine_status_code(const QString& line) {
  // The leading number is rounded in the current rounding mode (ties to even by default). A
  // non-finite result gives 0, and the rest is clamped to the 16-bit range, so 70000 gives 32767.
  const double code = std::nearbyint(shown_number(line));
  if (!std::isfinite(code)) return 0;
  return static_cast<int>(std::clamp(code, -32768.0, 32767.0));
}

int read_engine_error_code(const QString& status_file_path) {
  QFile file(status_file_path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("The status file " + status_file_path.toStdString() + " cannot be read.");
  }
  const QByteArray content = file.readAll();
  if (content.isEmpty()) {
    throw std::runtime_error("The status file " + status_file_path.toStdString() + " is empty.");
  }
  // indexOf gives -1 when there is no line feed, and left(-1) returns the whole content, so a
  // single unterminated line is read whole.
  const QByteArray first_line = content.left(content.indexOf('\n'));
  return engine_status_code(QString::fromLatin1(first_line));
}

int read_engine_error_code() {
  return read_engine_error_code(resolve_in_folder(shared_state().system_folder(), exchanged::status_file));
}

bool status_file_complete(const QString& status_file_path) {
  QFile file(status_file_path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The file counts as complete once it holds a line feed anywhere. A file that cannot be opened
  // counts as incomplete instead of throwing, unlike read_engine_error_code.
  return file.readAll().contains('\n');
}

bool check_value(const QString& keyword, const QString& value) {
  Q_UNUSED(keyword);
  Q_UNUSED(value);
  return true;
}
