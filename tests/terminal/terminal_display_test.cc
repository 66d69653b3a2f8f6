// The terminal display in a real terminal emulator (tmux): the caption, the text, the
// message boxes and the answers typed at them, the line editor, Ctrl+C, resizing and
// the close key. Skipped when tmux is not installed.
#include <gtest/gtest.h>

#include "tests/terminal/tmux_session.h"

namespace {

class TerminalDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (TmuxSession::TmuxPath().empty()) GTEST_SKIP() << "tmux is not installed";
  }
  TempMachine machine_;
};

// Answers the first two boxes of the tour and waits for the question.
void ReachTheQuestion(TmuxSession& session) {
  ASSERT_TRUE(session.WaitFor("Information box")) << session.Screen();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("A warning")) << session.Screen();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Answer the question?")) << session.Screen();
}

TEST_F(TerminalDisplayTest, ShowsCaptionTextScrollBarsAndABoxOfThreeLines) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ASSERT_TRUE(session.WaitFor("Information box")) << session.Screen();
  std::string screen = session.Screen();
  EXPECT_NE(screen.find("CONSOLE TEST"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Line 30 of the scrolling test"), std::string::npos) << screen;
  EXPECT_NE(screen.find("second line"), std::string::npos) << screen;
  EXPECT_NE(screen.find("third line"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xe2\x96\xb2"), std::string::npos) << screen;  // the bar's up arrow
  EXPECT_NE(screen.find("\xe2\x97\x84"), std::string::npos) << screen;  // and left arrow
  EXPECT_NE(screen.find("OK"), std::string::npos) << screen;
}

struct AnswerCase {
  const char* name;
  std::vector<std::string> keys;
  const char* result;
};

class TerminalAnswerTest : public TerminalDisplayTest,
                           public testing::WithParamInterface<AnswerCase> {};

TEST_P(TerminalAnswerTest, KeyAnswersTheQuestion) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ReachTheQuestion(session);
  for (const std::string& key : GetParam().keys) session.SendKeys(key);
  EXPECT_TRUE(session.WaitFor(GetParam().result)) << session.Screen();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalAnswerTest,
    testing::Values(AnswerCase{"LowerY", {"y"}, "ANSWER YES"},
                    AnswerCase{"UpperN", {"N"}, "ANSWER NO"},
                    AnswerCase{"EnterIsYes", {"Enter"}, "ANSWER YES"},
                    AnswerCase{"TabThenEnterIsNo", {"Tab", "Enter"}, "ANSWER NO"},
                    AnswerCase{"RightThenEnterIsNo", {"Right", "Enter"}, "ANSWER NO"},
                    AnswerCase{"OtherKeysIgnored", {"x", "q", "y"}, "ANSWER YES"}),
    [](const testing::TestParamInfo<AnswerCase>& p) { return p.param.name; });

TEST_F(TerminalDisplayTest, LineEditorKeyAndInactiveCaptionThenCloseKey) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ReachTheQuestion(session);
  session.SendKeys("y");
  ASSERT_TRUE(session.WaitFor("Type a line>")) << session.Screen();
  session.SendKeys("caf\xc3\xa9 x", true);
  session.SendKeys("BSpace");
  session.SendKeys("ok");
  session.SendKeys("Enter");
  EXPECT_TRUE(session.WaitFor("LINE [caf\xc3\xa9 ok]")) << session.Screen();
  session.SendKeys("q");
  EXPECT_TRUE(session.WaitFor("KEY 113")) << session.Screen();
  ASSERT_TRUE(session.WaitFor("Clear and finish?")) << session.Screen();
  session.SendKeys("y");
  EXPECT_TRUE(session.WaitFor("Cleared. Finished.")) << session.Screen();
  EXPECT_TRUE(session.WaitFor("(Inactive CONSOLE TEST)")) << session.Screen();
  EXPECT_TRUE(session.WaitFor("Ctrl+\\ closes")) << session.Screen();  // says how to leave
  session.SendKeys("C-\\");
  EXPECT_EQ(session.WaitForExit(), 0) << session.last_state() << session.Screen();
}

TEST_F(TerminalDisplayTest, CtrlCEndsWith255AndLeavesTheWindowInactive) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ReachTheQuestion(session);
  session.SendKeys("n");
  ASSERT_TRUE(session.WaitFor("Type a line>")) << session.Screen();
  session.SendKeys("C-c");
  EXPECT_TRUE(session.WaitFor("(Inactive CONSOLE TEST)")) << session.Screen();
  session.SendKeys("C-c");  // does nothing any more
  session.SendKeys("C-\\");
  EXPECT_EQ(session.WaitForExit(), 255) << session.last_state() << session.Screen();
}

