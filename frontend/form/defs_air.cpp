/*
 * Lists the controls of the ventilation, duct heat gain, duct leakage and safety factor frames in
 * tab order; control_defs() appends them last. Each duct percentage is a list combo offering a
 * typical value or "User Input".
 */
#include "form/catalogue_tags.h"
#include "form/control_defs.h"
#include "form/def_helpers.h"

// Ventilation, duct heat gain, duct leakage and safety factor.
namespace {
using namespace defs;
// Every duct percentage shares the design text "0.0", a numeric tag without unit, and blank
// restore on leave. Only the typical choice and the position differ between them.
ControlDef percent(const QString& name, const QString& frame, int left, const QString& typical) {
  return {name, W::list_combo, frame, left, in_top, 2300, "0.0", {typical, "User Input"},
          "1,0,0,0,0", D::discard_up_down, P::general, L::blank_restore};
}
}  // namespace

std::vector<ControlDef> air_frame_defs() {
  // Combo38's tag is the head's five fields followed by one base rate per ventilation_table row.
  // Combo59's list comes from the same table, so the fields after the head line up with its items
  // in order. Combo53 keeps its list position in field 4.
  return {
      // Fr_outdoor
      caption("Label21_23", "Fr_outdoor", 120, 2700, "Application    "),
      {"Combo59", W::list_combo, "Fr_outdoor", 120, in_top, 2700, "Theater movie",
       catalogue_items(ventilation_table), "0,0,0,0,0", D::discard_all, P::discard_all,
       L::list_check},
      caption("Label21_12", "Fr_outdoor", 2900, 1400, "Unit "),
      {"Combo53", W::list_combo, "Fr_outdoor", 2900, in_top, 1400, "L/s/Person",
       {"L/s/Person", "L/s/sq.m.", "Air Change", "L/s"}, "1,0,rate,SI,0", D::discard_all,
       P::discard_all, L::keep_index},
      caption("Label21_5", "Fr_outdoor", 4380, 1100, "L/s/person"),
      // Eight characters (21190.91 cfm for 9999.99 L/s): 1050 wide (design 1000).
      {"Combo38", W::text_combo, "Fr_outdoor", 4380, in_top, 1050, "", {},
       catalogue_tag("1,0,area,SI,0", ventilation_table, &VentilationEntry::base_rate), D::pass,
       P::general, L::blank_restore},
      caption("Label21_24", "Fr_outdoor", 5500, 1400, "Profile Filename"),
      file_input({"Combo40", W::text_combo, "Fr_outdoor", 5500, in_top, 1400, "default.ven", {},
                  "0,0,0,0,0", D::discard_all, P::file_name, L::none}),
      {"callfilename6", W::button, "Fr_outdoor", 6940, in_top, 360, "...."},

      // Fr_ductheat
      caption("Label21_6", "Fr_ductheat", 120, 2300, "Supply Duct (%)" + QString(20, ' ')),
      percent("Combo41", "Fr_ductheat", 120, "1.5 (Typical Value)"),
      caption("Label21_26", "Fr_ductheat", 2520, 2300, "Return Duct (%)" + QString(20, ' ')),
      percent("Combo42", "Fr_ductheat", 2520, "1.5 (Typical Value)"),

      // Fr_ductleak
      caption("Label21_4", "Fr_ductleak", 120, 2300, "Supply Duct (%)    "),
      percent("Combo43", "Fr_ductleak", 120, "3.0 (Typical Value)"),
      caption("Label21_27", "Fr_ductleak", 2520, 2300, "Return Duct (%)    "),
      percent("Combo44", "Fr_ductleak", 2520, "0.0 (Typical Value)"),

      // Fr_safety
      caption("Label29", "Fr_safety", 120, 4800, "% Loss Due to Equipment Actual Cooling Capacity"),
      {"Combo45", W::text_combo, "Fr_safety", 120, in_top, 1200, "5.0", {}, "1,0,0,0,0",
       D::discard_up_down, P::general, L::blank_restore},
  };
}
