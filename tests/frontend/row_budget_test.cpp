/*
 * Checks the row budget that limits the rows of the form's row groups, the exact texts shown when
 * the budget is exceeded or creating rows fails, and the consistency of the row group definitions.
 * row_budget weights each of the seven counts and rounds the sum, and budget_allows accepts totals
 * of up to 78 in these cases and refuses 84 and above.
 */
#include <gtest/gtest.h>

#include "zonefile/row_budget.h"
#include "units/row_groups.h"

namespace row_budget_test {

using namespace rows;

TEST(RowBudget, WeightsAndLimit) {
  struct Case {
    rows::RowCounts counts;  // form/layout.h has a RowCounts of its own
    int budget;
    bool allowed;
  };
  // The cases fix some of the weights: the first and second counts weigh 4 each and the sixth
  // weighs 8, and all ones total 30. So 0.4 × 4 = 1.6 rounds to 2.
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, 30, true},
      {{2, 1, 1, 1, 1, 1, 1}, 34, true},
      {{1, 1, 1, 1, 1, 7, 1}, 78, true},
      {{1, 1, 1, 1, 1, 8, 1}, 86, false},
      {{2, 8, 2, 2, 2, 1, 2}, 76, true},
      {{2, 8, 2, 2, 2, 2, 2}, 84, false},
      {{2, 8, 2, 2, 2, 8, 2}, 132, false},
      {{0, 0, 0, 0, 0, 0, 0}, 0, true},
      {{0.4, 0, 0, 0, 0, 0, 0}, 2, true},  // shown counts are numbers, the sum is rounded
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row_budget(c.counts), c.budget) << c.budget;
    EXPECT_EQ(budget_allows(c.counts), c.allowed) << c.budget;
  }
}

TEST(RowBudget, MessagesKeepTheirBlanks) {
  // The texts are compared exactly, including the double blank and the differing endings.
  EXPECT_EQ(row_budget_message(),
            "Low System Resource! Please try again with a smaller number\n"
            "or try to lower the number of wall, window,...etc. at some other locations.");
  EXPECT_EQ(creation_failure_message(CreationFailureText::first, 2),
            "Low System Resource! Maximum number is 2 Please save your input before proceed.");
  EXPECT_EQ(creation_failure_message(CreationFailureText::second, 1), "Maximum number is 1");
  EXPECT_EQ(creation_failure_message(CreationFailureText::third, 1),
            "Low System Resource! Maximum number is 1  Please save your input before continue.");
}

TEST(RowGroups, EachGroupIsConsistent) {
  ASSERT_EQ(row_groups().size(), 7);
  for (const RowGroupDef& g : row_groups()) {
    EXPECT_TRUE(g.creation_order.contains(g.reference_array)) << g.frame.toStdString();
    // The three orders must be permutations of one another, so their sorted copies are compared.
    QStringList a = g.creation_order, b = g.tab_order, c = g.removal_order;
    a.sort();
    b.sort();
    c.sort();
    EXPECT_EQ(a, b) << g.frame.toStdString();
    EXPECT_EQ(a, c) << g.frame.toStdString();
    // Each group's count combo must lead back to that same group.
    EXPECT_EQ(row_group_of_count_combo(g.count_combo), &g);
  }
  EXPECT_EQ(row_group(RowGroupId::glass).tab_order[2], "Combo52");
  EXPECT_EQ(row_group(RowGroupId::equipment).tab_order[1], "Text5");
  // A row element is named by its array name, an underscore and its index.
  EXPECT_EQ(element_name("Combo6", 1), "Combo6_1");
}

}  // namespace row_budget_test
