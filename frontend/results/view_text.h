#pragma once

#include <QPointer>
#include <array>

#include "results/result_window.h"

class TextBox;
class QPushButton;
class QRadioButton;

// The results summary window: 44 rows (caption box and value box Text100_i) under
// seven group buttons, filled once when it opens.
class view_text : public ResultWindow {
  Q_OBJECT
 public:
  explicit view_text(QWidget* main_form);
  static view_text* instance();   // the open window, or nullptr

  TextBox* caption_box(int row) const;
  TextBox* value_box(int row) const;

  // Highlighting of rows.
  void change_color_caption(int index);
  void clear_color_caption();
  void highlight_row(int row);

 protected:
  const QWidget* opener() const override { return main_form_; }
  void unload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void form_load();
  void load_data();
  void attach_reactions();

  QPointer<QWidget> main_form_;
  std::array<TextBox*, 44> captions_{};
  std::array<TextBox*, 44> values_{};
  std::array<QPushButton*, 7> groups_{};
  QRadioButton* option1_ = nullptr;
};

// Toolbar command: shows the summary when the run's result files exist.
void show_summary(QWidget& main_window);
// g.out and Viewtxt.out both in the system folder (names case-blind).
bool results_present();
