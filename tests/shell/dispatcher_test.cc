// The dispatcher's special forms and the simple commands, typed at the shell.
#include "tests/shell/shell_scenario.h"

#include "shell/verb_table.h"

namespace shell_test {
namespace {

// Fixture for both scenario suites below. Each parameter is one Scenario: a name, the keys typed,
// the blocks the transcript must show for each typed line, text that must not appear anywhere, and
// an optional setup run on the machine first.
class DispatcherTest : public testing::TestWithParam<Scenario> {};

// All checking lives in CheckScenario; the suites only supply data, so adding a case means adding
// one more Scenario to a list.
TEST_P(DispatcherTest, Transcript) { CheckScenario(GetParam()); }

// Setup for the cd alias cases. It gives drive C a real TMP directory and two [DIRECTORIES]
// aliases: TEMP points at that directory, and BAD points at C:\NOWHERE, which is never created. So
// "cd temp" moves to C:\TMP, while "cd bad" names the alias's target in its error and leaves the
// directory at C:\WORK.
void MakeTemp(ShellMachine& m) {
  // The empty file exists only so that its directory, C:\TMP, is there for the TEMP alias and for
  // "cd\tmp".
  WriteHostFile(m.C("TMP/.keep"), "");
  // The settings spell the aliases TEMP and BAD while the cases type temp and bad, so alias names
  // must match regardless of case.
  m.WriteSettings("[NUV]\nNUV-PROMPT=$p$g\n[DIRECTORIES]\nTEMP=C:\\TMP\nBAD=C:\\NOWHERE\n");
}

// Lines that the dispatcher treats by their own rules. "exit" with an argument is looked up as a
// program, so no exit box shows; a bare "exit" or "quit" asks first, and the single key n typed
// after the line answers No. SAY with no text prints a fixed reply. The cd cases cover an alias,
// an alias whose target is missing, an unknown name, no argument, a backslash joined to the verb,
// and "..". A missing drive, or "rd" of nothing, only beeps. In MakeAndRemoveDirectory the
// trailing 2 selects the second "cd newdir" block, the one typed after "rd". A line of blanks is
// not stored, so the history lists only HISTORY.
INSTANTIATE_TEST_SUITE_P(
    SpecialForms, DispatcherTest,
    testing::Values(
        Scenario{"ExitWithAnArgumentIsAProgramName", Lines({"exit all"}),
                 {{"exit all", "\a\"EXIT\"\nThis command cannot be found\n\n"}},
                 {"BOX EXIT"}},
        Scenario{"ExitAsksAndNoGoesOn", Lines({"exit"}) + "n" + Lines({"pwd"}),
                 {{"exit",
                   "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                   "|  I will now EXIT HOXNUV. Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"QuitIsExit", Lines({"quit"}) + "n",
                 {{"quit",
                   "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                   "|  I will now EXIT HOXNUV. Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"}}},
        Scenario{"SayHello", Lines({"say hello"}),
                 {{"say hello",
                   SayBox("HELLO") + "\n"}}},
        Scenario{"SayNothing", Lines({"say"}),
                 {{"say",
                   SayBox(" Ha!!! You entered no User Message, Sir/Madam.") + "\n"}}},
        Scenario{"CdToADirectoryAlias", Lines({"cd temp", "pwd"}),
                 {{"cd temp", "\n"},
                  {"pwd", "Current Directory = C:\\TMP\n\n"}}, {"cannot be found"}, MakeTemp},
        Scenario{"CdToAnAliasThatGoesNowhere", Lines({"cd bad", "pwd"}),
                 {{"cd bad", "\a\"C:\\NOWHERE\"\nDirectory Path cannot be found!\n\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}},
                 {}, MakeTemp},
        Scenario{"CdToNothingKnown", Lines({"cd nothing"}),
                 {{"cd nothing", "\a\"NOTHING\"\nThe above directory cannot be found!\n\n"}}},
        Scenario{"CdAlone", Lines({"cd"}),
                 {{"cd", "\a\"CD\"\nNo Directory Path is Specified!\n\n"}}},
        Scenario{"CdJoinedWithBackslash", Lines({"cd\\tmp", "pwd"}),
                 {{"cd\\tmp", "\n"},
                  {"pwd", "Current Directory = C:\\TMP\n\n"}}, {}, MakeTemp},
        Scenario{"CdDotDot", Lines({"cd ..", "pwd"}),
                 {{"cd ..", "\n"},
                  {"pwd", "Current Directory = C:\\\n\n"}}},
        Scenario{"DriveChange", Lines({"c:\\", "pwd"}),
                 {{"c:\\", "\n"},
                  {"pwd", "Current Directory = C:\\\n\n"}}},
        Scenario{"DriveThatDoesNotExist", Lines({"q:", "pwd"}),
                 {{"q:", "\a\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"HomeIsTheShellsDirectory", Lines({"home", "pwd"}),
                 {{"home", "\n"},
                  {"pwd", "Current Directory = C:\\NUV\n\n"}}},
        Scenario{"MakeAndRemoveDirectory", Lines({"md newdir", "cd newdir", "pwd", "cd ..",
                                                  "rd newdir", "cd newdir"}),
                 {{"md newdir", "\n"},
                  {"cd newdir", "\n"},
                  {"pwd", "Current Directory = C:\\WORK\\NEWDIR\n\n"},
                  {"cd ..", "\n"},
                  {"rd newdir", "\n"},
                  {"cd newdir", "\a\"NEWDIR\"\nThe above directory cannot be found!\n\n", 2}}},
        Scenario{"RdOfNothingBeeps", Lines({"rd nothing"}), {{"rd nothing", "\a\n"}}},
        Scenario{"UnknownVerb", Lines({"frobnicate"}),
                 {{"frobnicate", "\a\"FROBNICATE\"\nThis command cannot be found\n\n"}}},
        Scenario{"ExtensionThatIsNoProgram", Lines({"foo.txt"}),
                 {{"foo.txt", "\a\"FOO.TXT\"\nThis command cannot be found\n\n"}}},
        Scenario{"OnlyBlanks", Lines({"     ", "history"}),
                 {{"     ", "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n\n"}}, {"   2."}}),
    ScenarioName);

// Commands that the shell handles itself. PathShowsTheSearchPath gives a worked mapping: the host
// PATH "/usr/bin:/bin" is shown as "Z:\USR\BIN;Z:\BIN", with each host directory placed under
// drive Z and its separators and case changed. In SystemCommandsHaveHandlers the trailing n
// answers TIME's Change? question, and no command may reply "not available yet". ListAfterClear
// shows that CLEAR empties the history before LIST adds itself, so neither CLEAR nor PWD is
// listed.
INSTANTIATE_TEST_SUITE_P(
    SimpleCommands, DispatcherTest,
    testing::Values(
        Scenario{"DirHelp", Lines({"dir /?"}),
                 {{"dir /?",
                   "Displays a list of files and subdirectories in a directory.\n"
                   "\n"
                   "DIR [drive:][path][filename] [/O[[:]sortorder]] [/S] [/L]\n"
                   "\n"
                   "[drive:][path][filename]\n"
                   "      Specifies drive, directory, and/or files to list.\n"
                   "/W    Uses wide list format.\n"
                   "/O    List by files in sorted order.\n"
                   "sortorder\n"
                   "        N  By name (default)  S  By size (smallest first)\n"
                   "        E  By extension       D  By date & time (earliest first)\n"
                   "/S    Displays files in specified directory and all subdirectories.\n"
                   "/L    Uses lowercase.\n"
                   "\n"}}},
        Scenario{"PathShowsTheSearchPath", Lines({"path"}),
                 {{"path", "PATH = Z:\\USR\\BIN;Z:\\BIN\n\n"}}, {},
                 [](ShellMachine& m) { m.env["PATH"] = "/usr/bin:/bin"; }},
        Scenario{"Pwd", Lines({"pwd"}), {{"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"SystemCommandsHaveHandlers",
                 Lines({"mem", "ver", "settime 10:00:00", "time"}) + "n",
                 {{"mem",
                   " Windows 3.10 running in Enhanced Mode under DOS 6.22\n"
                   " Free Windows System Resources = <...>%\n"
                   " Free Windows System Memory    = <...>K\n"
                   " Total DOS Conventional Memory = 640K\n"
                   " Free  DOS Conventional Memory = 580K\n"
                   " Total Extended Memory in DOS  =<...>K\n"
                   "\n"
                   "\n"},
                  {"ver",
                   ".-- BOX HOXNUV [none]\n"
                   "| NUV  v6.30  - \"HOX\" Edition\n"
                   "| \n"
                   "| Windows 3.10 running in Enhanced Mode\n"
                   "| DOS 6.22\n"
                   "'-- OK -> OK\n"
                   "\n"},
                  {"settime 10:00:00", "\n"},
                  {"time",
                   "Current Date is <...>\n"
                   "Current Time is 10:00:<...> am\n"
                   "Change? : [T]ime   [D]ate    [N]either  : \n"
                   "\n"}},
                 {"not available yet"}},
        Scenario{"Swearing", Lines({"damn"}),
                 {{"damn",
                   "\a.-- BOX  NAUGHTY YOU!!! [exclamation]\n"
                   "|  STOP swearing please.\n"
                   "|   Say you're sorry ...!!\n"
                   "'-- OK -> OK\n"
                   "\n"}}},
        Scenario{"Praise", Lines({"god"}),
                 {{"god",
                   "\a.-- BOX \"GOD\" [exclamation]\n"
                   "| I LOVE HIM! He rules OK.\n"
                   "'-- OK -> OK\n"
                   "\n"}}},
        Scenario{"PlayWithoutFile", Lines({"play"}),
                 {{"play",
                   "\a.-- BOX PLAY [exclamation]\n"
                   "|  Syntax = \n"
                   "|  PLAY <soundfile>\n"
                   "'-- OK -> OK\n"
                   "\n"}}},
        Scenario{"PlayMissingFile", Lines({"sound nothing.wav"}),
                 {{"sound nothing.wav",
                   "\a.-- BOX ERROR [exclamation]\n"
                   "|  I cannot find NOTHING.WAV\n"
                   "'-- OK -> OK\n"
                   "\n"}}},
        Scenario{"ListAfterClear", Lines({"pwd", "clear", "list"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"clear", "\n"},
                  {"list", "\nCOMMAND LINE HISTORY\n   1. LIST\n\n"}},
                 {"2. CLEAR", "PWD\n"}},
        Scenario{"BeepRingsTheBell", Lines({"beep"}), {{"beep", "\a\n"}}}),
    ScenarioName);

// The table itself: one row per command family, tested in order, no verb twice.
TEST(VerbTable, OrderAndUniqueness) {
  // Each row's verbs field holds its verbs separated by single spaces, for example "EXIT QUIT
  // ESC".
  const auto table = VerbTable();
  // ASSERT rather than EXPECT, because front() and back() below need a nonempty table. Adding,
  // merging or splitting a command family changes this count, and GOTO must stay in the first row
  // and LISTCOMMANDS in the last.
  ASSERT_EQ(table.size(), 57u);
  EXPECT_TRUE(RowHasVerb(table.front(), "GOTO"));
  EXPECT_TRUE(RowHasVerb(table.back(), "LISTCOMMANDS"));
  // Collects every verb seen so far across all rows, so a repeat in any later row is caught.
  std::vector<std::string> seen;
  for (const VerbRow& row : table) {
    std::string verbs(row.verbs);
    // Walks the words by hand. For "EXIT QUIT ESC", the space at 4 gives EXIT and start 5, and the
    // space at 9 gives QUIT and start 10. No space is then left, so end becomes 13, ESC is taken,
    // and start 14 ends the loop.
    for (size_t start = 0; start < verbs.size();) {
      size_t end = verbs.find(' ', start);
      if (end == std::string::npos) end = verbs.size();
      const std::string verb = verbs.substr(start, end - start);
      // The verb is streamed into the failure message, so a failure names the duplicate.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), verb), 0) << verb;
      // RowHasVerb must accept every verb its own row lists.
      EXPECT_TRUE(RowHasVerb(row, verb));
      seen.push_back(verb);
      start = end + 1;
    }
  }
}

// Rows marked whole_line are gathered in table order. ElementsAre needs exactly these three rows
// in this order, so marking another row or reordering these fails.
TEST(VerbTable, OnlyTheClosingCommandsNeedTheWholeLine) {
  std::vector<std::string> whole;
  for (const VerbRow& row : VerbTable()) {
    if (row.whole_line) whole.emplace_back(row.verbs);
  }
  EXPECT_THAT(whole, testing::ElementsAre("WIN RESTART", "EXIT QUIT ESC", "HALT CLOSE"));
}

// RowHasVerb matches whole verbs only. Against the first row, a single letter, words of other
// lengths, the empty string and a string of two verbs must all fail.
TEST(VerbTable, PartialNamesDoNotMatch) {
  const VerbRow& first = VerbTable().front();
  for (const char* word : {"C", "CDX", "CHDI", "", "GOTO CD"}) {
    EXPECT_FALSE(RowHasVerb(first, word)) << word;
  }
}

}  // namespace
}  // namespace shell_test
