/*
 * Writes a zone file record as twenty bracketed section headers, each followed by comma-separated
 * lines, and parses such bytes back with checks. Parsing runs in three passes. The first reads
 * headers and lines, checking field counts and row limits. The second checks every field that must
 * hold a number, a unit system or a value triple. The third checks the whole zone: the outdoor-air
 * rate basis, the floor area behind a lighting density, and the weighted row budget. A failure
 * returns no record and the first problem found.
 */
#include "zonefile/zone_file_text.h"

#include <algorithm>
#include <cmath>

#include "zonefile/row_budget.h"
#include "zonefile/zone_file_fields.h"
#include "units/number_format.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"

namespace zonefile {

namespace {

const char* const kHeaders[kSectionCount] = {
    "[PROJECT INFO = PROJECT NAME, DATE,CALCULATED BY]",
    "[ZONE = ROOM NAME]",
    "[DESIGN COND =  STATION LAT, DBF RANGE, OUTSIDE DBF-WBF, INSIDE DBF-RHF]",
    "[REFERENCES = U-TABLE-FILE.OUTPUT-FILE.UNIT<BTUH=0,TON=1>.CHILLER-FILE]",
    "[BASIC DIMENSION = FLOOR AREA(sq.m).HEIGHT(m)]",
    "[[CONDUCTION-ROOF = COLOR<1.0,0.5>.ATTIC FAN<1.0,0.75>.U.A(sq.m)]",
    "[[CONDUCTION-WALL = COLOR<1.0,0.83,0.65>.ORIENTATION.U.A(sq.m)]",
    "[[CONDUCTION-EXTERNAL GLASS = U.A(sq.m)]",
    "[[CONDUCTION-PARTITION = U.A(sq.m).DELTA-TEMPERATURE]",
    "[[CONDUCTION-CEILING = U.A(sq.m).DELTA-TEMPERATURE]",
    "[[CONDUCTION-FLOOR = U.A(sq.m).DELTA-TEMPERATURE]",
    "[[SOLAR-GLASS = EXT-SHADED<Y,N>.ORIEN.A(sq.m).SC.IN-SHADED<Y,N>.RM-CONST.PATTRN]",
    "[[LIGHTS = WATT TOTAL(minus for auto).BALLAST ALLOWANCE.PATTERN FILE]",
    "[[PEOPLE = MAX NUMBER OF PEOPLE.BTUH/PERSON-SENSIBLE,LATENT.PATTERN FILE]",
    "[[EQUIPMENTS/MISC. = BTHU MAXIMUM-SENSIBLE,LATENT.PATTERN FILE]",
    "[[HEAT GAIN FROM AHU FAN MOTOR IN BTUH<550 TO 1100 BTUH/TON>(minus for auto)]",
    "[[OUTDOOR AIR = MAXIMUM CFM.DAILY VARIATION<Y/N>.PATTERN FILE]",
    "[DUCT HEAT GAIN IN % OF RSH = SUPPLY DUCT.RETURN DUCT,(ie=1.5,1.5)]",
    "[DUCT LEAKAGE LOSS IN % OF TOTAL AIR SUPPLY = SUPPLY DUCT.RETURN DUCT,(3.0,0.0)]",
    "[SAFETY FACTOR = % LOSS DUE TO EQUIPMENT ACTUAL COOLING CAPACITY]",
};

// Fields each line of a section holds: a free text with a comma would add one.
const int kFields[kSectionCount] = {19, 1, 15, 2, 6, 6, 6, 4, 7, 7, 7, 6, 4, 9, 9, 1, 4, 2, 2, 1};

// Most rows a row section may hold (its group's count list); 0 for fixed sections.
int max_rows(int section) {
  // Fixed sections have no row group, so they give 0.
  const rows::RowGroupDef* group = rows::row_group_of_section(section);
  return group ? group->max_count : 0;
}

class LineReader {
 public:
  explicit LineReader(const QByteArray& bytes) {
    // Splitting leaves an empty last piece when the bytes end with a line feed. Dropping that
    // piece keeps the final line ending from counting as an extra empty line; only one such piece
    // is removed.
    QList<QByteArray> raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty()) raw.removeLast();
    for (QByteArray& l : raw) {
      // Both CR LF and bare LF line ends are accepted.
      if (l.endsWith('\r')) l.chop(1);
      lines_.append(QString::fromLatin1(l));
    }
  }
  bool at_end() const { return pos_ >= lines_.size(); }
  const QString& next() { return lines_[pos_++]; }
  // After next(), pos_ equals the count of lines read, which is the 1-based number of the last
  // line.
  int line_number() const { return pos_; }  // 1-based number of the line last read

