/*
 * Holds the fixed tables behind the U-value editor's fourteen rows. Each row number maps to a
 * kind, and the kind chooses the construction list, the I-P catalogue tag and the group lists.
 * Every construction list ends with a user item that has no catalogue value. Each tag carries,
 * after five leading fields, one value per remaining construction in list order, which the editor
 * reads as field 5 plus the construction index. Roof rows add a ceiling choice, which switches
 * both the roof tag and the range of roof groups.
 */
#include "library/u_catalogue.h"

namespace library {

namespace {

const QStringList roof_constructions = {
    "Steel Sheet witn 1-in.(or 2-in.) insulation",
    "1-in. wood with 1-in.insulation",
    "4-in. l.w.concrete",
    "2-in. h.w.concrete witn 1-in.(or 2-in.) insulation",
    "1-in. wood with 2-in. insulation",
    "6-in. l.w. concrete",
    "2.5-in. wood with 1-in. insulation",
    "8-in. l.w. concrete",
    "4-in. l.w. concrete with 1-in.(or 2-in.) insulation",
    "2.5-in. wood with 2-in. insulation",
    "Roof terrace system",
    "6-in. h.w. concrete with 1-in.(or 2-in.) insulation",
    "4-in. wood with  1-in.(or 2-in.) insulation",
    "User Input"};
const QStringList wall_constructions = {
    "3-in. Common brick, Cement plaster 0.5-in. both sides",
    "3-in. Concrete block, Cement  plaster 0.5-in. both sides",
    "4-in. Frame wall, Outsideing wood 0.5-in. inside gypsum band 0.5-in.,3-in. air space",
    "User Define"};
const QStringList glass_constructions = {
    "Single Glass, without indoor shade",
    "Single Glass, with indoor shade",
    "Double insulation Glass, without indoor shade",
    "Double insulation Glass, with indoor shade",
    "Double insulation Glass, with low emittance coating",
    "User Define"};
const QStringList partition_constructions = {
    "3-in. Common brick, Cement plaster 0.5-in. both sides",
    "3-in. Concrete block, Cement  plaster 0.5-in. both sides",
    "4-in. Frame wall, Outsideing wood 0.5-in. inside gypsum band 0.5-in.,3-in. air apace",
    "User Define"};
const QStringList ceiling_constructions = {
    "4.5-in. Preflab and concrete topping floor, air space, gypsum board", "User Define"};
const QStringList floor_constructions = {
    "4.5-in. Pre flab and concrete topping floor, air space, gypsum board", "User Define"};

const char* const entry_names[u_row_count] = {
    "U-Roof1", "U-Roof2", "U-Wall1", "U-Wall2", "U-Wall3", "U-Wall4", "U-Glass1",
    "U-Glass2", "U-Partition1", "U-Partition2", "U-Ceiling1", "U-Ceiling2", "U-Floor1", "U-Floor2"};

}  // namespace

// Rows 0-1 are roofs, 2-5 walls, 6-7 glass, 8-9 partitions, 10-11 ceilings and 12-13 floors. Any
// row above 11 counts as a floor.
URowKind u_row_kind(int row) {
  if (row <= 1) return URowKind::roof;
  if (row <= 5) return URowKind::wall;
  if (row <= 7) return URowKind::glass;
  if (row <= 9) return URowKind::partition;
  if (row <= 11) return URowKind::ceiling;
  return URowKind::floor;
}

// Indexes entry_names directly, so row must lie in 0 to 13.
QString u_entry_name(int row) { return entry_names[row]; }

QStringList u_construction_list(int row) {
  switch (u_row_kind(row)) {
    case URowKind::roof: return roof_constructions;
    case URowKind::wall: return wall_constructions;
    case URowKind::glass: return glass_constructions;
    case URowKind::partition: return partition_constructions;
    case URowKind::ceiling: return ceiling_constructions;
    case URowKind::floor: return floor_constructions;
  }
  return {};
}

QString u_catalogue_tag(int row, int ceiling_choice) {
  switch (u_row_kind(row)) {
    case URowKind::roof:
      // A ceiling choice of 1 gives the first tag, and any other value, including the default 0,
      // gives the second. Both tags hold 13 values, one per roof construction before "User Input".
      return ceiling_choice == 1
                 ? "1,0,0,0,0,0.134,0.115,0.134,0.131,0.083,0.109,0.096,0.093,0.128,0.072,0.082,0.125,0.082,"
                 : "1,0,0,0,0,0.213,0.170,0.213,0.206,0.109,0.158,0.130,0.126,0.200,0.093,0.106,0.192,0.106,";
    // Each tag has one value fewer than its list, because the user item has none: three wall
    // values, five glass, three partition, and one each for ceiling and floor.
    case URowKind::wall: return "1,0,0,0,0,0.61,0.55,0.225,";
    case URowKind::glass: return "1,0,0,0,0,1.04,0.81,0.61,0.55,0.38,";
    case URowKind::partition: return "1,0,0,0,0,0.46,0.40,0.18,";
    case URowKind::ceiling: return "1,0,0,0,0,0.125,";
    case URowKind::floor: return "1,0,0,0,0,0.57,";
  }
  return {};
}

QStringList roof_ceiling_list() { return {"Without Suspended Ceiling", "With Suspened Ceiling"}; }

QStringList roof_group_list(int ceiling_choice) {
  QStringList out;
  // Choice 1 lists groups 14 to 26 and any other choice lists 1 to 13. The thirteen groups match
  // the thirteen catalogue roof constructions, and the editor selects group position c for
  // construction c.
  const int first = ceiling_choice == 1 ? 14 : 1;
  for (int g = first; g < first + 13; ++g) out << "Group " + QString::number(g) + " Roofs";
  return out;
}

QStringList wall_group_list() {
  return {"c (8-in. Brick wall and insulation)", "d (8-in. Brick wall)",
          "e (4-in. Brick wall and insulation)", "f (4-in. Brick wall)",
          "g (Frame,Metal curtain wall) "};
}

// Returns a position in wall_group_list: construction 1 gives 4, the "g" entry, and every other
// construction gives 3, the "f" entry.
int wall_group_preset(int construction) { return construction == 1 ? 4 : 3; }

QString u_user_item_message() {
  // The sentences are joined with carriage returns.
  return QString("When you select to make a user defined input, You do not have to enter U value in both units.") +
         "\r" + "You need to input the value in either SI or I-P only. The program will automatically calculate " +
         "\r" + "the value for the other unit for you.";
}

}  // namespace library
