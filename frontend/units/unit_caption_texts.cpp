#include "units/unit_caption_texts.h"

namespace units {

namespace {

bool known(const QString& s) { return s == "SI" || s == "IP"; }

void add(CaptionList& out, const QString& system, const QString& label, const QString& si,
         const QString& ip) {
  if (system == "SI") out.append(qMakePair(label, si));
  else if (system == "IP") out.append(qMakePair(label, ip));
}

}  // namespace

CaptionList display_event_captions(const DisplayEventInput& in) {
  const QString t = in.systems.value(0), len = in.systems.value(1), area = in.systems.value(2),
                heat = in.systems.value(3), latent = in.systems.value(4),
                motor = in.systems.value(5);
  CaptionList out;
  add(out, t, "Label10", "DB Range (C)", "DB Range (F)");
  add(out, t, "Label11", "Outside DB (C)", "Outside DB (F)");
  add(out, t, "Label1", "Outside WB (C)", "Outside WB (F)");
  add(out, t, "Label12", "Inside  DB (C)", "Inside  DB (F)");
  for (const char* l : {"Label3_0", "Label3_1", "Label3_2"})
    add(out, t, l, "Temp Diff. (TD,C)", "Temp Diff. (TD,F)");

  add(out, len, "Label2", "Zone Height (m.)", "Zone Height (ft.)");
  add(out, area, "Label25", "Floor Area (sq.m.)", "Floor Area (sq.ft.)");
  for (const char* l : {"Label24_0", "Label24_1", "Label24_3", "Label24_4", "Label24_5", "Label24_7"})
    add(out, area, l, "A (sq.m.)", "A (sq.ft.)");

  if (in.lighting_user_input) {
    if (known(area)) out.append(qMakePair(QString("Label21_2"), QString(" Watt")));
  } else {
    add(out, area, "Label21_2", " Watt/sq.m.", " Watt/sq.ft.");
  }

  add(out, heat, "Label21_17", "SH / Person (Watt) ", "SH / Person (Btu/h) ");
  add(out, heat, "Label21_20", "SH (Watt)", "SH (Btu/h)");
  add(out, latent, "Label21_21", "LH (Watt) ", "LH (Btu/h)");
  add(out, latent, "Label21_10", "LH / Person (Watt)", "LH / Person (Btu/h)");

  if (in.catalogue_motor)
    add(out, motor, "Label21_25", "Power (kW) ", "Power (hp)");
  else
    add(out, heat, "Label21_25", "Heat Gain from Motor (W) ", "Heat Gain from Motor (Btu/h)");
  return out;
}

QStringList temperature_difference_items(const QString& group, const QString& system) {
  if (!known(system)) return {};
  const QString td = system == "SI" ? "6.7" : "12";
  if (group == "floor") return {"0.0 (Floor on Ground)", td + " (Upper Floor)", "User Input"};
  return {td + " (Typical Case)", "User Input"};
}

QStringList rate_basis_items(const QString& ventilation, const QString& area) {
  if (!known(ventilation) || !known(area)) return {};
  const QString flow = ventilation == "SI" ? "L/s" : "cfm";
  const QString per_area = area == "SI" ? "/sq.m." : "/sq.ft.";
  return {flow + "/Person", flow + per_area, "Air Change", flow};
}

CaptionList u_value_captions(const QString& system) {
  CaptionList out;
  for (const char* l :
       {"Label23_0", "Label21_8", "Label23_3", "Label23_4", "Label23_5", "Label23_1"})
    add(out, system, l, "U (Watt/(sq.m.K))", "U (Btu/(h.sq.ft.F))");
  return out;
}

int catalogue_item_index(const QString& text, const QStringList& items) {
  const QString t = text.trimmed();
  for (int k = 0; k + 1 < items.size(); ++k)
    if (items[k] == t) return k;
  return -1;
}

}  // namespace units
