// Starting programs: host programs get their arguments as typed, never through a
// shell; program kinds and search order; failures.
#include "tests/shell/shell_scenario.h"

#include <chrono>
#include <thread>

namespace shell_test {
namespace {

// A host program that writes its working directory and then each argument in
// brackets, one a line, to `record`, and then says it is done.
std::string RecorderScript(const std::string& record) {
  // The output is written to record.part and then renamed, so the record file appears only once it
  // is complete and a waiting test never reads half of it. pwd -P gives the working directory with
  // links resolved. The brackets mark each argument's exact bounds, so split or joined words are
  // visible.
  return "#!/bin/sh\n"
         "{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '" + record +
         ".part'\n"
         "mv '" + record + ".part' '" + record + "'\n";
}

// What the recorder wrote, waiting for it a little: a started program runs on its own.
std::string WaitForRecord(const std::string& record) {
  // Polls up to 100 times at 50 ms, five seconds in all. If nothing arrives, "(not started)" makes
  // the failed comparison readable.
  for (int i = 0; i < 100 && !HostPathExists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return HostPathExists(record) ? ReadHostFile(record) : std::string("(not started)");
}

// In expected, every "@C" is replaced by DriveC() before comparing.
struct LaunchCase {
  std::string name;
  std::string typed;     // the command line after the program's name
  std::string expected;  // the record: working directory line, then the arguments
};

void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }

class HostProgramTest : public testing::TestWithParam<LaunchCase> {};

TEST_P(HostProgramTest, ReceivesArgumentsAsTyped) {
  const LaunchCase& c = GetParam();
  ShellMachine machine;
  const std::string record = machine.C("record.txt");
  machine.WriteScript("BIN/recorder", RecorderScript(record));
  // A file and a directory that really exist, so their typed names become host paths. The
  // directory is Sub while the case types c:\work\sub, so the match ignores case and the argument
  // takes the host's spelling.
  WriteHostFile(machine.C("WORK/notes.txt"), "x");
  WriteHostFile(machine.C("WORK/Sub/.keep"), "");
  const ProgramRun run = machine.Run(Lines({"\\bin\\recorder " + c.typed}));
  std::string expected = c.expected;
  // Each "@C" is replaced; for example, "@C/WORK\n" becomes DriveC() followed by "/WORK\n".
  for (size_t at = expected.find("@C"); at != std::string::npos; at = expected.find("@C")) {
    expected.replace(at, 2, machine.machine().DriveC());
  }
  EXPECT_EQ(WaitForRecord(record), expected) << run.output;
  // The touch and > cases would create WORK/pwned only if some shell read the line. The recorder
  // itself writes nothing but the record.
  EXPECT_FALSE(HostPathExists(machine.C("WORK/pwned"))) << "a shell ran the line";
  EXPECT_FALSE(HostPathExists(machine.C("WORK/x"))) << "a shell ran the line";
}

// Words are split at blanks only and reach the program unchanged: case is kept, and quotes,
// semicolons, backquotes and > stay as plain characters. So "'a b' \"c\"" arrives as three words.
// A typed name becomes a host path only when that file or directory exists.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HostProgramTest,
    testing::Values(
        LaunchCase{"NoArguments", "", "@C/WORK\n"},
        LaunchCase{"CaseIsKept", "Hello World", "@C/WORK\n[Hello]\n[World]\n"},
        LaunchCase{"OptionsStayAsTheyAre", "-v --Name=x", "@C/WORK\n[-v]\n[--Name=x]\n"},
        LaunchCase{"AnExistingFileBecomesItsHostPath", "notes.txt",
                   "@C/WORK\n[@C/WORK/notes.txt]\n"},
        LaunchCase{"AnExistingDirectoryBecomesItsHostPath", "c:\\work\\sub",
                   "@C/WORK\n[@C/WORK/Sub]\n"},
        LaunchCase{"AMissingFileStaysText", "Missing.txt", "@C/WORK\n[Missing.txt]\n"},
        LaunchCase{"SemicolonIsText", "a; rm -rf x", "@C/WORK\n[a;]\n[rm]\n[-rf]\n[x]\n"},
        LaunchCase{"CommandSubstitutionIsText", "$(touch pwned)",
                   "@C/WORK\n[$(touch]\n[pwned)]\n"},
        LaunchCase{"BackquotesAreText", "`touch pwned`", "@C/WORK\n[`touch]\n[pwned`]\n"},
        LaunchCase{"RedirectionIsText", "> pwned", "@C/WORK\n[>]\n[pwned]\n"},
        LaunchCase{"QuotesAreText", "'a b' \"c\"", "@C/WORK\n['a]\n[b']\n[\"c\"]\n"}),
    CaseName<LaunchCase>);

// WriteScript places the program in WORK/Tools. After "cd tools" it is found by its bare name, and
// the record's first line shows it ran in that directory.
TEST(HostProgram, FoundAlongPathAndRunInTheCurrentDirectory) {
  ShellMachine machine;
  const std::string record = machine.C("record.txt");
  machine.WriteScript("WORK/Tools/recorder", RecorderScript(record));
  machine.Run(Lines({"cd tools", "recorder Arg"}));
  EXPECT_EQ(WaitForRecord(record), machine.C("WORK/Tools") + "\n[Arg]\n");
}

// The batch line runs the recorder with %1 and %2 replaced by the typed words, and their case, One
// and tWo, reaches the program.
TEST(HostProgram, StartedFromABatchFileWithParameters) {
  ShellMachine machine;
  const std::string record = machine.C("record.txt");
  machine.WriteScript("WORK/recorder", RecorderScript(record));
  WriteHostFile(machine.C("WORK/RUNIT.CBF"), "recorder %1 %2\r\n");
  machine.Run(Lines({"runit One tWo"}));
  EXPECT_EQ(WaitForRecord(record), machine.C("WORK") + "\n[One]\n[tWo]\n");
}

// Starting a program from C:\BIN prints only an empty line and leaves the shell's current
// directory at C:\WORK.
TEST(HostProgram, CurrentDirectoryIsTheSameAfterwards) {
  ShellMachine machine;
  const std::string record = machine.C("record.txt");
  machine.WriteScript("BIN/recorder", RecorderScript(record));
  const ProgramRun run = machine.Run(Lines({"c:\\bin\\recorder", "pwd"}));
  ExpectBlocks(run.output, {{"c:\\bin\\recorder", "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
}

class LaunchFailureTest : public testing::TestWithParam<Scenario> {};

TEST_P(LaunchFailureTest, Transcript) { CheckScenario(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Failures, LaunchFailureTest,
    testing::Values(
        Scenario{"ExistsButCannotRun", Lines({"broken"}),
                 {{"broken",
                   "\aC:\\WORK\\BROKEN.EXE\n"
                   "I am unable to run above command. This \n"
                   "is probably due to memory allocation by\n"
                   "Windows. Try Program Managers \"RUN\".\n"
                   "\n"}},
                 {},
                 [](ShellMachine& m) {
                   // The script exists but its interpreter does not, so starting it fails. The
                   // message names this extensionless host program as BROKEN.EXE.
                   m.WriteScript("WORK/broken", "#!/nonexistent/interpreter\n");
                 }},
        Scenario{"ComIsTriedBeforeExe", Lines({"foo"}),
                 {{"foo",
                   "\aC:\\WORK\\FOO.COM\n"
                   "I am unable to run above command. This \n"
                   "is probably due to memory allocation by\n"
                   "Windows. Try Program Managers \"RUN\".\n"
                   "\n"}}, {},
                 [](ShellMachine& m) {
                   // FOO.COM and FOO.EXE both sit in WORK, and the message names FOO.COM, so .COM
                   // is tried before .EXE.
                   WriteHostFile(m.C("WORK/FOO.COM"), "\xC3");
                   m.WriteScript("WORK/FOO.EXE", "#!/nonexistent/interpreter\n");
                 }},
        Scenario{"CurrentDirectoryBeforePath", Lines({"foo"}),
                 {{"foo",
                   "\aC:\\WORK\\FOO.EXE\n"
                   "I am unable to run above command. This \n"
                   "is probably due to memory allocation by\n"
                   "Windows. Try Program Managers \"RUN\".\n"
                   "\n"}},
                 {"FOO.COM"},
                 [](ShellMachine& m) {
                   // FOO.EXE in the current directory is chosen over FOO.COM on PATH, even though
                   // .COM is otherwise tried first: the message names the WORK file, and FOO.COM
                   // must not appear. PATH holds host directories joined by colons.
                   m.WriteScript("WORK/FOO.EXE", "#!/nonexistent/interpreter\n");
                   WriteHostFile(m.C("BIN/FOO.COM"), "\xC3");
                   m.env["PATH"] = m.C("BIN") + ":/usr/bin:/bin";
                 }},
        Scenario{"NotAProgramKind", Lines({"readme.txt"}),
                 {{"readme.txt", "\a\"README.TXT\"\nThis command cannot be found\n\n"}}, {},
                 [](ShellMachine& m) { WriteHostFile(m.C("WORK/README.TXT"), "x"); }},
        Scenario{"BatchFileIsNotAProgram", Lines({"go.cbf x"}),
                 {{"go.cbf x", SayBox("X") + "\n"}}, {},
                 [](ShellMachine& m) { WriteHostFile(m.C("WORK/GO.CBF"), "say %1\r\n"); }}),
    ScenarioName);

}  // namespace
}  // namespace shell_test
