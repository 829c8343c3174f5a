#pragma once

#include "results/chart_data.h"

class QChart;

// The load curve as a chart: five stacked areas over the categories 0 to 24, the
// legend below the plot. `white_axes` gives the window's white axis lines (the
// printed chart keeps the design colour).
QChart* build_load_chart(const ChartTable& table, bool white_axes);
