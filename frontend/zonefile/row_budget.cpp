/*
 * Weighs the form's row counts against a fixed limit and builds the texts shown when a row count
 * is refused or a row cannot be added.
 */
#include "zonefile/row_budget.h"

#include <cmath>

namespace rows {

int row_budget(const RowCounts& c) {
  double sum = 0;
  // Each group's count is multiplied by its weight in row_groups() order. The sum is rounded only
  // once, with halves away from zero, so fractional weights add up before any rounding.
  for (const RowGroupDef& g : row_groups()) sum += g.weight * c[g.id];
  return static_cast<int>(std::lround(sum));
}

bool budget_allows(const RowCounts& counts) { return row_budget(counts) <= kRowBudgetLimit; }

QString row_budget_message() {
  return QStringLiteral("Low System Resource! Please try again with a smaller number") + QChar(10) +
         QStringLiteral("or try to lower the number of wall, window,...etc. at some other locations.");
}

QString creation_failure_message(CreationFailureText variant, int i) {
  const QString n = QString::number(i);
  // The three variants differ only in wording and spacing around the number of complete rows.
  switch (variant) {
    case CreationFailureText::first:
      return "Low System Resource! Maximum number is " + n + " Please save your input before proceed.";
    case CreationFailureText::second:
      return "Maximum number is " + n;
    case CreationFailureText::third:
      return "Low System Resource! Maximum number is " + n + "  Please save your input before continue.";
  }
  return {};
}

}  // namespace rows