 private:
  QStringList lines_;
  int pos_ = 0;
};

QString field_count(int section, int line) {
  return QStringLiteral("Section %1 (line %2) does not hold %3 fields.").arg(section).arg(line).arg(kFields[section - 1]);
}

// Fields (counted from 1) of each line that hold numbers.
QList<int> number_fields(int section) {
  switch (section) {
    case kProject: return {2, 3};
    case kDesign: return {2, 15};
    case kRoof: return {1, 2};
    case kWall: return {1};
    case kSolarGlass: return {3};
    case kLights: return {2, 3};
    case kPeople: case kEquipment: return {2};
    case kOutdoorAir: return {2, 3};
    case kDuctHeat: case kDuctLeak: return {1, 2};
    case kSafety: return {1};
    default: return {};
  }
}

// Every number, unit system and value triple of a line, as the form would take it.
QString line_problem(int section, const QStringList& f) {
  auto bad = [section](int field) {
    return QStringLiteral("Section %1, field %2 holds no valid value.").arg(section).arg(field);
  };
  for (int n : number_fields(section)) {
    const ShownTextField* shown = shown_text_field(section, n);
    // The fields listed in kShownTextFields use their own rule (the outdoor-air rate may be
    // empty). All other number fields must read whole as single-precision numbers.
    if (shown ? !holds_shown_text(*shown, f[n - 1]) : !is_file_number(f[n - 1])) return bad(n);
  }
  // The value triples (kind, unit system, value in SI) of the numbered inputs.
  for (const units::NumberedInput* in : units::inputs_in_zone_section(section)) {
    // zone_column counts from 0, so t is the 1-based field of the kind. f[t] holds the unit system
    // and f[t + 1] the SI value; zone_column 2, for example, checks fields 3, 4 and 5.
    const int t = in->zone_column + 1;
    const std::optional<UnitKind> kind = parse_unit_kind(f[t - 1]);
    if (!kind) return bad(t);
    if (!parse_unit_system(f[t])) return bad(t + 1);
    bool ok = false;
    const double si = f[t + 1].trimmed().toDouble(&ok);
    if (!ok || !number_fits_units(si, *kind, UnitSystem::si, 0)) return bad(t + 2);
  }
  // Project fields 6 to 19 each hold a unit system.
  if (section == kProject)
    for (int k = 6; k <= 19; ++k)
      if (!parse_unit_system(f[k - 1])) return bad(k);
  if (section == kFanMotor) {
    // A motor of the list, or the heat gain in Btu/h.
    bool ok = false;
    const double v = f[0].trimmed().toDouble(&ok);
    // An empty field fails and a number must fit single precision. Any other text passes as a
    // motor name from the list.
    if ((ok && !fits_single(v)) || f[0].trimmed().isEmpty()) return bad(1);
  }
  return {};
}

}  // namespace

QString section_header(int section) { return QString::fromLatin1(kHeaders[section - 1]); }

bool is_row_section(int section) { return max_rows(section) > 0; }

QStringList split_fields(const QString& line) {
  // Splitting an empty QString gives one empty field. Returning none instead makes an empty line
  // fail every section's field count.
  if (line.isEmpty()) return {};
  return line.split(',');
}

double shown_floor_area(const QStringList& dimension_line, std::optional<UnitSystem> system) {
  if (dimension_line.size() < 3) return 0.0;
  // The area tag is built from the dimension line's fields 2 and 3 (unit system, area), with the
  // unit system replaced when one is given. The result is the number display_text would show. A
  // line with fewer than three fields gives 0.
  const QString tag = "1,0,area," + (system ? unit_system_text(system) : dimension_line[1]) + "," + dimension_line[2];
  return shown_number(display_text(1, tag).value_or(QString()));
}

QByteArray zone_file_text(const ZoneFileRecord& record) {
  QByteArray out;
  for (int s = 1; s <= kSectionCount; ++s) {
    out += kHeaders[s - 1];
    // Each header and each line ends with CR LF, which LineReader strips on reading.
    out += "\r\n";
    for (const QStringList& line : record[s]) {
      out += line.join(',').toLatin1();
      out += "\r\n";
    }
  }
  return out;
}

