// How the shell looks on different terminals (tmux with another TERM): colours by hue
// on eight colours and from the fixed cube on 256, boxes framed without colours and
// wrapped when narrow, the plain display where the cursor cannot be placed, and a
// clean screen after leaving where there is no alternate screen. Skipped without tmux.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/tmux_terminal.h"

namespace {

class TerminalLooksTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  void WriteColours(const std::string& text_colour) {
    std::filesystem::create_directories(machine_.DriveC() + "/NUV");
    WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI",
                  "[NUV]\r\nTEXT-COLOR=" + text_colour +
                      "\r\nTEXT-BACKGROUND=BLACK\r\nWALLPAPER=BLACK\r\n");
  }
  TempMachine machine_;
};

TmuxOptions OnTerminal(const std::string& term, int columns = 100, int rows = 30) {
  TmuxOptions options;
  options.term = term;
  options.columns = columns;
  options.rows = rows;
  return options;
}

// The SGR state where `text` is first drawn, as tmux reports it (only changes from
// cell to cell): the text colour ("36", "38;5;51"), the background ("40", "48;5;16")
// and the attributes ("1"), from every sequence before it.
std::set<std::string> AttributesBefore(const std::string& screen, const std::string& text) {
  size_t at = screen.find(text);
  if (at == std::string::npos) return {};
  std::string foreground, background;
  std::set<std::string> attributes;
  for (size_t from = 0; (from = screen.find("\033[", from)) != std::string::npos && from < at;) {
    size_t end = screen.find('m', from);
    if (end == std::string::npos || end > at) break;
    std::vector<std::string> numbers;
    std::string params = screen.substr(from + 2, end - from - 2);
    for (size_t p = 0; p <= params.size();) {
      size_t semi = params.find(';', p);
      if (semi == std::string::npos) semi = params.size();
      numbers.push_back(params.substr(p, semi - p));
      p = semi + 1;
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
      const std::string& n = numbers[i];
      if ((n == "38" || n == "48") && i + 2 < numbers.size()) {
        (n == "38" ? foreground : background) = n + ";" + numbers[i + 1] + ";" + numbers[i + 2];
        i += 2;
      } else if (n == "0" || n.empty()) {
        foreground.clear();
        background.clear();
        attributes.clear();
      } else if (n == "39") {
        foreground.clear();
      } else if (n == "49") {
        background.clear();
      } else if (n == "22") {
        attributes.erase("1");
      } else if (n.size() == 2 && (n[0] == '3' || n[0] == '9')) {
        foreground = n;
      } else if (n.size() == 2 && n[0] == '4') {
        background = n;
      } else {
        attributes.insert(n);
      }
    }
    from = end;
  }
  if (!foreground.empty()) attributes.insert(foreground);
  if (!background.empty()) attributes.insert(background);
  return attributes;
}

struct ColourCase {
  const char* name;
  const char* term;
  const char* text_colour;  // TEXT-COLOR, on a black background
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

class TerminalColourTest : public TerminalLooksTest,
                           public testing::WithParamInterface<ColourCase> {};

TEST_P(TerminalColourTest, TextIsDrawnInTheColourOfItsHue) {
  const ColourCase& c = GetParam();
  WriteColours(c.text_colour);
  TmuxTerminal session(machine_, OnTerminal(c.term));
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  std::string screen = session.ScreenWithAttributes();
  std::set<std::string> attributes = AttributesBefore(screen, "C:\\>");
  std::string shown;
  for (const std::string& a : attributes) shown += "[" + a + "]";
  for (const std::string& want : c.present) EXPECT_EQ(attributes.count(want), 1u) << want << " in " << shown;
  for (const std::string& not_want : c.absent) EXPECT_EQ(attributes.count(not_want), 0u) << not_want << " in " << shown;
}

// 13395507 is red 51, green 102, blue 204: cube colour 62 (95, 95, 215).
INSTANTIATE_TEST_SUITE_P(
    Colours, TerminalColourTest,
    testing::Values(
        ColourCase{"CyanOnEightIsBrightCyan", "xterm", "CYAN", {"1", "36", "40"}, {"37"}},
        ColourCase{"GrayOnEightIsBrightBlack", "xterm", "GRAY", {"1", "30"}, {"36"}},
        ColourCase{"DarkYellowOnEightIsYellow", "xterm", "DARKYELLOW", {"33"}, {"1"}},
        ColourCase{"WhiteOnLinuxIsBrightWhite", "linux", "WHITE", {"1", "37"}, {}},
        ColourCase{"CyanOn256IsFromTheCube", "xterm-256color", "CYAN", {"38;5;51", "48;5;16"},
                   {"38;5;14"}},
        ColourCase{"GrayOn256IsFromTheGreyRamp", "xterm-256color", "GRAY", {"38;5;244"}, {}},
        ColourCase{"RgbOn256IsFromTheCube", "xterm-256color", "13395507", {"38;5;62"}, {}}),
    [](const testing::TestParamInfo<ColourCase>& p) { return p.param.name; });

// A terminal without colours frames a box so that it stands out from the text.
TEST_F(TerminalLooksTest, BoxesAreFramedWithoutColours) {
  TmuxTerminal session(machine_, OnTerminal("vt100", 80, 24));
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("say framed");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("FRAMED")) << session.Screen();
  std::string screen = session.Screen();
  EXPECT_NE(screen.find("\xe2\x94\x94"), std::string::npos) << screen;  // the bottom-left corner
  EXPECT_NE(screen.find("\xe2\x94\x98"), std::string::npos) << screen;  // and bottom-right
  session.Press("Enter");
  EXPECT_TRUE(session.WaitForGone("FRAMED")) << session.Screen();
}

