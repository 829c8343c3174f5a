/*
 * Shows the cooling load curve of the last report. The constructor reads the report file and
 * builds a chart through chart_from_report and build_load_chart. On any failure it shows an empty
 * titled chart and the error message instead. The chart view fills the window and follows its
 * size, and the main form is held disabled while the window is open.
 */
#include "results/view_graph.h"

#include <QChart>
#include <QChartView>

#include "platform/window_holds.h"
#include "platform/services.h"
#include "platform/text_files.h"
#include "results/chart_builder.h"
#include "units/shared_state.h"
#include "units/exchanged_files.h"

namespace {
QPointer<view_Graph> open_window;
}

view_Graph::view_Graph(QWidget* main_form)
    : ResultWindow("view_Graph", "Cooling Load Curve", 11295, 6960, result_windows_state().graph_window_pos),
      main_form_(main_form) {
  open_window = this;
  apply_placement_record();
  chart_view_ = new QChartView(this);
  chart_view_->setObjectName("MSChart1");
  chart_view_->setRenderHint(QPainter::Antialiasing);
  chart_view_->setGeometry(rect());
  close_on_escape(chart_view_);

  bool ok = false;
  const QStringList lines =
      read_text_lines(resolve_in_folder(shared_state().system_folder(), exchanged::report_file), &ok);
  ChartResult result = chart_from_report(lines);
  // An unreadable file replaces any parser error, so the message names the file.
  if (!ok) result.error = "The report file " + exchanged::report_file + " can not be read.";
  if (result.ok()) {
    chart_view_->setChart(build_load_chart(result.table, true));
  } else {
    chart_view_->chart()->setTitle("            Cooling Load Curve            ");
    services().message_box(result.error);
  }
  if (main_form_) hold_disabled(*main_form_, *this);
}

view_Graph* view_Graph::instance() { return open_window && !open_window->is_unloaded() ? open_window.data() : nullptr; }

void view_Graph::resizeEvent(QResizeEvent* event) {
  ResultWindow::resizeEvent(event);
  // The check covers resizes that arrive before the view exists, such as one from applying the
  // placement record.
  if (chart_view_) chart_view_->setGeometry(rect());
}

void view_Graph::unload() {
  if (main_form_) release_hold_and_focus(*main_form_, this);
}

void show_chart(QWidget& main_window) { show_result_window<view_Graph>(main_window); }
