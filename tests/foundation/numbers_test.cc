/*
 * Table tests of turning text into numbers and numbers into text. TextToLong reads an optional
 * sign, then decimal digits or "$" hex, with blanks allowed around the number. On success it
 * returns true, sets position to 0 and stores an int32. On failure it reports a 1-based position
 * and leaves the value untouched. TextToInt, TextToWord and TextToByte keep only the low 16 or 8
 * bits of what they read without reporting an error, yet still fail on bad text. LongToText
 * formats values, including ones wider than 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/text.h"

namespace {

// position is 1-based. "12x" fails at 3, where the x is, and a leading blank counts, so " 12x"
// fails at 4. Text that ends too early reports one past its end, so "-" gives 2. An overflow
// points at the digit that made the value too large: the tenth in "2147483648".
struct LongCase {
  std::string text;
  bool ok;
  int32_t value;  // when ok
  int position;   // when not ok
};

TEST(TextToLongTest, Cases) {
  const LongCase cases[] = {
      {" 42  ", true, 42, 0},
      {"42", true, 42, 0},
      {"+42", true, 42, 0},
      {"-42", true, -42, 0},
      {"  -7", true, -7, 0},
      {"$1F", true, 31, 0},
      {"$1f", true, 31, 0},
      {"-$10", true, -16, 0},
      {"$7FFFFFFF", true, 2147483647, 0},
      {"2147483647", true, 2147483647, 0},
      {"-2147483648", true, INT32_MIN, 0},
      {"007", true, 7, 0},
      {"", false, 0, 1},
      {"    ", false, 0, 1},
      {"12x", false, 0, 3},
      {" 12x", false, 0, 4},
      {"x", false, 0, 1},
      {"-", false, 0, 2},
      {"+", false, 0, 2},
      {"$", false, 0, 2},
      {"$G", false, 0, 2},
      {"- 5", false, 0, 2},
      {"1 2", false, 0, 2},     // blanks inside are not cut
      {"12\t", false, 0, 3},    // only blanks are cut at the end
      {"1.5", false, 0, 2},
      {"0x10", false, 0, 2},
      {"$1FG", false, 0, 4},
      {"2147483648", false, 0, 10},  // the digit that makes it too large
      {"-2147483649", false, 0, 11},
      {"$80000000", false, 0, 9},
      {"99999999999999999999", false, 0, 10},
  };
  for (const LongCase& c : cases) {
    // The values are seeded so that a success which never sets position to 0, or a failure which
    // writes to value, shows up.
    int32_t value = 12345;
    int position = -1;
    EXPECT_EQ(TextToLong(c.text, value, position), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(value, c.value) << "'" << c.text << "'";
      EXPECT_EQ(position, 0) << "'" << c.text << "'";
    } else {
      EXPECT_EQ(position, c.position) << "'" << c.text << "'";
      EXPECT_EQ(value, 12345) << "a failed parse stores nothing: '" << c.text << "'";
    }
  }
}

// Values wrap modulo 65536 into a signed 16-bit value. "40000" gives 40000 - 65536 = -25536,
// "-32769" gives 32767, and "$12345" keeps 0x2345.
TEST(TextToIntTest, KeepsTheLow16BitsWithoutAnError) {
  const struct {
    std::string text;
    int16_t value;
  } cases[] = {
      {" 42  ", 42}, {"$1F", 31}, {"-1", -1}, {"32767", 32767}, {"32768", -32768},
      {"40000", -25536}, {"65536", 0}, {"$12345", 0x2345}, {"-32769", 32767},
  };
  for (const auto& c : cases) {
    int16_t value = 0;
    int position = -1;
    EXPECT_TRUE(TextToInt(c.text, value, position)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  int16_t value = 0;
  int position = 0;
  EXPECT_FALSE(TextToInt("", value, position));
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(TextToInt("12x", value, position));
  EXPECT_EQ(position, 3);
  // A value beyond 32 bits still fails, so only the cut from 32 bits down to 16 goes without an
  // error.
  EXPECT_FALSE(TextToInt("99999999999", value, position));  // beyond 32 bits still fails
}

// 70000 - 65536 = 4464, and "-1" wraps to 65535.
TEST(TextToWordTest, KeepsTheLow16Bits) {
  const struct {
    std::string text;
    uint16_t value;
  } cases[] = {{"65535", 65535}, {"65536", 0}, {"-1", 65535}, {"$FFFF", 65535}, {"70000", 4464}};
  for (const auto& c : cases) {
    uint16_t value = 0;
    int position = -1;
    EXPECT_TRUE(TextToWord(c.text, value, position)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// 300 - 256 = 44, and "-3" wraps to 253. A lone "-" still fails, at position 2.
TEST(TextToByteTest, KeepsTheLow8Bits) {
  const struct {
    std::string text;
    uint8_t value;
  } cases[] = {{"0", 0}, {"20", 20}, {"255", 255}, {"256", 0}, {"300", 44}, {"-1", 255},
               {"-3", 253}, {"$FF", 255}};
  for (const auto& c : cases) {
    uint8_t value = 0;
    int position = -1;
    EXPECT_TRUE(TextToByte(c.text, value, position)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  uint8_t value = 0;
  int position = 0;
  EXPECT_FALSE(TextToByte("-", value, position));
  EXPECT_EQ(position, 2);
}

TEST(LongToTextTest, Cases) {
  EXPECT_EQ(LongToText(0), "0");
  EXPECT_EQ(LongToText(42), "42");
  EXPECT_EQ(LongToText(-42), "-42");
  EXPECT_EQ(LongToText(1234567), "1234567");
  EXPECT_EQ(LongToText(INT32_MIN), "-2147483648");
  // 5000000000 does not fit in 32 bits, so LongToText takes a wider argument than TextToLong
  // produces.
  EXPECT_EQ(LongToText(5000000000LL), "5000000000");
}

}  // namespace
