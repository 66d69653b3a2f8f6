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

// "A1=SAY 1" .. as lines, the first `count` aliases of ManyAliases.
std::string AliasLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "A" + std::to_string(i) + "=SAY " + std::to_string(i) + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    CommandAliases, AliasTest,
    testing::Values(
        Scenario{"NewCommandDefinesAndExpands", Lines({"newcommand p pwd", "p"}),
                 {{"newcommand p pwd", "New Command Alias:\n\"P\" = \"PWD\"\n\n"},
                  {"p", "PWD \nCurrent Directory = C:\\WORK\n\n"}}},
        Scenario{"AliasKeepsTheRestOfTheLine", Lines({"newcommand s say", "s hi there"}),
                 {{"newcommand s say", "New Command Alias:\n\"S\" = \"SAY\"\n\n"},
                  {"s hi there",
                   "SAY HI THERE\n" +
                   SayBox("HI THERE") + "\n"}}},
        Scenario{"AliasWithBlanksInTheCommand", Lines({"newcommand hw say hello world", "hw"}),
                 {{"newcommand hw say hello world",
                   "New Command Alias:\n"
                   "\"HW\" = \"SAY HELLO WORLD\"\n"
                   "\n"},
                  {"hw",
                   "SAY HELLO WORLD \n" +
                   SayBox("HELLO WORLD") + "\n"}}},
        Scenario{"NewCommandWithoutCommandShowsSyntax", Lines({"newcommand ct"}),
                 {{"newcommand ct",
                   "\"NewCommand\"\n"
                   "Syntax = NewCommand <Alias>  <Command>\n"
                   "e.g.     NewCommand CT COPYTREE\n"
                   "\n"}}},
        Scenario{"ExpansionIsOneStep", Lines({"newcommand a1 b1", "newcommand b1 pwd", "a1"}),
                 {{"newcommand a1 b1", "New Command Alias:\n\"A1\" = \"B1\"\n\n"},
                  {"newcommand b1 pwd", "New Command Alias:\n\"B1\" = \"PWD\"\n\n"},
                  {"a1", "B1 \n\a\"B1\"\nThis command cannot be found\n\n"}},
                 {"Current Directory"}},
        Scenario{"NilRemovesFromTheFileOnly", Lines({"newcommand p pwd", "newcommand p nil", "p"}),
                 {{"newcommand p pwd", "New Command Alias:\n\"P\" = \"PWD\"\n\n"},
                  {"newcommand p nil", "\n"},
                  {"p", "PWD \nCurrent Directory = C:\\WORK\n\n"}}},
        Scenario{"ListWithoutAliases", Lines({"listcommands"}),
                 {{"listcommands", "Attention\nThere are no command aliases.\n\n"}}},
        Scenario{"ThirtyFiveAliasesLoadThirty", Lines({"a30", "a31", "listcommands"}),
                 {{"a30",
                   "SAY 30 \n" +
                   SayBox("30") + "\n"},
                  {"a31", "\a\"A31\"\nThis command cannot be found\n\n"},
                  {"listcommands", "The First 20 Command Aliases\n" + AliasLines(20) + "\n\n"}},
                 {"A21=SAY 21", "CT=COPYTREE", "# NOTE"},
                 [](ShellMachine& m) { m.WriteSettings(ManyAliases(35)); }},
        Scenario{"CommentedAliasIsIgnored", Lines({"ct"}),
                 {{"ct", "\a\"CT\"\nThis command cannot be found\n\n"}}, {},
                 [](ShellMachine& m) { m.WriteSettings(ManyAliases(2)); }},
        Scenario{"BlankBeforeEqualsIsPartOfTheName", Lines({"ct"}),
                 {{"ct", "\a\"CT\"\nThis command cannot be found\n\n"}}, {},
                 [](ShellMachine& m) { m.WriteSettings("[COMMANDS]\nCT =PWD\n"); }},
        Scenario{"LowerCaseSectionIsFound", Lines({"ct"}),
                 {{"ct", "PWD \nCurrent Directory = C:\\WORK\n\n"}}, {},
                 [](ShellMachine& m) { m.WriteSettings("[commands]\nct=pwd\n"); }},
        Scenario{"AliasNamingABatchFile", Lines({"b", "b x"}),
                 {{"b",
                   "T \n" +
                   SayBox("FROM T") +
                   SayBox(" Ha!!! You entered no User Message, Sir/Madam.") + "\n"},
                  {"b x",
                   "T X\n" +
                   SayBox("FROM T") +
                   SayBox("X") + "\n"}},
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
                 {{"alias w \\windows", "New Directory Alias in NUV.INI\nW=C:\\WINDOWS\n\n"},
                  {"cd w", "\n"},
                  {"pwd", "Current Directory = C:\\WINDOWS\n\n"}},
                 {"does not yet exist"}},
        Scenario{"AliasToAMissingDirectory", Lines({"alias x c:\\nowhere"}),
                 {{"alias x c:\\nowhere",
                   "New Directory Alias in NUV.INI\n"
                   "X=C:\\NOWHERE\n"
                   "The alias directory does not yet exist!\n"
                   "\n"}}},
        Scenario{"AliasNilDeletes", Lines({"alias w \\windows", "alias w nil", "cd w"}),
                 {{"alias w \\windows", "New Directory Alias in NUV.INI\nW=C:\\WINDOWS\n\n"},
                  {"alias w nil", "\"W\"\nThis directory alias has been deleted!\n\n"},
                  {"cd w", "\a\"W\"\nThe above directory cannot be found!\n\n"}}},
        Scenario{"AliasWithoutDirectoryShowsSyntax", Lines({"alias w"}),
                 {{"alias w",
                   "\aDirectory Aliases\n"
                   "Syntax = ALIAS <Title> <Directory Name>\n"
                   "\n"}}},
        Scenario{"AliasListsTheDirectorySection", Lines({"alias"}),
                 {{"alias", "\nTHE FIRST 20 ALIASES\n   1. W=C:\\WINDOWS\n\n\n"}}, {},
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

// A settings file that refuses the write: the alias is neither announced nor made,
// whether it was to be set or deleted, and the file keeps every byte.
TEST(Aliases, AliasTheSettingsFileRefusesIsNotAnnounced) {
  ShellMachine machine;
  const std::string before = "[NUV]\nNUV-PROMPT=$p$g\n[directories]\nW=C:\\WINDOWS\n";
  machine.WriteSettings(before);
  ASSERT_EQ(::chmod(machine.C("NUV/NUV.INI").c_str(), 0444), 0);
  const ProgramRun run = machine.Run(Lines({"alias t \\windows", "alias w nil", "cd t"}));
  EXPECT_TRUE(InOrder(run.output, {"alias t \\windows\n", "\aDirectory Aliases\n",
                                   "I cannot write NUV.INI!\n", "alias w nil\n",
                                   "\aDirectory Aliases\n", "I cannot write NUV.INI!\n",
                                   "The above directory cannot be found!"}))
      << run.output;
  EXPECT_EQ(run.output.find("New Directory Alias"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("has been deleted"), std::string::npos) << run.output;
  EXPECT_EQ(ReadHostFile(machine.C("NUV/NUV.INI")), before);
}

}  // namespace
}  // namespace shell_test
