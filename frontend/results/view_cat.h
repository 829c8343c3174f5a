#pragma once

#include "results/result_window.h"

class QListWidget;
class TextBox;

// The category examples window: the space categories of the size group selected
// in the benchmark window, in the order of their loads.
class view_CAT : public ResultWindow {
  Q_OBJECT
 public:
  view_CAT();
  static view_CAT* instance();
  QListWidget* list() const { return list2_; }
  TextBox* group_box() const { return text1_; }

 protected:
  QRect first_place() const override;
  const QWidget* opener() const override;
  void unload() override;

 private:
  void load_data();
  QListWidget* list2_ = nullptr;
  TextBox* text1_ = nullptr;
};

// Opens the window for the selected group beside `benchmark`.
void show_categories(QWidget* benchmark);