// In a narrow terminal the caption gives way to the hint on how to close.
TEST_F(TerminalDisplayTest, NarrowInactiveCaptionStillSaysHowToClose) {
  TmuxSession session(machine_, ConsoleDrivePath(), {}, 40, 24);
  ReachTheQuestion(session);
  session.SendKeys("n");
  ASSERT_TRUE(session.WaitFor("Type a line>")) << session.Screen();
  session.SendKeys("C-c");
  EXPECT_TRUE(session.WaitFor("(Inactive")) << session.Screen();
  EXPECT_TRUE(session.WaitFor("Ctrl+\\ closes")) << session.Screen();
  session.SendKeys("C-\\");
  EXPECT_EQ(session.WaitForExit(), 255) << session.last_state() << session.Screen();
}

TEST_F(TerminalDisplayTest, ResizeMovesTheScrollBars) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ASSERT_TRUE(session.WaitFor("Information box")) << session.Screen();
  session.Resize(50, 15);
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("A warning")) << session.Screen();
  std::string screen = session.Screen();
  // The vertical bar's arrow now sits in column 50 of the second row.
  std::string second_row = screen.substr(screen.find('\n') + 1);
  second_row = second_row.substr(0, second_row.find('\n'));
  EXPECT_NE(second_row.find("\xe2\x96\xb2"), std::string::npos) << screen;
  EXPECT_LE(second_row.size(), 52u) << screen;
}

TEST_F(TerminalDisplayTest, ClosingTheWindowWhileRunningEndsWith255) {
  TmuxSession session(machine_, ConsoleDrivePath(), {});
  ReachTheQuestion(session);
  session.SendKeys("y");
  ASSERT_TRUE(session.WaitFor("Type a line>")) << session.Screen();
  session.SendKeys("C-\\");
  EXPECT_EQ(session.WaitForExit(), 255) << session.last_state() << session.Screen();
}

// A program started in the foreground gets the normal terminal; the console comes back
// when it ends.
TEST_F(TerminalDisplayTest, ForegroundProgramSuspendsAndResumes) {
  if (access("/usr/bin/head", X_OK) != 0) GTEST_SKIP() << "no /usr/bin/head";
  // head -c 0 ends at once; its output stays readable until a key, then the console
  // must come back with its caption and text.
  TmuxSession session(machine_, ConsoleDrivePath(), {"exec", "Z:\\USR\\BIN\\HEAD.EXE -c 0"});
  ASSERT_TRUE(session.WaitFor("[Press any key to return to the console]")) << session.Screen();
  EXPECT_EQ(session.Screen().find("CONSOLE TEST"), std::string::npos) << session.Screen();
  session.SendKeys("q");
  ASSERT_TRUE(session.WaitFor("after the program: started")) << session.Screen();
  EXPECT_TRUE(session.WaitFor("CONSOLE TEST")) << session.Screen();
  session.SendKeys("x");
  EXPECT_EQ(session.WaitForExit(), 0) << session.last_state() << session.Screen();
}

struct QuietProgramCase {
  const char* name;
  const char* command;
  std::vector<std::string> keys;  // typed at the program
};

class TerminalQuietProgramTest : public TerminalDisplayTest,
                                 public testing::WithParamInterface<QuietProgramCase> {};

