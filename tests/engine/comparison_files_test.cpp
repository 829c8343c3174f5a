/*
 * Tests the kvz comparison files. passes_with gives each pass a load and the smallest standard
 * size that holds it. sorted_order ranks the passes by load through sort_with_order.
 * comparison_texts turns the passes, that order, the floor area and the zone height into the ai3,
 * ai4 and ai6 texts. ai6 puts every pass under a group, ai4 names the zone's group, and ai3 holds
 * fourteen lines per group for at most nine groups. The cases check layout, grouping, loads that
 * no size fits, hand-worked averages and the soundness flag.
 */
#include "comparison_files.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace comparison_files_test {

// getline drops the final newline without adding an empty line, so " 1\n" gives the single line "
// 1".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Passes with load = `load_of(p)` and size from the standard table rule.
template <class LoadOf>
kvz::ComparisonPasses passes_with(LoadOf load_of) {
  static const int sizes[] = {6000, 9000, 12000, 18000, 24000, 30000, 36000, 42000, 48000, 60000,
                              90000, 120000, 180000, 240000, 300000, 360000, 420000, 480000, 540000,
                              600000, 660000, 720000, 780000, 840000, 900000, 960000, 1020000, 1080000,
                              1140000, 1200000};
  // Value-initialized, so a size that no table entry fits stays zero.
  kvz::ComparisonPasses passes{};
  for (int p = 1; p <= kvz::kPasses; ++p) {
    auto& m = passes[static_cast<std::size_t>(p - 1)];
    m.load = load_of(p);
    // Takes the first size not below the load. A load of 6001 gets 9000. 1300000, or a NaN that
    // compares false, finds none and keeps size 0.
    for (int s : sizes)
      if (s >= m.load) {
        m.size = s;
        break;
      }
  }
  return passes;
}

// Starts from the identity order 1..kPasses. After sort_with_order sorts the copied loads,
// order[j] is the 1-based pass with the j-th smallest load.
kvz::PassOrder sorted_order(const kvz::ComparisonPasses& passes) {
  kvz::PassLoads loads{};
  kvz::PassOrder order{};
  for (int p = 1; p <= kvz::kPasses; ++p) {
    loads[static_cast<std::size_t>(p - 1)] = passes[static_cast<std::size_t>(p - 1)].load;
    order[static_cast<std::size_t>(p - 1)] = p;
  }
  kvz::sort_with_order(kvz::kPasses, loads, order);
  return order;
}

TEST(ComparisonSort, AscendingWithPermutationAndStableTies) {
  kvz::PassLoads values{};
  kvz::PassOrder order{};
  for (int i = 0; i < kvz::kPasses; ++i) {
    // Only the values 0 to 4 occur, so each repeats many times and the tie rule is exercised.
    values[static_cast<std::size_t>(i)] = (i * 37) % 5;  // many ties
    order[static_cast<std::size_t>(i)] = i + 1;
  }
  const kvz::PassLoads before = values;
  kvz::sort_with_order(kvz::kPasses, values, order);
  for (std::size_t j = 0; j + 1 < values.size(); ++j) {
    ASSERT_LE(values[j], values[j + 1]);
    // Equal loads must keep their starting order, which makes the sort stable.
    if (values[j] == values[j + 1]) {
      EXPECT_LT(order[j], order[j + 1]);
    }
  }
  // Checks that order is a permutation: pass order[j] held the j-th sorted value before sorting.
  for (std::size_t j = 0; j < values.size(); ++j)
    EXPECT_EQ(before[static_cast<std::size_t>(order[j] - 1)], values[j]);
}

TEST(ComparisonFiles, AllLoadsInOneSizeMakeOneGroup) {
  // Loads of 50 to 4100 all fit 6000, so all 82 passes form one group.
  const auto passes = passes_with([](int p) { return 50 * p; });
  const auto texts = kvz::comparison_texts(passes, sorted_order(passes), 10.0f, 3.0f);
  const auto ai3 = lines_of(texts.ai3);
  ASSERT_EQ(ai3.size(), 14u);
  EXPECT_EQ(ai3[0], "1 (82)");
  EXPECT_EQ(ai3[7], "1 (82)");
  EXPECT_EQ(ai3[13], " 6000");
  EXPECT_EQ(texts.ai4, " 1\n");
  const auto ai6 = lines_of(texts.ai6);
  ASSERT_EQ(ai6.size(), 82u);
  // Each line has the group in columns 1-3, two spaces, and the pass in columns 6-8. Loads rise
  // with the pass, so line j holds pass j + 1.
  for (std::size_t j = 0; j < ai6.size(); ++j) {
    EXPECT_EQ(ai6[j].size(), 8u);
    EXPECT_EQ(ai6[j].substr(0, 5), "  1  ");
    EXPECT_EQ(std::stoi(ai6[j].substr(5, 3)), static_cast<int>(j) + 1);
  }
}

TEST(ComparisonFiles, GroupsAboveNineAppearOnlyInTheGroupList) {
  // Twelve sizes: passes 1..7 in 6000, then six passes per size up to 120000.
  const int loads[] = {5000, 8000, 11000, 17000, 23000, 29000, 35000, 41000, 47000, 59000, 89000, 119000};
  // Passes 1-16 take 5000, which fits 6000. Each later run of six takes loads[(p - 17) / 6 + 1],
  // so passes 77-82 get 119000 in 120000, for twelve groups.
  const auto passes = passes_with([&](int p) { return p <= 16 ? loads[0] : loads[(p - 17) / 6 + 1]; });
  const auto texts = kvz::comparison_texts(passes, sorted_order(passes), 10.0f, 3.0f);
  // 126 lines are nine groups of fourteen, so groups 10 to 12 appear only in ai6 and ai4.
  EXPECT_EQ(lines_of(texts.ai3).size(), 126u);
  const auto ai6 = lines_of(texts.ai6);
  EXPECT_EQ(ai6.front(), "  1    1");
  EXPECT_EQ(ai6.back(), " 12   82");  // the zone has the largest load
  EXPECT_EQ(texts.ai4, " 12\n");
  // Group 9 starts at index 14 * 8, and its line shows its six members.
  EXPECT_EQ(lines_of(texts.ai3)[14 * 8], "9 ( 6)");
}

