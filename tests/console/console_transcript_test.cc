// The plain display's stream, as the in-memory transcript gives it: output as written,
// keys decoded from UTF-8, message boxes as blocks of lines.
#include <gtest/gtest.h>

#include "tests/console/console_test_util.h"

namespace {

// Sets the process-wide console settings before switching to the in-memory transcript, so each
// test starts with 25 rows, the system fixed font and the width it asks for. The keys become the
// whole input, and once they are used up the window counts as closed.
void UseTranscript(std::string_view keys, int columns = 80) {
  // The width matters only for wrapping: with 10 columns, twelve written characters come back as
  // ten characters, a line end and the remaining two.
  GetConsoleSettings().columns = static_cast<int16_t>(columns);
  GetConsoleSettings().rows = 25;
  GetConsoleSettings().font = kSystemFixedFont;
  GetConsoleSettings().title = "T";
  ConsoleUseTranscript(keys);
}

// One output case: the bytes handed to ConsoleWrite and the UTF-8 text the transcript must hold
// afterwards.
struct StreamCase {
  const char* name;
  std::string written;
  std::string transcript;
};

class TranscriptOutputTest : public testing::TestWithParam<StreamCase> {};

// The console is ten columns wide so that the wrap case reaches the edge after ten characters.
TEST_P(TranscriptOutputTest, WritesAsTheConsoleWrites) {
  UseTranscript("", 10);
  ConsoleWrite(GetParam().written);
  EXPECT_EQ(ConsoleTakeTranscript(), GetParam().transcript);
}

// A lone CR ends a line, and an LF right after it adds nothing. Backspace and bell pass into the
// stream as bytes. ANSI bytes are re-encoded as UTF-8, so 0xE9 becomes the two bytes C3 A9 and
// 0x80 becomes the three bytes E2 82 AC.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranscriptOutputTest,
    testing::Values(StreamCase{"CrIsLineEnd", "a\rb\r\n", "a\nb\n"},
                    StreamCase{"WrapIsLineEnd", "0123456789AB", "0123456789\nAB"},
                    StreamCase{"BackspaceAndBell", "ab\b\a", "ab\b\a"},
                    StreamCase{"AnsiBecomesUtf8", "caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac"},
                    StreamCase{"ClearAndGotoWriteNothing", "", ""}),
    [](const testing::TestParamInfo<StreamCase>& p) { return p.param.name; });

// The font is switched after the transcript is in use, so the code page is chosen at write time.
// With the OEM font, 0x82 comes out as C3 A9 and 0xC4 as E2 94 80.
TEST(Transcript, OemFontWritesCodePage437) {
  UseTranscript("");
  GetConsoleSettings().font = kOemFixedFont;
  ConsoleWrite("\x82\xc4");
  EXPECT_EQ(ConsoleTakeTranscript(), "\xc3\xa9\xe2\x94\x80");
}

// Clearing, cursor moves and clearing to line end change only the screen buffer, so the stream
// keeps "abc" and gains nothing.
TEST(Transcript, ClearAndGotoWriteNothing) {
  UseTranscript("");
  ConsoleWrite("abc");
  ConsoleClear();
  ConsoleGotoXY(5, 5);
  ConsoleClearToEol();
  EXPECT_EQ(ConsoleTakeTranscript(), "abc");
}

// One input case: the typed keys as UTF-8 bytes, and the lines ConsoleReadLine must return one
// after another.
struct KeyCase {
  const char* name;
  std::string keys;
  std::vector<std::string> lines;
};

class TranscriptInputTest : public testing::TestWithParam<KeyCase> {};

// Reads exactly as many lines as the case lists, then checks that one more read finds the input
// used up.
TEST_P(TranscriptInputTest, ReadsLines) {
  UseTranscript(GetParam().keys);
  for (const std::string& expected : GetParam().lines) EXPECT_EQ(ConsoleReadLine(), expected);
  // After the keys the window is closed: the program ends with 255.
  EXPECT_EQ(ExitCodeOf([] { ConsoleReadLine(); }), 255);
}

