/*
 * Turns the benchmark files' lines into what the benchmark grid shows. benchmark_records cuts the
 * kvz-ld1.ai3 lines into 14-line records, and benchmark_cell_text formats each record line by its
 * index through the patterns table, with benchmark_heading giving the caption for the same index.
 * zone_group reads the zone's group from the first line of kvz-ld1.ai4, and group_members picks
 * that group's category numbers from kvz-ld1.ai6 and turns them into names through category_names,
 * whose index is the category minus one.
 */
#include "results/benchmark_data.h"

#include "units/number_format.h"

namespace {

const char* const patterns[record_lines] = {
    ">", "#,###,##0.0", "#,###,##0.00", "#,###,##0", "#,###,##0.0", "#,###,##0.0", "#,###,##0.0",
    ">", "#,###,##0.0", "#,###,##0", "#,###,##0", "#,###,##0", "#,###,##0.0", "#,###,##0"};

const char* const headings[record_lines] = {
    "Standard Sizing Step", "Average No of People", "Average No of Person Per Sq.m",
    "Average Ventilation CFM", "Average Ventilation ACH",
    "Average Lighting Power Density (LPD) W/Sq.m", "Average Plug Power Density (PPD) W/Sq.m",
    "Standard Sizing Step", "Average Total EE Power Density (TPD) W/Sq.m", "Average Calculated BTUH",
    "Average Calculated BTUH/Sq.m", "Average Calculated Supply Air CFM", "Average Supply Air ACH",
    "Recommended Standard A/C Size BTUH"};

// The leading whole number of a text (blanks first skipped), 0 when none.
int leading_integer(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  // One sign is allowed, but a sign with no digits after it still gives 0.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  const int start = i;
  while (i < t.size() && t[i].isDigit()) ++i;
  if (i == start) return 0;
  // Examples: " 12ab" gives 12, "-5" gives -5, "ab" gives 0; a run of digits too long for an int
  // makes toInt give 0.
  return t.left(i).toInt();
}

}  // namespace

QString benchmark_cell_text(int line, const QString& text) {
  // A line index outside 0 to 13 has no pattern, so the text is returned unchanged.
  if (line < 0 || line >= record_lines) return text;
  if (QString(patterns[line]) == ">") return text.toUpper();
  bool ok = false;
  // The text is trimmed first, so " 12.5 " is formatted as a number; "n/a" is not a number and is
  // returned as it stands.
  const double v = text.trimmed().toDouble(&ok);
  return ok ? format_number(v, patterns[line]) : text;
}

QString benchmark_heading(int line) { return line >= 0 && line < record_lines ? headings[line] : QString(); }

std::vector<QStringList> benchmark_records(const QStringList& lines) {
  std::vector<QStringList> records;
  // Stops at nine records or when fewer than 14 lines are left: 30 lines give records at 0 and 14
  // and drop the last 2; 140 lines give nine records and ignore the last 14.
  for (int start = 0; start + record_lines <= lines.size() && records.size() < benchmark_rows;
       start += record_lines)
    records.push_back(lines.mid(start, record_lines));
  return records;
}

int zone_group(const QStringList& lines) {
  if (lines.isEmpty()) return 0;
  bool ok = false;
  // Only the first line counts, trimmed: " 3" gives 3, "3a" gives 0.
  const int k = lines[0].trimmed().toInt(&ok);
  return ok ? k : 0;
}

int benchmark_row_of(int index) {
  // 126 cells, 14 per row: index 13 is row 1, 14 is row 2, 125 is row 9.
  if (index < 0 || index > benchmark_rows * record_lines - 1) return 0;
  return index / record_lines + 1;
}

QStringList group_members(const QStringList& lines, int group) {
  QStringList names;
  for (const QString& line : lines) {
    // Fixed columns: the group in characters 0 to 2, the category in 5 to 7. The line "  2  17"
    // gives group 2 and category 17, which adds category_names()[16], "Wood/metal shop".
    const int g = leading_integer(line.left(3));
    const int c = leading_integer(line.mid(5, 3));
    // A line whose category field holds no digits gives 0 and adds nothing.
    if (g == group && c >= 1 && c <= 82) names << category_names()[c - 1];
  }
  return names;
}

const std::array<QString, 82>& category_names() {
  // Built once, on the first call; category n is entry n - 1, so "User" is category 82.
  static const std::array<QString, 82> names{
      "My Bed Room", "My Living Room", "No Internal Load", "Cell", "Dayroom", "Guard stations",
      "Booking/waiting", "Daycare (through age 4)", "Daycare sickroom",
      QString::fromUtf8("Classrooms (ages 5\u20138)"), "Classrooms (age 9 plus)", "Lecture classroom",
      "Lecture hall (fixed seats)", "Art classroom", "Science laboratories",
      "University/college laboratories", "Wood/metal shop", "Computer lab", "Media center",
      "Music/theater/dance", "Multiuse assembly", "Restaurant dining rooms",
      "Cafeteria/fast-food dining", "Bars/cocktail lounges", "Kitchen (cooking)", "Break rooms",
      "Coffee stations", "Conference/meeting", "Corridors",
      "Occupiable storage rooms for liquids or gels", "Bedroom/living room",
      "Barracks sleeping areas", "Laundry rooms/central", "Laundry rooms within dwelling units",
      "Lobbies/prefunction", "Multipurpose assembly", "Breakrooms", "Main entry lobbies",
      "Occupiable storage rooms for dry materials", "Office space", "Reception areas",
      "Telephone/data entry", "Bank vaults/safe deposit", "Banks or bank lobbies",
      "Computer (not printing)", "Freezer and refrigerated spaces (<50?F)",
      "General manufacturing (excludes heavy industrial and processes using chemicals)",
      "Pharmacy (prep. area)", "Photo studios", "Shipping/receiving",
      "Sorting/packing/light assembly", "Telephone closets", "Transportation waiting", "Warehouses",
      "Auditorium seating area", "Places of religious worship", "Courtrooms", "Legislative chambers",
      "Libraries", "Lobbies", QString::fromUtf8("Museums (children\u2019s)"), "Museums/galleries",
      "Dwelling unit", "Common corridors", "Sales (except as below)", "Mall common areas",
      "Barbershop", "Beauty and nail salons", "Pet shops (animal areas)", "Supermarket",
      "Coin-operated laundries", "Gym/sports arena (play area)", "Spectator areas",
      "Swimming (pool & deck)", "Disco/dance floors", "Health club/aerobics room",
      "Health club/weight rooms", "Bowling alley (seating)", "Gambling casinos", "Game arcades",
      "Stages/studios", "User"};
  return names;
}
