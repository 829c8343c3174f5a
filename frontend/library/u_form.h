#pragma once

#include <array>
#include <optional>

#include "library/editor_numbers.h"
#include "library/library_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TextBox;

// The U-value library editor: 14 construction entries, each picked from a built-in
// catalogue or typed in either unit, with the CLTD group of roofs and walls.
class u_form : public LibraryEditor {
  Q_OBJECT
 public:
  explicit u_form(const LibraryHost& host);

  // The pick handling of one row.
  void display_value(int row);

  bool editor_loading = false;

  std::array<QComboBox*, 14> Combo1{};  // ceiling choice (roofs) or construction choice
  std::array<QComboBox*, 14> Combo2{};  // roofs: construction choice
  std::array<QComboBox*, 14> Combo3{};  // roofs and walls: group list
  std::array<TextBox*, 14> Text2{};     // SI box
  std::array<TextBox*, 14> Text3{};     // I-P box (its Tag holds the catalogue)
  std::array<QLineEdit*, 14> Text4{};   // "N/A" of rows 6-13
  QPlainTextEdit* Text1 = nullptr;      // instructions

 protected:
  int header_line_count() const override { return 2; }
  DialogCaller caller_name() const override { return DialogCaller::u_form; }
  QString hand_back_question() const override { return "Do you want also to use this U-Value file?"; }
  int hand_back_kind() const override { return 1; }
  QString caption_after_load() const override;
  QString caption_after_save_as() const override { return caption_after_load(); }
  void before_load() override;
  bool load_data(const QStringList& lines) override;
  QStringList body_lines() override;
  bool reads_back(const QStringList& lines) const override;

 private:
  void build_row(int row, double top);
  void attach_box(int row, TextBox* box, bool si);
  void attach_list(int row, QComboBox* list);
  // Selects an item as a pick does (the pick handling runs).
  void pick(QComboBox* list, int index);
  void construction_picked(int row);
  QComboBox* construction_list(int row) const;
  void set_catalogue_state(int row, bool catalogue);
  void set_values_from_ip(int row, double ip);
  void other_box_from(int row, bool from_si);

  // The box the user last typed a row's value in; the other box only shows its
  // conversion. none: the value is the file's or the catalogue's (the I-P box).
  enum class Typed { none, si, ip };
  std::array<Typed, 14> typed_{};
  bool typed_in(int row, bool si) const { return typed_[row] == (si ? Typed::si : Typed::ip); }
  // User rows: the I-P box's text when the file was read, and the file's U value.
  std::array<std::optional<library::LoadedNumber>, 14> loaded_{};
  // The row of the box that has the focus, as it was when the box got it.
  struct RowAtFocus {
    Typed typed = Typed::none;
    QString si, ip;
  } at_focus_;
  void restore_row(int row);
  // The U value in Btu/(h.sq.ft.F) a save writes for the row.
  double kept_ip(int row) const;
};
