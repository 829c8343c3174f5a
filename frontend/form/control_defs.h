#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The input form as data: every frame, input, caption and button with its
// design state and the rules of the input chain. Lengths are twips inside
// the control's frame at the design size.

enum class Widget { text_box, list_combo, text_combo, button, label };

// Key-down rule after the keyboard scrolling that every input runs first.
enum class KeyDown { pass, discard_up_down, discard_all };
// Key-press rule: the general rule filters numbers when the tag is numeric.
enum class KeyPress { general, discard_all, file_name };
enum class Focus { common, scroll_only };
enum class Leave {
  none,           // no leave handling
  blank_restore,  // blank restore only
  keep_value,     // blank restore, then the SI value into the value_tag
  u_entry,        // blank restore, then the U-value pop-up is hidden
  list_check,     // a text that is no list item gets back its focus text
  count,          // blank restore; the row count handling joins in
  keep_index,     // blank restore, then the list position into field 4
  reformat,       // blank restore, then "##0.00"
  whole_number,   // blank restore, then the whole number that the zone file keeps
  station,        // the station's temperatures back into their value_tags
};

struct ControlDef {
  QString name;          // control name; for a row array the array's name
  Widget widget;
  QString frame;
  int left, top, width;  // twips in the frame; row arrays: top of the first row
  QString text;          // design text (a label's caption, a button's caption)
  QStringList items = {};
  QString tag = {};      // design Tag (value_tag)
  KeyDown key_down = KeyDown::pass;
  KeyPress key_press = KeyPress::general;
  Leave leave = Leave::none;
  int input_number = 0;  // numbered inputs: set from their table (units/numbered_inputs.h)
  bool row_array = false;  // one element per row of the frame
  bool enabled = true;
  Focus focus = Focus::common;
  int height = 0;        // 0: the default height of the widget kind
  bool visible = true;
  bool word_wrap = false;
  bool blue = false;     // caption drawn in blue
  bool grey = false;     // caption drawn in grey
  bool read_only = false;  // file-name inputs: only the chooser and the reader fill them
};

struct FrameDef {
  QString name;
  QString caption;
  int left, top, width, height;  // design geometry in the input area
};

inline constexpr int row_first_top = 1080;   // first row of a row frame
inline constexpr int input_height = 315;
inline constexpr int label_height = 240;
inline constexpr int button_height = 315;

// Frames in stacking order (which is also the tab order of the frames).
const std::vector<FrameDef>& frame_defs();

// Every control of the input area, in tab order.
const std::vector<ControlDef>& control_defs();

// Per frame family; control_defs() joins them in stacking order.
std::vector<ControlDef> project_frame_defs();    // Frame6, Frame9, Frame8, Frame1, Frame4
std::vector<ControlDef> envelope_frame_defs();   // Fr_roof to Fr_floor
std::vector<ControlDef> glass_frame_defs();      // Fr_glass
std::vector<ControlDef> loads_frame_defs();      // Fr_light, Fr_people, Fr_equip, Fr_heatgain
std::vector<ControlDef> air_frame_defs();        // Fr_outdoor, Fr_ductheat, Fr_ductleak, Fr_safety

// Gives each numbered input its number from the table of numbered inputs
// (units/numbered_inputs.h). Throws std::logic_error where the two disagree: an input
// the table lacks or names another kind of, a table entry the form lacks, a row input
// that is none. control_defs() runs it, so a disagreement stops the start.
void number_inputs(std::vector<ControlDef>& defs);

const ControlDef* find_control_def(const QString& name);
const FrameDef* find_frame_def(const QString& name);

// How a message names an input: its frame's caption and the caption above it (of a
// caption spanning several columns, the column it starts), without a unit in brackets
// (the shown unit may differ), and the row of a row input: "Conduction Wall, A, row 1".
// An input captioned by its unit alone is named by what it holds ("Ventilation, Rate").
// The control name alone when the form has no such input.
QString input_place(const QString& name, int row);
// input_place of the control named so: an element of a row array ("Combo35_0") by its
// array and row. The name alone when the form has no such input.
QString control_place(const QString& object_name);
