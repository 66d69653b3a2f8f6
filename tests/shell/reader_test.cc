// The command reader: line editing, history and recall, as a person types them.
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

const std::string kEsc = "\x1b";

class ReaderTest : public testing::TestWithParam<Scenario> {};

TEST_P(ReaderTest, Transcript) { CheckScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Editing, ReaderTest,
    testing::Values(
        Scenario{"LeadingBlanksAreNotStored", Lines({"  pwd", "history"}),
                 {"Current Directory = C:\\WORK", "   1. HISTORY", "   2. PWD"}},
        Scenario{"BackspaceErases", Lines({"pwx\bd"}), {"Current Directory = C:\\WORK"}},
        Scenario{"BackspaceStopsAtThePrompt", "\b\b" + Lines({"pwd"}),
                 {"Current Directory = C:\\WORK"}},
        Scenario{"EscapeDiscardsATypedLine", "pwd" + kEsc + Lines({"history"}),
                 {"   1. HISTORY"},
                 {"Current Directory", "2. PWD"}},
        Scenario{"EscapeOnAnEmptyLineAsksToExit", kEsc + "n" + Lines({"pwd"}),
                 {"ESC", "BOX EXIT HOXNUV", "I will now EXIT HOXNUV", "Current Directory"}},
        Scenario{"ControlCharactersOnlyDoNothing", Lines({"\x01\x02", "history"}),
                 {"   1. HISTORY"},
                 {"cannot be found", "   2."}},
        Scenario{"ControlCharactersInAVerbNameNoCommand", Lines({"p\x01wd"}),
                 {"This command cannot be found"},
                 {"Current Directory"}},
        Scenario{"ALineStopsAt79Characters",
                 Lines({"say " + std::string(196, 'a'), "history"}),
                 {"| " + std::string(75, 'A') + "\n", "1. HISTORY",
                  "2. SAY " + std::string(75, 'A') + "\n"},
                 {std::string(76, 'A'), std::string(76, 'a')},
                 [](ShellMachine& m) { m.WriteSettings("[HOXNUV]\nWINDOWLENGTH.HOX=200\n"); }},
        Scenario{"InvalidUtf8TakesNoLineEnd", "say a\xD9\rpwd\rsay \xE2\x82x\r",
                 {"| A?\n", "Current Directory = C:\\WORK", "| ?X\n"}},
        Scenario{"TwentyFiveWords",
                 Lines({"say a b c d e f g h i j k l m n o p q r s t u v w x y"}),
                 {"| A B C D E F G H I J K L M N O P Q R S T U V W X Y"}}),
    ScenarioName);

