#include <gtest/gtest.h>

#include <cmath>

#include "engine_errors.h"
#include "engine_test_support.h"
#include "library_lookups.h"

namespace library_lookups_test {

using namespace kvz;
using namespace kvz_test;

const std::string kCodeRoof1 = "U-Roof1        ";  // a 15-character code text

TEST(UTable, FirstLineWhoseColumnsMatchTheCodeWins) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  write_file("u.uta", "h,u\r\nsecond\r\nU-Roof12,0.500,2\r\nU-Roof1,0.213,1\r\n");
  float u = 0;
  std::string group;
  UTABLE("u.uta", kCodeRoof1, 1, 7, u, group);
  EXPECT_FLOAT_EQ(u, 0.5f);
  EXPECT_EQ(group, "2 ");
  // An empty code field matches the first data line.
  UTABLE("u.uta", std::string(15, ' '), 1, 0, u, group);
  EXPECT_FLOAT_EQ(u, 0.5f);
  // The whole code must match within its columns.
  UTABLE("u.uta", "U-Roof1,       ", 1, 8, u, group);
  EXPECT_FLOAT_EQ(u, 0.213f);
  EXPECT_EQ(group, "1 ");
}

TEST(UTable, SearchesAtMost1000DataLines) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  std::string text = "h,u\nsecond\n";
  for (int i = 0; i < 999; ++i) text += "X-" + std::to_string(i) + ",1.0,1\n";
  write_file("u.uta", text + "U-Roof1,0.213,1\n");
  float u = 0;
  std::string group;
  UTABLE("u.uta", kCodeRoof1, 1, 7, u, group);  // the 1000th data line
  EXPECT_FLOAT_EQ(u, 0.213f);
  write_file("u.uta", text + "X,1,1\nU-Roof1,0.213,1\n");  // the 1001st
  EXPECT_THROW(UTABLE("u.uta", kCodeRoof1, 1, 7, u, group), EngineFault);
}

TEST(UTable, FailuresEndTheRun) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  float u = 0;
  std::string group;
  try {
    UTABLE("missing.uta", kCodeRoof1, 1, 7, u, group);
    FAIL();
  } catch (const EngineStatus& s) {
    EXPECT_EQ(s.code(), 200);
  }
  write_file("u.uta", "h,u\nsecond\nU-Roof1,10.01,1\n");
  try {
    UTABLE("u.uta", kCodeRoof1, 1, 7, u, group);
    FAIL();
  } catch (const EngineStatus& s) {
    EXPECT_EQ(s.code(), 130);
  }
  write_file("u.uta", "h,u\n");
  EXPECT_THROW(UTABLE("u.uta", kCodeRoof1, 1, 7, u, group), EngineFault);
  write_file("u.uta", "h,u\nsecond\nno comma here\nU-Roof1,0.2,1\n");
  EXPECT_THROW(UTABLE("u.uta", kCodeRoof1, 1, 7, u, group), EngineFault);
  write_file("u.uta", "h,u\nsecond\nU-Roof1,abc,1\n");
  EXPECT_THROW(UTABLE("u.uta", kCodeRoof1, 1, 7, u, group), EngineFault);
  // The file name is held blank-padded to 80 characters.
  UTABLE("default.uta" + std::string(69, ' '), kCodeRoof1, 1, 7, u, group);
  EXPECT_FLOAT_EQ(u, 0.213f);
}

TEST(Profiles, RecordsAreReadByPositionInFreeFormat) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  std::string text = "header,p,l\r\n0,150\r\n1\r\n-20\r\n";  // record 2 goes on over two lines
  for (int h = 3; h <= 24; ++h) text += std::to_string(h - 1) + " , " + std::to_string(h) + ".5 extra\r\n";
  write_file("p.lig", text);
  auto p = read_profile_percents("p.lig");
  EXPECT_FLOAT_EQ(p[0], 150.0f);
  EXPECT_FLOAT_EQ(p[1], -20.0f);
  EXPECT_FLOAT_EQ(p[2], 3.5f);
  EXPECT_FLOAT_EQ(p[23], 24.5f);
  write_file("p.lig", text.substr(0, text.rfind("22 ,")));  // 23 records
  EXPECT_THROW(read_profile_percents("p.lig"), EngineFault);
  write_file("p.lig", "h\n1,x\n");
  EXPECT_THROW(read_profile_percents("p.lig"), EngineFault);
  EXPECT_THROW(read_profile_percents("none.lig"), EngineStatus);
}

// The first record of a profile, as text; the other 23 records follow it.
TEST(Profiles, FreeFormatRecordTexts) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  std::string rest;
  for (int h = 2; h <= 24; ++h) rest += std::to_string(h) + ",7\r\n";
  struct Case {
    const char* record;
    float percent;  // NAN: the run ends without a status file
  } cases[] = {
      {"1,50", 50.0f},
      {"1 50", 50.0f},
      {"1,,100", 100.0f},        // a run of separators is one separator
      {"1 , ,\t100", 100.0f},
      {",\r\n1,100", 100.0f},    // a line of separators holds no value
      {"1,\r\n\r\n100", 100.0f},  // the record goes on over the following lines
      {"+1,1.5D2", 150.0f},
      {"1,-2e1 9 9", -20.0f},    // the rest of the line is not read
      {"1,/", NAN},              // a slash is no number
      {"1,", NAN},               // the next line goes on the record: the records run out early
      {"1.5,50", NAN},           // the hour is a whole number
      {"1e0,50", NAN},
      {"h,50", NAN},
      {"1,50%", NAN},
      {"99999999999,50", NAN},
  };
  for (const Case& c : cases) {
    write_file("p.lig", std::string("header\r\n") + c.record + "\r\n" + rest);
    if (std::isnan(c.percent)) {
      EXPECT_THROW(read_profile_percents("p.lig"), EngineFault) << c.record;
      continue;
    }
    try {
      const auto p = read_profile_percents("p.lig");
      EXPECT_FLOAT_EQ(p[0], c.percent) << c.record;
      EXPECT_FLOAT_EQ(p[23], 7.0f) << c.record;
    } catch (const EngineFault& e) {
      ADD_FAILURE() << c.record << ": " << e.what();
    }
  }
}

TEST(Shading, FourteenValuesInFileOrder) {
  EngineFolder f;
  CurrentDir cd(f.dir());
  Array1<float, kShadingValues> v;
  read_shading_file("default.win", v);
  const float expected[kShadingValues] = {1.5f, 2.0f, 0.3f, 0.6f, 0.0f, 0.0f, 0.0f,
                                          0.0f, 0.1f, 0.45f, 0.0f, 0.1f, 0.45f, 0.0f};
  for (int i = 1; i <= kShadingValues; ++i) EXPECT_FLOAT_EQ(v(i), expected[i - 1]) << i;
  std::vector<std::string> lines = split_lines(read_file("default.win"));
  lines.resize(9);
  write_file("short.win", join_lines(lines));
  EXPECT_THROW(read_shading_file("short.win", v), EngineFault);
}

}  // namespace library_lookups_test
