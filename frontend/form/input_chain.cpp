#include <QGroupBox>
#include <QLineEdit>

#include "form/control_defs.h"
#include "form/form1.h"
#include "platform/services.h"
#include "units/control_names.h"
#include "units/input_helpers.h"
#include "units/kept_numbers.h"
#include "units/number_format.h"
#include "units/shared_state.h"
#include "units/value_tag.h"
#include "widgets/combo_box.h"
#include "widgets/control_text.h"
#include "widgets/key_codes.h"
#include "widgets/tag.h"
#include "widgets/text_box.h"
#include "widgets/twips.h"
#include "zonefile/zone_file_fields.h"

// The handler chain that every input of the form runs: focus, key down,
// key press and leave, by the rules of its definition.

namespace {
// Writes a text as code does: a combo selects no item; an equal text is left alone.
void set_text_of(QWidget* w, const QString& text) {
  if (control_text(w) == text) return;
  if (auto* c = qobject_cast<ComboBox*>(w)) c->set_text(text);
  else if (auto* t = qobject_cast<TextBox*>(w)) t->set_text(text);
}

// Esc: the edit is taken back and the text selected again, as at focus.
void escape_edit(Form1& form, QWidget* control) {
  form.put_back_focus_text(control);
  select_all_on_focus(control);
}

// "##0.00" of a text that is a number; any other text stays as it is.
QString reformatted(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? format_number(v, "##0.00") : text;
}

// The leave's keep of a numbered input's text into its value_tag.
void keep_shown_value(Form1& form, int input_number, int row) {
  QWidget* input = form.numbered_input(input_number, row);
  if (!input) return;
  const QString t = tag(input), text = control_text(input).trimmed();
  // A text the user did not edit that shows the kept value as display_unit shows it
  // keeps the value's own digits (a file's, or those a unit change showed again).
  if (!leave_keeps_text(input_number, text, t, user_edited(input))) return;
  if (const std::optional<UnitKind> kind = unit_kind_of_tag(t))
    form.keep_entered_value(input_number, *kind, unit_system_of_tag(t), text, row);
}

}  // namespace

void Form1::put_back_focus_text(QWidget* control) {
  edit_writes_.cancel(control, [control] {
    if (auto* c = qobject_cast<ComboBox*>(control)) c->put_back(shared_state().saved_focus_text);
    else set_text_of(control, shared_state().saved_focus_text);
    if (QLineEdit* edit = edit_field_of(control)) edit->setModified(false);
  });
}

void Form1::write_by_change(const QWidget* source, QWidget* input, const std::function<void()>& write) {
  edit_writes_.write(source, input, write);
}

void Form1::on_focus(const ControlDef& def, QWidget* control) {
  edit_writes_.start(control);
  if (def.focus == Focus::common) select_all_on_focus(control);
  scroll_to_active_control(static_cast<float>(top_twips(control->parentWidget())));
}

void Form1::on_key_down(const ControlDef& def, int& key_code, int shift, int row) {
  move_main_area(key_code);
  if (def.key_down == KeyDown::discard_all) key_code = 0;
  if (def.key_down == KeyDown::discard_up_down && (key_code == key_arrow_up || key_code == key_arrow_down)) key_code = 0;
  if (key_code != 0)
    if (auto& h = hooks(def.name).key_down) h(key_code, shift, row);
}

void Form1::on_key_press(const ControlDef& def, QWidget* control, int& key_ascii, int row) {
  if (auto& h = hooks(def.name).key_press) return h(key_ascii, row);
  switch (def.key_press) {
    case KeyPress::discard_all:
      key_ascii = 0;
      break;
    case KeyPress::general:
      general_key_press(control, key_ascii);
      break;
    case KeyPress::file_name:
      if (is_enter_tab_or_backspace(key_ascii)) return;
      if (key_ascii == key_escape) escape_edit(*this, control);
      key_ascii = 0;
      break;
  }
}

void Form1::general_key_press(QWidget* control, int& key_ascii) {
  value_box_key_press(control, key_ascii, [this, control] { escape_edit(*this, control); });
}

void Form1::list_check(QWidget* control) {
  const auto* c = qobject_cast<ComboBox*>(control);
  if (!c) return;
  const QString text = c->text().trimmed();
  for (int k = 0; k < c->count(); ++k)
    if (!text.isEmpty() && c->itemText(k).trimmed() == text) return;
  put_back_focus_text(control);
}

