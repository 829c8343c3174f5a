#pragma once

#include <array>
#include <optional>

#include "library/library_editor.h"
#include "library/shading_file.h"
#include "units/unit_system.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class TextBox;

// The external shading device editor: the device type, the window's height and width
// and twelve device distances, shown in the length unit of the input form.
class shade : public LibraryEditor {
  Q_OBJECT
 public:
  explicit shade(const LibraryHost& host);

  // The user's choice of device type 0 to 3 (also run when a file is read).
  void choose_type(int index);
  void enable_frame(bool flag);
  void enable_box(int index, bool flag);
  // The selected type, or -1.
  int selected_type() const;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  std::array<TextBox*, 15> Text1{};        // 1-12 distances, 13 height, 14 width
  std::array<QLabel*, 13> Label1{};        // 1-12
  std::array<QScrollBar*, 13> UpDown1{};   // 1-12
  std::array<QRadioButton*, 4> Option1{};
  std::array<QWidget*, 4> Image1{};
  QWidget* Picture2 = nullptr;

 protected:
  int header_line_count() const override { return 1; }
  DialogCaller caller_name() const override { return DialogCaller::shade; }
  QString hand_back_question() const override { return "Do you want also to use this shading file?"; }
  int hand_back_kind() const override { return 2; }
  QString caption_after_load() const override;
  QString caption_after_save_as() const override;
  bool focus_form_after_close() const override { return false; }
  void before_load() override;
  // Brings the window up to date (the events still queued run once) before it writes.
  void before_save() override { QApplication::processEvents(); }
  bool load_data(const QStringList& lines) override;
  QStringList body_lines() override;
  bool can_save() override;
  bool reads_back(const QStringList& lines) const override;

 private:
  void build_controls();
  void attach_box(int i);
  std::optional<UnitSystem> length_setting() const;

  library::LoadedBoxes loaded_{};  // what each box showed when the file was read
  std::optional<library::LoadedNumber> loaded_at_focus_;  // the focused box's, given back when its edit is undone
};
