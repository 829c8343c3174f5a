/*
 * Adapts Form1 to the MainWindowHost interface used by the zone file, row and start-up procedures,
 * and offers those procedures as free functions on a Form1. Each call makes a short-lived
 * Form1Host holding references to the form and to its MainWindowState, a child object made on
 * first request that persists between hosts.
 */
#include "form/form1_host.h"

#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "form/form1.h"
#include "widgets/combo_box.h"
#include "widgets/text_box.h"
#include "form/zone_file_reader.h"
#include "form/zone_file_writer.h"

namespace {

// Selects the first item whose trimmed text equals my_txt trimmed, else item 0.
void select_matching(ComboBox* combo, const QString& my_txt) {
  if (!combo) return;
  // Item 0 is the fallback: with items "Office" and "Shop", " Shop " selects 1 and "Store" selects
  // 0.
  int k = 0;
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i).trimmed() == my_txt.trimmed()) {
      k = i;
      break;
    }
  combo->set_list_index(k);
}

}  // namespace

MainWindowState& main_window_state(Form1& form) {
  // Only a direct child of that name counts; the first call creates it, and parenting it to the
  // form deletes it with the window.
  auto* state = form.findChild<MainWindowState*>("main_window_state", Qt::FindDirectChildrenOnly);
  if (!state) {
    state = new MainWindowState;
    state->setObjectName("main_window_state");
    state->setParent(&form);
  }
  return *state;
}

Form1Host::Form1Host(Form1& form) : f_(form), state_(main_window_state(form)) {
  // The test hook is copied when the host is made, so a later change to the state's hook reaches
  // only hosts made afterwards.
  before_element_load = state_.before_element_load;
}

QWidget& Form1Host::form() { return f_; }
void Form1Host::enable_shading_filename(int row) { f_.enable_shading_filename(row); }
void Form1Host::enable_room_const(int row) { f_.enable_room_const(row); }

void Form1Host::combo54_active(const QString& my_txt) {
  ComboBox* people = f_.ui().Combo30;
  // Combo30's text is kept across the selection and written back, undoing whatever the selection's
  // handling put there.
  const QString kept = people ? people->text() : QString();
  select_matching(f_.ui().Combo54, my_txt);
  if (people) people->set_text(kept);
}

void Form1Host::combo59_active(const QString& my_txt) { select_matching(f_.ui().Combo59, my_txt); }

rows::RowArray Form1Host::row_array(const QString& name) {
  // Arrays are tried as combo, text, label, then button; the first with the name wins.
  if (auto* a = f_.combo_array(name)) return rows::make_row_array(*a);
  if (auto* a = f_.text_array(name)) return rows::make_row_array(*a);
  if (auto* a = f_.label_array(name)) return rows::make_row_array(*a);
  if (auto* a = f_.button_array(name)) return rows::make_row_array(*a);
  throw std::logic_error("The form has no control array " + name.toStdString());
}

ComboBox* Form1Host::count_combo(const QString& name) { return f_.combo(name); }
TabOrder& Form1Host::tab_order() { return f_.tab_order(); }
float Form1Host::scl_h() const { return f_.scl_h(); }
void Form1Host::move_frame_update() { f_.move_frame_update(); }

void install_row_and_colour_handling(Form1& form) {
  for (const auto& g : rows::row_groups()) {
    InputHooks& hooks = form.hooks(g.count_combo);
    // Each handler builds a fresh host per call, so it reads the window state as it is at that
    // moment.
    hooks.click = [&form, id = g.id](int) {
      Form1Host host(form);
      rows::count_combo_click(host, id);
    };
    hooks.after_leave = [&form, id = g.id](int) {
      Form1Host host(form);
      rows::count_combo_leave(host, id);
    };
  }
  form.main_area_double_click = [&form] { choose_background_color(form); };
}

bool save_data(Form1& form, const QString& my_filename) {
  Form1Host host(form);
  return zonefile::save_data(host, my_filename);
}

bool display_value(Form1& form) {
  Form1Host host(form);
  return zonefile::display_value(host);
}

bool display_template_value(Form1& form) {
  Form1Host host(form);
  return zonefile::display_template_value(host, main_window_state(form).form_loading);
}

void clear_form(Form1& form) {
  Form1Host host(form);
  zonefile::clear_form(host);
}

void start_up(Form1& form) {
  Form1Host host(form);
  ::start_up(host);
}
