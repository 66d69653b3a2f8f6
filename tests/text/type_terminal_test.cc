// TYPE's page prompt in a real terminal emulator (tmux), with the shell in its terminal
// display. Skipped when tmux or the shell is missing.
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Matched on the emulated screen without the trailing space used in the transcript tests.
constexpr std::string_view kMorePrompt = "Press any key to continue, or ESC to end ...";

class TypeTerminalTest : public ::testing::Test {
 protected:
  // Both skips happen before anything is written; 40 CR LF rows are enough to make TYPE stop
  // twice.
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "row" + std::to_string(i) + "\r\n";
    WriteHostFile(machine_.DriveC() + "/long.txt", text);
  }

  TempMachine machine_;
};

// The first stop leaves row19 on screen with row20 not yet drawn; any key, here "x", moves on to
// the stop after row38; Escape then returns to the shell prompt, and row39 never appears.
TEST_F(TypeTerminalTest, PagesWithAnyKeyAndStopsWithEscape) {
  TmuxTerminal terminal(machine_);
  ASSERT_TRUE(terminal.WaitFor("C:\\>")) << terminal.Screen();
  terminal.Type("type long.txt");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor(kMorePrompt)) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), HasSubstr("row19"));
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("row20")));
  terminal.Type("x");
  ASSERT_TRUE(terminal.WaitFor(kMorePrompt, "row38")) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor("C:\\>", "row38")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("row39")));
}
}  // namespace
