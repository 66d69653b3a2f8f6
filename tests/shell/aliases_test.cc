// Command aliases (NEWCOMMAND, LISTCOMMANDS, expansion) and directory aliases (ALIAS).
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

class AliasTest : public testing::TestWithParam<Scenario> {};

TEST_P(AliasTest, Transcript) { CheckScenario(GetParam()); }

// A [COMMANDS] section of `count` aliases A1=SAY 1 ... with a comment among them.
std::string ManyAliases(int count) {
  std::string text = "[nuv]\nNUV-PROMPT=$p$g\n\n[commands]\n;CT=COPYTREE\n# note\n\n";
  for (int i = 1; i <= count; ++i) {
    text += "A" + std::to_string(i) + "=SAY " + std::to_string(i) + "\n";
  }
  return text + "[directories]\nW=C:\\WINDOWS\n";
}

INSTANTIATE_TEST_SUITE_P(
    CommandAliases, AliasTest,
    testing::Values(
        Scenario{"NewCommandDefinesAndExpands", Lines({"newcommand p pwd", "p"}),
                 {"New Command Alias:\n", "\"P\" = \"PWD\"", "p\nPWD \n",
                  "Current Directory = C:\\WORK"}},
        Scenario{"AliasKeepsTheRestOfTheLine", Lines({"newcommand s say", "s hi there"}),
                 {"\"S\" = \"SAY\"", "SAY HI THERE\n", "| HI THERE"}},
        Scenario{"AliasWithBlanksInTheCommand", Lines({"newcommand hw say hello world", "hw"}),
                 {"\"HW\" = \"SAY HELLO WORLD\"", "| HELLO WORLD"}},
        Scenario{"NewCommandWithoutCommandShowsSyntax", Lines({"newcommand ct"}),
                 {"\"NewCommand\"\n", "Syntax = NewCommand <Alias>  <Command>\n",
                  "e.g.     NewCommand CT COPYTREE\n"}},
        Scenario{"ExpansionIsOneStep", Lines({"newcommand a1 b1", "newcommand b1 pwd", "a1"}),
                 {"\"B1\"\n", "This command cannot be found"},
                 {"Current Directory"}},
        Scenario{"NilRemovesFromTheFileOnly", Lines({"newcommand p pwd", "newcommand p nil", "p"}),
                 {"Current Directory"}},
        Scenario{"ListWithoutAliases", Lines({"listcommands"}),
                 {"Attention\n", "There are no command aliases."}},
        Scenario{"ThirtyFiveAliasesLoadThirty", Lines({"a30", "a31", "listcommands"}),
                 {"| 30", "\"A31\"", "This command cannot be found",
                  "The First 20 Command Aliases\n", "A1=SAY 1\n", "A20=SAY 20\n"},
                 {"A21=SAY 21", "CT=COPYTREE", "# NOTE"},
                 [](ShellMachine& m) { m.WriteSettings(ManyAliases(35)); }},
        Scenario{"CommentedAliasIsIgnored", Lines({"ct"}),
                 {"\"CT\"", "This command cannot be found"}, {},
                 [](ShellMachine& m) { m.WriteSettings(ManyAliases(2)); }},
        Scenario{"BlankBeforeEqualsIsPartOfTheName", Lines({"ct"}),
                 {"\"CT\"", "This command cannot be found"}, {},
                 [](ShellMachine& m) { m.WriteSettings("[COMMANDS]\nCT =PWD\n"); }},
        Scenario{"LowerCaseSectionIsFound", Lines({"ct"}), {"Current Directory"}, {},
                 [](ShellMachine& m) { m.WriteSettings("[commands]\nct=pwd\n"); }},
        Scenario{"AliasNamingABatchFile", Lines({"b", "b x"}), {"b\n", "| FROM T", "b x\n", "| FROM T", "| X"},
                 {"cannot be found"},
                 [](ShellMachine& m) {
                   m.WriteSettings("[COMMANDS]\nB=T\n");
                   WriteHostFile(m.C("WORK/T.CBF"), "say from t\r\nsay %1\r\n");
                 }}),
    ScenarioName);

INSTANTIATE_TEST_SUITE_P(
    DirectoryAliases, AliasTest,
    testing::Values(
        Scenario{"AliasStoresTheFullPath", Lines({"alias w \\windows", "cd w", "pwd"}),
                 {"New Directory Alias in NUV.INI\n", "W=C:\\WINDOWS\n",
                  "Current Directory = C:\\WINDOWS"},
                 {"does not yet exist"}},
        Scenario{"AliasToAMissingDirectory", Lines({"alias x c:\\nowhere"}),
                 {"X=C:\\NOWHERE\n", "The alias directory does not yet exist!"}},
        Scenario{"AliasNilDeletes", Lines({"alias w \\windows", "alias w nil", "cd w"}),
                 {"\"W\"\n", "This directory alias has been deleted!",
                  "The above directory cannot be found!"}},
        Scenario{"AliasWithoutDirectoryShowsSyntax", Lines({"alias w"}),
                 {"\a", "Directory Aliases\n", "Syntax = ALIAS <Title> <Directory Name>"}},
        Scenario{"AliasListsTheDirectorySection", Lines({"alias"}),
                 {"THE FIRST 20 ALIASES\n", "   1. W=C:\\WINDOWS\n"}, {},
                 [](ShellMachine& m) { m.WriteSettings(ManyAliases(3)); }}),
    ScenarioName);

TEST(Aliases, NewCommandWritesTheSettingsFile) {
  ShellMachine machine;
  machine.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n");
  machine.Run(Lines({"newcommand ll dir /w", "alias t c:\\tmp"}));
  const std::string settings = ReadHostFile(machine.C("NUV/NUV.INI"));
  EXPECT_THAT(settings, testing::HasSubstr("LL=DIR /W"));
  EXPECT_THAT(settings, testing::HasSubstr("T=C:\\TMP"));
}

}  // namespace
}  // namespace shell_test