std::optional<QString> Form1::entry_refusal(const ControlDef& def, const QString& t, const QString& text,
                                            int row) const {
  // A count combo's Tag holds the row count, no value_tag: its leave keeps no number.
  if (def.leave == Leave::count || tag_field(t, 0) != "1") return std::nullopt;
  const QString place = input_place(def.name, row);
  const std::optional<UnitKind> kind = unit_kind_of_tag(t);
  if (!kind) return unit_kind_refusal(place);
  const double number = shown_number(text);
  // Also as a file writes it with two decimals (15 digits), which may round past the
  // largest single.
  if (!number_fits_units(number, *kind, unit_system_of_tag(t), def.input_number) ||
      !fits_single(shown_number(two_decimals(number))))
    return number_refusal(place);
  // The zone file holds what such an input shows, so it must read back there.
  if (const zonefile::ShownTextField* field = zonefile::shown_text_field(def.name);
      field && !zonefile::holds_shown_text(*field, text))
    return no_number_refusal(place);
  // The zone file holds the lighting total, density times floor area, not the two.
  if (const std::optional<zonefile::LightingTotalPart> part = zonefile::lighting_total_part(def.name)) {
    using P = zonefile::LightingTotalPart;
    const QString application = *part == P::application ? text : ui().Combo56->text();
    const QString density = *part == P::lighting ? reformatted(text) : ui().Combo27_0->text();
    const QString area = *part == P::floor_area ? text : ui().Text1->text();
    if (!zonefile::lighting_total_fits(application, density, area, user_edited(ui().Text1), tag(ui().Text1),
                                       unit_of(ue_area)))
      return total_refusal(place);
  }
  return std::nullopt;
}

bool Form1::number_kept(const ControlDef& def, QWidget* control, int row) {
  const std::optional<QString> refusal = entry_refusal(def, tag(control), control_text(control).trimmed(), row);
  if (!refusal) return true;
  // Refused: the text and the value_tag stay as they were at focus.
  put_back_focus_text(control);
  services().message_box(*refusal, MsgIcon::Exclamation);
  return false;
}

void Form1::on_leave(const ControlDef& def, QWidget* control, int row) {
  InputHooks& h = hooks(def.name);
  switch (def.leave) {
    case Leave::none:
      break;
    case Leave::list_check:
      list_check(control);
      break;
    default:
      // An emptied field gets back its text at focus, and the number behind it.
      if (restore_blank_input(control_text(control), tag(control)) != control_text(control))
        put_back_focus_text(control);
      if (!number_kept(def, control, row)) return;
      // The user's number replaces one kept behind the text, whatever it equals.
      if (auto* c = qobject_cast<ComboBox*>(control); c && user_edited(c)) c->forget_kept_record();
      break;
  }
  if (h.leave_check && !h.leave_check(row)) return;
  switch (def.leave) {
    case Leave::keep_value:
      keep_shown_value(*this, def.input_number, row);
      break;
    case Leave::station:
      // The station's values, shown or typed, reach the value_tags again.
      for (int n : {9, 3, 4}) keep_shown_value(*this, n, 0);
      break;
    case Leave::keep_index: {
      QStringList f = tag(control).split(',');
      while (f.size() < 5) f << QString();
      f[4] = QString::number(static_cast<ComboBox*>(control)->list_index());
      set_tag(control, f.join(','));
      break;
    }
    case Leave::reformat: {
      const QString text = control_text(control);
      const bool edited = user_edited(control);
      set_text_of(control, reformatted(text));
      // A density typed with more digits than shown: the lighting total is made of the
      // number typed, not of its two decimals.
      auto* density = qobject_cast<ComboBox*>(control);
      if (density && edited && !zonefile::lighting_is_total(ui().Combo56->text()))
        if (const auto kept = units::density_kept_whole(text, unit_of(ue_area)))
          density->set_text_keeping(kept->text, kept->record);
      break;
    }
    case Leave::whole_number: {
      // The field shows what the zone file will keep: 7.5 people are kept as 8.
      const QString text = control_text(control).trimmed();
      const QString whole = zonefile::whole_field(text);
      if (shown_number(whole) != shown_number(text)) set_text_of(control, whole);
      break;
    }
    default:
      break;
  }
  if (h.after_leave) h.after_leave(row);
}
