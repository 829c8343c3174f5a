/*
 * Describes the roof, wall, partition, ceiling and floor frames. Each has a count caption, a count
 * combo listing 0 to the group's most rows, a row label array, and columns whose controls are all
 * row arrays starting at row_first_top. Roof and wall spell out their columns. Partition, ceiling
 * and floor share a U, area and temperature-difference layout that add_u_area_td appends, with
 * only the control numbers, defaults and label suffixes differing.
 */
#include "form/control_defs.h"
#include "form/def_helpers.h"

// Roof, wall, partition, ceiling and floor frames: a count combo and one row.
namespace {
using namespace defs;
// Partition and ceiling share this temperature-difference list; the floor passes its own list,
// which adds a choice for a floor on ground.
const QStringList td_items = {"6.7 (Typical Case)", "User Input"};

// Wraps in_rows, so every control built here is a row array at the first row's top. Callers give
// no top of their own.
ControlDef row(const QString& name, W w, const QString& frame, int left, int width,
               const QString& text, const QStringList& items, const QString& tag, D down, P press,
               L leave) {
  return in_rows({name, w, frame, left, row_first_top, width, text, items, tag, down, press,
                  leave});
}

// The three columns of a partition, ceiling or floor row.
void add_u_area_td(std::vector<ControlDef>& d, const QString& frame, int u, int area, int td,
                   const QStringList& u_items, const QString& area_text, const QString& area_tag,
                   const QStringList& td_list, int u_label, int a_label, int td_label) {
  // Label names take the numbers passed in, so they keep the names the roof and wall columns left
  // free: partition Label23_3, ceiling Label23_4, floor Label23_5.
  d.push_back(column_caption(QString("Label23_%1").arg(u_label), frame, 1560, 1300,
                             "U (Watt/(sq.m.K))"));
  // The design text is the first U item. u_entry hides the U-value pop-up when the input is left.
  d.push_back(row(QString("Combo%1").arg(u), W::list_combo, frame, 1560, 1300, u_items[0], u_items,
                  text_tag, D::discard_all, P::discard_all, L::u_entry));
  // The area holds nine characters (107642.52 sq.ft. for 9999.99 sq.m.): 1140 wide,
  // not the design's 850; the temperature difference gives up 200 (4120, 1300 for
  // 3830, 1500) and the frame grows by 90 (5505 for 5415).
  d.push_back(column_caption(QString("Label24_%1").arg(a_label), frame, 2920, 1140, "A (sq.m.)"));
  // keep_value writes the SI area into the value_tag, whose last field starts at the caller's
  // default area.
  d.push_back(row(QString("Combo%1").arg(area), W::text_combo, frame, 2920, 1140, area_text, {},
                  area_tag, D::pass, P::general, L::keep_value));
  // The temperature column sits right of the widened area column (2920 + 1140 = 4060, plus a 60
  // gap).
  d.push_back(column_caption(QString("Label3_%1").arg(td_label), frame, 4120, 1300,
                             "Temp Diff. (TD,C)"));
  // The value_tag keeps the difference its design text shows.
  d.push_back(row(QString("Combo%1").arg(td), W::list_combo, frame, 4120, 1300,
                  "6.7 (Typical Case)", td_list, "1,0,temperature,SI,6.7", D::discard_up_down,
                  P::general, L::keep_value));
}
}  // namespace