// A program that leaves nothing on the screen to read (it wrote nothing, or took the
// whole screen and gave it back) returns to the console without a key.
TEST_P(TerminalQuietProgramTest, ConsoleComesBackWithoutAKey) {
  const QuietProgramCase& c = GetParam();
  WriteHostFile(machine_.DriveC() + "/A.TXT", "a line to page through\n");
  const std::string program = std::string("/usr/bin/") + c.name;
  if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << program;
  TmuxSession session(machine_, ConsoleDrivePath(), {"exec", c.command});
  for (const std::string& key : c.keys) {
    ASSERT_TRUE(session.WaitFor("a line to page through")) << session.Screen();
    session.SendKeys(key);
  }
  EXPECT_TRUE(session.WaitFor("after the program: started")) << session.Screen();
  EXPECT_EQ(session.Screen().find("[Press any key"), std::string::npos) << session.Screen();
  session.SendKeys("x");
  EXPECT_EQ(session.WaitForExit(), 0) << session.last_state() << session.Screen();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TerminalQuietProgramTest,
    testing::Values(QuietProgramCase{"true", "Z:\\USR\\BIN\\TRUE.EXE", {}},
                    QuietProgramCase{"less", "Z:\\USR\\BIN\\LESS.EXE C:\\A.TXT", {"q"}}),
    [](const testing::TestParamInfo<QuietProgramCase>& p) { return p.param.name; });

// The line that asks for the key goes once the key is pressed; the program's output
// stays on the terminal's normal screen, which is what is left when the console ends.
TEST_F(TerminalDisplayTest, ThePromptAfterAProgramGoesWithTheKey) {
  if (access("/usr/bin/echo", X_OK) != 0) GTEST_SKIP() << "no /usr/bin/echo";
  TmuxSession session(machine_, ConsoleDrivePath(),
                      {"exec", "Z:\\USR\\BIN\\ECHO.EXE program output"});
  ASSERT_TRUE(session.WaitFor("[Press any key to return to the console]")) << session.Screen();
  EXPECT_NE(session.Screen().find("program output"), std::string::npos) << session.Screen();
  session.SendKeys("q");
  ASSERT_TRUE(session.WaitFor("after the program: started")) << session.Screen();
  std::string normal = session.NormalScreen();
  EXPECT_NE(normal.find("program output"), std::string::npos) << normal;
  EXPECT_EQ(normal.find("[Press any key"), std::string::npos) << normal;
  session.SendKeys("x");
  EXPECT_EQ(session.WaitForExit(), 0) << session.last_state() << session.Screen();
}

// The first row of the screen.
std::string TitleRow(const std::string& screen) { return screen.substr(0, screen.find('\n')); }

// The hourglass is a mark every terminal font has (code page 437's sun); it is not
// shown while a box waits for an answer.
TEST_F(TerminalDisplayTest, HourglassShowsWhileBusyButNotWhileABoxAsks) {
  const std::string hourglass = "\xe2\x98\xbc";  // U+263C
  TmuxSession session(machine_, ConsoleDrivePath(), {"busy"});
  ASSERT_TRUE(session.WaitFor("Busy, press a key>")) << session.Screen();
  EXPECT_EQ(TitleRow(session.Screen()).rfind(hourglass, 0), 0u) << session.Screen();
  session.SendKeys("k");
  ASSERT_TRUE(session.WaitFor("A box while busy")) << session.Screen();
  EXPECT_EQ(TitleRow(session.Screen()).find(hourglass), std::string::npos) << session.Screen();
  session.SendKeys("Enter");
  ASSERT_TRUE(session.WaitFor("Done>")) << session.Screen();
  EXPECT_EQ(TitleRow(session.Screen()).find(hourglass), std::string::npos) << session.Screen();
  session.SendKeys("x");
  EXPECT_EQ(session.WaitForExit(), 0) << session.last_state() << session.Screen();
}

}  // namespace
