/*
 * Lists the control definitions for the project part of the input area: project, zone, date and
 * author texts; the unit selector and the U-value library file; the station with its latitude,
 * daily range and outside dry and wet bulb; the inside condition; and floor area and zone height.
 * Each entry gives a name, a widget kind, its parent frame, left, top and width in twips, a
 * default text, list items, a tag and three behaviour codes from the D, P and L sets. Numeric
 * inputs carry a comma tag naming a unit kind, the system SI and the default number again, as
 * "1,0,area,SI,32.0" for Text1's "32.00".
 */
#include "form/catalogue_tags.h"
#include "form/control_defs.h"
#include "form/def_helpers.h"

// Project information, units and U-value library, location and outside
// design condition, inside design condition, basic dimension.
std::vector<ControlDef> project_frame_defs() {
  using namespace defs;
  // Entries run frame by frame, each caption just before the input it names, and outside Frame6
  // captions sit at cap_top over inputs at in_top. In Frame8 each input starts 80 twips after the
  // previous one ends: Combo55 ends at 120 + 2200 = 2320 and Combo46 starts at 2400, then 3400 to
  // 3480, 4780 to 4860 and 6260 to 6340. The station-dependent inputs take their tag from
  // catalogue_tag with a StationEntry member, and the station combo takes its items from
  // catalogue_items, both over station_table.
  std::vector<ControlDef> d = {
      // Frame6: two lines of two texts, each with its caption to its left.
      {"Label9", W::label, "Frame6", 240, 420, 1200, "Project Name     "},
      {"Text23", W::text_box, "Frame6", 1440, 360, 3000, "Project1", {}, text_tag,
       D::pass, P::general, L::blank_restore},
      // The right-hand captions start 120 twips left of the design (4680, 960) so
      // that "Calculated By" fits; Text24 ends at 4440.
      {"Label6", W::label, "Frame6", 4560, 420, 1080, "Zone Name"},
      {"Text25", W::text_box, "Frame6", 5640, 360, 2880, "Room1", {}, text_tag,
       D::pass, P::general, L::blank_restore},
      {"Label8", W::label, "Frame6", 240, 960, 1200, "Date"},
      {"Text24", W::text_box, "Frame6", 1440, 900, 3000, " ", {}, text_tag,
       D::pass, P::general, L::blank_restore},
      {"Label18", W::label, "Frame6", 4560, 960, 1080, "Calculated By" + QString(73, ' ')},
      {"Text26", W::text_box, "Frame6", 5640, 900, 2880, "", {}, text_tag,
       D::pass, P::general, L::blank_restore},

      // Frame9: the unit selector, then the U-value library file.
      {"Combo47", W::list_combo, "Frame9", 120, in_top, 1300, "SI Unit",
       {"SI Unit", "I-P Unit", "Customize"}, "0,0,0,0,0,", D::discard_all, P::discard_all, L::list_check},
      {"Label14", W::label, "Frame9", 1560, cap_top, 2200, "Library of U-Value"},
      file_input({"Text12", W::text_box, "Frame9", 1560, in_top, 2200, "default.uta", {}, "",
                  D::pass, P::file_name, L::none}),
      {"callfilename1", W::button, "Frame9", 3840, in_top, 420, "...."},

      // Frame8: station and its four values.
      {"Label7", W::label, "Frame8", 120, cap_top, 2200, "Station  "},
      {"Combo55", W::list_combo, "Frame8", 120, in_top, 2200, "Bangkok",
       catalogue_items(station_table), text_tag, D::discard_up_down, P::general, L::station},
      {"Label15", W::label, "Frame8", 2400, cap_top, 1000, "Latitude"},
      {"Combo46", W::text_combo, "Frame8", 2400, in_top, 1000, "13.73", {},
       catalogue_tag("1,0,0,0,0", station_table, &StationEntry::latitude),
       D::discard_up_down, P::general, L::blank_restore},
      {"Label10", W::label, "Frame8", 3480, cap_top, 1300, "DB Range (C)"},
      {"Text9", W::text_box, "Frame8", 3480, in_top, 1300, "7.1", {},
       catalogue_tag("1,0,temperature,SI,7.1", station_table, &StationEntry::range),
       D::pass, P::general, L::keep_value},
      {"Label11", W::label, "Frame8", 4860, cap_top, 1400, "Outside DB (C)"},
      {"Text3", W::text_box, "Frame8", 4860, in_top, 1400, "35.7", {},
       catalogue_tag("1,0,temperature,SI,35.7", station_table, &StationEntry::dry_bulb),
       D::pass, P::general, L::keep_value},
      {"Label1", W::label, "Frame8", 6340, cap_top, 1400, "Outside WB (C)"},
      {"Text4", W::text_box, "Frame8", 6340, in_top, 1400, "26.4", {},
       catalogue_tag("1,0,temperature,SI,26.4", station_table, &StationEntry::wet_bulb),
       D::pass, P::general, L::keep_value},

      // Frame1: inside design condition.
      {"Label12", W::label, "Frame1", 120, cap_top, 1340, "Inside  DB (C)"},
      {"Text10", W::text_box, "Frame1", 120, in_top, 1300, "23.8", {}, "1,0,temperature,SI,23.8",
       D::pass, P::general, L::keep_value},
      {"Label4", W::label, "Frame1", 1540, cap_top, 1340, "Inside RH (%)"},
      {"Text11", W::text_box, "Frame1", 1540, in_top, 1300, "50.00", {}, "1,0,0,0,0",
       D::pass, P::general, L::blank_restore},

      // Frame4: basic dimension.
      {"Label25", W::label, "Frame4", 120, cap_top, 1760, "Floor Area (sq.m.)"},
      {"Text1", W::text_box, "Frame4", 120, in_top, 1700, "32.00", {}, "1,0,area,SI,32.0",
       D::pass, P::general, L::keep_value},
      {"Label2", W::label, "Frame4", 1940, cap_top, 1760, "Zone Height (m.)"},
      {"Text2", W::text_box, "Frame4", 1940, in_top, 1700, "2.70", {}, "1,0,length,SI,2.7",
       D::pass, P::general, L::keep_value},
  };
  // The list is built afresh on each call, so catalogue_items and catalogue_tag read station_table
  // as it stands at that call.
  return d;
}
