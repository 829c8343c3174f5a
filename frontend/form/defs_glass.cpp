#include "form/control_defs.h"
#include "form/def_helpers.h"

// Conduction and solar glass: a count combo and one row per window.
namespace {
using namespace defs;
const QString frame = "Fr_glass";

ControlDef row(const QString& name, W w, int left, int width, const QString& text,
               const QStringList& items, const QString& tag, D down, P press, L leave) {
  return in_rows({name, w, frame, left, row_first_top, width, text, items, tag, down, press,
                  leave});
}

ControlDef grey(ControlDef c) {
  c.grey = true;
  return c;
}
}  // namespace

std::vector<ControlDef> glass_frame_defs() {
  // Columns left to right; the U entry is created last but sits third.
  ControlDef chooser = in_rows({"callfilename2", W::button, frame, 10730, row_first_top, 360, "...."});
  chooser.enabled = false;
  return {
      count_caption("caption_Combo51", frame, "Number of Window", true),
      count_combo(G::glass),
      row_label(G::glass),
      column_caption("caption_Combo20", frame, 1560, 760, "Ext-Shade ", true),
      row("Combo20", W::list_combo, 1560, 760, "No", {"Yes", "No"}, text_tag, D::discard_all,
          P::discard_all, L::blank_restore),
      column_caption("caption_Combo21", frame, 2380, 820, "Orientation", true),
      row("Combo21", W::list_combo, 2380, 820, "N", {"N", "E", "S", "W", "NE", "NW", "SE", "SW"},
          text_tag, D::discard_all, P::discard_all, L::blank_restore),
      column_caption("Label23_1", frame, 3260, 1100, "U (Watt/(sq.m.K))", true),
      row("Combo52", W::list_combo, 3260, 1100, "U-Glass1", {"U-Glass1", "U-Glass2"}, text_tag,
          D::discard_all, P::discard_all, L::u_entry),
      // The area holds nine characters: 1140 wide (design 830); the room construction
      // shows "Medium" whole: 960 wide (design 900). The shading coefficient gives up
      // the room (5620, 2130 for 5310, 2500), the inner shading moves left (7810 for 7870).
      column_caption("Label24_7", frame, 4420, 1140, "A (sq.m.)", true),
      row("Combo22", W::text_combo, 4420, 1140, "4.00", {}, "1,0,area,SI,4.0", D::pass, P::general,
          L::keep_value),
      column_caption("caption_Combo23", frame, 5620, 2130, "SC for Interior Shading", true),
      row("Combo23", W::list_combo, 5620, 2130, "0.83 (Pattern, No Venetian Blinds)",
          {"1.0   (Clear, No Venetian Blinds)", "0.83 (Pattern, No Venetian Blinds)",
           "0.64 (Clear, Venetion Blinds)", "0.34 (Heat Absorb, Venetian Blinds)", "User Input"},
          "1,0,0,0,0", D::discard_up_down, P::general, L::blank_restore),
      column_caption("caption_Combo24", frame, 7810, 700, "In-Shade", true),
      row("Combo24", W::list_combo, 7810, 700, "Yes", {"Yes", "No"}, text_tag, D::discard_all,
          P::discard_all, L::blank_restore),
      grey(column_caption("Label3_3", frame, 8570, 960, "Room Const")),
      disabled(row("Combo25", W::list_combo, 8570, 960, "Light", {"Light", "Medium", "Heavy"},
                   text_tag, D::discard_all, P::discard_all, L::blank_restore)),
      // A shipped file name fits: 9560, 1150 (design 9590, 1100), up to the chooser.
      grey(column_caption("Label5", frame, 9560, 1150, "Shading Filename")),
      file_input(disabled(row("Combo26", W::text_combo, 9560, 1150, "type1.win", {}, text_tag, D::discard_all,
                   P::file_name, L::none))),
      chooser,
  };
}
