#pragma once

#include <array>

#include "library/library_editor.h"
#include "library/profile_file.h"

class QLabel;
class TextBox;

// The 24-hour profile editor: one percentage box per solar hour, for the profile kind
// in profile_kind ("e", "l", "o", "v").
class profile : public LibraryEditor {
  Q_OBJECT
 public:
  explicit profile(const LibraryHost& host);

  std::array<TextBox*, 24> Text1{};
  std::array<QLabel*, 4> Label1{};

 protected:
  int header_line_count() const override { return 1; }
  DialogCaller caller_name() const override { return DialogCaller::profile; }
  QString hand_back_question() const override { return "Do you want also to use this profile file?"; }
  int hand_back_kind() const override;
  QString caption_after_load() const override;
  QString caption_after_save_as() const override;
  void before_load() override;
  bool load_data(const QStringList& lines) override;
  QStringList body_lines() override;
  bool reads_back(const QStringList& lines) const override;
  void after_close() override;
  void prepare_file_dialog() override;

 private:
  QString kind_;  // the profile kind the window was opened for
  library::LoadedPercents loaded_{};  // what each box showed when the file was read
  std::optional<library::LoadedNumber> loaded_at_focus_;  // the focused box's, given back when its edit is undone
  void attach_box(int i);
};
