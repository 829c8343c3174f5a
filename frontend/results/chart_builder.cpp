/*
 * Builds the cooling-load chart from a ChartTable as five stacked areas, one per group, over
 * categories 0 to 24. A running total per category stacks each group on the ones before it, and
 * the lowest and highest values met set the y range. The chart is returned without a parent, so
 * the caller takes it.
 */
#include "results/chart_builder.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

QChart* build_load_chart(const ChartTable& table, bool white_axes) {
  auto* chart = new QChart;
  chart->setTitle("            Cooling Load Curve            ");
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* x = new QValueAxis;
  x->setRange(0, 24);
  x->setTickCount(13);        // a label every second hour
  x->setMinorTickCount(1);    // a tick every hour
  x->setLabelFormat("%d");
  x->setTitleText("   Solar Time (Hour)");
  auto* y = new QValueAxis;
  QFont title_font = y->titleFont();
  title_font.setPointSize(16);
  y->setTitleFont(title_font);
  y->setTitleText("Cooling Load in %");
  if (white_axes) {
    x->setLinePenColor(Qt::white);
    y->setLinePenColor(Qt::white);
  }
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);

  // Each area stands on the one before it.
  std::array<double, ChartTable::categories> base{};
  double low = 0, high = 0;
  for (int g = 0; g < ChartTable::groups; ++g) {
    auto* lower = new QLineSeries;
    auto* upper = new QLineSeries;
    for (int r = 0; r < ChartTable::categories; ++r) {
      lower->append(r, base[r]);
      base[r] += table.value[g][r];
      upper->append(r, base[r]);
      // The raw value is included so that a negative group can take the axis below zero; high
      // follows the top of the stack.
      low = std::min({low, base[r], table.value[g][r]});
      high = std::max(high, base[r]);
    }
    auto* area = new QAreaSeries(upper, lower);
    area->setName(series_names[g]);
    chart->addSeries(area);
    area->attachAxis(x);
    area->attachAxis(y);
  }
  // When nothing rises above low, e.g. every value 0, the range becomes 0 to 100 instead of an
  // empty span; applyNiceNumbers then rounds the ends.
  y->setRange(low, high > low ? high : low + 100);
  y->applyNiceNumbers();
  return chart;
}
