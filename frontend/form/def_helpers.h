#pragma once

#include "form/control_defs.h"
#include "units/row_groups.h"

// Small builders for the frame tables.

// Short names the frame tables use.
namespace defs {
using W = Widget;
using D = KeyDown;
using P = KeyPress;
using L = Leave;
using G = rows::RowGroupId;
inline const QString text_tag = "0,0,0,0,0";    // a text input
inline const QString number_tag = "1,0,0,0,0";  // a number without unit
}  // namespace defs

// The fixed frames: a caption line, and the inputs under it.
namespace defs {
inline constexpr int cap_top = 330;
inline constexpr int in_top = 600;

inline ControlDef caption(const QString& name, const QString& frame, int left, int width,
                          const QString& text) {
  return {name, Widget::label, frame, left, cap_top, width, text};
}
}  // namespace defs

// Caption above a column of a row frame: two lines, bottom aligned.
inline constexpr int column_caption_top = 540;
inline constexpr int column_caption_height = 480;
// Count caption and count combo at the left of a row frame. The caption reaches
// one pixel higher than the design (210, 570) so that three lines fit.
inline constexpr int count_caption_top = 195;
inline constexpr int count_caption_height = 585;
inline constexpr int count_combo_top = 780;
inline constexpr int count_left = 120;
inline constexpr int count_width = 1200;
inline constexpr int row_label_left = 1320;

inline ControlDef column_caption(const QString& name, const QString& frame, int left, int width,
                                 const QString& caption, bool blue = false) {
  ControlDef c{name, Widget::label, frame, left, column_caption_top, width, caption};
  c.height = column_caption_height;
  c.word_wrap = true;
  c.blue = blue;
  return c;
}

inline ControlDef count_caption(const QString& name, const QString& frame, const QString& caption,
                                bool blue = false) {
  ControlDef c{name, Widget::label, frame, count_left, count_caption_top, count_width, caption};
  c.height = count_caption_height;
  c.word_wrap = true;
  c.blue = blue;
  return c;
}

// A row group's count combo with its list "0" to the group's most rows.
inline ControlDef count_combo(rows::RowGroupId id) {
  const rows::RowGroupDef& g = rows::row_group(id);
  QStringList items;
  for (int i = 0; i <= g.max_count; ++i) items << QString::number(i);
  return {g.count_combo, Widget::list_combo, g.frame, count_left, count_combo_top, 700, "1", items,
          "1,0,0,0,0", KeyDown::discard_all, KeyPress::discard_all, Leave::count};
}

// A row group's label array ("1." in the design).
inline ControlDef row_label(rows::RowGroupId id) {
  const rows::RowGroupDef& g = rows::row_group(id);
  ControlDef c{g.label_array, Widget::label, g.frame, row_label_left, row_first_top + 30, 240, "1."};
  c.row_array = true;
  return c;
}

inline ControlDef in_rows(ControlDef c) {
  c.row_array = true;
  c.top = row_first_top;
  return c;
}

inline ControlDef disabled(ControlDef c) {
  c.enabled = false;
  return c;
}

// A file-name input: read-only, filled by the library chooser and the zone file reader.
inline ControlDef file_input(ControlDef c) {
  c.read_only = true;
  return c;
}
