/*
 * Checks the fixed-width field readers and the comma-column finder. Real, integer, text and flag
 * fields are read from short texts, and any text that is not a number throws EngineFault. EXTRACT
 * records the 1-based start and end columns of each comma-separated field of a 160-character line
 * buffer built by make_line_buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine_errors.h"
#include "input_fields.h"

namespace input_fields_test {

using namespace kvz;

// A real with no decimal point gets two implied decimals (45 → 0.45, 5 → 0.05, and 25E1 → 0.25 ×
// 10 = 2.5). Blanks inside the field are dropped, and an empty or all-blank field reads as 0. Only
// seven characters are read, so 1.234567 becomes 1.23456 and 1000000.00 becomes 10000.0. The
// exponent may be marked by E, by D or by a bare sign (1.0+3 → 1000).
TEST(FieldReader, SevenCharacterReals) {
  struct Case { const char* text; float value; };
  const Case cases[] = {
      {"45.50", 45.5f},      {"45", 0.45f},        {" 4 5.5", 45.5f},    {"", 0.0f},
      {"       ", 0.0f},     {"25", 0.25f},        {"123", 1.23f},       {"1.234567", 1.23456f},
      {"123.4567", 123.456f}, {"-1000.00", -1000.0f}, {"5", 0.05f},     {"-12", -0.12f},
      {"+7.5", 7.5f},        {"2.0E+06", 2.0e6f},  {"1.5D2", 150.0f},    {"25E1", 2.5f},
      {".5", 0.5f},          {"5.", 5.0f},         {"1000000.00", 10000.0f}, {"1.0+3", 1000.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(read_real7(c.text), c.value) << '"' << c.text << '"';
  }
}

// Thirteen characters are read, so 12345.678 keeps all its digits. The two implied decimals still
// apply (-10 → -0.1), and 1234567890.123456 is cut after 1234567890.12.
TEST(FieldReader, ThirteenCharacterRealsReadFurther) {
  EXPECT_FLOAT_EQ(read_real13("12345.678"), 12345.678f);
  EXPECT_FLOAT_EQ(read_real13("-10"), -0.1f);
  EXPECT_FLOAT_EQ(read_real13("1234567890.123456"), 1234567890.12f);
}

TEST(FieldReader, NotANumberIsAFault) {
  // A tab is not read as a blank, and 9E99, which is beyond the range of float, is a fault like
  // any other malformed text.
  for (const char* text : {"abc", "1x", "-", ".", "1E", "1..2", "1e+", "9E99", "\t1"}) {
    EXPECT_THROW(read_real7(text), EngineFault) << '"' << text << '"';
  }
  EXPECT_THROW(read_int10("1.5"), EngineFault);
  EXPECT_THROW(read_int10("x"), EngineFault);
  EXPECT_THROW(read_int10("99999999999"), EngineFault);
}

TEST(FieldReader, IntegersTextsAndFlags) {
  EXPECT_EQ(read_int10(" 1 2"), 12);
  EXPECT_EQ(read_int10(""), 0);
  EXPECT_EQ(read_int10("-7"), -7);
  // read_int2 reads only the first two characters (123 → 12). read_text pads with blanks or cuts
  // to the given width. read_flag is true only when the field starts with a lowercase y.
  EXPECT_EQ(read_int2("123"), 12);
  EXPECT_EQ(read_int2(" 5"), 5);
  EXPECT_EQ(read_text("n", 2), "n ");
  EXPECT_EQ(read_text("abcdef", 3), "abc");
  EXPECT_TRUE(read_flag("y"));
  EXPECT_TRUE(read_flag("yes"));
  EXPECT_FALSE(read_flag("Y"));
  EXPECT_FALSE(read_flag(" y"));
  EXPECT_FALSE(read_flag(""));
}

TEST(Extract, FindsFieldColumns) {
  FieldColumns c;
  std::string b = make_line_buffer("0.75,1.00,U-Roof1,25.00");
  EXTRACT(b, c);
  ASSERT_EQ(c.count, 4);
  // Columns are 1-based and inclusive: 0.75 fills columns 1-4, the comma sits at 5, and the next
  // field starts at 6.
  EXPECT_EQ(c.start[0], 1);  EXPECT_EQ(c.end[0], 4);
  EXPECT_EQ(c.start[1], 6);  EXPECT_EQ(c.end[1], 9);
  EXPECT_EQ(c.start[2], 11); EXPECT_EQ(c.end[2], 17);
  EXPECT_EQ(c.start[3], 19); EXPECT_EQ(c.end[3], 23);
  EXPECT_EQ(c.field(b, 3), "U-Roof1");
  EXPECT_EQ(c.length(3), 7);
  // field and length take the 1-based field number, as start and end do when read through field.
  EXPECT_EQ(c.field(b, 5), "");  // missing field reads as blanks

  b = make_line_buffer("a,b,");
  EXTRACT(b, c);
  ASSERT_EQ(c.count, 3);
  // A trailing comma opens an empty third field whose end (4) is one less than its start (5), so
  // its length is zero.
  EXPECT_EQ(c.start[2], 5);
  EXPECT_EQ(c.end[2], 4);
  EXPECT_EQ(c.field(b, 3), "");
}

TEST(Extract, LineBufferCutsAndIgnoresColumn160) {
  std::string line(150, ' ');
  line[0] = 'a';
  line[1] = ',';
  line += "         Z";  // column 160
  line += "0123456789";  // beyond the buffer
  // make_line_buffer cuts or pads the line to exactly 160 characters.
  std::string b = make_line_buffer(line);
  ASSERT_EQ(b.size(), 160u);
  FieldColumns c;
  EXTRACT(b, c);
  EXPECT_EQ(c.count, 2);
  // The second field is empty, even though a Z stands in the last column.
  EXPECT_EQ(c.end[1], 2);  // Z in column 160 is not part of any field
}

TEST(Extract, FieldCountFaults) {
  FieldColumns c;
  std::string fifteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
  // Fifteen fields is the most allowed. A sixteenth throws, and so does a line with no comma,
  // including an empty one.
  EXPECT_NO_THROW(EXTRACT(make_line_buffer(fifteen), c));
  EXPECT_EQ(c.count, 15);
  EXPECT_THROW(EXTRACT(make_line_buffer(fifteen + ",16"), c), EngineFault);
  EXPECT_THROW(EXTRACT(make_line_buffer("no comma"), c), EngineFault);
  EXPECT_THROW(EXTRACT(make_line_buffer(""), c), EngineFault);
}

}  // namespace input_fields_test
