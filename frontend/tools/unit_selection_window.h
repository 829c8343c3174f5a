#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "units/unit_change_rules.h"

class ComboBox;
class Form1;
class QProgressBar;
class QPushButton;

// The unit selection window ("Unit", caption "User Select Units"): one choice
// of SI or I-P per quantity of input and of output. A save keeps the choices;
// closing the window after a save applies them to the main form. The main form
// is disabled while the window is open.
class UnitSelectionWindow : public QWidget {
  Q_OBJECT
 public:
  explicit UnitSelectionWindow(Form1& main_form);
  ~UnitSelectionWindow() override;

  // Choice lists by array and element: Combo1 (input) or Combo2 (output).
  ComboBox* choice(bool input, int element) const;
  bool units_changed() const { return units_changed_; }
  bool units_saved() const { return units_saved_; }

  void save_click();   // "&Save"
  void exit_click();   // "&Exit": unloads the window

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void load();
  void keep_to_buffer();
  void unload();
  units::UnitChoices choices() const;

  QPointer<Form1> main_;
  std::map<int, ComboBox*> input_choices_;   // Combo1 by element
  std::map<int, ComboBox*> output_choices_;  // Combo2 by element
  QPushButton* save_ = nullptr;
  QPushButton* exit_ = nullptr;
  QProgressBar* progress_ = nullptr;
  units::UnitBuffers buffers_;
  bool units_changed_ = false;
  bool units_saved_ = false;
  bool unloaded_ = false;
};

// The unit selector Combo47 of the main form: its click handling joins the form.
void install_unit_selector(Form1& form);

// The selector's Click: a unit change after the question, or the window.
void unit_selector_click(Form1& form);

// Disables the main form and shows the window (once); on failure the main
// form is enabled again and the user told.
void show_unit_selection_window(Form1& form);

// The open window, or nullptr.
UnitSelectionWindow* unit_selection_window();
