// --help and --version of both programs: answered alone, before any machine is made;
// with other arguments they are ordinary arguments.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace {

// Each row is one run of a program: the arguments it gets and its whole expected standard output,
// where an empty output means the arguments must be treated as ordinary ones.
struct AboutCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  std::string output;  // the whole standard output; "" when the program runs instead
};

class AboutTest : public ::testing::TestWithParam<AboutCase> {};

constexpr const char* kShellUsageStart = "Usage: hoxnuv [COMMAND-LINE]...\n";
constexpr const char* kRunnerUsageStart = "Usage: nuvrun [WORD... FLAG MODE]\n";

TEST_P(AboutTest, AnsweredOnlyAlone) {
  const AboutCase& c = GetParam();
  if (!HostPathExists(c.program)) GTEST_SKIP() << c.program << " is not built";
  TempMachine machine;
  ProgramOptions options;
  options.args = c.args;
  // Input for a program that starts instead of answering, so it has a line to read.
  options.input = "exit\r";
  options.working_directory = machine.DriveC();
  const ProgramRun run = RunProgram(c.program, machine, options);
  // NUV.INI under drive C shows that a machine was made; a flag that is answered alone must leave
  // none.
  const bool machine_made = HostPathExists(machine.DriveC() + "/NUV/NUV.INI");
  // An ordinary run: the machine exists and the output holds neither a usage text nor the version
  // line, which contains "(nuv)".
  if (c.output.empty()) {
    EXPECT_TRUE(machine_made) << run.output;
    EXPECT_EQ(run.output.find("Usage:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("(nuv)"), std::string::npos) << run.output;
    return;
  }
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_FALSE(machine_made);
  // Only usage texts start with "Usage:" and end in a newline, so only their first line is
  // compared; for the shell, that is the first 32 characters.
  if (c.output.back() == '\n' && c.output.rfind("Usage:", 0) == 0) {
    // The usage is long: its first line, and the way it ends.
    EXPECT_EQ(run.output.substr(0, c.output.size()), c.output);
    EXPECT_EQ(run.output.substr(run.output.size() - 1), "\n");
  } else {
    EXPECT_EQ(run.output, c.output);
  }
}

// Row names become test names, for example Programs/AboutTest.AnsweredOnlyAlone/ShellHelp.
INSTANTIATE_TEST_SUITE_P(
    Programs, AboutTest,
    testing::Values(
        AboutCase{"ShellVersion", NUV_HOXNUV_PATH, {"--version"}, "hoxnuv (nuv) " NUV_VERSION "\n"},
        AboutCase{"ShellHelp", NUV_HOXNUV_PATH, {"--help"}, kShellUsageStart},
        AboutCase{"ShellHelpWithMore", NUV_HOXNUV_PATH, {"--help", "pwd"}, ""},
        AboutCase{"ShellVersionMisspelt", NUV_HOXNUV_PATH, {"--versions"}, ""},
        AboutCase{"RunnerVersion", NUV_NUVRUN_PATH, {"--version"}, "nuvrun (nuv) " NUV_VERSION "\n"},
        AboutCase{"RunnerHelp", NUV_NUVRUN_PATH, {"--help"}, kRunnerUsageStart},
        AboutCase{"RunnerHelpWithMore", NUV_NUVRUN_PATH, {"--help", "0", "X"}, ""}),
    [](const testing::TestParamInfo<AboutCase>& row) { return row.param.name; });

}  // namespace
