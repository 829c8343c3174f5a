#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The load curve: five load groups at categories 0 to 24 (category 0 repeats
// hour 24), in Btu/h after reading and in percent of the largest total after
// normalising.
struct ChartTable {
  static constexpr int groups = 5;
  static constexpr int categories = 25;
  std::array<std::array<double, categories>, groups> value{};   // [group][category]
};

inline const std::array<QString, ChartTable::groups> series_names{
    "Solar", "Conduction", "Internal Load", "Outdoor Air",
    QString("Duct Losses & Safety") + QString(23, ' ')};
// Category label of category r: " 0" to " 24".
QString category_label(int r);

// Load of hour h (1 to 24) in an item line of the report file.
float findvalue(int h, const QString& line);

struct ChartResult {
  ChartTable table;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
// Reads the five groups from the report file's lines (solar line 24, conduction
// 52, internal load 54, outdoor air 55, duct losses and safety 56) and turns
// them into percents. Refused when the file is short or a line is malformed, or
// when no hourly total is above zero.
ChartResult chart_from_report(const QStringList& report_lines);
// Percent of the largest signed hourly total; false when no total exceeds 0.
bool normalize_data(ChartTable& table);
