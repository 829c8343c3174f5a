#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One text of the report table: its cell (column 1 to 6, row 0 to 16) and alignment.
struct TableText {
  QString text;
  int column = 0;
  int row = 0;
  QString align;
};

struct ReportTable {
  std::vector<TableText> texts;   // in printing order, labels before values
  QString error;                  // why the file could not be read whole
  bool ok() const { return error.isEmpty(); }
};

// The 88 texts of the table from the lines of printtxt.out. A file short of 46
// lines, or a label line without "\", stops the reading there with an error;
// the texts before it are kept (they were printed before the failure). A label
// line's value is all after its first "\", whole.
ReportTable report_table(const QStringList& lines);
// Splits at every "\" (empty pieces kept).
QStringList mysplit_slash(const QString& text);
