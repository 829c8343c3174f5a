/*
 * Tests the U-value library text helpers. u_value_lines turns one comma-split library entry into
 * the two lines shown for it, converting the value to Watt/(sq.m.K) when the system is SI.
 * find_u_entry picks an entry by its exact first field. place_u_popup computes the popup's size
 * and position from control coordinates. The expected strings are compared character for
 * character, spelling and spacing included, so any change to the text tables fails here.
 */
#include <gtest/gtest.h>

#include "library/u_value_text.h"

namespace u_value_text_test {

// Splits on every comma and keeps empty fields, so ",," leaves the empty third field the glass
// entries rely on.
std::optional<UValueLines> lines(const char* line, const char* system) {
  return u_value_lines(QString(line).split(','), system);
}

TEST(UValueLines, EntriesOfEveryKind) {
  struct Case { const char* line; const char* system; const char* first; const char* second; };
  // Roof and wall entries carry a group in field 2 and table indexes after it. Glass, partition,
  // ceiling and floor entries leave field 2 empty and use field 3. Every value shows three
  // decimals.
  const Case cases[] = {
      {"U-Roof1,0.170,2,0,0", "IP",
       " U-Roof1 = 0.170 (Btu/(h.sq.ft.F))   CLTD Group 2 Roofs",
       " Steel Sheet witn 1-in.(or 2-in.) insulation  ( Without Suspended Ceiling )"},
      {"U-Roof1,0.170,2,0,0", "SI", " U-Roof1 = 0.965 (Watt/(sq.m.K))  CLTD Group 2 Roofs",
       " Steel Sheet witn 1-in.(or 2-in.) insulation  ( Without Suspended Ceiling )"},
      {"U-Roof2,0.2,5,1,-1", "IP", " U-Roof2 = 0.200 (Btu/(h.sq.ft.F))   CLTD Group 5 Roofs",
       "   ( With Suspened Ceiling )"},
      {"U-Wall2,0.350,d,1,0,1", "IP",
       " U-Wall2 = 0.350 (Btu/(h.sq.ft.F))   CLTD Group d (8-in. Brick wall)",
       " 3-in. Concrete block, Cement  plaster 0.5-in. both sides"},
      {"U-Glass1,1.040,,4", "IP", " U-Glass1 = 1.040 (Btu/(h.sq.ft.F)) ",
       " Double insulation Glass, with low emittance coating"},
      {"U-Partition2,12.5,,4", "IP", " U-Partition2 = 12.500 (Btu/(h.sq.ft.F)) ", " "},
      {"U-Ceiling1,0,,1", "IP", " U-Ceiling1 = 0.000 (Btu/(h.sq.ft.F)) ", " User Define"},
      {"U-Floor2,0.3,,0", "SI", " U-Floor2 = 1.703 (Watt/(sq.m.K))",
       " 4.5-in. Pre flab and concrete topping floor, air space, gypsum board"},
      // An index outside its table shows the empty slot.
      {"U-Wall1,0.3,c,9,0,7", "IP", " U-Wall1 = 0.300 (Btu/(h.sq.ft.F))   CLTD Group ", " "},
  };
  for (const auto& c : cases) {
    const auto l = lines(c.line, c.system);
    ASSERT_TRUE(l.has_value()) << c.line;
    EXPECT_EQ(l->first.toStdString(), c.first) << c.line;
    EXPECT_EQ(l->second.toStdString(), c.second) << c.line;
  }
}

// Each is refused: an unknown name, wrong case, a value that is not a number, too few fields for
// the kind, or an index that is not a number.
TEST(UValueLines, UnreadableEntriesShowNothing) {
  for (const char* line : {"U-Roof3,0.1,2,0,0", "u-roof1,0.1,2,0,0", "U-Roof1,abc,2,0,0",
                           "U-Roof1,0.1,2,0", "U-Wall1,0.3,c,1", "U-Glass1", "U-Glass1,1.0,,x"})
    EXPECT_FALSE(lines(line, "IP").has_value()) << line;
}

TEST(FindUEntry, MatchesFieldZeroExactly) {
  // "U-Roof10" must not match "U-Roof1", and of the two U-Roof1 entries the first is returned.
  const QStringList file = {"u,header,line", "U-Roof10,9", "U-Roof1,0.170,2,0,0", "U-Roof1,0.5,2,0,0"};
  EXPECT_EQ(find_u_entry(file, "U-Roof1")->value(1), "0.170");
  EXPECT_FALSE(find_u_entry(file, "U-Wall1").has_value());
  EXPECT_FALSE(find_u_entry(file, "u-roof1").has_value());
}

TEST(PlaceUPopup, BelowTheComboPulledInsideTheViewport) {
  UPopupInput in;
  in.first_chars = 20;
  in.second_chars = 30;
  in.combo_top = 1080;
  in.combo_left = 6020;
  in.combo_height = 315;
  in.reference_top = 2000;
  in.reference_left = 120;
  in.main_area_top = -1500;
  in.picture1_left = 120;
  in.picture1_top = 1680;
  in.picture1_width = 11620;
  in.picture1_height = 6780;
  in.panel_height = 495;
  UPopupPlacement p = place_u_popup(in);
  // The longer line sets the width at 90 per character, 30 x 90 = 2700. The panel adds lines_left
  // plus 15, as the last case shows.
  EXPECT_EQ(p.line_width, 2700);
  EXPECT_EQ(p.panel_width, 3195);
  // y = 1080 + 2000 - 1500 = 1580
  EXPECT_DOUBLE_EQ(p.panel_top, 1680 + 1580 + 315 + 495 / 4.0);
  // The left edge sums picture1_left, combo_left and reference_left: 120 + 6020 + 120.
  EXPECT_EQ(p.panel_left, 120 + 6140);
  EXPECT_EQ(p.back_left, p.panel_left + 45);
  EXPECT_DOUBLE_EQ(p.back_top, p.panel_top + 45);

  // Right edge: x + width + height / 2 beyond the viewport pulls it left.
  in.first_chars = 80;
  p = place_u_popup(in);
  EXPECT_EQ(p.panel_width, 7695);
  // With 80 characters the line width is 7200. Since 6140 + 7695 + 247.5 passes the 11620 width,
  // the panel is pulled back to end 247.5, half a panel height, inside it.
  EXPECT_DOUBLE_EQ(p.panel_left, 120 + 11620 - 7695 - 247.5);
  // Ending exactly at the limit stays.
  in.combo_left = 11620 - 7695 - 247.5 - 120;
  EXPECT_DOUBLE_EQ(place_u_popup(in).panel_left, 120 + in.combo_left + 120);

  // Bottom edge: lifted to three panel heights above the lower edge.
  in.main_area_top = 0;
  in.reference_top = 5000;
  p = place_u_popup(in);
  // Here y is 1080 + 5000 = 6080, which plus 315 passes 6780, so the top is set three panel
  // heights above the lower edge.
  EXPECT_EQ(p.panel_top, 1680 + 6780 - 3 * 495);

  // A wider button moves the lines right; a text wider than its characters allow widens them.
  in.first_chars = 20;
  in.lines_left = 720;
  in.text_width = 3000;
  p = place_u_popup(in);
  EXPECT_EQ(p.line_width, 3000);
  EXPECT_EQ(p.panel_width, 3000 + 720 + 15);
}

}  // namespace u_value_text_test
