// TYPE and MORE: paging, line cutting, refusals, the search along PATH.
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/text/text_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// The page prompt TYPE writes each time it stops; counting it in the transcript gives the number
// of pages that stopped.
constexpr std::string_view kPrompt = "Press any key to continue, or ESC to end ... ";

// Ends every line with CR LF, so checks for "line N\n" also confirm that CR LF reaches the console
// as a single newline.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Each search restarts one character past the last hit, so overlapping copies of the piece are
// each counted.
size_t Occurrences(const std::string& text, std::string_view piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Every test in this suite loads the machine with no extra platform.ini lines before it runs.
class ShowTextTest : public TextCommandTest {
 protected:
  void SetUp() override { Load(); }
};

// One row of the paging table: how many lines the file has, the keys typed at the prompts, how
// many prompts must appear, and which lines must and must not be shown.
struct PagingCase {
  int lines;
  std::string keys;
  size_t prompts;
  int last_shown;  // the last line number that must appear
  int first_hidden;  // the first line number that must not appear, 0 none
};

class ShowTextPagingTest : public ShowTextTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ShowTextPagingTest, PagesEveryNineteenLines) {
  const PagingCase& c = GetParam();
  WriteHostFile(Host("long.txt"), NumberedLines(c.lines));
  // The host file is written in lower case and asked for as LONG.TXT, so the lookup has to match
  // names without regard to case.
  std::string out = Run(c.keys, [] { ShowTextFile(TestProgram(), "LONG.TXT"); });
  EXPECT_EQ(Occurrences(out, kPrompt), c.prompts) << out;
  EXPECT_THAT(out, HasSubstr("line " + std::to_string(c.last_shown) + "\n"));
  // A first_hidden of 0 means the whole file should show, so the negative check is skipped.
  if (c.first_hidden > 0) {
    EXPECT_THAT(out, Not(HasSubstr("line " + std::to_string(c.first_hidden) + "\n")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ShowTextPagingTest,
    ::testing::Values(PagingCase{40, "  ", 2, 40, 0},          // stops after 19 and 38
                      PagingCase{40, "\x1b", 1, 19, 20},       // ESC at the first prompt
                      PagingCase{40, " \x1b", 2, 38, 39},      // ESC at the second
                      PagingCase{18, "", 0, 18, 0},            // one page, no prompt
                      PagingCase{19, " ", 1, 19, 0}));         // the 19th line still asks

// Even with no bytes in the file, exactly one newline is written.
TEST_F(ShowTextTest, EmptyFileShowsOneEmptyLine) {
  WriteHostFile(Host("empty.txt"), "");
  EXPECT_EQ(Run("", [] { ShowTextFile(TestProgram(), "EMPTY.TXT"); }), "\n");
}

// The 150-character line keeps its first 100 characters, which the console shows as 80 and then
// 20, and the 50 b's after them are dropped up to the line end.
TEST_F(ShowTextTest, LongLineIsCutAndTheRestSkipped) {
  WriteHostFile(Host("wide.txt"), std::string(100, 'a') + std::string(50, 'b') + "\nnext\n");
  // The console wraps at its 80th column.
  EXPECT_EQ(Run("", [] { ShowTextFile(TestProgram(), "WIDE.TXT"); }),
            std::string(80, 'a') + "\n" + std::string(20, 'a') + "\nnext\n");
}

// The tab pads "a" out to column 8 with seven spaces; CR LF, a lone LF and a lone CR each end a
// line, and the last line gets a newline although the file has none.
TEST_F(ShowTextTest, LineEndsOfEveryKindAndTabs) {
  WriteHostFile(Host("mixed.txt"), "a\tb\r\nunix\nold mac\rlast");
  EXPECT_EQ(Run("", [] { ShowTextFile(TestProgram(), "MIXED.TXT"); }),
            "a       b\nunix\nold mac\nlast\n");
}

// Byte 0x1A ends the text: nothing after it is shown, even on a later line.
TEST_F(ShowTextTest, CtrlZEndsTheText) {
  WriteHostFile(Host("dos.txt"), "shown\r\n\x1ahidden\r\n");
  EXPECT_EQ(Run("", [] { ShowTextFile(TestProgram(), "DOS.TXT"); }), "shown\n");
}

struct ShowRefusalCase {
  std::string argument;
  std::string message;
};

class ShowTextRefusalTest : public ShowTextTest, public ::testing::WithParamInterface<ShowRefusalCase> {};

// Both files exist, so the EXE and DRV cases are refused because of their extension and not
// because they are missing; every message starts with a bell.
TEST_P(ShowTextRefusalTest, Refuses) {
  WriteHostFile(Host("prog.exe"), "MZ");
  WriteHostFile(Host("driver.drv"), "x");
  EXPECT_EQ(Run("", [&] { ShowTextFile(TestProgram(), GetParam().argument); }), "\a" + GetParam().message + "\n");
}

// A blank argument counts as no name at all, and a missing EXE is reported as not found rather
// than declined, so the file is looked up before its extension is refused.
INSTANTIATE_TEST_SUITE_P(
    Messages, ShowTextRefusalTest,
    ::testing::Values(ShowRefusalCase{"", "No file name is supplied! "},
                      ShowRefusalCase{"   ", "No file name is supplied! "},
                      ShowRefusalCase{"PROG.EXE", "I decline to process files with the extension EXE"},
                      ShowRefusalCase{"DRIVER.DRV", "I decline to process files with the extension DRV"},
                      ShowRefusalCase{"MISSING.EXE", "I cannot find MISSING.EXE"},
                      ShowRefusalCase{"MISSING.TXT", "I cannot find MISSING.TXT"},
                      ShowRefusalCase{"Q:\\NOTHERE.TXT", "I cannot find Q:\\NOTHERE.TXT"}));

// This test does not use the fixture, because PATH has to be changed before the machine is loaded.
TEST(ShowTextPathTest, FindsAFileAlongThePath) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/tools/notes.txt", "found along the path\n");
  // An unset PATH is kept as an empty string, so the tools directory is prefixed to nothing.
  const char* old_path = std::getenv("PATH");
  const std::string saved = old_path != nullptr ? old_path : "";
  ::setenv("PATH", (machine.DriveC() + "/tools:" + saved).c_str(), 1);
  machine.LoadInProcess();
  // No keys are queued; the command is expected to need none.
  ConsoleUseTranscript("");
  ShowTextFile(TestProgram(), "NOTES.TXT");
  std::string out = ConsoleTakeTranscript();
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(out, "found along the path\n");
}
}  // namespace
