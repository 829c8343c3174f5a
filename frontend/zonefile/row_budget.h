#pragma once

#include <QString>

#include <array>

#include "units/row_groups.h"

// The weighted count of all rows of the input form, and the texts shown when a
// row count is refused or a row cannot be created.
namespace rows {

// Counts as the seven count combos show them (their leading numbers), in the
// order of row_groups().
struct RowCounts {
  std::array<double, kRowGroupCount> count{};

  double& operator[](RowGroupId id) { return count[static_cast<int>(id)]; }
  double operator[](RowGroupId id) const { return count[static_cast<int>(id)]; }
};

constexpr int kRowBudgetLimit = 78;

// The counts weighted by their groups' weights, summed in the groups' order, rounded.
int row_budget(const RowCounts& counts);
bool budget_allows(const RowCounts& counts);

// The refusal message: two lines joined by a line feed.
QString row_budget_message();

// The message of a failed row addition, i being the number of complete rows.
QString creation_failure_message(CreationFailureText variant, int i);

}  // namespace rows
