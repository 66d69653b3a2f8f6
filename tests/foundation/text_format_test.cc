/*
 * Tests the padders, the tab expander and the word splitters of foundation/text.h. Every one caps
 * its output, at 255 characters for the padders and the expander and at 79 characters and 10 or 20
 * words for the splitters. The table tests print each input on failure so a broken case can be
 * told apart from its neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text.h"

namespace {

// A width below the text's length leaves it as it is; the three-argument forms take the fill
// character before the width; a width of 400 is clamped to 255.
TEST(PadTest, Cases) {
  EXPECT_EQ(PadLeft("12", 5), "   12");
  EXPECT_EQ(PadRight("12", 5), "12   ");
  EXPECT_EQ(PadLeft("123", 2), "123");
  EXPECT_EQ(PadRight("123", 2), "123");
  EXPECT_EQ(PadLeft("123", 3), "123");
  EXPECT_EQ(PadLeft("7", '0', 3), "007");
  EXPECT_EQ(PadRight("A", '.', 4), "A...");
  EXPECT_EQ(PadRight("", 0), "");
  EXPECT_EQ(PadRight("", '-', 3), "---");
  EXPECT_EQ(PadRight("x", 400).size(), 255u);
}

// Stops fall on multiples of the width. For "A\t\tB" at width 4: A fills column 0, the first tab
// runs to 4, the second to 8, so B follows seven blanks. Width 0 gives empty output, even the
// characters before the tab.
TEST(ExpandTabsTest, Cases) {
  const struct {
    std::string in;
    int width;
    std::string out;
  } cases[] = {
      {"A\tB", 8, "A       B"},
      {"\tB", 8, "        B"},
      {"ABCDEFGH\tI", 8, "ABCDEFGH        I"},  // a tab on a stop goes to the next
      {"A\t\tB", 4, "A       B"},
      {"A\tB", 1, "A B"},
      {"A\tB", 0, ""},
      {"no tabs", 8, "no tabs"},
      {"", 8, ""},
  };
  for (const auto& c : cases) {
    // The width is cast to uint8_t, the type ExpandTabs takes.
    EXPECT_EQ(ExpandTabs(c.in, static_cast<uint8_t>(c.width)), c.out) << c.in << " " << c.width;
  }
}

TEST(ExpandTabsTest, OutputEndsAt255) {
  EXPECT_EQ(ExpandTabs(std::string(300, 'x'), 8), std::string(255, 'x'));
  // 250 characters, then a tab whose stop (256) lies beyond: the output ends there.
  EXPECT_EQ(ExpandTabs(std::string(250, 'x') + "\tY", 8), std::string(250, 'x'));
  // A stop at exactly 255 is still reached.
  EXPECT_EQ(ExpandTabs(std::string(250, 'x') + "\tY", 5),
            std::string(250, 'x') + std::string(5, ' '));
  // The first tab reaches the stop at 255; the next stop, 510, lies beyond the cap, so the result
  // is 255 blanks.
  EXPECT_EQ(ExpandTabs(std::string(256, '\t'), 255), std::string(255, ' '));
}

// Words count from 1; word 0 or one past the last is empty. A run of delimiters, or delimiters at
// the start, makes a single break, so word 2 of "KEY = VALUE" is VALUE. The "A\0B" case shows a
// NUL ends a word here.
TEST(ExtractWordTest, Cases) {
  const struct {
    int n;
    std::string text, delimiters, out;
  } cases[] = {
      {1, "KEY=VALUE", " =", "KEY"},
      {2, "KEY = VALUE", " =", "VALUE"},
      {1, "  KEY=VALUE", " =", "KEY"},
      {3, "a b", " ", ""},
      {0, "a b", " ", ""},
      {1, "", " ", ""},
      {1, "   ", " ", ""},
      {2, "C:\\DOS\\EDIT.COM", std::string(kPathSeparators), "DOS"},
      {3, "C:\\DOS\\EDIT.COM", std::string(kPathSeparators), "EDIT.COM"},
      {2, std::string("A\0B", 3), std::string(kPathSeparators), "B"},
      {1, "*.TXT?X", std::string(kWildcards), ".TXT"},
      {2, "*.TXT?X", std::string(kWildcards), "X"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractWord(static_cast<uint8_t>(c.n), c.text, c.delimiters), c.out)
        << c.n << " of " << c.text;
  }
}

using Words = std::vector<std::string>;

// Splits at blanks only: a tab inside a word stays, but a word that is only a tab trims to nothing
// and is dropped. At most 10 words are kept, each cut to 79 characters.
TEST(SplitUpperWordsTest, Cases) {
  EXPECT_EQ(SplitUpperWords(""), Words{});
  EXPECT_EQ(SplitUpperWords("   "), Words{});
  EXPECT_EQ(SplitUpperWords(" copy  a.txt\tb: "), (Words{"COPY", "A.TXT\tB:"}));
  EXPECT_EQ(SplitUpperWords("a \t b"), (Words{"A", "B"}));  // a tab alone trims away
  EXPECT_EQ(SplitUpperWords("\x84x"), Words{"\x8EX"});
  EXPECT_EQ(SplitUpperWords("1 2 3 4 5 6 7 8 9 10 11 12"),
            (Words{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(SplitUpperWords(std::string(100, 'a') + " b"),
            (Words{std::string(79, 'A'), "B"}));
  // A word cut to 79 characters does not end on the control characters at the cut.
  EXPECT_EQ(SplitUpperWords(std::string(77, 'a') + "		zz b"),
            (Words{std::string(77, 'A'), "B"}));
}

// No quoting: quotes stay inside their words. Here the input, not each word, is cut to 79, so 78
// x's and a blank fill it and "tail" is lost, while 77 x's leave room for "t".
TEST(SplitWordsKeepCaseTest, Cases) {
  EXPECT_EQ(SplitWordsKeepCase(""), Words{});
  EXPECT_EQ(SplitWordsKeepCase(" \t "), Words{});
  EXPECT_EQ(SplitWordsKeepCase("Copy  \"My File\" b:"),
            (Words{"Copy", "\"My", "File\"", "b:"}));
  // Only the first 79 characters are split.
  EXPECT_EQ(SplitWordsKeepCase(std::string(78, 'x') + " tail"),
            (Words{std::string(78, 'x')}));
  EXPECT_EQ(SplitWordsKeepCase(std::string(77, 'x') + " tail"),
            (Words{std::string(77, 'x'), "t"}));
  // At most 20 words: 30 words of one letter fit in 79 characters.
  std::string many;
  // The letter is 'a' plus i mod 26, so the twentieth word (i is 19) is "t".
  for (int i = 0; i < 30; ++i) many += std::string(1, static_cast<char>('a' + i % 26)) + " ";
  const Words words = SplitWordsKeepCase(many);
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words[19], "t");
}

}  // namespace
