#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "form/lifecycle.h"

class Form1;

// Values of the main window that the zone file, row and start-up procedures keep
// beside its controls: one instance per window, made on first use.
struct MainWindowState : QObject {
  double fan_motor_heat = 0;     // Btu/h
  QString fan_motor_unit = "SI";
  int index_before = 0;
  QString unit_area_before_change;  // unit_settings entry 2 before a unit change
  bool form_loading = false;
  bool base_area_link = false;
  bool row_create_failed = false;
  bool row_cleanup_pending = false;
  // Test hook for the row procedures: may throw to make an element's creation fail.
  std::function<void(const QString& array, int index)> before_element_load;
};
MainWindowState& main_window_state(Form1& form);

// The main window seen by the zone file, row and start-up procedures.
class Form1Host : public MainWindowHost {
 public:
  explicit Form1Host(Form1& form);

  QWidget& form() override;
  double& fan_motor_heat() override { return state_.fan_motor_heat; }
  QString& fan_motor_unit() override { return state_.fan_motor_unit; }
  int& index_before() override { return state_.index_before; }
  void enable_shading_filename(int row) override;
  void enable_room_const(int row) override;
  void combo54_active(const QString& my_txt) override;
  void combo59_active(const QString& my_txt) override;
  void set_form_loading(bool loading) override { state_.form_loading = loading; }
  void set_base_area_link(bool open) override { state_.base_area_link = open; }

  rows::RowArray row_array(const QString& name) override;
  ComboBox* count_combo(const QString& name) override;
  TabOrder& tab_order() override;
  float scl_h() const override;
  void move_frame_update() override;
  bool& row_create_failed() override { return state_.row_create_failed; }
  bool& row_cleanup_pending() override { return state_.row_cleanup_pending; }

 private:
  Form1& f_;
  MainWindowState& state_;
};

// Wires the count combos' click and leave handling and the colour choice of the
// input area into the window.
void install_row_and_colour_handling(Form1& form);

// The procedures of the main window under the names the other windows use.
bool save_data(Form1& form, const QString& my_filename);
bool display_value(Form1& form);
bool display_template_value(Form1& form);
void clear_form(Form1& form);
// Start-up of the window (after shared_state().program_folder is set).
void start_up(Form1& form);