TEST(ComparisonFiles, LoadBeyondLargestSizeJoinsTheLastGroupWithSizeZero) {
  // The zone's 1300000 is above the largest size, while the other passes, at 20000 + p, fit 24000.
  // Even so, one group is expected, with a size line of 0.
  const auto passes = passes_with([](int p) { return p == kvz::kZonePass ? 1300000 : 20000 + p; });
  const auto texts = kvz::comparison_texts(passes, sorted_order(passes), 10.0f, 3.0f);
  const auto ai3 = lines_of(texts.ai3);
  ASSERT_EQ(ai3.size(), 14u);
  EXPECT_EQ(ai3[0], "1 (82)");
  EXPECT_EQ(ai3[13], " 0");
  EXPECT_EQ(lines_of(texts.ai6).back(), "  1   82");
}

TEST(ComparisonFiles, LoadsBeyondTheIntegerRangeOrNoNumberSortLastInTheLastGroup) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Every pass in 6000 but three: 3e9, no number and infinite.
  auto passes = passes_with([](int p) { return 5000 + p; });
  for (auto [p, load] : {std::pair{10, nan}, {20, inf}, {82, 3e9}})
    passes[static_cast<std::size_t>(p - 1)] = {0, 0.0f, 0.0f, 0.0f, load, 0, 0, 0};  // no size fits
  const auto texts = kvz::comparison_texts(passes, sorted_order(passes), 10.0f, 3.0f);
  const auto ai6 = lines_of(texts.ai6);
  ASSERT_EQ(ai6.size(), 82u);
  // The expected order 82, 20, 10 puts 3e9 before infinity and NaN after both, behind every finite
  // load.
  EXPECT_EQ(ai6[79], "  1   82");
  EXPECT_EQ(ai6[80], "  1   20");
  EXPECT_EQ(ai6[81], "  1   10");
  const auto ai3 = lines_of(texts.ai3);
  ASSERT_EQ(ai3.size(), 14u);
  EXPECT_EQ(ai3[9], " NaN");  // the average load
  // The last group holds loads that no size fits, so its size line reads 0.
  EXPECT_EQ(ai3[13], " 0");
}

// The averages must be finite numbers, and the loads, air quantities and air
// changes among them not negative; people and densities follow the input.
TEST(ComparisonFiles, AveragesThatAreNotSoundAreFlagged) {
  struct Case {
    const char* name;
    float zone_height;
    kvz::ComparisonMember zone;
    bool sound;
  };
  // A height of 1e-38 is flagged just like zero. The check therefore judges the averages that
  // result, not only a zero divisor.
  const Case cases[] = {
      {"plain", 3.0f, {2, 30.0f, 10.0f, 5.0f, 5000, 500, 300, 6000}, true},
      {"negative_plug_density", 3.0f, {2, 30.0f, 10.0f, -5.0f, 5000, 500, 300, 6000}, true},
      {"zone_height_zero", 0.0f, {2, 30.0f, 10.0f, 5.0f, 5000, 500, 300, 6000}, false},
      {"zone_height_1e-38", 1e-38f, {2, 30.0f, 10.0f, 5.0f, 5000, 500, 300, 6000}, false},
      {"negative_load", 3.0f, {2, 30.0f, 10.0f, 5.0f, -5000, -500, 0, 6000}, false},
  };
  for (const Case& c : cases) {
    // The zone alone in group 1, every other pass in group 2.
    auto passes = passes_with([](int) { return 10000; });
    passes[kvz::kZonePass - 1] = c.zone;
    const auto texts = kvz::comparison_texts(passes, sorted_order(passes), 10.0f, c.zone_height);
    EXPECT_EQ(texts.figures_sound, c.sound) << c.name;
  }
}

TEST(ComparisonFiles, AveragesOfAGroupAreWorkedByHand) {
  // Group 1: passes 1 and 2; every other pass in group 2.
  auto passes = passes_with([](int p) { return p <= 2 ? 5000 + p : 7000; });
  passes[0] = {2, 30.0f, 10.0f, 5.0f, 5001, 500, 300, 6000};
  passes[1] = {3, 40.0f, 12.0f, 7.0f, 5002, 501, 400, 6000};
  // floor 10 m2, height 3 m: room factor 3 * 10 * 10.76 * 3.28 / 60 = 17.6464
  const auto ai3 = lines_of(kvz::comparison_texts(passes, sorted_order(passes), 10.0f, 3.0f).ai3);
  ASSERT_EQ(ai3.size(), 28u);
  const double expected[] = {2.5, 0.25, 35.0, 35.0 / 17.6464, 11.0, 6.0, 0.0, 17.0, 5001.5, 500.5,
                             350.0, 350.0 / 17.6464};
  EXPECT_EQ(ai3[0], "1 ( 2)");
  for (int line = 2; line <= 13; ++line) {
    if (line == 8) continue;
    EXPECT_NEAR(std::stod(ai3[static_cast<std::size_t>(line - 1)]), expected[line - 2], 1e-4) << line;
  }
  EXPECT_EQ(ai3[13], " 6000");
  EXPECT_EQ(ai3[14], "2 (80)");
  EXPECT_EQ(ai3[27], " 9000");
}

}  // namespace comparison_files_test
