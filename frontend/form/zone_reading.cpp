#include "form/zone_reading.h"

#include "form/form1.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

ZoneReading read_zone(const QWidget& main_window) {
  ZoneReading r;
  const auto* form = qobject_cast<const Form1*>(&main_window);
  if (!form) return r;
  const FormHandles& h = form->ui();
  r.unit_settings = tag(h.main_area);
  r.name_place = h.Text23->text();
  r.room_name = h.Text25->text();
  r.name_cal = h.Text26->text();
  r.date_calculate = h.Text24->text();
  r.floor_area = h.Text1->text();
  r.height = h.Text2->text();
  r.outside_db = h.Text3->text();
  r.outside_wb = h.Text4->text();
  r.db_range = h.Text9->text();
  r.inside_db = h.Text10->text();
  r.inside_rh = h.Text11->text();
  r.latitude = h.Combo46->text();
  r.people = h.Combo30->text();
  r.vent_rate = h.Combo38->text();
  r.vent_basis = h.Combo53->text();
  r.area_type = h.Combo56->text();
  return r;
}
