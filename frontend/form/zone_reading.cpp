#include "form/zone_reading.h"

#include "form/form1.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"

ZoneReading read_zone(const QWidget& main_window) {
  ZoneReading r;
  const auto* form = qobject_cast<const Form1*>(&main_window);
  if (!form) return r;
  const auto text = [form](const char* name) {
    if (const TextBox* t = form->text_box(name)) return t->text();
    if (const ComboBox* c = form->combo(name)) return c->text();
    return QString();
  };
  r.unit_settings = tag(form->ui().main_area);
  r.name_place = text("Text23");
  r.room_name = text("Text25");
  r.name_cal = text("Text26");
  r.date_calculate = text("Text24");
  r.floor_area = text("Text1");
  r.height = text("Text2");
  r.outside_db = text("Text3");
  r.outside_wb = text("Text4");
  r.db_range = text("Text9");
  r.inside_db = text("Text10");
  r.inside_rh = text("Text11");
  r.latitude = text("Combo46");
  r.people = text("Combo30");
  r.vent_rate = text("Combo38");
  r.vent_basis = text("Combo53");
  r.area_type = text("Combo56");
  return r;
}

QWidget& main_window(Form1& form) { return form; }
