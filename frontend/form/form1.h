#pragma once

#include <QMainWindow>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "form/form_handles.h"
#include "form/input_hooks.h"
#include "units/value_tag.h"
#include "widgets/control_array.h"
#include "widgets/edit_writes.h"
#include "widgets/tab_order.h"

class ComboBox;
class TextBox;
class QLabel;
class QPushButton;
class QProgressBar;
class QScrollBar;
class QToolBar;
class QGroupBox;
struct ControlDef;

// The main window: toolbar, progress bar, title button and the scrolling
// input area with every frame of the zone input form.
// Controls keep their objectName (array elements "Name_i") and their value_tag in
// the "Tag" property; the form's own code reaches them through ui().
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // program_folder: where project/ and data/ lie (tests pass their own);
  // empty keeps the shared one, or takes the folder of the executable.
  explicit Form1(const QString& program_folder = {}, QWidget* parent = nullptr);
  ~Form1() override;

  // The controls the form's code uses, resolved when the window was built.
  const FormHandles& ui() const { return ui_; }

  // Any control of the window by its name ("Text1", "Combo6_0", "Fr_roof").
  QWidget* control(const QString& name) const;
  ComboBox* combo(const QString& name) const;
  TextBox* text_box(const QString& name) const;
  QLabel* label(const QString& name) const;
  QGroupBox* frame(const QString& name) const;

  // Control arrays of the row frames ("Combo6", "Text5", "Label200", "callfilename2").
  ControlArray<ComboBox>* combo_array(const QString& name) const;
  ControlArray<TextBox>* text_array(const QString& name) const;
  ControlArray<QLabel>* label_array(const QString& name) const;
  ControlArray<QPushButton>* button_array(const QString& name) const;
  TabOrder& tab_order() { return tab_order_; }

  // Handler additions per control name (the array name for row controls), or of a
  // control or row array at hand. A name that no control of the input area bears
  // throws std::logic_error, so a wrong name stops the form's start.
  InputHooks& hooks(const QString& name);
  InputHooks& hooks(const QWidget* control) { return hooks(control->objectName()); }
  template <class T>
  InputHooks& hooks(const ControlArray<T>* array) { return hooks(array->name()); }

  // Toolbar: button_click(index) runs the command of button 1 to 11 through
  // toolbar_handler; the close request calls it with 11.
  std::function<void(int index)> toolbar_handler;
  void button_click(int index);
  QToolBar* toolbar() const { return toolbar_; }

  // Thumb drag of the scroll bar, before the input area moves (pop-up hiding).
  std::function<void()> before_thumb_scroll;
  // Double click on the input area (colour choice).
  std::function<void()> main_area_double_click;

  // The unit system of unit_settings entry `entry` (the form's units, kept in the
  // Tag of main_area).
  std::optional<UnitSystem> unit_of(UnitEntry entry) const;

  // Value procedures of the form.
  void display_unit(int my_control, const QString& my_tag, int my_index);
  void keep_text_tag(KeepMode keep_value, int my_control, UnitKind my_type, std::optional<UnitSystem> unit_type,
                     const QString& my_text, int my_index);
  // keep_text_tag of a value the user typed, pasted or dropped: its text is recorded
  // beside the value_tag, so that a unit change there and back shows it as entered.
  void keep_entered_value(int my_control, UnitKind my_type, std::optional<UnitSystem> unit_type,
                          const QString& my_text, int my_index);
  // The fan-coil power of Combo37 (see fcu_power); an invalid QVariant for nothing.
  QVariant find_fcu_Power();
  // The input with that number (and row), or nullptr.
  QWidget* numbered_input(int my_control, int my_index) const;

  // Layout and scrolling.
  float scl_w() const;
  float scl_h() const;
  void move_frame_update();
  void move_main_area(int mykey);
  void scroll_to_active_control(float frame_top);
  void resize_main_frame(float h);

  // Glass rows: enabled states of the shading file and room construction.
  void enable_shading_filename(int row);
  void enable_room_const(int row);

  // The message refusing `text` in the numeric input of `def` (row) with value_tag `tag`:
  // a number the zone file cannot hold in the unit shown or in the other system,
  // itself or as the lighting total it gives. Nothing when it may enter, and nothing
  // for a count combo, whose Tag is no value_tag.
  std::optional<QString> entry_refusal(const ControlDef& def, const QString& tag, const QString& text,
                                       int row) const;

  // The one put-back of a cancelled edit (Esc, an emptied field left, a refused value):
  // the input shows its text from focus time with the number kept behind it, unedited,
  // and what its change handling wrote into other inputs meanwhile is taken back.
  void put_back_focus_text(QWidget* control);
  // Every write that an input's change handling makes into another input goes through
  // here, so that a cancelled edit of `source` knows what its handling wrote.
  void write_by_change(const QWidget* source, QWidget* input, const std::function<void()>& write);

  // The general key-press rule (Enter, Tab, Backspace pass; Esc restores; the
  // number filter for a numeric tag) on `control`.
  void general_key_press(QWidget* control, int& key_ascii);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_window();
  void build_toolbar();
  void build_input_area();
  QWidget* build_control(const ControlDef& def, QWidget* parent);
  void register_array(const ControlDef& def, QWidget* element0);
  void attach_chain(const ControlDef& def, QWidget* control, int row);
  void on_focus(const ControlDef& def, QWidget* control);
  void on_key_down(const ControlDef& def, int& key_code, int shift, int row);
  void on_key_press(const ControlDef& def, QWidget* control, int& key_ascii, int row);
  void on_leave(const ControlDef& def, QWidget* control, int row);
  // False, after a message, when the number left in a numeric input may not enter
  // (entry_refusal); the input then shows again its text from focus time.
  bool number_kept(const ControlDef& def, QWidget* control, int row);
  void list_check(QWidget* control);
  void set_scroll_value(int value);
  void resolve_handles();

  QToolBar* toolbar_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QWidget* picture1_ = nullptr;
  QWidget* main_area_ = nullptr;
  QScrollBar* vscroll_ = nullptr;
  float main_area_height_ = 25300;  // twips
  float vscroll_height_ = 6750;     // twips
  FormHandles ui_;
  TabOrder tab_order_;
  std::map<QString, InputHooks> hooks_;
  EditWrites edit_writes_;
  std::map<QString, std::unique_ptr<ControlArray<ComboBox>>> combo_arrays_;
  std::map<QString, std::unique_ptr<ControlArray<TextBox>>> text_arrays_;
  std::map<QString, std::unique_ptr<ControlArray<QLabel>>> label_arrays_;
  std::map<QString, std::unique_ptr<ControlArray<QPushButton>>> button_arrays_;
};