std::vector<ControlDef> envelope_frame_defs() {
  // The order of this list is the tab order: roof, then wall, then the three add_u_area_td frames
  // below.
  std::vector<ControlDef> d = {
      // Fr_roof
      count_caption("caption_Combo10", "Fr_roof", "Number of Roof"),
      count_combo(G::roof),
      row_label(G::roof),
      column_caption("caption_Combo1", "Fr_roof", 1560, 1900, "Color Adjustment Factor"),
      row("Combo1", W::list_combo, "Fr_roof", 1560, 1900, "1.0  (Dark Color)",
          {"1.0  (Dark Color)", "0.5  (Light Color)"}, number_tag, D::discard_up_down,
          P::discard_all, L::blank_restore),
      column_caption("caption_Combo2", "Fr_roof", 3540, 2400, "Factor for Attic Fan"),
      row("Combo2", W::list_combo, "Fr_roof", 3540, 2400, "1.0   (No Attic or Ducts)",
          {"1.0   (No Attic Fan)", "0.75 (Positive Ventilation)"}, number_tag, D::discard_up_down,
          P::discard_all, L::blank_restore),
      column_caption("Label23_0", "Fr_roof", 6020, 1100, "U (Watt/(sq.m.K))"),
      row("Combo5", W::list_combo, "Fr_roof", 6020, 1100, "U-Roof1", {"U-Roof1", "U-Roof2"},
          text_tag, D::discard_up_down, P::discard_all, L::u_entry),
      // Nine characters (107642.52 sq.ft.): 1140 wide (design 1000); the frame grows
      // by 90 (8505 for 8415).
      column_caption("Label24_0", "Fr_roof", 7200, 1140, "A (sq.m.)"),
      row("Combo6", W::text_combo, "Fr_roof", 7200, 1140, "32.00", {}, "1,0,area,SI,32.00", D::pass,
          P::general, L::keep_value),

      // Fr_wall
      count_caption("caption_Combo9", "Fr_wall", "Number of Wall"),
      count_combo(G::wall),
      row_label(G::wall),
      // Every choice shows whole: the colour factor is 1860 wide (design 1800), the
      // orientation gives up the room (3500, 790 for 3440, 850; its caption keeps 850).
      column_caption("caption_Combo3", "Fr_wall", 1560, 1860, "Color Adjustment Factor"),
      row("Combo3", W::list_combo, "Fr_wall", 1560, 1860, "1.0  (Dark Color)",
          {"1.0  (Dark Color)", "0.83 (Medium Color)", "0.65 (Light Color)"}, number_tag,
          D::discard_up_down, P::discard_all, L::blank_restore),
      column_caption("caption_Combo4", "Fr_wall", 3500, 850, "Orientation"),
      row("Combo4", W::list_combo, "Fr_wall", 3500, 790, "N",
          {"N", "E", "S", "W", "NE", "NW", "SE", "SW"}, text_tag, D::discard_all, P::discard_all,
          L::blank_restore),
      column_caption("Label21_8", "Fr_wall", 4370, 1100, "U (Watt/(sq.m.K))"),
      row("Combo7", W::list_combo, "Fr_wall", 4370, 1100, "U-Wall1",
          {"U-Wall1", "U-Wall2", "U-Wall3", "U-Wall4"}, text_tag, D::discard_all, P::discard_all,
          L::u_entry),
      // 1140 wide (design 900): nine characters; the frame grows by 210 (6825 for 6615).
      column_caption("Label24_1", "Fr_wall", 5550, 1140, "A (sq.m.)"),
      row("Combo8", W::text_combo, "Fr_wall", 5550, 1140, "10.0", {}, "1,0,area,SI,10.0", D::pass,
          P::general, L::keep_value),
  };

  d.push_back(count_caption("caption_Combo48", "Fr_partition", "Number of Conduction Partition"));
  d.push_back(count_combo(G::partition));
  d.push_back(row_label(G::partition));
  // Gives Combo11 (U), Combo12 (area) and Combo13 (TD), with captions Label23_3, Label24_3 and
  // Label3_0. The count pieces are pushed first so they precede the row columns in tab order.
  add_u_area_td(d, "Fr_partition", 11, 12, 13, {"U-Partition1", "U-Partition2"}, "20.00",
                "1,0,area,SI,20.0", td_items, 3, 3, 0);

  d.push_back(count_caption("caption_Combo49", "Fr_ceiling", "Number of Ceiling "));
  d.push_back(count_combo(G::ceiling));
  d.push_back(row_label(G::ceiling));
  // Gives Combo14 to Combo16, with captions Label23_4, Label24_4 and Label3_1.
  add_u_area_td(d, "Fr_ceiling", 14, 15, 16, {"U-Ceiling1", "U-Ceiling2"}, "10.00",
                "1,0,area,SI,10.0", td_items, 4, 4, 1);

  d.push_back(count_caption("caption_Combo50", "Fr_floor", "Number of Floor"));
  d.push_back(count_combo(G::floor));
  d.push_back(row_label(G::floor));
  // Gives Combo17 to Combo19, with captions Label23_5, Label24_5 and Label3_2. The floor's TD list
  // has three items instead of td_items' two.
  add_u_area_td(d, "Fr_floor", 17, 18, 19, {"U-Floor1", "U-Floor2"}, "32.00", "1,0,area,SI,32.0",
                {"0.0 (Floor on Ground)", "6.7 (Upper Floor)", "User Input"}, 5, 5, 2);
  // Returned in push order, which is also the order control_defs() joins after the project frames.
  return d;
}
