// The command reader: line editing, history and recall, as a person types them.
#include "tests/shell/shell_scenario.h"

namespace shell_test {
namespace {

// The escape key, typed as a single byte.
const std::string kEsc = "\x1b";

// The blocks of "say 1" .. "say `count`" and of "history" after them: the history
// holds the newest 20 lines, HISTORY itself first.
std::vector<ExpectedBlock> SaysThenHistory(int count) {
  // Builds the expected transcript for count SAY lines followed by HISTORY. Entry n of the list
  // shows SAY count+2-n: for count 21, entry 2 is SAY 21 and entry 20 is SAY 3, so SAY 2 and SAY 1
  // have dropped out. count must be at least 19, or the list would name lines that were never
  // typed.
  std::vector<ExpectedBlock> blocks;
  for (int i = 1; i <= count; ++i) {
    blocks.push_back({"say " + std::to_string(i), SayBox(std::to_string(i)) + "\n"});
  }
  // The list runs newest first, so HISTORY itself is entry 1.
  std::string history = "\nCOMMAND LINE HISTORY\n   1. HISTORY\n";
  for (int entry = 2; entry <= 20; ++entry) {
    history += "   " + std::to_string(entry) + ". SAY " + std::to_string(count + 2 - entry) + "\n";
  }
  blocks.push_back({"history", history + "\n"});
  return blocks;
}

// One fixture serves the Editing, Recall and BatchNames suites.
class ReaderTest : public testing::TestWithParam<Scenario> {};

TEST_P(ReaderTest, Transcript) { CheckScenario(GetParam()); }

// How typed keys become a line. Leading blanks are run but not stored. Backspace past the prompt
// beeps, which shows as \a in the echoed line. Escape after typed text discards it with no output
// or entry; on an empty line it echoes ESC and asks to exit. Control characters vanish from the
// echo, yet "p\x01wd" is still not found as a command. With a 200-wide window, only 75 of 196 a's
// survive after "say ", giving a 79-character line. A broken byte sequence shows as ? and does not
// swallow the \r that follows it.
INSTANTIATE_TEST_SUITE_P(
    Editing, ReaderTest,
    testing::Values(
        Scenario{"LeadingBlanksAreNotStored", Lines({"  pwd", "history"}),
                 {{"  pwd", "Current Directory = C:\\WORK\n\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}}},
        Scenario{"BackspaceErases", Lines({"pwx\bd"}),
                 {{"pwx\bd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"BackspaceStopsAtThePrompt", "\b\b" + Lines({"pwd"}),
                 {{"\a\apwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"EscapeDiscardsATypedLine", "pwd" + kEsc + Lines({"history"}),
                 {{"pwd", ""},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n\n"}},
                 {"Current Directory", "2. PWD"}},
        Scenario{"EscapeOnAnEmptyLineAsksToExit", kEsc + "n" + Lines({"pwd"}),
                 {{"ESC\a",
                   ".-- BOX EXIT HOXNUV [stop] system-modal\n"
                   "|  I will now EXIT HOXNUV. Is this what you want? \n"
                   "'-- Yes/No -> No\n"
                   "\n"
                   "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"}}},
        Scenario{"ControlCharactersOnlyDoNothing", Lines({"\x01\x02", "history"}),
                 {{"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n\n"}},
                 {"cannot be found", "   2."}},
        Scenario{"ControlCharactersInAVerbNameNoCommand", Lines({"p\x01wd"}),
                 {{"pwd", "\a\"PWD\"\nThis command cannot be found\n\n"}},
                 {"Current Directory"}},
        Scenario{"ALineStopsAt79Characters",
                 Lines({"say " + std::string(196, 'a'), "history"}),
                 {{"say " + std::string(75, 'a'),
                   SayBox(std::string(75, 'A')) + "\n"},
                  {"history",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. HISTORY\n"
                   "   2. SAY " + std::string(75, 'A') + "\n\n"}},
                 {std::string(76, 'A'), std::string(76, 'a')},
                 [](ShellMachine& m) { m.WriteSettings("[HOXNUV]\nWINDOWLENGTH.HOX=200\n"); }},
        Scenario{"InvalidUtf8TakesNoLineEnd", "say a\xD9\rpwd\rsay \xE2\x82x\r",
                 {{"say a?", SayBox("A?") + "\n"},
                  {"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"say ?x", SayBox("?X") + "\n"}}},
        Scenario{"TwentyFiveWords",
                 Lines({"say a b c d e f g h i j k l m n o p q r s t u v w x y"}),
                 {{"say a b c d e f g h i j k l m n o p q r s t u v w x y",
                   SayBox("A B C D E F G H I J K L M N O P Q R S T U V W X Y") + "\n"}}}),
    ScenarioName);

// Recall forms. "!!" echoes and reruns the newest line without storing it again, and on an empty
// history it does nothing. "!" and "!5" both list the history newest first, leaving out the "!"
// line itself, and ask for a number. Choosing 0, 21, a letter, or a number past the last entry
// runs and stores nothing. "!-N" and "*" put a line back for editing; Enter then runs it and
// stores it again. With one entry, "!-0", "!-21", "!-x" and "!-7" are all silent. A trailing 2
// selects the second block for the same typed line.
INSTANTIATE_TEST_SUITE_P(
    Recall, ReaderTest,
    testing::Values(
        Scenario{"BangBangRepeatsWithoutANewEntry", Lines({"pwd", "!!", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!!", "PWD\nCurrent Directory = C:\\WORK\n\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3. PWD"}},
        Scenario{"BangBangOnAnEmptyHistoryDoesNothing", Lines({"!!", "history"}),
                 {{"!!", "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n\n"}},
                 {"   2.", "cannot be found"}},
        Scenario{"BangAloneOnAnEmptyHistory", Lines({"!"}),
                 {{"!", "COMMAND LINE HISTORY\nNothing in the history list!\n\n"}}},
        Scenario{"BangMenuRunsTheChosenEntry", Lines({"pwd", "say one", "!5", "2"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"say one", SayBox("ONE") + "\n"},
                  {"!5",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. SAY ONE\n"
                   "   2. PWD\n"
                   "History Line Number (0 = Quit): 2\n"
                   "PWD\n"
                   "Current Directory = C:\\WORK\n"
                   "\n"}}},
        Scenario{"BangMenuZeroQuits", Lines({"pwd", "!", "0", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. PWD\n"
                   "History Line Number (0 = Quit): 0\n"
                   "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3. PWD"}},
        Scenario{"BangMenuTwentyOneQuits", Lines({"pwd", "!", "21", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. PWD\n"
                   "History Line Number (0 = Quit): 21\n"
                   "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3. PWD"}},
        Scenario{"BangMenuLetterQuits", Lines({"pwd", "!", "x", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. PWD\n"
                   "History Line Number (0 = Quit): x\n"
                   "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3. PWD"}},
        Scenario{"BangMenuEmptyEntryQuits", Lines({"pwd", "!", "7", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!",
                   "\n"
                   "COMMAND LINE HISTORY\n"
                   "   1. PWD\n"
                   "History Line Number (0 = Quit): 7\n"
                   "\n"
                   "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3."}},
        Scenario{"MinusNRecallsForEditing", Lines({"pwd", "say two", "!-2", ""}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"say two", SayBox("TWO") + "\n"},
                  {"!-2", ""},
                  {"pwd", "Current Directory = C:\\WORK\n\n", 2}}},
        Scenario{"RecalledLineCanBeEdited", "say ab\r!-1\r\b\bcd\r",
                 {{"say ab", SayBox("AB") + "\n"},
                  {"!-1", ""},
                  {"say ab\b\bcd",
                   SayBox("CD") + "\n"}}},
        Scenario{"StarRecallsTheNewest", Lines({"pwd", "*", "", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"*", ""},
                  {"pwd", "Current Directory = C:\\WORK\n\n", 2},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n   3. PWD\n\n"}}},
        Scenario{"RecallOfZeroTwentyOneOrLetterIsSilent",
                 Lines({"pwd", "!-0", "!-21", "!-x", "!-7", "history"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"!-0", "\n"},
                  {"!-21", "\n"},
                  {"!-x", "\n"},
                  {"!-7", "\n"},
                  {"history", "\nCOMMAND LINE HISTORY\n   1. HISTORY\n   2. PWD\n\n"}},
                 {"3.", "cannot be found", "Nothing in"}},
        Scenario{"HistoryKeepsTwenty",
                 Lines({"say 1", "say 2", "say 3", "say 4", "say 5", "say 6", "say 7",
                        "say 8", "say 9", "say 10", "say 11", "say 12", "say 13",
                        "say 14", "say 15", "say 16", "say 17", "say 18", "say 19",
                        "say 20", "say 21", "history"}),
                 SaysThenHistory(21),
                 {"SAY 2\n", "SAY 1\n"}},
        Scenario{"ClearEmptiesTheHistory", Lines({"pwd", "clear", "!"}),
                 {{"pwd", "Current Directory = C:\\WORK\n\n"},
                  {"clear", "\n"},
                  {"!", "COMMAND LINE HISTORY\nNothing in the history list!\n\n"}}}),
    ScenarioName);

// Words with wildcards are never batch-file names, whatever .CBF files they match.
INSTANTIATE_TEST_SUITE_P(
    BatchNames, ReaderTest,
    testing::Values(
        Scenario{"QuestionMarksAreTheHelpCommands", Lines({"??", "?"}),
                 {{"??", "\n"},
                  {"?", DataFile("NUV.HLP") + "\n"}},
                 {"I cannot OPEN", "| BATCH"},
                 [](ShellMachine& m) {
                   WriteHostFile(m.C("WORK/A.CBF"), "say batch\r\n");
                   WriteHostFile(m.C("WORK/AB.CBF"), "say batch\r\n");
                 }},
        Scenario{"StarIsNoBatchFile", Lines({"a* x"}),
                 {{"a* x", "\a\"A*\"\nThis command cannot be found\n\n"}}, {"| BATCH"},
                 [](ShellMachine& m) {
                   // AB.CBF matches "a*", yet the word is reported as an unknown command and no
                   // batch box shows.
                   WriteHostFile(m.C("WORK/AB.CBF"), "say batch %1\r\n");
                 }}),
    ScenarioName);

// Every recall form hands a host program the line in the case in which it was typed;
// the history list shows the lines in upper case.
struct RecallCase {
  std::string name;
  std::string keys;     // after "logger Status -m Msg" has run once
  int times_in_history;  // entries of the line below HISTORY afterwards
};

// Makes test output show only the case's name.
void PrintTo(const RecallCase& c, std::ostream* out) { *out << c.name; }

class RecallKeepsCaseTest : public testing::TestWithParam<RecallCase> {};

// logger appends its arguments, joined by single blanks through "$*", to LOG.TXT. Two equal lines
// prove the recalled run received Status -m Msg in its typed case, while the history lists it in
// upper case.
TEST_P(RecallKeepsCaseTest, ForHostPrograms) {
  ShellMachine machine;
  const std::string log = machine.C("LOG.TXT");
  machine.WriteScript("WORK/logger", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log + "'\n");
  // The case's keys are typed between the first logger line and HISTORY.
  const ProgramRun run =
      machine.Run(Lines({"logger Status -m Msg"}) + GetParam().keys + Lines({"history"}));
  EXPECT_EQ(ReadHostFile(log), "Status -m Msg\nStatus -m Msg\n") << run.output;
  std::string history = "\nCOMMAND LINE HISTORY\n   1. HISTORY\n";
  // Covers entries 2 to times_in_history+1. "!!" adds no entry, so BangBang has one; Star, MinusN
  // and Menu store the rerun line again, giving two.
  for (int entry = 2; entry <= GetParam().times_in_history + 1; ++entry) {
    history += "   " + std::to_string(entry) + ". LOGGER STATUS -M MSG\n";
  }
  // Only the final HISTORY block is checked here; the log file covers the rest.
  ExpectBlocks(run.output, {{"history", history + "\n"}});
}

INSTANTIATE_TEST_SUITE_P(
    Recall, RecallKeepsCaseTest,
    testing::Values(RecallCase{"BangBang", Lines({"!!"}), 1},
                    RecallCase{"Star", Lines({"*", ""}), 2},
                    RecallCase{"MinusN", Lines({"!-1", ""}), 2},
                    RecallCase{"Menu", Lines({"!", "1"}), 2}),
    CaseName<RecallCase>);

}  // namespace
}  // namespace shell_test
