/*
 * Tests the verb splitter and the word list of foundation/words.h. SplitVerb upper-cases the text,
 * ends the verb at the first blank or NUL and trims the rest, while SplitVerbKeepCase does the
 * same without changing case. SplitWords upper-cases and splits at blanks and NUL into a WordList
 * of at most 20 words, read back from 1 with Word.
 */
#include "foundation/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitVerbTest, Cases) {
  const struct {
    std::string text, verb, rest;
  } cases[] = {
      {"copy a.txt b:", "COPY", "A.TXT B:"},
      {"DIR", "DIR", ""},
      {"cd   \\dos  ", "CD", "\\DOS"},
      {"c:", "C:", ""},
      {"dir\t/w", "DIR\t/W", ""},  // only the blank ends the verb
      {std::string("ver\0x y", 7), "VER", "X Y"},
      {"\x84ndern x\x84", "\x8ENDERN", "X\x8E"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // Preset to "old" to show that both outputs are overwritten, even with empty strings.
    std::string verb = "old", rest = "old";
    SplitVerb(c.text, verb, rest);
    EXPECT_EQ(verb, c.verb) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(SplitVerbKeepCaseTest, Cases) {
  std::string verb, rest;
  SplitVerbKeepCase("Echo  Hello World ", verb, rest);
  EXPECT_EQ(verb, "Echo");
  EXPECT_EQ(rest, "Hello World");
  SplitVerbKeepCase("", verb, rest);
  EXPECT_EQ(verb, "");
  EXPECT_EQ(rest, "");
}

// The text is cut to 255 before splitting: "x " takes two, leaving 253 a's for the rest.
TEST(SplitVerbTest, LongTextsAreCutTo255) {
  std::string verb, rest;
  SplitVerb("x " + std::string(300, 'a'), verb, rest);
  EXPECT_EQ(verb, "X");
  EXPECT_EQ(rest, std::string(253, 'A'));
}

using Words = std::vector<std::string>;

TEST(SplitWordsTest, Cases) {
  // Built apart from the table: GCC 12 warns falsely about a concatenation inside it.
  std::string long_line(83, ' ');
  // 78 x's, a blank at 78, then four t's from 79: the cut to 79 drops the t's, leaving one word.
  long_line.replace(0, 78, 78, 'x').replace(79, 4, 4, 't');
  const struct {
    std::string text;
    Words words;
  } cases[] = {
      {"", {}},
      {"    ", {}},
      {"copy a.txt b:", {"COPY", "A.TXT", "B:"}},
      {"  copy   a.txt  ", {"COPY", "A.TXT"}},
      {"type \"my file.txt\"", {"TYPE", "\"MY", "FILE.TXT\""}},  // no quoting
      {std::string("a\0b", 3), {"A", "B"}},
      {"a\tb", {"A\tB"}},
      {"\x81" "ber", {"\x9A" "BER"}},
      {long_line, {std::string(78, 'X')}},
  };
  for (const auto& c : cases) {
    const WordList list = SplitWords(c.text);
    EXPECT_EQ(list.words, c.words) << c.text;
    // Count must agree with the number of words stored.
    EXPECT_EQ(list.Count(), c.words.size());
  }
}

TEST(SplitWordsTest, TwentyOneWordsKeepTheFirstTwenty) {
  std::string line;
  // Digits run 1 to 9 then 0, so word 20 is "0" and the dropped word 21 would be "1"; Word(0) and
  // Word(21) fall outside 1..20 and give empty.
  for (int i = 1; i <= 21; ++i) line += std::to_string(i % 10) + " ";
  const WordList list = SplitWords(line);
  ASSERT_EQ(list.Count(), 20u);
  EXPECT_EQ(list.Word(1), "1");
  EXPECT_EQ(list.Word(20), "0");
  EXPECT_EQ(list.Word(21), "");
  EXPECT_EQ(list.Word(0), "");
}

}  // namespace
