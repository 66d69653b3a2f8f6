// The real nuvrun with argument vectors: the protocol's short forms, the commands that
// answer in one box, and the refusals the dispatcher makes before a command runs.
// None of these opens the console, so the transcript is nothing but the boxes.
#include <string>
#include <vector>

#include "tests/support/executor_scenario.h"

namespace executor_test {
namespace {

// One row of the table: name becomes the test's name, args is the argument vector handed to
// nuvrun, and expected is compared byte for byte with everything the run wrote.
struct BoxCase {
  std::string name;
  std::vector<std::string> args;
  std::string expected;  // the whole transcript
};

// Lets gtest name a failing row by its name instead of dumping every field.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

// Joins the scenario fixture with a parameter, so each row of the table below runs as a test of
// its own.
class BoxScenarioTest : public ExecutorScenarioTest,
                        public testing::WithParamInterface<BoxCase> {};

// Each row gets a fresh TempMachine, so no row sees another's files. Every row also expects exit
// code 0 and an empty error stream: a refusal here is a box the user reads, not a failing exit.
TEST_P(BoxScenarioTest, Transcript) {
  const BoxCase& c = GetParam();
  TempMachine machine;
  const ProgramRun run = Run(machine, c.args);
  EXPECT_EQ(run.output, c.expected);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
}

// Expected both for two words and for words that are all blanks, so neither of these counts as a
// command.
const std::string kNoCommand =
    PlainDisplayBox("ERROR", "exclamation", {"No command is specified!"});
// The same box answers MEM in upper or lower case, followed by two more words or standing alone.
const std::string kMem = PlainDisplayBox(
    "Free Memory", "exclamation", {"But you know that already,", "he he, ha, ha, ha  :-)"});
// The leading "\a" is a bell written before the box. ADD without files and CAT without files both
// expect this syntax box.
const std::string kAddSyntax =
    "\a" + PlainDisplayBox("ADD/CAT/CONCAT", "none",
                           {" Syntax = ", "  ADD <File to Add> <File to Add To>",
                            "  e.g.  ADD MYFILE1.DOC MYFILE2.DOC"});
// Expected for A.TXT against a.txt, so the two names are compared without regard to case.
const std::string kAddItself =
    "\a" + PlainDisplayBox("ERROR", "stop", {"I cannot add a file to itself!"});

// The name generator returns each row's name, so names must stay unique and be valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxScenarioTest,
    testing::Values(
        BoxCase{"TwoArguments", {"X", "1"}, kNoCommand},
        BoxCase{"ThreeBlankWords", {" ", "  ", "0", "X"}, kNoCommand},
        BoxCase{"Mem", {"MEM", "0", "X"}, kMem},
        BoxCase{"MemLowerCase", {"mem", "0", "svga"}, kMem},
        BoxCase{"MemAsOneArgument", {"MEM"}, kMem}, BoxCase{"Beep", {"BEEP", "0", "X"}, "\a"},
        BoxCase{"PrintWithoutFile",
                {"PRINT", "0", "X"},
                "\a" + PlainDisplayBox("ERROR", "exclamation",
                                       {"File to PRINT is not specified!"})},
        BoxCase{"LprWithoutFile",
                {"LPR", "1", "SVGA"},
                "\a" + PlainDisplayBox("ERROR", "exclamation",
                                       {"File to PRINT is not specified!"})},
        BoxCase{"AddWithoutFiles", {"ADD", "0", "X"}, kAddSyntax},
        BoxCase{"CatWithoutFiles", {"CAT", "0", "X"}, kAddSyntax},
        BoxCase{"AddToItself", {"ADD", "A.TXT", "a.txt", "0", "X"}, kAddItself},
        BoxCase{"ConcatToItselfQuoted", {"CONCAT a.txt A.TXT", "0", "X"}, kAddItself},
        BoxCase{"SetTimeWithoutText",
                {"SETTIME", "0", "X"},
                "\a" + PlainDisplayBox("ERROR", "stop",
                                       {"Usage = SETTIME Hh:Mm:Ss",
                                        "e.g.,        SETTIME 07:15:00  for 7:15 am"})},
        BoxCase{"SetDateWithoutText",
                {"SETDATE", "0", "X"},
                "\a" + PlainDisplayBox("ERROR", "stop",
                                       {"Usage = SETDATE Dd/Mm/Yyyy",
                                        "e.g., SETDATE 28/8/1992 for 28th Aug. 1992"})},
        BoxCase{"LabelWithoutDrive",
                {"LABEL", "0", "X"},
                "\a" + PlainDisplayBox("SETLABEL", "exclamation",
                                       {"Syntax = ", " SETLABEL <drive> <new name>"})}),
    [](const testing::TestParamInfo<BoxCase>& p) { return p.param.name; });

// A command passed as one quoted word is the same call as its words passed one by one.
TEST_F(ExecutorScenarioTest, QuotedCommandEqualsSplitWords) {
  // Both runs use the same machine, so the two outputs are compared against the same files.
  TempMachine machine;
  const ProgramRun quoted = Run(machine, {"ADD A.TXT a.txt", "0", "SVGA"});
  const ProgramRun split = Run(machine, {"ADD", "A.TXT", "a.txt", "0", "SVGA"});
  EXPECT_EQ(quoted.output, kAddItself);
  EXPECT_EQ(split.output, quoted.output);
  EXPECT_EQ(split.exit_code, quoted.exit_code);
}

TEST_F(ExecutorScenarioTest, PathIsLaidOutInLines) {
  TempMachine machine;
  // Writing an empty file under bin brings that directory into being for the PATH entry below.
  const std::string bin = machine.DriveC() + "/LONGNAME/BIN";
  WriteHostFile(bin + "/keep", "");
  ProgramOptions options;
  options.args = {"PATH", "0", "X"};
  options.working_directory = machine.DriveC();
  // The host PATH is joined with ":" and holds host paths. The expected box shows them as drive
  // paths joined with ";", so /usr/bin appears as Z:\USR\BIN.
  options.env["PATH"] = bin + ":" + machine.DriveC() + "/LONGNAME:/usr/bin";
  const ProgramRun run = RunNuvrun(machine, options);
  // C:\LONGNAME\BIN;C:\LONGNAME;Z:\USR\BIN: a line ends at the first ";" or "\" from
  // its 27th character on.
  EXPECT_EQ(run.output, PlainDisplayBox(" DOS PATH ", "none",
                                        {"C:\\LONGNAME\\BIN;C:\\LONGNAME;", "Z:\\USR\\BIN"}));
  // Showing the path is an answer, not a refusal, so the exit code is 0.
  EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
}  // namespace executor_test
