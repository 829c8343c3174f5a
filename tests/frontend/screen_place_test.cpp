#include <gtest/gtest.h>

#include "widgets/screen_place.h"

namespace screen_place_test {

TEST(ScreenPlace, AWindowIsMovedOntoItsScreenAsLittleAsNeeded) {
  const QRect screen(1280, 0, 1366, 768);   // a second screen right of the first
  struct Case { QRect wanted; QPoint at; };
  const Case cases[] = {
      {{1400, 100, 300, 200}, {1400, 100}},    // on the screen: stays
      {{1265, 162, 286, 479}, {1280, 162}},    // beside a window near the left edge
      {{2500, 700, 300, 200}, {2346, 568}},    // past the right and bottom edges
      {{1300, -30, 300, 200}, {1300, 0}},      // above the top
      {{1200, 50, 1500, 900}, {1280, 0}},      // larger than the screen: its corner on it
  };
  for (const Case& c : cases) {
    const QRect kept = kept_on(c.wanted, screen);
    EXPECT_EQ(kept.topLeft(), c.at) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_EQ(kept.size(), c.wanted.size());
  }
}

TEST(ScreenPlace, CentredOnAnotherRectangle) {
  EXPECT_EQ(centred_on(QSize(400, 300), QRect(100, 50, 800, 600)), QRect(300, 200, 400, 300));
  EXPECT_EQ(centred_on(QSize(960, 540), QRect(0, 0, 798, 598)).topLeft(), QPoint(-81, 29));   // wider than it
}

}  // namespace screen_place_test
