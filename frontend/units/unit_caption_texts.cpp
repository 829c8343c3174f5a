/*
 * Turns the unit systems of the form's settings into caption pairs and choice lists for the input
 * form to apply. Where a system is unknown, a pair is left out or an empty list is returned, so
 * the caller leaves those captions as they stand. display_event_captions reads entries 0 to 5 and
 * two flags of its input.
 */
#include "units/unit_caption_texts.h"

namespace units {

namespace {

// Appends the pair only when a system is named: the SI text for SI, the I-P text otherwise.
void add(CaptionList& out, std::optional<UnitSystem> system, const QString& label, const QString& si,
         const QString& ip) {
  if (system) out.append(qMakePair(label, *system == UnitSystem::si ? si : ip));
}

}  // namespace

CaptionList display_event_captions(const DisplayEventInput& in) {
  const std::optional<UnitSystem> t = in.systems[0], len = in.systems[1], area = in.systems[2],
                                  heat = in.systems[3], latent = in.systems[4], motor = in.systems[5];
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

  // With a user-input lighting application the caption is " Watt" in both systems, still written
  // only when the area system is known.
  if (in.lighting_user_input) {
    if (area) out.append(qMakePair(QString("Label21_2"), QString(" Watt")));
  } else {
    add(out, area, "Label21_2", " Watt/sq.m.", " Watt/sq.ft.");
  }

  add(out, heat, "Label21_17", "SH / Person (Watt) ", "SH / Person (Btu/h) ");
  add(out, heat, "Label21_20", "SH (Watt)", "SH (Btu/h)");
  add(out, latent, "Label21_21", "LH (Watt) ", "LH (Btu/h)");
  add(out, latent, "Label21_10", "LH / Person (Watt)", "LH / Person (Btu/h)");

  // Label21_25 shows motor power by entry 5 for a catalogue motor, else a heat gain by entry 3.
  if (in.catalogue_motor)
    add(out, motor, "Label21_25", "Power (kW) ", "Power (hp)");
  else
    add(out, heat, "Label21_25", "Heat Gain from Motor (W) ", "Heat Gain from Motor (Btu/h)");
  return out;
}

QStringList temperature_difference_items(const QString& group, std::optional<UnitSystem> system) {
  if (!system) return {};
  // For example, group "floor" under I-P gives "0.0 (Floor on Ground)", "12 (Upper Floor)", "User
  // Input"; any other group gets the two-item list.
  const QString td = system == UnitSystem::si ? "6.7" : "12";
  if (group == "floor") return {"0.0 (Floor on Ground)", td + " (Upper Floor)", "User Input"};
  return {td + " (Typical Case)", "User Input"};
}

QStringList rate_basis_items(std::optional<UnitSystem> ventilation, std::optional<UnitSystem> area) {
  // Both systems are needed; SI ventilation with I-P area gives "L/s/Person", "L/s/sq.ft.", "Air
  // Change", "L/s".
  if (!ventilation || !area) return {};
  const QString flow = ventilation == UnitSystem::si ? "L/s" : "cfm";
  const QString per_area = area == UnitSystem::si ? "/sq.m." : "/sq.ft.";
  return {flow + "/Person", flow + per_area, "Air Change", flow};
}

CaptionList u_value_captions(std::optional<UnitSystem> system) {
  CaptionList out;
  for (const char* l :
       {"Label23_0", "Label21_8", "Label23_3", "Label23_4", "Label23_5", "Label23_1"})
    add(out, system, l, "U (Watt/(sq.m.K))", "U (Btu/(h.sq.ft.F))");
  return out;
}

int catalogue_item_index(const QString& text, const QStringList& items) {
  const QString t = text.trimmed();
  // The last item is never compared: with three items only 0 and 1 are checked, and a list of one
  // or none always gives -1.
  for (int k = 0; k + 1 < items.size(); ++k)
    if (items[k] == t) return k;
  return -1;
}

}  // namespace units