// A line may end with LF, CR or CR LF, and CR LF counts once, so "\r\n\n\r" gives three empty
// lines. Backspace removes the previous character and escape is dropped. UTF-8 is turned back into
// ANSI, and E2 94 80, which has no ANSI byte, arrives as '?'. Lines of 100 characters come back
// whole even though the width is 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranscriptInputTest,
    testing::Values(KeyCase{"Lf", "a\nb\n", {"a", "b"}},
                    KeyCase{"Cr", "a\rb\r", {"a", "b"}},
                    KeyCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    KeyCase{"EmptyLines", "\r\n\n\r", {"", "", ""}},
                    KeyCase{"Backspace", "ab\x08" "c\n", {"ac"}},
                    KeyCase{"EscapeIgnored", "a\x1b" "b\n", {"ab"}},
                    KeyCase{"Utf8ToAnsi", "caf\xc3\xa9\n", {"caf\xe9"}},
                    KeyCase{"NotInAnsiIsQuestionMark", "\xe2\x94\x80\n", {"?"}},
                    KeyCase{"ManyLinesNeverDropped", std::string(100, 'x') + "\n" +
                                                         std::string(100, 'y') + "\n",
                            {std::string(100, 'x'), std::string(100, 'y')}}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

// The typed line is echoed into the transcript with its line end, right after the prompt, so
// prompt and answer share one line.
TEST(Transcript, EchoIsWritten) {
  UseTranscript("dir\n");
  ConsoleWrite("C:\\>");
  ConsoleReadLine();
  EXPECT_EQ(ConsoleTakeTranscript(), "C:\\>dir\n");
}

// Ctrl+C ends the input at once: the keys after it are never read, and the next read exits with
// 255, just as at the end of the input.
TEST(Transcript, CtrlCEndsWith255AfterTheInputEnds) {
  UseTranscript("\x03more keys");
  ConsoleWriteLine("working");
  EXPECT_EQ(ExitCodeOf([] { ConsoleReadLine(); }), 255);
}

// expected is what AskYesNo returns; answer is the word the block shows after the arrow.
struct BoxCase {
  const char* name;
  std::string keys;
  bool expected;
  std::string answer;  // the last line of the block
};

class TranscriptBoxAnswerTest : public testing::TestWithParam<BoxCase> {};

// A yes/no box becomes three kinds of line: a header with the caption and the stop icon, the text
// after "| ", and a footer with the buttons and the answer taken.
TEST_P(TranscriptBoxAnswerTest, AnswersYesNo) {
  UseTranscript(GetParam().keys);
  EXPECT_EQ(AskYesNo("DELETE", "Sure?"), GetParam().expected);
  EXPECT_EQ(ConsoleTakeTranscript(),
            ".-- BOX DELETE [stop]\n| Sure?\n'-- Yes/No -> " + GetParam().answer + "\n");
}

// y, Y and Enter mean Yes, and n and N mean No. Any other key, escape included, is skipped until
// one of these comes. If the input ends first, as after "abc", the answer is No.
INSTANTIATE_TEST_SUITE_P(Cases, TranscriptBoxAnswerTest,
                         testing::Values(BoxCase{"LowerY", "y", true, "Yes"},
                                         BoxCase{"UpperY", "Y", true, "Yes"},
                                         BoxCase{"EnterIsYes", "\n", true, "Yes"},
                                         BoxCase{"LowerN", "n", false, "No"},
                                         BoxCase{"UpperN", "N", false, "No"},
                                         BoxCase{"OtherKeysIgnored", "x q\x1by", true, "Yes"},
                                         BoxCase{"EndOfInputIsNo", "", false, "No"},
                                         BoxCase{"EndAfterOthersIsNo", "abc", false, "No"}),
                         [](const testing::TestParamInfo<BoxCase>& p) { return p.param.name; });

// The modal box answers No at the end of the input and also closes the window, so the next key
// check exits with 255.
TEST(TranscriptBox, EndOfInputAlsoClosesTheWindow) {
  UseTranscript("");
  EXPECT_FALSE(AskYesNoModal("CLOSE", "Quit?"));
  EXPECT_EQ(ExitCodeOf([] { ConsoleKeyPressed(); }), 255);
}

// The box consumes only the 'y', and the rest of the keys stay for the next line read.
TEST(TranscriptBox, TakesOneKeyAndLeavesTheRest) {
  UseTranscript("yrest\n");
  EXPECT_TRUE(AskYesNo("A", "B"));
  EXPECT_EQ(ConsoleReadLine(), "rest");
}

// The box first ends the partial line. An asterisk icon is shown as [information], and a box
// without Yes/No buttons answers OK without reading a key. Text written afterwards starts on a
// fresh line.
TEST(TranscriptBox, StartsOnALineOfItsOwn) {
  UseTranscript("");
  ConsoleWrite("partial");
  ShowBox("INFO", "Done", kMbIconAsterisk);
  ConsoleWrite("more");
  EXPECT_EQ(ConsoleTakeTranscript(),
            "partial\n.-- BOX INFO [information]\n| Done\n'-- OK -> OK\nmore");
}

// Each CR in the text starts a new "| " line, so two CRs give three lines, and the ANSI 0xE9 on
// the last line is written as UTF-8.
TEST(TranscriptBox, TwoCrsGiveThreeLines) {
  UseTranscript("");
  ShowError("ERROR", "one\rtwo\r\xe9");
  EXPECT_EQ(ConsoleTakeTranscript(),
            ".-- BOX ERROR [stop]\n| one\n| two\n| \xc3\xa9\n'-- OK -> OK\n");
}

// A report line rings the bell first, then writes at most 79 characters and a line end, so 90 'r's
// become 79.
TEST(TranscriptBox, BeepBeforeReportLine) {
  UseTranscript("");
  ReportLine(std::string(90, 'r'));
  EXPECT_EQ(ConsoleTakeTranscript(), "\a" + std::string(79, 'r') + "\n");
}

}  // namespace
