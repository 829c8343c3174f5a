#pragma once

#include <QPointer>

#include "results/result_window.h"

class QChartView;

// The load curve chart window.
class view_Graph : public ResultWindow {
  Q_OBJECT
 public:
  explicit view_Graph(QWidget* main_form);
  static view_Graph* instance();
  QChartView* chart_view() const { return chart_view_; }

 protected:
  const QWidget* opener() const override { return main_form_; }
  void unload() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<QWidget> main_form_;
  QChartView* chart_view_ = nullptr;
};

// Toolbar command: shows the chart when the run's result files exist.
void show_chart(QWidget& main_window);
