// Batch files: parameters, the 20-line limit, the empty first line, and what batch
// lines do not get (history, aliases, nesting).
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

class BatchTest : public testing::TestWithParam<Scenario> {};

TEST_P(BatchTest, Transcript) { CheckScenario(GetParam()); }

// A batch file in the working directory C:\WORK.
std::function<void(ShellMachine&)> Batch(const std::string& name, const std::string& text) {
  return [name, text](ShellMachine& m) { WriteHostFile(m.C("WORK/" + name), text); };
}

std::string NumberedSays(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "say line" + std::to_string(i) + "\r\n";
  return text;
}

// The boxes of the first `count` lines of NumberedSays.
std::string NumberedSayBoxes(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += SayBox("LINE" + std::to_string(i));
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, BatchTest,
    testing::Values(
        Scenario{"SubstitutedInOrder", Lines({"sayit a.txt b.txt"}),
                 {{"sayit a.txt b.txt",
                   SayBox("A.TXT B.TXT") + "\n"}}, {},
                 Batch("SAYIT.CBF", "SAY %1 %2\r\n")},
        Scenario{"WithoutParametersPercentWordsAreDropped", Lines({"sayit"}),
                 {{"sayit",
                   SayBox(" Ha!!! You entered no User Message, Sir/Madam.") + "\n"}}, {},
                 Batch("SAYIT.CBF", "SAY %1 %2\r\n")},
        Scenario{"OutOfPlaceMarkersStayLiteral", Lines({"sayit a b"}),
                 {{"sayit a b",
                   SayBox("%2 %1") + "\n"}}, {},
                 Batch("SAYIT.CBF", "SAY %2 %1\r\n")},
        Scenario{"ThirdParameter", Lines({"three x y z"}),
                 {{"three x y z",
                   SayBox("X Y Z") + "\n"}}, {},
                 Batch("THREE.CBF", "say %1 %2 %3\n")},
        Scenario{"OtherWordsAreDropped", Lines({"drop x y"}),
                 {{"drop x y", SayBox("X") + "\n"}}, {},
                 Batch("DROP.CBF", "say %1 middle %2\n")},
        Scenario{"NamedWithItsExtension", Lines({"sayit.cbf q"}),
                 {{"sayit.cbf q",
                   SayBox("Q") + "\n"}}, {},
                 Batch("SAYIT.CBF", "SAY %1\r\n")}),
    ScenarioName);

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchTest,
    testing::Values(
        Scenario{"TwentyFiveLinesRunTwenty", Lines({"many"}),
                 {{"many", NumberedSayBoxes(20) + "\n"}},
                 {"LINE21"},
                 Batch("MANY.CBF", NumberedSays(25))},
        Scenario{"EmptyFirstLine", Lines({"late"}),
                 {{"late",
                   "\a.-- BOX ATTENTION [exclamation]\n"
                   "| Seems there is NOTHING in the Batch File!\n"
                   "'-- OK -> OK\n"
                   "\n"}},
                 {"| LATE"},
                 Batch("LATE.CBF", "\r\nsay late\r\n")},
        Scenario{"EmptyFile", Lines({"none"}),
                 {{"none",
                   "\a.-- BOX ATTENTION [exclamation]\n"
                   "| Seems there is NOTHING in the Batch File!\n"
                   "'-- OK -> OK\n"
                   "\n"}}, {}, Batch("NONE.CBF", "")},
        Scenario{"LowerCaseExitIsNoCommand", Lines({"quitter"}),
                 {{"quitter", "\a\"EXIT\"\nThis command cannot be found\n\n"}},
                 {"BOX EXIT"},
                 Batch("QUITTER.CBF", "exit\r\n")},
        Scenario{"UpperCaseExitIsExit", Lines({"quitter"}) + "n",
                 {{"quitter",
                   "\a.-- BOX EXIT HOXNUV [stop] system-modal\n"
                   "|  I will now EXIT HOXNUV. Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"}}, {},
                 Batch("QUITTER.CBF", "EXIT\r\n")},
        Scenario{"NoNesting", Lines({"outer"}),
                 {{"outer",
                   SayBox("OUTER") +
                   "\a\"INNER.CBF\"\n"
                   "This command cannot be found\n"
                   "\n"}},
                 {"| INNER"},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/OUTER.CBF"), "say outer\r\ninner.cbf\r\n");
                   WriteHostFile(m.C("WORK/INNER.CBF"), "say inner\r\n");
                 }},
        Scenario{"LinesGetNoHistory", Lines({"twice", "history"}),
                 {{"twice",
                   SayBox("ONE") +
                   "Current Directory = C:\\WORK\n"
                   "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. TWICE\n\n"}},
                 {"   3."},
                 Batch("TWICE.CBF", "say one\r\npwd\r\n")},
        Scenario{"LinesGetNoAliases", Lines({"newcommand zz pwd", "useit"}),
                 {{"newcommand zz pwd", "New Command Alias:\n\"ZZ\" = \"PWD\"\n\n"},
                  {"useit", "\a\"ZZ\"\nThis command cannot be found\n\n"}},
                 {"Current Directory"},
                 Batch("USEIT.CBF", "zz\r\n")},
        Scenario{"ABatchFileWinsOverACommand", Lines({"pwd"}),
                 {{"pwd", SayBox("MINE") + "\n"}},
                 {"Current Directory"},
                 Batch("PWD.CBF", "say mine\r\n")},
        Scenario{"PromptInABatchFileKeepsItsCase", Lines({"setp"}), {{"setp", "\nMy Prompt>"}}, {},
                 Batch("SETP.CBF", "prompt My Prompt>\r\n")}),
    ScenarioName);

TEST(StartupBatch, AutoexecRunsOnlyForTheWindowsShell) {
  for (const bool windows_shell : {true, false}) {
    ShellMachine machine;
    machine.WriteSystemIni(std::string("[boot]\nshell=") +
                           (windows_shell ? "HOXNUV.EXE" : "PROGMAN.EXE") + "\n");
    WriteHostFile(machine.C("WORK/AUTOEXEC.CBF"), "say from autoexec\r\n");
    const ProgramRun run = machine.Run(Lines({"pwd"}));
    EXPECT_EQ(run.output.find("| FROM AUTOEXEC") != std::string::npos, windows_shell)
        << run.output;
  }
}

}  // namespace
}  // namespace shell_test
