/*
 * Lays out and scrolls the input area in twips. move_frame_update reads the row counts that the
 * count combos show, has stack_frames give the tops and heights scaled by scl_h, then resizes
 * main_area_ and the scroll bar's range. Scrolling moves main_area_ up by the bar's value.
 * move_main_area reacts to keys, and scroll_to_active_control brings the focused control into view
 * unless auto_scroll_off or a one-shot skip flag says otherwise.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>

#include "form/form1.h"
#include "form/layout.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "widgets/combo_box.h"
#include "widgets/key_codes.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"

// Stacking, scaling and scrolling of the input area's frames.

float Form1::scl_w() const {
  // The current width divided by the design width: for example, 1.5 when the form is half again as
  // wide as designed.
  return static_cast<float>(width_twips(this)) / design_client_width;
}

float Form1::scl_h() const {
  return static_cast<float>(height_twips(this)) / design_client_height;
}

void Form1::move_frame_update() {
  const FormHandles& h = ui_;
  // Counts come from the combos' shown text through shown_number, not from a selected index.
  auto count = [](const ComboBox* c) { return shown_number(c->text()); };
  const RowCounts counts{count(h.Combo10), count(h.Combo9),  count(h.Combo48), count(h.Combo49),
                         count(h.Combo50), count(h.Combo51), count(h.Combo58)};
  const FrameStack f = stack_frames(counts, scl_h());
  auto place = [](QGroupBox* fr, float top, float height) {
    place_twips(fr, left_twips(fr), top, width_twips(fr), height);
  };
  auto move_to = [](QGroupBox* fr, float top) { move_twips(fr, left_twips(fr), top); };
  // The roof frame keeps its fixed top, and the row frames also take new heights, while the
  // fixed-size frames below are only moved.
  place(h.Fr_roof, roof_frame_top, f.roof_h);
  place(h.Fr_wall, f.wall_top, f.wall_h);
  place(h.Fr_partition, f.partition_top, f.partition_h);
  place(h.Fr_ceiling, f.ceiling_top, f.ceiling_h);
  place(h.Fr_floor, f.floor_top, f.floor_h);
  place(h.Fr_glass, f.glass_top, f.glass_h);
  move_to(h.Fr_light, f.light_top);
  move_to(h.Fr_people, f.people_top);
  place(h.Fr_equip, f.equip_top, f.equip_h);
  move_to(h.Fr_heatgain, f.heatgain_top);
  move_to(h.Fr_outdoor, f.outdoor_top);
  move_to(h.Fr_ductheat, f.ductheat_top);
  move_to(h.Fr_ductleak, f.ductleak_top);
  move_to(h.Fr_safety, f.safety_top);
  main_area_height_ = f.main_area_height;
  resize_twips(main_area_, width_twips(main_area_), main_area_height_);
  // The bar's maximum follows the new content height, so a longer stack can scroll further.
  vscroll_->setMaximum(scroll_max(main_area_height_, vscroll_height_));
}

void Form1::move_main_area(int mykey) {
  // Home focuses the first input, Text23, and End the last, Combo45; any other key changes the
  // scroll value.
  if (mykey == key_home) {
    if (QWidget* w = ui_.Text23) w->setFocus(Qt::OtherFocusReason);
  } else if (mykey == key_end) {
    if (QWidget* w = ui_.Combo45) w->setFocus(Qt::OtherFocusReason);
  } else {
    set_scroll_value(scroll_value_after_key(vscroll_->value(), vscroll_->maximum(), mykey));
  }
  // This runs for every key, so main_area_ always follows the bar's value, converted from twips to
  // pixels.
  main_area_->move(0, px(-vscroll_->value()));
}

void Form1::set_scroll_value(int value) {
  vscroll_->setValue(std::clamp(value, vscroll_->minimum(), vscroll_->maximum()));
}

void Form1::scroll_to_active_control(float frame_top) {
  SharedState& s = shared_state();
  // With auto_scroll_off nothing scrolls. Otherwise the first set flag, checked in the order 3, 1,
  // 4, is cleared and the call returns, so each flag skips exactly one scroll.
  if (s.auto_scroll_off) return;
  for (bool* flag : {&s.skip_scroll_3, &s.skip_scroll_1, &s.skip_scroll_4}) {
    if (*flag) {
      *flag = false;
      return;
    }
  }
  QWidget* w = QApplication::focusWidget();
  if (!w) return;
  // When the focus is in a combo's line edit, the combo's own position and height are measured.
  if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
  // The control's top inside its frame, plus the frame's top, gives its place in the main area.
  const float a = static_cast<float>(top_twips(w)) + frame_top;
  const float h = static_cast<float>(height_twips(w));
  const int v = scroll_value_for_control(a, h, vscroll_->value(), static_cast<float>(height_twips(picture1_)));
  // The value is kept within the bar's range.
  set_scroll_value(v);
}

void Form1::resize_main_frame(float h) {
  resize_twips(picture1_, width_twips(picture1_), h);
  // The bar is kept 30 twips shorter than the picture box.
  vscroll_height_ = h - 30;
  resize_twips(vscroll_, width_twips(vscroll_), vscroll_height_);
}
