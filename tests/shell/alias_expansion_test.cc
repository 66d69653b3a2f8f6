// Command aliases as a table: the [COMMANDS] lines the table takes, and the lines an
// alias expands.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "shell/alias_expansion.h"

namespace alias_expansion_test {
namespace {

using Table = std::vector<std::string>;

TEST(AliasTable, TakesTheLinesOfTheSection) {
  Table table;
  for (const char* line : {"  ct=copytree ", "", ";cx=x", "#dx=x", "ll=dir /w"}) {
    EXPECT_TRUE(TakeAliasLine(table, line)) << line;
  }
  EXPECT_FALSE(TakeAliasLine(table, "[next]"));
  EXPECT_EQ(table, (Table{"CT=COPYTREE", "LL=DIR /W"}));
}

TEST(AliasTable, AnEntryHoldsSeventyNineCharacters) {
  Table table;
  EXPECT_TRUE(TakeAliasLine(table, "X=" + std::string(90, 'a')));
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0], "X=" + std::string(77, 'A'));
}

struct ExpansionCase {
  const char* name;
  Table table;
  std::string typed;
  std::optional<std::string> line;  // the expanded line, or nothing when not an alias
  std::string typed_after = "";
};

std::string ExpansionCaseName(const testing::TestParamInfo<ExpansionCase>& param) { return param.param.name; }

class AliasExpansionTest : public testing::TestWithParam<ExpansionCase> {};

TEST_P(AliasExpansionTest, ExpandedLine) {
  const ExpansionCase& c = GetParam();
  const std::optional<ReaderLine> expanded =
      ExpandCommandAlias(c.table, ReaderLine{UpperCase(c.typed), c.typed});
  ASSERT_EQ(expanded.has_value(), c.line.has_value());
  if (!expanded) return;
  EXPECT_EQ(expanded->line, *c.line);
  EXPECT_EQ(expanded->typed, c.typed_after);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AliasExpansionTest,
    testing::Values(
        ExpansionCase{"VerbReplaced", {"CT=COPYTREE"}, "ct a:\\x B:", "COPYTREE A:\\X B:",
                      "COPYTREE a:\\x B:"},
        ExpansionCase{"NotAnAlias", {"CT=COPYTREE"}, "dir ct", std::nullopt},
        ExpansionCase{"OnlyTheFirstWord", {"CT=COPYTREE"}, "ctx", std::nullopt},
        ExpansionCase{"BlankBeforeTheEqualsSign", {"CT =COPYTREE"}, "ct", std::nullopt},
        ExpansionCase{"EntryWithoutKey", {"=DIR", "DIR"}, "dir", std::nullopt},
        ExpansionCase{"BlankCommand", {"NC="}, "nc x", std::nullopt},
        ExpansionCase{"FirstMatchWins", {"CT=SAY ONE", "CT=SAY TWO"}, "ct", "SAY ONE ",
                      "SAY ONE "},
        ExpansionCase{"OneStepOnly", {"CT=DD", "DD=DIR"}, "ct x", "DD X", "DD x"},
        ExpansionCase{"CommandWithWords", {"LL=DIR /W"}, "ll *.txt", "DIR /W *.TXT",
                      "DIR /W *.txt"},
        ExpansionCase{"CutToSeventyNine", {"X=" + std::string(70, 'B')},
                      "x " + std::string(20, 'c'), std::string(70, 'B') + " " + std::string(8, 'C'),
                      std::string(70, 'B') + " " + std::string(8, 'c')}),
    ExpansionCaseName);

TEST(AliasLookUp, NameIsUpperCasedAndTrimmed) {
  const Table table{"CT=COPYTREE"};
  EXPECT_EQ(LookUpCommandAlias(table, " ct "), "COPYTREE");
  EXPECT_EQ(LookUpCommandAlias(table, "cx"), "");
}

}  // namespace
}  // namespace alias_expansion_test
