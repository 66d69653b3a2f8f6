// The plain display of a real program: keys from standard input, the transcript on
// standard output, the exit code of each way the program ends.
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace {

std::string ConsoleDrive() {
  std::string programs = NUV_HOXNUV_PATH;
  return programs.substr(0, programs.rfind('/')) + "/tests/console_drive";
}

constexpr const char* kBoxes =
    ".-- BOX INFO [information]\n| Information box\n| second line\n| third line\n"
    "'-- OK -> OK\n.-- BOX WARNING! [exclamation]\n| A warning\n'-- OK -> OK\n"
    ".-- BOX QUESTION [stop]\n| Answer the question?\n'-- Yes/No -> ";

struct PlainCase {
  const char* name;
  std::string input;
  std::string tail;  // the transcript from the question's answer on
  int exit_code;
};

class PlainDisplayTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainDisplayTest, TranscriptAndExitCode) {
  TempMachine machine;
  ProgramOptions options;
  options.input = GetParam().input;
  ProgramRun run = RunProgram(ConsoleDrive(), machine, options);
  EXPECT_EQ(run.exit_code, GetParam().exit_code) << run.output << run.errors;
  std::string head =
      "Hello from the console.\nAccents: caf\xc3\xa9 \xc2\xab\xc2\xbb \xe2\x82\xac\n";
  EXPECT_EQ(run.output.substr(0, head.size()), head);
  size_t boxes = run.output.find(kBoxes);
  ASSERT_NE(boxes, std::string::npos) << run.output;
  EXPECT_EQ(run.output.substr(boxes + std::string(kBoxes).size()), GetParam().tail);
  // The report line beeps before its text; cursor moves write nothing.
  EXPECT_NE(run.output.find("XXXXXXXXXX\nFirst of two\nSecond of two\n\aA report line"),
            std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainDisplayTest,
    testing::Values(
        PlainCase{"AllAnswered", "yhello w\xc3\xb6rld\r\nqn",
                  "Yes\nANSWER YES\nType a line> hello w\xc3\xb6rld\nLINE [hello w\xc3\xb6rld]\n"
                  "Press a key> KEY 113\n.-- BOX CLOSE [stop] system-modal\n"
                  "| Clear and finish?\n'-- Yes/No -> No\n",
                  0},
        PlainCase{"ClearedAtTheEnd", "n\nky", "No\nANSWER NO\nType a line> \nLINE []\n"
                  "Press a key> KEY 107\n.-- BOX CLOSE [stop] system-modal\n"
                  "| Clear and finish?\n'-- Yes/No -> Yes\nCleared. Finished.\n",
                  0},
        PlainCase{"InputEndsAtTheLine", "y", "Yes\nANSWER YES\nType a line> ", 255},
        // The end of input answers No and closes the window; the flush that follows is
        // written and then ends the program.
        PlainCase{"InputEndsAtTheQuestion", "", "No\nANSWER NO\n", 255},
        PlainCase{"CtrlCAtTheLine", "yab\x03" "cd\n", "Yes\nANSWER YES\nType a line> ab", 255}),
    [](const testing::TestParamInfo<PlainCase>& p) { return p.param.name; });

}  // namespace