ZoneFileParse parse_zone_file(const QByteArray& bytes) {
  LineReader in(bytes);
  ZoneFileRecord record;

  auto header = [&](int section) -> QString {
    if (in.at_end()) return QStringLiteral("The file ends before section %1.").arg(section);
    // Any line that begins with '[' counts as the header; its text is not compared with kHeaders.
    if (!in.next().startsWith('[')) return QStringLiteral("Section %1 is missing.").arg(section);
    return {};
  };
  auto data_line = [&](int section) -> QString {
    if (in.at_end()) return QStringLiteral("The file ends inside section %1.").arg(section);
    const QStringList fields = split_fields(in.next());
    // A fixed section holds exactly one data line.
    if (fields.size() != kFields[section - 1]) return field_count(section, in.line_number());
    record[section].push_back(fields);
    return {};
  };
  auto row_loop = [&](int section) -> QString {
    for (;;) {
      if (in.at_end()) return QStringLiteral("The file ends inside section %1.").arg(section);
      const QString& line = in.next();
      // The next section's header is consumed here, so that section must be flagged as already
      // having its header read.
      if (line.startsWith('[')) {
        return {};
      }
      const QStringList fields = split_fields(line);
      if (fields.size() != kFields[section - 1]) return field_count(section, in.line_number());
      // This checks that the row count already read is below the group's limit before the new row
      // is added, so a section holds at most max_rows lines.
      if (static_cast<int>(record[section].size()) >= max_rows(section))
        return QStringLiteral("Section %1 has more rows than its list allows.").arg(section);
      // Section 8 is read before section 12, so each solar row can be checked against the external
      // glass rows already read.
      if (section == kSolarGlass && record[section].size() >= record[kExternalGlass].size())
        return QStringLiteral("Section 12 has more rows than there are windows.");
      record[section].push_back(fields);
    }
  };

  for (int s = 1; s <= kSectionCount; ++s) {
    // Sections 7 to 13 and 16 begin with the header that ended the rows before.
    const bool header_read_before = (s >= kWall && s <= kLights) || s == kFanMotor;
    if (!header_read_before) {
      if (QString p = header(s); !p.isEmpty()) return {std::nullopt, p};
    }
    const QString p = is_row_section(s) ? row_loop(s) : data_line(s);
    if (!p.isEmpty()) return {std::nullopt, p};
  }

  // The field checks run only after every line is read, so a field count or row count problem is
  // reported before any value problem.
  for (int s = 1; s <= kSectionCount; ++s)
    for (const QStringList& line : record[s])
      if (QString p = line_problem(s, line); !p.isEmpty()) return {std::nullopt, p};

  // Section 17's field 2 is rounded and must give a rate basis index from 0 to 3; "2.4" gives 2.
  const double basis = std::lround(shown_number(record[kOutdoorAir][0][1]));
  if (basis < 0 || basis > 3)
    return {std::nullopt, QStringLiteral("Section 17 names no rate basis.")};

  const QStringList& lights = record[kLights][0];
  // When the lighting field holds a density rather than a total, field 2 must be a number. The
  // floor area must also show as non-zero in the file's system and in both forced systems, since
  // the density is the total divided by that area.
  if (!lighting_is_total(lights[0])) {
    bool ok = false;
    lights[1].trimmed().toDouble(&ok);
    if (!ok) return {std::nullopt, QStringLiteral("Section 13 holds no lighting total.")};
    // Shown in the file's unit or, after a unit change, in the other one.
    const QStringList& dimension = record[kDimension][0];
    if (shown_floor_area(dimension) == 0.0 || shown_floor_area(dimension, UnitSystem::si) == 0.0 ||
        shown_floor_area(dimension, UnitSystem::ip) == 0.0)
      return {std::nullopt, QStringLiteral("The floor area is zero.")};
  }

  // The window count shows the external glass rows before the solar rows set it again.
  rows::RowCounts counts;
  // Each group takes the most rows of any of its sections, so the glass count is the larger of the
  // external glass and solar glass row counts.
  for (const rows::RowGroupDef& g : rows::row_groups())
    for (int section : g.zone_sections)
      counts[g.id] = std::max(counts[g.id], static_cast<double>(record[section].size()));
  // The message shows the weighted sum against the limit, for example "79 of 78".
  if (!rows::budget_allows(counts))
    return {std::nullopt, QStringLiteral("The zone has more rows than the form can hold (%1 of %2).")
                              .arg(rows::row_budget(counts))
                              .arg(rows::kRowBudgetLimit)};
  return {record, {}};
}

}  // namespace zonefile
