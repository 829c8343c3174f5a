#pragma once

#include <QString>

// The weighted count of all rows of the input form, and the texts shown when a
// row count is refused or a row cannot be created.
namespace rows {

// Counts as the seven count combos show them (their leading numbers).
struct RowCounts {
  double roof = 0, wall = 0, partition = 0, ceiling = 0, floor = 0, glass = 0, equipment = 0;
};

constexpr int kRowBudgetLimit = 78;

// 4 roof + 4 wall + 3 partition + 3 ceiling + 3 floor + 8 glass + 5 equipment, rounded.
int row_budget(const RowCounts& counts);
bool budget_allows(const RowCounts& counts);

// The refusal message: two lines joined by a line feed.
QString row_budget_message();

enum class CreationFailureText { first, second, third };
// The message of a failed row addition, i being the number of complete rows.
QString creation_failure_message(CreationFailureText variant, int i);

}  // namespace rows
