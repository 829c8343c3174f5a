#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "units/unit_system.h"
#include "units/zone_file_sections.h"

// The zone file as text: 20 sections, each a fixed header line and its data
// lines of comma-separated fields, CR LF line ends, 8-bit text.
namespace zonefile {

// Every section's data lines, each line its fields. A fixed section has one line.
struct ZoneFileRecord {
  std::array<std::vector<QStringList>, kSectionCount> sections;

  std::vector<QStringList>& operator[](int section) { return sections[section - 1]; }
  const std::vector<QStringList>& operator[](int section) const { return sections[section - 1]; }
};

// The header line of a section (1 to 20), without its line end. The engine input
// writes the same headers but for three of its own.
QString section_header(int section);
bool is_row_section(int section);

// The whole file: header, then data lines, each line ended by CR LF.
QByteArray zone_file_text(const ZoneFileRecord& record);

// Reads a file by position, as the form's reader takes it, and checks it whole:
// every line present, every line long enough, row counts within their lists and
// within the row budget, a valid rate basis, a usable lighting total.
struct ZoneFileParse {
  std::optional<ZoneFileRecord> record;
  QString problem;  // empty when the file is usable
};
ZoneFileParse parse_zone_file(const QByteArray& bytes);

// Fields of one line: split at every comma; an empty line has no field.
QStringList split_fields(const QString& line);

// The floor area as the form shows it after reading section 5 (two decimals), in
// the file's unit system or in `system`.
double shown_floor_area(const QStringList& dimension_line, std::optional<UnitSystem> system = std::nullopt);

}  // namespace zonefile
