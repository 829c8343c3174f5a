/*
 * Copies the main window's shown inputs into a ZoneReading straight from Form1's handles. It then
 * adds the numbers kept behind six text boxes and the ventilation rate. A widget that is not a
 * Form1 yields a default reading with every field empty.
 */
#include "form/zone_reading.h"

#include "form/form1.h"
#include "widgets/combo_box.h"
#include "units/kept_numbers.h"
#include "units/numbered_inputs.h"
#include "units/value_tag.h"
#include "widgets/tag.h"
#include "zonefile/zone_file_fields.h"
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
  // A box's kept number is looked up by its objectName among the numbered inputs and given in the
  // unit its tag shows. A box that is not registered gives nothing.
  auto kept = [](const QWidget* input) {
    const units::NumberedInput* in = units::find_numbered_input(input->objectName());
    return in ? kept_in_shown_unit(in->number, tag(input)) : std::nullopt;
  };
  r.kept.floor_area = kept(h.Text1);
  r.kept.height = kept(h.Text2);
  r.kept.outside_db = kept(h.Text3);
  r.kept.outside_wb = kept(h.Text4);
  r.kept.db_range = kept(h.Text9);
  r.kept.inside_db = kept(h.Text10);
  // The rate units follow the unit settings and Combo53's chosen basis. A rate text with no number
  // behind it leaves kept.vent_rate empty.
  const units::RateUnits rate_units = zonefile::rate_units(r.unit_settings, h.Combo53->list_index());
  if (const auto rate = units::rate_behind(r.vent_rate, h.Combo38->kept_record(), rate_units))
    r.kept.vent_rate = units::rate_in(*rate, rate_units);
  return r;
}