INSTANTIATE_TEST_SUITE_P(
    Recall, ReaderTest,
    testing::Values(
        Scenario{"BangBangRepeatsWithoutANewEntry", Lines({"pwd", "!!", "history"}),
                 {"Current Directory", "PWD\n", "Current Directory", "1. HISTORY", "2. PWD"},
                 {"3. PWD"}},
        Scenario{"BangBangOnAnEmptyHistoryDoesNothing", Lines({"!!", "history"}),
                 {"   1. HISTORY"},
                 {"   2.", "cannot be found"}},
        Scenario{"BangAloneOnAnEmptyHistory", Lines({"!"}),
                 {"COMMAND LINE HISTORY", "Nothing in the history list!"}},
        Scenario{"BangMenuRunsTheChosenEntry", Lines({"pwd", "say one", "!5", "2"}),
                 {"COMMAND LINE HISTORY", "   1. SAY ONE", "   2. PWD",
                  "History Line Number (0 = Quit): 2\n", "PWD\n", "Current Directory"}},
        Scenario{"BangMenuZeroQuits", Lines({"pwd", "!", "0", "history"}),
                 {"History Line Number", "1. HISTORY", "2. PWD"},
                 {"3. PWD"}},
        Scenario{"BangMenuTwentyOneQuits", Lines({"pwd", "!", "21", "history"}),
                 {"History Line Number", "1. HISTORY", "2. PWD"},
                 {"3. PWD"}},
        Scenario{"BangMenuLetterQuits", Lines({"pwd", "!", "x", "history"}),
                 {"History Line Number", "1. HISTORY", "2. PWD"},
                 {"3. PWD"}},
        Scenario{"BangMenuEmptyEntryQuits", Lines({"pwd", "!", "7", "history"}),
                 {"History Line Number", "1. HISTORY", "2. PWD"},
                 {"3."}},
        Scenario{"MinusNRecallsForEditing", Lines({"pwd", "say two", "!-2", ""}),
                 {"| TWO", "C:\\WORK>!-2\nC:\\WORK>pwd\n", "Current Directory"}},
        Scenario{"RecalledLineCanBeEdited", "say ab\r!-1\r\b\bcd\r",
                 {"| AB", "| CD"}},
        Scenario{"StarRecallsTheNewest", Lines({"pwd", "*", "", "history"}),
                 {"Current Directory", "Current Directory", "1. HISTORY", "2. PWD", "3. PWD"}},
        Scenario{"RecallOfZeroTwentyOneOrLetterIsSilent",
                 Lines({"pwd", "!-0", "!-21", "!-x", "!-7", "history"}),
                 {"1. HISTORY", "2. PWD"},
                 {"3.", "cannot be found", "Nothing in"}},
        Scenario{"HistoryKeepsTwenty",
                 Lines({"say 1", "say 2", "say 3", "say 4", "say 5", "say 6", "say 7",
                        "say 8", "say 9", "say 10", "say 11", "say 12", "say 13",
                        "say 14", "say 15", "say 16", "say 17", "say 18", "say 19",
                        "say 20", "say 21", "history"}),
                 {"   1. HISTORY", "   2. SAY 21", "  20. SAY 3\n"},
                 {"SAY 2\n", "SAY 1\n"}},
        Scenario{"ClearEmptiesTheHistory", Lines({"pwd", "clear", "!"}),
                 {"Nothing in the history list!"}}),
    ScenarioName);

// Words with wildcards are never batch-file names, whatever .CBF files they match.
INSTANTIATE_TEST_SUITE_P(
    BatchNames, ReaderTest,
    testing::Values(
        Scenario{"QuestionMarksAreTheHelpCommands", Lines({"??", "?"}), {"HELP INDEX"},
                 {"I cannot OPEN", "| BATCH"},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/A.CBF"), "say batch\r\n");
                   WriteHostFile(m.C("WORK/AB.CBF"), "say batch\r\n");
                 }},
        Scenario{"StarIsNoBatchFile", Lines({"a* x"}),
                 {"\"A*\"\n", "This command cannot be found"}, {"| BATCH"},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/AB.CBF"), "say batch %1\r\n");
                 }}),
    ScenarioName);

// Every recall form hands a host program the line in the case in which it was typed;
// the history list shows the lines in upper case.
struct RecallCase {
  std::string name;
  std::string keys;  // after "logger Status -m Msg" has run once
};

void PrintTo(const RecallCase& c, std::ostream* out) { *out << c.name; }

class RecallKeepsCaseTest : public testing::TestWithParam<RecallCase> {};

TEST_P(RecallKeepsCaseTest, ForHostPrograms) {
  ShellMachine machine;
  const std::string log = machine.C("LOG.TXT");
  machine.WriteScript("WORK/logger", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log + "'\n");
  const ProgramRun run =
      machine.Run(Lines({"logger Status -m Msg"}) + GetParam().keys + Lines({"history"}));
  EXPECT_EQ(ReadHostFile(log), "Status -m Msg\nStatus -m Msg\n") << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr("2. LOGGER STATUS -M MSG\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Recall, RecallKeepsCaseTest,
    testing::Values(RecallCase{"BangBang", Lines({"!!"})},
                    RecallCase{"Star", Lines({"*", ""})},
                    RecallCase{"MinusN", Lines({"!-1", ""})},
                    RecallCase{"Menu", Lines({"!", "1"})}),
    CaseName<RecallCase>);

}  // namespace
}  // namespace shell_test
