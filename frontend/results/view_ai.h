#pragma once

#include <QPointer>
#include <array>

#include "results/result_window.h"

class TextBox;
class QPushButton;
class QRadioButton;

// The benchmark window: the averages of up to nine size groups, the zone's group
// in bold; a click on a row lists its categories in view_CAT.
class view_AI : public ResultWindow {
  Q_OBJECT
 public:
  explicit view_AI(QWidget* main_form);
  static view_AI* instance();
  TextBox* cell(int index) const;   // Text1_0 .. Text1_125
  // Colours every cell at rest, then row r (1 to 9) in the highlight colour.
  void recolour(int row);

 protected:
  const QWidget* opener() const override { return main_form_; }
  void unload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void load_data();

  QPointer<QWidget> main_form_;
  std::array<TextBox*, 126> cells_{};
  QRadioButton* option1_ = nullptr;
};

// Toolbar command: shows the benchmark window when the run's result files exist.
void show_benchmark(QWidget& main_window);
