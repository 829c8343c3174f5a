#pragma once

#include <QString>
#include <QStringList>

// The U-value editor's built-in catalogues: rows, lists and catalogue U values (I-P).
namespace library {

enum class URowKind { roof, wall, glass, partition, ceiling, floor };

inline constexpr int u_row_count = 14;

URowKind u_row_kind(int row);
QString u_entry_name(int row);        // "U-Roof1" ... "U-Floor2"
QStringList u_construction_list(int row);  // the user item last
// The design value_tag of the row's I-P box (roofs: by ceiling choice 0 / 1).
QString u_catalogue_tag(int row, int ceiling_choice = 0);

QStringList roof_ceiling_list();
QStringList roof_group_list(int ceiling_choice);  // "Group 1 Roofs" .. or 14 .. 26
QStringList wall_group_list();
// Group preset of a wall construction (0-based position in the wall group list).
int wall_group_preset(int construction);

// The user message after a pick of the user item.
QString u_user_item_message();

}  // namespace library
