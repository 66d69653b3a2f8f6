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

INSTANTIATE_TEST_SUITE_P(
    Parameters, BatchTest,
    testing::Values(
        Scenario{"SubstitutedInOrder", Lines({"sayit a.txt b.txt"}), {"| A.TXT B.TXT"}, {},
                 Batch("SAYIT.CBF", "SAY %1 %2\r\n")},
        Scenario{"WithoutParametersPercentWordsAreDropped", Lines({"sayit"}),
                 {"|  Ha!!! You entered no User Message"}, {},
                 Batch("SAYIT.CBF", "SAY %1 %2\r\n")},
        Scenario{"OutOfPlaceMarkersStayLiteral", Lines({"sayit a b"}), {"| %2 %1"}, {},
                 Batch("SAYIT.CBF", "SAY %2 %1\r\n")},
        Scenario{"ThirdParameter", Lines({"three x y z"}), {"| X Y Z"}, {},
                 Batch("THREE.CBF", "say %1 %2 %3\n")},
        Scenario{"OtherWordsAreDropped", Lines({"drop x y"}), {"| X\n"}, {},
                 Batch("DROP.CBF", "say %1 middle %2\n")},
        Scenario{"NamedWithItsExtension", Lines({"sayit.cbf q"}), {"| Q"}, {},
                 Batch("SAYIT.CBF", "SAY %1\r\n")}),
    ScenarioName);

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchTest,
    testing::Values(
        Scenario{"TwentyFiveLinesRunTwenty", Lines({"many"}),
                 {"| LINE1\n", "| LINE20\n"},
                 {"LINE21"},
                 Batch("MANY.CBF", NumberedSays(25))},
        Scenario{"EmptyFirstLine", Lines({"late"}),
                 {"\a", "BOX ATTENTION [exclamation]",
                  "| Seems there is NOTHING in the Batch File!"},
                 {"| LATE"},
                 Batch("LATE.CBF", "\r\nsay late\r\n")},
        Scenario{"EmptyFile", Lines({"none"}),
                 {"Seems there is NOTHING in the Batch File!"}, {}, Batch("NONE.CBF", "")},
        Scenario{"LowerCaseExitIsNoCommand", Lines({"quitter"}),
                 {"\"EXIT\"\n", "This command cannot be found"},
                 {"BOX EXIT"},
                 Batch("QUITTER.CBF", "exit\r\n")},
        Scenario{"UpperCaseExitIsExit", Lines({"quitter"}) + "n", {"BOX EXIT HOXNUV"}, {},
                 Batch("QUITTER.CBF", "EXIT\r\n")},
        Scenario{"NoNesting", Lines({"outer"}),
                 {"| OUTER", "\"INNER.CBF\"\n", "This command cannot be found"},
                 {"| INNER"},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/OUTER.CBF"), "say outer\r\ninner.cbf\r\n");
                   WriteHostFile(m.C("WORK/INNER.CBF"), "say inner\r\n");
                 }},
        Scenario{"LinesGetNoHistory", Lines({"twice", "history"}),
                 {"| ONE", "   1. HISTORY\n", "   2. TWICE\n"},
                 {"   3."},
                 Batch("TWICE.CBF", "say one\r\npwd\r\n")},
        Scenario{"LinesGetNoAliases", Lines({"newcommand zz pwd", "useit"}),
                 {"\"ZZ\"\n", "This command cannot be found"},
                 {"Current Directory"},
                 Batch("USEIT.CBF", "zz\r\n")},
        Scenario{"ABatchFileWinsOverACommand", Lines({"pwd"}), {"| MINE"},
                 {"Current Directory"},
                 Batch("PWD.CBF", "say mine\r\n")},
        Scenario{"PromptInABatchFileKeepsItsCase", Lines({"setp"}), {"\nMy Prompt>"}, {},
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
