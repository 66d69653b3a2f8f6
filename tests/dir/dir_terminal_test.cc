// The page prompts of DIR and of the tree listing in a real terminal emulator (tmux),
// with the shell in its terminal display. Skipped when tmux is not installed.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class DirTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips rather than fails when the shell binary or tmux is missing, so the suite still runs on
    // hosts without them.
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    // Thirty one-byte files, f10.txt to f39.txt, make the listing of C:\W longer than one screen
    // page.
    for (int i = 10; i < 40; ++i) {
      WriteHostFile(machine_.DriveC() + "/w/f" + std::to_string(i) + ".txt", "1");
    }
  }
  TempMachine machine_;
};

TEST_F(DirTerminalTest, DirPagePromptGoesOnWithEnterAndStopsWithEscape) {
  TmuxTerminal terminal(machine_, machine_.DriveC() + "/w");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>")) << terminal.Screen();
  terminal.Type("dir");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("Press ENTER to continue or ESC to end ...")) << terminal.Screen();
  // Before ENTER the page stops short of F28.TXT, so the prompt came in the middle of the listing
  // and not at its end.
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("F28.TXT")));
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("bytes free")) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), HasSubstr("     32 file(s)"));

  terminal.Type("dir");
  terminal.Press("Enter");
  ASSERT_TRUE(terminal.WaitFor("ESC to end ...", "bytes free")) << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>", "ESC to end ...")) << terminal.Screen();
  // ESC ends the listing before its summary, so no file count is printed.
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("file(s)")));
}

TEST_F(DirTerminalTest, TreeListingPagePromptStopsWithEscape) {
  TmuxTerminal terminal(machine_, machine_.DriveC() + "/w");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>")) << terminal.Screen();
  terminal.Type("dir *.txt /s");
  terminal.Press("Enter");
  // The tree listing (/s) has its own prompt wording, which differs from the plain DIR prompt, so
  // each is matched exactly.
  ASSERT_TRUE(terminal.WaitFor("Press ENTER to continue, or ESC to finish ..."))
      << terminal.Screen();
  terminal.Press("Escape");
  ASSERT_TRUE(terminal.WaitFor("C:\\W>", "ESC to finish ...")) << terminal.Screen();
  // The tree summary line is absent, so ESC stopped the listing before its totals.
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("files, occupying")));
}

}  // namespace
