/*
 * Checks the byte case folders UpCaseChar and LoCaseChar against all 256 bytes, then the
 * whole-text UpperCase, LowerCase and Trim built on them. Each expected value starts as the byte
 * itself, moves by 32 inside the ASCII letter range, and is then overridden by a national table,
 * so the tables list only the bytes that fold differently from plain ASCII.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/text.h"

namespace {

// The national letters of code page 437 as the system folds them.
const std::map<int, int> kUpperNational = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0x41}, {0x84, 0x8E}, {0x85, 0x41}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0x45}, {0x89, 0x45}, {0x8A, 0x45}, {0x8B, 0x49}, {0x8C, 0x49},
    {0x8D, 0x49}, {0x91, 0x92}, {0x93, 0x4F}, {0x94, 0x99}, {0x95, 0x4F}, {0x96, 0x55},
    {0x97, 0x55}, {0x98, 0x59}, {0xA0, 0x41}, {0xA1, 0x49}, {0xA2, 0x4F}, {0xA3, 0x55},
    {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F}};
// Shorter than the upper table because the bytes that upper-case into plain ASCII letters have no
// way back.
const std::map<int, int> kLowerNational = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86},
                                           {0x90, 0x82}, {0x92, 0x91}, {0x99, 0x94},
                                           {0x9A, 0x81}, {0xA5, 0xA4}};

// Widens through unsigned char so bytes from 0x80 compare as 128 to 255 and not as negative
// values.
int Byte(char c) { return static_cast<unsigned char>(c); }

TEST(UpCaseCharTest, EveryByte) {
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 32;
    // The table step runs after the ASCII step and would win on a clash, but none of its keys lie
    // in 'a'..'z'.
    if (auto it = kUpperNational.find(c); it != kUpperNational.end()) expected = it->second;
    EXPECT_EQ(Byte(UpCaseChar(static_cast<char>(c))), expected) << "byte " << c;
  }
}

TEST(LoCaseCharTest, EveryByte) {
  for (int c = 0; c < 256; ++c) {
    int expected = c;
    if (c >= 'A' && c <= 'Z') expected = c + 32;
    if (auto it = kLowerNational.find(c); it != kLowerNational.end()) expected = it->second;
    EXPECT_EQ(Byte(LoCaseChar(static_cast<char>(c))), expected) << "byte " << c;
  }
}

// These ranges lie between 'z' and the first table key and past the last key of each table;
// LoCaseChar starts at 0xA6 because 0xA5 is its last key.
TEST(UpCaseCharTest, LeavesBytesOutsideItsRangesAlone) {
  for (int c = 0x7B; c <= 0x80; ++c) EXPECT_EQ(Byte(UpCaseChar(static_cast<char>(c))), c);
  for (int c = 0xA8; c <= 0xFF; ++c) EXPECT_EQ(Byte(UpCaseChar(static_cast<char>(c))), c);
  for (int c = 0xA6; c <= 0xFF; ++c) EXPECT_EQ(Byte(LoCaseChar(static_cast<char>(c))), c);
}

TEST(CaseTest, TablesAreNotInverse) {
  // é has a capital of its own and comes back; è folds into a plain E.
  EXPECT_EQ(Byte(LoCaseChar(UpCaseChar('\x82'))), 0x82);
  // Compared as char with 'e', since the result is plain ASCII and needs no widening.
  EXPECT_EQ(LoCaseChar(UpCaseChar('\x8A')), 'e');
}

TEST(CaseTest, WholeTextsKeepTheirLength) {
  EXPECT_EQ(UpperCase("dir c:\\Prog\x84m"), "DIR C:\\PROG\x8EM");
  EXPECT_EQ(LowerCase("DIR C:\\PROG\x8EM"), "dir c:\\prog\x84m");
  // Built with an explicit length so the NUL stays inside, showing that UpperCase walks the whole
  // length rather than stopping at a zero byte.
  const std::string with_nul("a\0b", 3);
  EXPECT_EQ(UpperCase(with_nul), std::string("A\0B", 3));
  EXPECT_EQ(UpperCase(""), "");
}

TEST(CaseTest, ResultsHoldAtMost255Characters) {
  EXPECT_EQ(UpperCase(std::string(300, 'a')), std::string(255, 'A'));
  EXPECT_EQ(LowerCase(std::string(300, 'A')), std::string(255, 'a'));
}

TEST(TrimTest, Cases) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {" \t \t ", ""},
      {"  dir  ", "dir"},
      {"\x01\x1F dir x\r\n", "dir x"},
      {"a  b", "a  b"},
      {std::string("\0x\0", 3), "x"},
      {"\xA0x\xFF", "\xA0x\xFF"},  // bytes above 32 are kept
  };
  // Trim drops bytes of 32 and below, NUL and controls included, from both ends and keeps inner
  // runs.
  for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << c.in;
}

}  // namespace
