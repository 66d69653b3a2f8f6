// The commands that open the help and the editors: HELP, HELP2, NUVINI, CONFIGURE.
#include "tests/shell/shell_scenario.h"

#include <chrono>
#include <thread>

namespace shell_test {
namespace {

// An editor that appends the files it is given to `record`, one a line.
std::string EditorScript(const std::string& record) {
  // Each argument goes on its own line and is appended with >>, so the files from one start, or
  // from several starts, all end up in the record in the order given.
  return "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + record + "'\n";
}

// A case: the command typed, and the files the editor must receive.
struct EditorCase {
  std::string name;
  std::string command;
  std::vector<std::string> files;  // host paths below drive C, in order
};

void PrintTo(const EditorCase& c, std::ostream* out) { *out << c.name; }

class EditorTest : public testing::TestWithParam<EditorCase> {};

TEST_P(EditorTest, OpensTheFiles) {
  const EditorCase& c = GetParam();
  ShellMachine machine;
  const std::string record = machine.C("edited.txt");
  machine.WriteScript("editor", EditorScript(record));
  // Both variables name the script, so the test holds whichever one the shell reads.
  machine.env["VISUAL"] = machine.C("editor");
  machine.env["EDITOR"] = machine.C("editor");
  machine.Run(Lines({c.command, "pwd"}));
  std::string expected;
  for (const std::string& file : c.files) expected += machine.C(file) + "\n";
  // The editor runs apart from the shell, so this polls up to 60 times at 50 ms, three seconds in
  // all. The ASSERT that follows stops the test before it reads a record that never appeared.
  for (int i = 0; i < 60 && !HostPathExists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(HostPathExists(record));
  // Order matters: CONFIGURE must pass WIN.INI, then SYSTEM.INI, then NUV.INI.
  EXPECT_EQ(ReadHostFile(record), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorTest,
    testing::Values(EditorCase{"SummaryInWrite", "help2", {"NUV/NUV.TXT"}},
                    EditorCase{"SummaryByTwoQuestionMarks", "??", {"NUV/NUV.TXT"}},
                    EditorCase{"SettingsInNotepad", "nuvini", {"NUV/NUV.INI"}},
                    EditorCase{"AllThreeFiles", "configure",
                               {"WINDOWS/WIN.INI", "WINDOWS/SYSTEM.INI", "NUV/NUV.INI"}}),
    CaseName<EditorCase>);

TEST(Help, QuestionMarkShowsTheHelpIndex) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"?", "pwd"}));
  ExpectBlocks(run.output, {{"?", DataFile("NUV.HLP") + "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
}

}  // namespace
}  // namespace shell_test
