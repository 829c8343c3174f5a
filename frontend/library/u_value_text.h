#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The two lines of the U-value pop-up and its placement, without widgets.

struct UValueLines {
  QString first;   // msg1: key, U value, CLTD group for roofs and walls
  QString second;  // msg2: the construction
};

// Fields of the first line whose field 0 equals the key exactly (case included).
std::optional<QStringList> find_u_entry(const QStringList& file_lines, const QString& key);

// The lines for an entry (fields split at commas) with U values shown in
// u_system ("SI" or "IP"). Nothing for a key that is no entry key, or a field
// that is missing or not a number. An index outside its table gives the empty text.
std::optional<UValueLines> u_value_lines(const QStringList& fields, const QString& u_system);

// Lengths in twips. The combo's top and left are inside its frame; the frame's
// top and left (reference) are in the input area; main_area_top is the area's
// (negative) top inside the viewport Picture1.
struct UPopupInput {
  int first_chars = 0, second_chars = 0;
  double combo_top = 0, combo_left = 0, combo_height = 0;
  double reference_top = 0, reference_left = 0;
  double main_area_top = 0;
  double picture1_left = 0, picture1_top = 0, picture1_width = 0, picture1_height = 0;
  double panel_height = 0;
  double lines_left = 480;   // where the two lines start in the panel, after its button
  double text_width = 0;     // the width the longer line needs for its whole text
};

struct UPopupPlacement {
  double line_width = 0;    // msg1 and msg2
  double panel_width = 0;   // pic_msg and pic_msg_back
  double panel_left = 0, panel_top = 0;
  double back_left = 0, back_top = 0;
};

UPopupPlacement place_u_popup(const UPopupInput& in);