// A box narrower than its text wraps it at the blanks instead of cutting it off.
TEST_F(TerminalLooksTest, ANarrowBoxWrapsItsText) {
  TmuxTerminal session(machine_, OnTerminal("xterm-256color", 30, 24));
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("say one two three four five six seven eight nine ten");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("ONE TWO")) << session.Screen();
  std::string screen = session.Screen();
  for (const char* word : {"FOUR", "SEVEN", "NINE TEN"}) {
    EXPECT_NE(screen.find(word), std::string::npos) << word << "\n" << screen;
  }
}

struct DumbCase {
  const char* name;
  const char* display;  // NUV_DISPLAY
};

class TerminalDumbTest : public TerminalLooksTest,
                         public testing::WithParamInterface<DumbCase> {};

// A terminal that cannot place the cursor gets the plain display, says so once, and
// shows a typed line once (the terminal's own echo is off) and as edited.
TEST_P(TerminalDumbTest, FallsBackToThePlainDisplay) {
  TmuxOptions options = OnTerminal("dumb");
  options.display = GetParam().display;
  TmuxTerminal session(machine_, options);
  ASSERT_TRUE(session.WaitFor("cannot place the cursor")) << session.Screen();
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("pwdx");
  ASSERT_TRUE(session.WaitFor("C:\\>pwdx")) << session.Screen();
  session.Press("BSpace");  // the character goes from the screen too
  ASSERT_TRUE(session.WaitFor("C:\\>pwd\n")) << session.Screen();
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();
  std::string screen = session.Screen();
  EXPECT_EQ(screen.find("pwd"), screen.rfind("pwd")) << screen;
  EXPECT_EQ(screen.find("cannot place"), screen.rfind("cannot place")) << screen;
}

INSTANTIATE_TEST_SUITE_P(Choices, TerminalDumbTest,
                         testing::Values(DumbCase{"Automatic", ""},
                                         DumbCase{"TerminalAskedFor", "terminal"}),
                         [](const testing::TestParamInfo<DumbCase>& p) { return p.param.name; });

// A program started from the plain display gets the terminal as it was, echo and
// line editing on, and the plain display takes it back afterwards.
TEST_F(TerminalLooksTest, APlainDisplayProgramGetsTheTerminalsEcho) {
  const std::string marker = machine_.DriveC() + "/asked.txt";
  WriteHostFile(machine_.DriveC() + "/ASK",
                "#!/bin/sh\nprintf 'Name? '\nread name\nprintf '%s\\n' \"$name\" > '" + marker +
                    "'\n");
  std::filesystem::permissions(machine_.DriveC() + "/ASK", std::filesystem::perms::owner_all);
  TmuxTerminal session(machine_, OnTerminal("dumb"));
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("ask");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("Name?")) << session.Screen();
  session.Type("Ada");
  EXPECT_TRUE(session.WaitFor("Name? Ada")) << session.Screen();  // the terminal echoes
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("C:\\>", "Name? Ada")) << session.Screen();
  EXPECT_EQ(ReadHostFile(marker), "Ada\n");
  session.Type("pwd");  // and the console echoes again, once
  ASSERT_TRUE(session.WaitFor("C:\\>pwd", "Name? Ada")) << session.Screen();
  session.Press("Enter");
  EXPECT_TRUE(session.WaitFor("Current Directory = C:\\")) << session.Screen();
  EXPECT_EQ(session.Screen().find("pwdpwd"), std::string::npos) << session.Screen();
}

// Without an alternate screen to leave, the screen is cleared at the end so that the
// next prompt does not land on the console's last frame.
TEST_F(TerminalLooksTest, LeavingALinuxConsoleClearsTheScreen) {
  TmuxTerminal session(machine_, OnTerminal("linux", 80, 24));
  ASSERT_TRUE(session.WaitFor("C:\\>")) << session.Screen();
  session.Type("exit");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitFor("EXIT HOXNUV")) << session.Screen();
  session.Type("y");
  bool ended = false;
  for (int i = 0; i < 300 && !(ended = session.ProgramEnded()); ++i) {
    ASSERT_TRUE(session.WaitFor(""));  // a look at the screen, as a pause
  }
  ASSERT_TRUE(ended) << session.Screen();
  // The program's last output may reach the terminal just after it has ended.
  EXPECT_TRUE(session.WaitForGone("HOX")) << session.Screen();
  EXPECT_TRUE(session.WaitForGone("C:\\>")) << session.Screen();
}

}  // namespace
