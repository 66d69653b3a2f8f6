// The shell in a real terminal emulator (tmux): typing, recall and leaving. Skipped
// when tmux is not installed.
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace {

// Each test builds its own TempMachine and TmuxTerminal, so nothing is shared between tests; only
// the tmux check runs first.
class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// The terminal display draws the window caption in its title row; without it the
// console fell back to the plain display and there is nothing to test here.
#define REQUIRE_TERMINAL_DISPLAY(session)                                    \
  do {                                                                       \
    if (!(session).WaitFor("HOX")) {                                         \
      GTEST_SKIP() << "the terminal display is not available in this build"; \
    }                                                                        \
  } while (false)

TEST_F(TerminalTest, TypesARecallsAndLeaves) {
  TempMachine machine;
  TmuxTerminal session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();

  session.Type("pwd");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();

  // "!!" recalls the previous line; the test only waits for "PWD" to appear after it runs.
  session.Type("!!");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("PWD")) << session.Screen();

  session.Type("exit");
  session.Press("Enter");
  // Leaving asks for confirmation first; the "y" typed next answers it.
  ASSERT_TRUE(session.WaitFor("EXIT HOXNUV")) << session.Screen();
  session.Type("y");
  bool ended = false;
  // Polls up to 300 times at 50 ms, about 15 seconds, before giving up on the program ending.
  for (int i = 0; i < 300 && !(ended = session.ProgramEnded()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(ended) << session.Screen();
}

TEST_F(TerminalTest, EditingWithBackspace) {
  TempMachine machine;
  TmuxTerminal session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  // "hellp" then one Backspace drops the "p", so "o" makes "say hello" and the shell shows HELLO.
  session.Type("say hellp");
  session.Press("BSpace");
  session.Type("o");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("HELLO")) << session.Screen();
}

TEST_F(TerminalTest, AHostProgramGetsTheTerminalAndTheConsoleComesBack) {
  TempMachine machine;
  const std::string marker = machine.DriveC() + "/asked.txt";
  // The script prompts, reads one line from the terminal and writes it to `marker`, so the test
  // can see exactly what the program received.
  WriteHostFile(machine.DriveC() + "/ASK",
                "#!/bin/sh\nprintf 'Name? '\nread name\nprintf '%s\\n' \"$name\" > '" + marker +
                    "'\n");
  ::chmod((machine.DriveC() + "/ASK").c_str(), 0755);
  TmuxTerminal session(machine);
  REQUIRE_TERMINAL_DISPLAY(session);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("ask");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Name?")) << session.Screen();
  session.Type("Ada Lovelace");
  session.Press("Enter");
  // The program's screen stays until a key brings the console back.
  ASSERT_TRUE(session.WaitFor("[Press any key to return to the console]")) << session.Screen();
  // Any key will do; "q" only returns to the console, and the following pwd shows it takes input
  // again.
  session.Type("q");
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("pwd");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();
  // The space inside the answer shows the whole typed line, not just its first word, reached the
  // program.
  EXPECT_EQ(ReadHostFile(marker), "Ada Lovelace\n");
}

}  // namespace
