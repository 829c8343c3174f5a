#pragma once

#include <vector>

#include "results/guideline_tables.h"
#include "results/result_window.h"

enum class Guideline { persons, lighting, plug };   // view_PPSQM, view_LPD, view_PPD

// A window of one fixed guideline table, opened from the benchmark window,
// which it disables while it is open (and the category examples with it).
class GuidelineWindow : public ResultWindow {
  Q_OBJECT
 public:
  explicit GuidelineWindow(Guideline kind);
  static GuidelineWindow* instance(Guideline kind);
  // The text shown in column c (0-based), row r.
  QString cell_text(int column, int row) const;
  QWidget* cell(int column, int row) const;

 protected:
  const QWidget* opener() const override;
  void unload() override;

 private:
  Guideline kind_;
  std::vector<std::vector<QWidget*>> cells_;
};

void show_guideline(Guideline kind);
