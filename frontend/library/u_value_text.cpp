/*
 * Turns a U-Value file entry into the pop-up's two text lines and works out where the pop-up goes,
 * without touching widgets. find_u_entry picks an entry by its first field. u_value_lines maps the
 * key to a kind, formats the U value in the chosen unit system, and looks up the construction,
 * roof and wall group texts by their stored choices in the catalogue lists. place_u_popup sizes
 * the panel and moves it back inside Picture1 near the right and bottom edges.
 */
#include "library/u_value_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "library/u_catalogue.h"
#include "units/number_format.h"
#include "units/unit_factors.h"

namespace {
enum class Kind { roof, wall, glass, partition, ceiling, floor, none };

Kind kind_of(const QString& key) {
  const struct { const char* prefix; int count; Kind kind; } keys[] = {
      {"U-Roof", 2, Kind::roof},           {"U-Wall", 4, Kind::wall},
      {"U-Glass", 2, Kind::glass},         {"U-Partition", 2, Kind::partition},
      {"U-Ceiling", 2, Kind::ceiling},     {"U-Floor", 2, Kind::floor},
  };
  // Only U-Roof1-2, U-Wall1-4 and the numbers 1-2 of the other prefixes are accepted; any other
  // key is none.
  for (const auto& k : keys)
    for (int n = 1; n <= k.count; ++n)
      if (key == QString(k.prefix) + QString::number(n)) return k.kind;
  return Kind::none;
}

// The construction list per kind, from the catalogue the U-value editor uses.
// Walls and partitions share the wall list here.
QStringList construction_list(Kind kind) {
  switch (kind) {
    case Kind::roof: return library::roof_ceiling_list();
    case Kind::wall:
    case Kind::partition: return library::u_construction_list(2);
    case Kind::glass: return library::u_construction_list(6);
    case Kind::ceiling: return library::u_construction_list(10);
    case Kind::floor: return library::u_construction_list(12);
    case Kind::none: break;
  }
  return {};
}

const std::array<const char*, 6> wall_group_texts = {
    "", "c (8-in. Brick wall and insulation)", "d (8-in. Brick wall)",
    "e (4-in. Brick wall and insulation)", "f (4-in. Brick wall)", "g (Frame,Metal curtain wall)"};

std::optional<double> number_field(const QStringList& fields, int i) {
  if (i >= fields.size()) return std::nullopt;
  bool ok = false;
  const double v = fields[i].trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// The slot of a stored choice: choice + 1, ties to even; -1 when not a number.
std::optional<long> slot_of(const QStringList& fields, int i) {
  const auto v = number_field(fields, i);
  if (!v) return std::nullopt;
  // A stored -1 gives slot 0, the empty text, and a stored 0 gives slot 1, the list's first item.
  return std::lrint(*v + 1);
}

// Slot 0 is the empty entry before the list.
QString slot_text(const QStringList& list, long slot) {
  // Slot 3 of a five-item list returns the item at index 2; a slot below 1 or past the end gives
  // empty text.
  return slot >= 1 && slot <= list.size() ? list[slot - 1] : QString();
}

template <std::size_t N>
QString slot_text(const std::array<const char*, N>& table, long slot) {
  // This table's entry 0 is itself empty, so group 0 (slot 1) shows the "c" item.
  return slot >= 0 && slot < static_cast<long>(N) ? QString::fromLatin1(table[slot]) : QString();
}
}  // namespace

std::optional<QStringList> find_u_entry(const QStringList& file_lines, const QString& key) {
  for (const QString& line : file_lines)
    if (line.section(',', 0, 0) == key) return line.split(',');
  return std::nullopt;
}

std::optional<UValueLines> u_value_lines(const QStringList& fields, const QString& u_system) {
  const QString key = fields.value(0);
  const Kind kind = kind_of(key);
  if (kind == Kind::none) return std::nullopt;
  const auto u = number_field(fields, 1);
  const auto construction = slot_of(fields, 3);
  if (!u || !construction) return std::nullopt;

  QString u_text;
  // Any other system string leaves the U text empty while the key is still shown.
  if (u_system == "SI") u_text = format_number(*u * u_si_per_u_ip, "###0.000") + " (Watt/(sq.m.K))";
  else if (u_system == "IP") u_text = format_number(*u, "###0.000") + " (Btu/(h.sq.ft.F)) ";
  UValueLines out;
  out.first = " " + key + " = " + u_text;
  const QStringList constructions = construction_list(kind);

  if (kind == Kind::roof) {
    const auto roof = slot_of(fields, 4);
    // For roofs, field 2 is shown as stored. The second line shows field 4's item from list 0,
    // then in brackets field 3's item from the roof and ceiling list.
    if (fields.size() < 3 || !roof) return std::nullopt;
    out.first += "  CLTD Group " + fields[2] + " Roofs";
    out.second = " " + slot_text(library::u_construction_list(0), *roof) + "  ( " + slot_text(constructions, *construction) + " )";
  } else if (kind == Kind::wall) {
    const auto group = slot_of(fields, 5);
    if (!group) return std::nullopt;
    out.first += "  CLTD Group " + slot_text(wall_group_texts, *group);
    out.second = " " + slot_text(constructions, *construction);
  } else {
    out.second = " " + slot_text(constructions, *construction);
  }
  return out;
}

UPopupPlacement place_u_popup(const UPopupInput& in) {
  UPopupPlacement p;
  // Each line is estimated at 90 twips per character and both take the longer estimate. Lines of
  // 40 and 30 characters both get 3600; a measured text_width of 3800 wins, making the panel 3800
  // + 480 + 15 = 4295 wide.
  double w1 = 90.0 * in.first_chars;
  double w2 = 90.0 * in.second_chars;
  if (w1 > w2) w2 = w1;
  if (w1 < w2) w1 = w2;
  p.line_width = std::max(w1, in.text_width);
  p.panel_width = p.line_width + in.lines_left + 15;
  const double h = in.panel_height;
  // The main area's top is negative when the area is scrolled, so its absolute value is subtracted
  // to get the combo's top within the viewport.
  double y = in.combo_top + in.reference_top - std::abs(in.main_area_top);
  // The panel sits a quarter of its height below the combo.
  p.panel_top = in.picture1_top + y + in.combo_height + h / 4;
  double x = in.combo_left + in.reference_left;
  p.panel_left = in.picture1_left + x;
  // If the right edge plus half a panel height would pass Picture1's width, the panel is moved
  // left to end at that margin.
  if (x + p.panel_width + h / 2 > in.picture1_width) {
    x = in.picture1_width - p.panel_width - h / 2;
    p.panel_left = in.picture1_left + x;
  }
  // Near the bottom, the panel is moved up to three panel heights above the viewport's bottom
  // edge.
  if (y + 2 * h > in.picture1_height) {
    y = in.picture1_height - 3 * h;
    p.panel_top = in.picture1_top + y;
  }
  // The shadow is offset 45 twips right and down from the panel.
  p.back_left = p.panel_left + 45;
  p.back_top = p.panel_top + 45;
  return p;
}
