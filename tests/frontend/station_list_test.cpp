/*
 * Tests station_catalogue, which turns station file lines of name, latitude and three temperatures
 * into combo items and comma-separated tag strings. Bangkok comes first and User Input last. An
 * empty list, an empty line, or a line with fewer than five fields yields no catalogue.
 */
#include <gtest/gtest.h>

#include "form/station_list.h"

namespace station_list_test {

TEST(StationCatalogue, FileLinesFollowBangkok) {
  // Fields after the fifth are ignored, and the text " 6.6" goes into the range tag unchanged,
  // leading space included.
  const auto c = station_catalogue({"Chiang Mai,18.78,13.1,37.7,22.4", "Phuket,7.88, 6.6,34.2,25.6,x,y"});
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->items, QStringList({"Bangkok", "Chiang Mai", "Phuket", "User Input"}));
  EXPECT_EQ(c->latitude_tag, "1,0,0,0,0,13.73,18.78,7.88,");
  EXPECT_EQ(c->range_tag, "1,0,temperature,SI,10.00,10.00,13.1, 6.6,");
  EXPECT_EQ(c->dry_bulb_tag, "1,0,temperature,SI,35.00,35.00,37.7,34.2,");
  EXPECT_EQ(c->wet_bulb_tag, "1,0,temperature,SI,27.78,27.78,22.4,25.6,");
}

TEST(StationCatalogue, EmptyFileOrShortLineIsRefused) {
  EXPECT_FALSE(station_catalogue({}).has_value());
  EXPECT_FALSE(station_catalogue({"Chiang Mai,18.78,13.1,37.7,22.4", "Phuket,7.88,6.6,34.2"}).has_value());
  EXPECT_FALSE(station_catalogue({""}).has_value());
}

}  // namespace station_list_test
