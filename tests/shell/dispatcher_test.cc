// The dispatcher's special forms and the simple commands, typed at the shell.
#include "tests/shell/shell_scenario.h"

#include "shell/verb_table.h"

namespace shell_test {
namespace {

class DispatcherTest : public testing::TestWithParam<Scenario> {};

TEST_P(DispatcherTest, Transcript) { CheckScenario(GetParam()); }

void MakeTemp(ShellMachine& m) {
  WriteHostFile(m.C("TMP/.keep"), "");
  m.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n[DIRECTORIES]\nTEMP=C:\\TMP\nBAD=C:\\NOWHERE\n");
}

INSTANTIATE_TEST_SUITE_P(
    SpecialForms, DispatcherTest,
    testing::Values(
        Scenario{"ExitWithAnArgumentIsAProgramName", Lines({"exit all"}),
                 {"\"EXIT\"\n", "This command cannot be found"},
                 {"BOX EXIT"}},
        Scenario{"ExitAsksAndNoGoesOn", Lines({"exit"}) + "n" + Lines({"pwd"}),
                 {"\a", "BOX EXIT HOXNUV", " I will now EXIT HOXNUV. Is this what you want? ",
                  "Current Directory"}},
        Scenario{"QuitIsExit", Lines({"quit"}) + "n", {"BOX EXIT HOXNUV"}},
        Scenario{"SayHello", Lines({"say hello"}),
                 {"BOX ** USER MESSAGE BOX ** [stop]", "| HELLO"}},
        Scenario{"SayNothing", Lines({"say"}),
                 {"|  Ha!!! You entered no User Message, Sir/Madam."}},
        Scenario{"CdToADirectoryAlias", Lines({"cd temp", "pwd"}),
                 {"Current Directory = C:\\TMP"}, {"cannot be found"}, MakeTemp},
        Scenario{"CdToAnAliasThatGoesNowhere", Lines({"cd bad", "pwd"}),
                 {"\"C:\\NOWHERE\"", "Directory Path cannot be found!",
                  "Current Directory = C:\\WORK"},
                 {}, MakeTemp},
        Scenario{"CdToNothingKnown", Lines({"cd nothing"}),
                 {"\"NOTHING\"", "The above directory cannot be found!"}},
        Scenario{"CdAlone", Lines({"cd"}),
                 {"\"CD\"", "No Directory Path is Specified!"}},
        Scenario{"CdJoinedWithBackslash", Lines({"cd\\tmp", "pwd"}),
                 {"Current Directory = C:\\TMP"}, {}, MakeTemp},
        Scenario{"CdDotDot", Lines({"cd ..", "pwd"}), {"Current Directory = C:\\\n"}},
        Scenario{"DriveChange", Lines({"c:\\", "pwd"}), {"Current Directory = C:\\\n"}},
        Scenario{"DriveThatDoesNotExist", Lines({"q:", "pwd"}),
                 {"\a", "Current Directory = C:\\WORK"}},
        Scenario{"HomeIsTheShellsDirectory", Lines({"home", "pwd"}),
                 {"Current Directory = C:\\NUV"}},
        Scenario{"MakeAndRemoveDirectory", Lines({"md newdir", "cd newdir", "pwd", "cd ..",
                                                  "rd newdir", "cd newdir"}),
                 {"Current Directory = C:\\WORK\\NEWDIR",
                  "The above directory cannot be found!"}},
        Scenario{"RdOfNothingBeeps", Lines({"rd nothing"}), {"\a"}},
        Scenario{"UnknownVerb", Lines({"frobnicate"}),
                 {"\a", "\"FROBNICATE\"\n", "This command cannot be found"}},
        Scenario{"ExtensionThatIsNoProgram", Lines({"foo.txt"}),
                 {"\"FOO.TXT\"\n", "This command cannot be found"}},
        Scenario{"OnlyBlanks", Lines({"     ", "history"}), {"   1. HISTORY"}, {"   2."}}),
    ScenarioName);

INSTANTIATE_TEST_SUITE_P(
    SimpleCommands, DispatcherTest,
    testing::Values(
        Scenario{"DirHelp", Lines({"dir /?"}),
                 {"Displays a list of files and subdirectories in a directory.\n\n",
                  "DIR [drive:][path][filename] [/O[[:]sortorder]] [/S] [/L]\n\n",
                  "[drive:][path][filename]\n",
                  "      Specifies drive, directory, and/or files to list.\n",
                  "        E  By extension       D  By date & time (earliest first)\n",
                  "/L    Uses lowercase.\n"}},
        Scenario{"PathShowsTheSearchPath", Lines({"path"}), {"PATH = "}},
        Scenario{"Pwd", Lines({"pwd"}), {"Current Directory = C:\\WORK\n"}},
        Scenario{"SystemCommandsHaveHandlers",
                 Lines({"mem", "ver", "settime 10:00:00", "time"}) + "n",
                 {" Windows 3.10 running in Enhanced Mode under DOS 6.22",
                  "BOX HOXNUV", "Current Time is 10:00:"},
                 {"not available yet"}},
        Scenario{"Swearing", Lines({"damn"}),
                 {"\a", "BOX  NAUGHTY YOU!!! [exclamation]", "|  STOP swearing please.",
                  "|   Say you're sorry ...!!"}},
        Scenario{"Praise", Lines({"god"}),
                 {"BOX \"GOD\" [exclamation]", "| I LOVE HIM! He rules OK."}},
        Scenario{"PlayWithoutFile", Lines({"play"}),
                 {"\a", "BOX PLAY [exclamation]", "|  Syntax = ", "|  PLAY <soundfile>"}},
        Scenario{"PlayMissingFile", Lines({"sound nothing.wav"}),
                 {"BOX ERROR [exclamation]", "|  I cannot find NOTHING.WAV"}},
        Scenario{"ListAfterClear", Lines({"pwd", "clear", "list"}),
                 {"COMMAND LINE HISTORY", "   1. LIST\n"},
                 {"2. CLEAR", "PWD\n"}},
        Scenario{"BeepRingsTheBell", Lines({"beep"}), {"\a"}}),
    ScenarioName);

// The table itself: one row per command family, tested in order, no verb twice.
TEST(VerbTable, OrderAndUniqueness) {
  const auto table = VerbTable();
  ASSERT_EQ(table.size(), 57u);
  EXPECT_TRUE(RowHasVerb(table.front(), "GOTO"));
  EXPECT_TRUE(RowHasVerb(table.back(), "LISTCOMMANDS"));
  std::vector<std::string> seen;
  for (const VerbRow& row : table) {
    std::string verbs(row.verbs);
    for (size_t start = 0; start < verbs.size();) {
      size_t end = verbs.find(' ', start);
      if (end == std::string::npos) end = verbs.size();
      const std::string verb = verbs.substr(start, end - start);
      EXPECT_EQ(std::count(seen.begin(), seen.end(), verb), 0) << verb;
      EXPECT_TRUE(RowHasVerb(row, verb));
      seen.push_back(verb);
      start = end + 1;
    }
  }
}

TEST(VerbTable, OnlyTheClosingCommandsNeedTheWholeLine) {
  std::vector<std::string> whole;
  for (const VerbRow& row : VerbTable()) {
    if (row.whole_line) whole.emplace_back(row.verbs);
  }
  EXPECT_THAT(whole, testing::ElementsAre("WIN RESTART", "EXIT QUIT ESC", "HALT CLOSE"));
}

TEST(VerbTable, PartialNamesDoNotMatch) {
  const VerbRow& first = VerbTable().front();
  for (const char* word : {"C", "CDX", "CHDI", "", "GOTO CD"}) {
    EXPECT_FALSE(RowHasVerb(first, word)) << word;
  }
}

}  // namespace
}  // namespace shell_test
