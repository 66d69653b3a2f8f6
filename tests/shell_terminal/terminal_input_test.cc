// Typing at the shell in a real terminal emulator (tmux): pastes longer than the key
// buffer, Alt keys and the many ways terminals send Home and End, Ctrl+L, and the
// prompt staying in sight when the terminal gets smaller. Skipped without tmux.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace {

class TerminalInputTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  TempMachine machine_;
};

// More characters than the key buffer holds: the line the issue was found with.
TEST_F(TerminalInputTest, APasteLongerThanTheKeyBufferArrivesWhole) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  std::string digits;
  for (int i = 0; i < 70; ++i) digits.push_back(static_cast<char>('0' + i % 10));
  session.Paste("say " + digits);
  // The line editor echoes every character it got; the console is 75 columns wide.
  const std::string first_row = "C:\\>say " + digits.substr(0, 67);
  EXPECT_TRUE(session.WaitFor("\n" + digits.substr(67) + " ", first_row)) << session.Screen();
}

// Three lines of 120 characters in all: each runs in turn.
TEST_F(TerminalInputTest, APasteOfThreeLinesRunsAllThree) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  const std::string padding(49, ' ');
  const std::string paste = "md alpha" + padding + "\ncd alpha" + padding + "\npwd\n";
  ASSERT_EQ(paste.size(), 120u);
  session.Paste(paste);
  EXPECT_TRUE(session.WaitFor("Current Directory = C:\\ALPHA")) << session.Screen();
}

// A pasted line that asks a question is answered by the user, not by the rest of the
// paste: each box waits for a key typed while it is shown.
TEST_F(TerminalInputTest, APasteNeverAnswersABoxOneOfItsLinesOpens) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  // The second line fills the key buffer, so the paste's end waits in the display.
  session.Paste("say first box\nsay second box" + std::string(70, ' ') + "\n");
  ASSERT_TRUE(session.WaitFor("FIRST BOX")) << session.Screen();
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("SECOND BOX")) << session.Screen();
  session.Press("Enter");
  EXPECT_TRUE(session.WaitForGone("SECOND BOX")) << session.Screen();
}

struct KeepCase {
  const char* name;
  std::string bytes;  // sent between "say kept" and " line"
};

class TerminalKeepLineTest : public TerminalInputTest,
                             public testing::WithParamInterface<KeepCase> {};

// None of these keys is ESC for the line editor, which would throw the line away.
TEST_P(TerminalKeepLineTest, KeyKeepsTheTypedLine) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("say kept");
  ASSERT_TRUE(session.WaitFor("say kept")) << session.Screen();
  session.TypeBytes(GetParam().bytes);
  session.Type(" line");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("KEPT LINE")) << session.Screen();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalKeepLineTest,
    testing::Values(KeepCase{"AltX", "\033x"}, KeepCase{"AltDigit", "\0331"},
                    KeepCase{"HomeVt220", "\033[1~"}, KeepCase{"EndVt220", "\033[4~"},
                    KeepCase{"HomeAnsi", "\033[H"}, KeepCase{"EndAnsi", "\033[F"},
                    KeepCase{"HomeApplication", "\033OH"}, KeepCase{"EndApplication", "\033OF"},
                    KeepCase{"UnknownSequence", "\033[57;3u"},
                    KeepCase{"UnknownFunctionKey", "\033[99~"}),
    [](const testing::TestParamInfo<KeepCase>& p) { return p.param.name; });

// A lone Escape still throws the typed line away.
TEST_F(TerminalInputTest, EscapeAloneDiscardsTheLine) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("say gone");
  ASSERT_TRUE(session.WaitFor("say gone")) << session.Screen();
  session.Press("Escape");
  ASSERT_TRUE(session.WaitForGone("say gone")) << session.Screen();
  session.Type("say fresh");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("FRESH")) << session.Screen();
  EXPECT_EQ(session.Screen().find("GONE"), std::string::npos) << session.Screen();
}

TEST_F(TerminalInputTest, CtrlLPaintsOverForeignOutput) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.WriteToTerminal("\033[5;5HFOREIGN TEXT");
  ASSERT_TRUE(session.WaitFor("FOREIGN TEXT")) << session.Screen();
  session.Press("C-l");
  EXPECT_TRUE(session.WaitForGone("FOREIGN TEXT")) << session.Screen();
  EXPECT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  // The line editor did not get the key.
  session.Type("say after");
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("AFTER")) << session.Screen();
}

TEST_F(TerminalInputTest, ShrinkingKeepsThePromptOnTheBottomRowInSight) {
  TmuxTerminal session(machine_);
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  std::string paste;
  for (int i = 0; i < 16; ++i) paste += "pwd\n";
  paste += "md last\ncd last\n";
  session.Paste(paste);
  ASSERT_TRUE(session.WaitFor("C:\\LAST>")) << session.Screen();
  session.Resize(100, 12);
  EXPECT_TRUE(session.WaitFor("C:\\LAST>", "Current Directory")) << session.Screen();
  // The cursor is on the prompt's row, above the bottom scroll bar.
  std::string screen = session.Screen();
  std::vector<std::string> rows;
  for (size_t from = 0; from < screen.size();) {
    size_t end = screen.find('\n', from);
    if (end == std::string::npos) end = screen.size();
    rows.push_back(screen.substr(from, end - from));
    from = end + 1;
  }
  int cursor = session.CursorRow();
  ASSERT_GE(cursor, 1);
  ASSERT_LT(cursor, static_cast<int>(rows.size())) << screen;
  EXPECT_EQ(rows[cursor].rfind("C:\\LAST>", 0), 0u) << cursor << "\n" << screen;
}

}  // namespace
