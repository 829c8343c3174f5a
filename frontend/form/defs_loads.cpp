#include "form/catalogue_tags.h"
#include "form/control_defs.h"
#include "form/def_helpers.h"

// Lighting, people, equipment rows and the fan motor.
namespace {
using namespace defs;
ControlDef hidden(ControlDef c) {
  c.visible = false;
  return c;
}

ControlDef equip_row(const QString& name, W w, int left, int width, const QString& text,
                     const QStringList& items, const QString& tag, D down, P press, L leave) {
  return in_rows({name, w, "Fr_equip", left, row_first_top, width, text, items, tag, down, press,
                  leave});
}
}  // namespace

std::vector<ControlDef> loads_frame_defs() {
  // The profile file name is 1400 wide (design 720) so that a shipped name shows
  // whole; the frame grows into its free room to the right (8655 for 7935).
  ControlDef lighting_profile{"Combo29_0", W::text_combo, "Fr_light", 6860, in_top, 1400,
                              "default.lig", {}, text_tag, D::discard_all, P::discard_all, L::none};
  lighting_profile.focus = Focus::scroll_only;
  lighting_profile.read_only = true;
  return {
      // Fr_light: one caption spans the frame; its blanks set the columns apart.
      // 8200 wide (design 7700): its last words end beyond the design width.
      caption("Label21_9", "Fr_light", 120, 8200,
              "Application" + QString(105, ' ') + "Allowance" + QString(13, ' ') +
                  "Profile Filename"),
      {"Combo56", W::list_combo, "Fr_light", 120, in_top, 3200, "Theater movie",
       catalogue_items(lighting_table), "0,0,0,0,0,43", D::discard_all, P::discard_all,
       L::list_check},
      // Eight characters (a density a unit change converts): 1050 wide (design 850),
      // its unit caption 200 further right.
      {"Combo27_0", W::text_combo, "Fr_light", 3400, in_top, 1050, "10.76", {},
       catalogue_tag("1,0,0,0,1.0", lighting_table, &LightingEntry::watts_per_sqft), D::pass,
       P::general, L::reformat},
      {"Label21_2", W::label, "Fr_light", 4480, in_top + 40, 1000, " Watt/sq.m."},
      hidden(caption("Label21_13", "Fr_light", 5600, 1200, "Ballast Allowance")),
      {"Combo28_0", W::list_combo, "Fr_light", 5600, in_top, 1200, "1.28 (Typical)",
       {"1.14 (Low Loss)", "1.28 (Typical)", "User Input"}, "1,0,0,0,0", D::discard_up_down,
       P::general, L::blank_restore},
      hidden(caption("Label21_14", "Fr_light", 6860, 1400, "Profile Filename")),
      lighting_profile,
      {"callfilename3", W::button, "Fr_light", 8280, in_top, 300, "...."},

      // Fr_people
      caption("Label21_15", "Fr_people", 120, 3800, "Activity / Application"),
      {"Combo54", W::list_combo, "Fr_people", 120, in_top, 3800, " Seated at Rest / Theater movie",
       catalogue_items(activity_table), text_tag, D::discard_all, P::discard_all, L::list_check},
      // Seven characters: the number is 1000 wide (design 800); the columns to its
      // right move 200 into the frame's free room.
      caption("Label21_16", "Fr_people", 4000, 1000, "Number"),
      {"Combo30", W::text_combo, "Fr_people", 4000, in_top, 1000, "2",
       {"161", "21", "129", "32", "21", "129", "107", "129", "107", "86", "86"},
       catalogue_tag("1,0,0,0,0", activity_table, &ActivityEntry::density), D::discard_up_down,
       P::general, L::whole_number},
      // The heat gains keep in watts the catalogue's first activity that they show
      // (210 and 140 Btu/h).
      caption("Label21_17", "Fr_people", 5080, 1700, "SH / Person  (Watt) "),
      {"Combo31", W::text_combo, "Fr_people", 5080, in_top, 1700, "61.55", {},
       catalogue_tag("1,0,sh,SI,61.551", activity_table, &ActivityEntry::sensible), D::pass,
       P::general, L::keep_value},
      caption("Label21_10", "Fr_people", 6860, 1700, "LH / Person (Watt) "),
      {"Combo32", W::text_combo, "Fr_people", 6860, in_top, 1700, "41.03", {},
       catalogue_tag("1,0,lh,SI,41.034", activity_table, &ActivityEntry::latent), D::pass,
       P::general, L::keep_value},
      caption("Label21_18", "Fr_people", 8640, 1600, "Profile Filename"),
      file_input({"Combo33", W::text_combo, "Fr_people", 8640, in_top, 1600, "default.occ", {},
                  text_tag, D::discard_all, P::file_name, L::none}),
      {"callfilename4", W::button, "Fr_people", 10280, in_top, 360, "...."},

      // Fr_equip: a count combo and one row per equipment type.
      count_caption("Label26_2", "Fr_equip", "Number of Equipment Type"),
      count_combo(G::equipment),
      row_label(G::equipment),
      // The list column gives up 460 (2040 for 2500; its longest choice still fits) so
      // that the number holds seven characters (690 for 600), each heat gain eight (1050
      // for 1000) and the profile a shipped name (1185 for 900); the chooser stays.
      column_caption("Label21_3", "Fr_equip", 1560, 2040, "Equipment / Appliances" + QString(28, ' ')),
      equip_row("Combo57", W::list_combo, 1560, 2040, "User Input ", catalogue_items(equipment_table),
                text_tag, D::discard_all, P::discard_all, L::list_check),
      column_caption("Label21_19", "Fr_equip", 3660, 690, "Number"),
      equip_row("Text5", W::text_box, 3660, 690, "0", {}, "1,0,0,0,0", D::pass, P::general,
                L::blank_restore),
      column_caption("Label21_20", "Fr_equip", 4410, 1050, "SH (Watt)" + QString(11, ' ')),
      equip_row("Combo34", W::text_combo, 4410, 1050, "0.00", {},
                catalogue_tag("1,0,sh,IP,0", equipment_table, &EquipmentEntry::sensible), D::pass,
                P::general, L::keep_value),
      column_caption("Label21_21", "Fr_equip", 5520, 1050, "LH (Watt) "),
      equip_row("Combo35", W::text_combo, 5520, 1050, "0.00", {},
                catalogue_tag("1,0,lh,IP,0", equipment_table, &EquipmentEntry::latent), D::pass,
                P::general, L::keep_value),
      column_caption("Label21_22", "Fr_equip", 6630, 1185, "Profile Filename"),
      file_input(equip_row("Combo36", W::text_combo, 6630, 1185, "default.eqp", {}, text_tag, D::discard_all,
                P::file_name, L::none)),
      in_rows({"callfilename5", W::button, "Fr_equip", 7830, row_first_top, 300, "...."}),

      // Fr_heatgain
      caption("Label21_25", "Fr_heatgain", 120, 2500, "Power (kW)"),
      {"Combo37", W::list_combo, "Fr_heatgain", 120, in_top, 2500, "Automatic",
       catalogue_items(fan_motor_table),
       catalogue_tag("1,0,heat,SI,0", fan_motor_table, &FanMotorEntry::heat), D::discard_up_down,
       P::general, L::blank_restore},
  };
}
