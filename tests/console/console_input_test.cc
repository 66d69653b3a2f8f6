// Typing: the key buffer, the line editor, scroll keys, Ctrl+C, closing the window and
// the inactive window that stays after the program ends.
#include <gtest/gtest.h>

#include "tests/console/console_test_util.h"

namespace {

// Drives the console through a RecordingDisplay. Tests queue key, scroll, resize and close events,
// call the console's reading or writing functions, then check the key buffer, the view origin, the
// echo, and the captions kept in the ConsoleRecord. Events reach the console when it polls, for
// example in ConsoleKeyPressed, ProcessPendingMessages or a write, so each test queues them before
// the call that should see them. Ctrl+C, Ctrl+Break or a closed window end the program with a
// ConsoleExit, which ExitCodeOf turns into the exit code. After Ctrl+C or the program's end, an
// open window stays inactive until a close event arrives.
void QueueText(RecordingDisplay& display, std::string_view text) {
  for (char c : text) display.Queue(CharEvent(c));
}

// Characters typed, the line ConsoleReadLine returns, and the text echoed to the screen.
struct LineCase {
  const char* name;
  std::string typed;
  std::string line;
  std::string echo;
};

class ConsoleReadLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ConsoleReadLineTest, EditsAndEchoes) {
  const LineCase& c = GetParam();
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 200, 25, 200, 25);
  display.only_when_waiting = true;
  QueueText(display, c.typed);
  EXPECT_EQ(ConsoleReadLine(), c.line);
  EXPECT_EQ(record.text, c.echo);
  EXPECT_TRUE(record.reading_seen);
}

// Backspace is echoed as \b and removes a character, but not on an empty line. Escape, Tab and
// Ctrl+Z are dropped, and bytes above 127 are kept. The default line keeps 126 characters and
// ignores the rest: 130 k, a backspace and Z leave 125 k and Z, and the echo shows only the 126
// accepted k.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleReadLineTest,
    testing::Values(
        LineCase{"Plain", "dir\r", "dir", "dir\n"},
        LineCase{"Backspace", "dix\br\r", "dir", "dix\br\n"},
        LineCase{"BackspaceOnEmptyLineNotEchoed", "\b\ba\r", "a", "a\n"},
        LineCase{"ControlsIgnored", "a\x1b\t\x1a" "b\r", "ab", "ab\n"},
        LineCase{"EightBitKept", "\xe9\r", "\xe9", "\xe9\n"},
        LineCase{"TwoHundredCharactersKeep126", std::string(200, 'k') + "\r",
                 std::string(126, 'k'), std::string(126, 'k') + "\n"},
        LineCase{"BackspaceAfterLimitFreesOne", std::string(130, 'k') + "\bZ\r",
                 std::string(125, 'k') + "Z", std::string(126, 'k') + "\bZ\n"}),
    [](const testing::TestParamInfo<LineCase>& p) { return p.param.name; });

// A capacity of 5 keeps 5 minus 2, three characters, so abcdef returns abc.
TEST(ConsoleReadLine, SmallCapacityKeepsCapacityMinusTwo) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  QueueText(display, "abcdef\r");
  EXPECT_EQ(ConsoleReadLine(5), "abc");
}

// The key buffer holds 64 characters: of 100 queued, the first 64 are kept in order and the other
// 36 are lost.
TEST(ConsoleKeys, TypeAheadKeepsTheFirst64) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  for (int i = 0; i < 100; ++i) display.Queue(CharEvent(static_cast<char>('0' + i % 10)));
  EXPECT_TRUE(ConsoleKeyPressed());
  EXPECT_EQ(Console().key_count, 64u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(ConsoleReadKey(), static_cast<char>('0' + i % 10));
  EXPECT_FALSE(ConsoleKeyPressed());
}

// Typed characters and keys are all dropped, the Down key included, since one more row would put
// the origin at 11. The page down moves the view by the 10 client rows.
TEST(ConsoleKeys, PendingMessagesDropTypingButServeTheRest) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 100, 80, 10);
  ConsoleOpen();
  display.Queue(CharEvent('a'));
  display.Queue(CharEvent(3));  // Ctrl+C is dropped with the other typing
  display.Queue(KeyEvent(DisplayKey::kDown, false));
  DisplayEvent scroll;
  scroll.type = DisplayEventType::kScroll;
  scroll.command = ScrollCommand::kPageDown;
  display.Queue(scroll);
  ProcessPendingMessages();
  EXPECT_EQ(Console().key_count, 0u);
  EXPECT_EQ(Console().screen.origin_y, 10);  // the scroll bar still works
}

// A key with its Ctrl state and the view origin it must leave.
struct ScrollCase {
  const char* name;
  DisplayKey key;
  bool ctrl;
  int x, y;  // origin from (20, 50) in a 100 x 200 buffer with a 40 x 10 client area
};

class ConsoleScrollKeyTest : public testing::TestWithParam<ScrollCase> {};

// Scroll keys only move the view: nothing enters the key buffer and the cursor column stays at 1.
TEST_P(ConsoleScrollKeyTest, MovesTheViewOnly) {
  const ScrollCase& c = GetParam();
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 100, 200, 40, 10);
  ConsoleOpen();
  ScrollViewTo(20, 50);
  display.Queue(KeyEvent(c.key, c.ctrl));
  ConsoleKeyPressed();
  EXPECT_EQ(Console().screen.origin_x, c.x);
  EXPECT_EQ(Console().screen.origin_y, c.y);
  EXPECT_EQ(Console().key_count, 0u);
  EXPECT_EQ(ConsoleWhereX(), 1);
}

// Plain arrows move one column or row. Home goes to column 0 and End to the last full view, 100
// minus 40 or 60. The Page keys move by the 10 client rows. Ctrl+Home goes to row 0 and Ctrl+End
// to row 190, which is 200 minus 10. Ctrl+Left goes to column 0 and Ctrl+Right to 40, while Ctrl
// with Up or PageDown does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleScrollKeyTest,
    testing::Values(ScrollCase{"Left", DisplayKey::kLeft, false, 19, 50},
                    ScrollCase{"Right", DisplayKey::kRight, false, 21, 50},
                    ScrollCase{"CtrlLeft", DisplayKey::kLeft, true, 0, 50},
                    ScrollCase{"CtrlRight", DisplayKey::kRight, true, 40, 50},
                    ScrollCase{"Home", DisplayKey::kHome, false, 0, 50},
                    ScrollCase{"End", DisplayKey::kEnd, false, 60, 50},
                    ScrollCase{"Up", DisplayKey::kUp, false, 20, 49},
                    ScrollCase{"Down", DisplayKey::kDown, false, 20, 51},
                    ScrollCase{"PageUp", DisplayKey::kPageUp, false, 20, 40},
                    ScrollCase{"PageDown", DisplayKey::kPageDown, false, 20, 60},
                    ScrollCase{"CtrlHome", DisplayKey::kHome, true, 20, 0},
                    ScrollCase{"CtrlEnd", DisplayKey::kEnd, true, 20, 190},
                    ScrollCase{"CtrlUpDoesNothing", DisplayKey::kUp, true, 20, 50},
                    ScrollCase{"CtrlPageDownDoesNothing", DisplayKey::kPageDown, true, 20, 50}),
    [](const testing::TestParamInfo<ScrollCase>& p) { return p.param.name; });

// A thumb being dragged leaves the view where it is. Only the final thumb position moves it,
// clamped to the last full view, 200 minus 10 rows.
TEST(ConsoleView, ThumbTrackingChangesNothingThumbPositionClamps) {
  ConsoleRecord record;
  UseRecordingConsole(record, 100, 200, 40, 10);
  ConsoleOpen();
  ApplyScrollCommand(ScrollBarKind::kVertical, ScrollCommand::kThumbTrack, 30);
  EXPECT_EQ(Console().screen.origin_y, 0);
  ApplyScrollCommand(ScrollBarKind::kVertical, ScrollCommand::kThumbPosition, 999);
  EXPECT_EQ(Console().screen.origin_y, 190);
}

// An empty write after moving the cursor to the corner makes the view follow it to the farthest
// origin, 60 and 190. A client area of 90 by 150 then leaves room only for origins up to 10 and
// 50, that is 100 minus 90 and 200 minus 150.
TEST(ConsoleView, ResizeClampsTheOriginAndTrackingFollowsTheCursor) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 100, 200, 40, 10);
  ConsoleGotoXY(100, 200);
  ConsoleWrite("");
  EXPECT_EQ(Console().screen.origin_x, 60);
  EXPECT_EQ(Console().screen.origin_y, 190);
  DisplayEvent resize;
  resize.type = DisplayEventType::kResize;
  resize.client_columns = 90;
  resize.client_rows = 150;
  display.Queue(resize);
  ConsoleKeyPressed();
  EXPECT_EQ(Console().screen.origin_x, 10);
  EXPECT_EQ(Console().screen.origin_y, 50);
}

// Cursor row, the view's row before a resize, the new client height, and the origin expected after
// it.
struct ShrinkCase {
  const char* name;
  int cursor_row;   // where the cursor is (0-based), with the view at the top
  int scroll_to;    // the view's row before the resize
  int rows_after;
  int origin_after;
};

class ConsoleShrinkTest : public testing::TestWithParam<ShrinkCase> {};

// A resize keeps the cursor's row in sight when it was in sight, and leaves a view
// scrolled away from the cursor where it was.
TEST_P(ConsoleShrinkTest, KeepsTheCursorRowInSight) {
  const ShrinkCase& c = GetParam();
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 100, 80, 20);
  ConsoleGotoXY(1, c.cursor_row + 1);
  ConsoleWrite("C:\\>");
  ScrollViewTo(0, c.scroll_to);
  DisplayEvent resize;
  resize.type = DisplayEventType::kResize;
  resize.client_columns = 80;
  resize.client_rows = c.rows_after;
  display.Queue(resize);
  ConsoleKeyPressed();
  EXPECT_EQ(Console().screen.origin_y, c.origin_after);
}

// Cursor 19 was the last of 20 visible rows, so with 10 rows the origin moves to 10. Cursor 50
// with the view at 40 is in sight, and with 5 rows the origin becomes 46, so rows 46 to 50 end on
// it. Cursor 60 was out of sight of rows 0 to 19, so the view stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleShrinkTest,
    testing::Values(ShrinkCase{"BottomRowStaysInSight", 19, 0, 10, 10},
                    ShrinkCase{"MiddleRowStaysPut", 5, 0, 10, 0},
                    ShrinkCase{"ScrolledViewStaysOnTheOldRows", 60, 0, 10, 0},
                    ShrinkCase{"ScrolledDownViewFollowsTheCursorUp", 50, 40, 5, 46},
                    ShrinkCase{"GrowingKeepsTheOrigin", 19, 0, 30, 0}),
    [](const testing::TestParamInfo<ShrinkCase>& p) { return p.param.name; });

// The display learns how many more characters the key buffer takes, so that it can
// keep the rest of a paste until there is room.
TEST(ConsoleKeys, TheScreenTellsTheRoomLeftInTheKeyBuffer) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  EXPECT_EQ(Console().screen.key_room, 64);
  // Seventy characters fill the 64 places and leave no room; reading one then frees one place.
  QueueText(display, std::string(70, 'k'));
  ConsoleKeyPressed();
  EXPECT_EQ(Console().screen.key_room, 0);
  ConsoleReadKey();
  EXPECT_EQ(Console().screen.key_room, 1);
}

// Ctrl+C while a command writes ends the program with 255; the window stays, inactive,
// until it is closed.
TEST(ConsoleEnd, CtrlCWhileWritingLeavesAnInactiveWindow) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  // The Ctrl+C arrives after five polls, so five lines are written before the program ends. The
  // caption then becomes the inactive format around the title T that UseRecordingConsole sets.
  display.QueueAfterPolls(5, CharEvent(3));
  display.Queue(CharEvent(3));  // once inactive Ctrl+C does nothing
  // The Cancel key is ignored too while the window is inactive, and the close event then destroys
  // the window.
  display.Queue(KeyEvent(DisplayKey::kCancel, false));
  display.Queue(CloseEvent());
  int lines_written = 0;
  int code = ExitCodeOf([&] {
    for (;; ++lines_written) ConsoleWriteLine("output");
  });
  EXPECT_EQ(code, 255);
  EXPECT_EQ(lines_written, 5);
  EXPECT_EQ(record.captions.back(), "(Inactive T)");
  EXPECT_TRUE(record.destroyed);
}

TEST(ConsoleEnd, CtrlBreakEndsLikeCtrlC) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  display.Queue(KeyEvent(DisplayKey::kCancel, false));
  // The Cancel key ends a waiting read with 255 and the same inactive caption.
  EXPECT_EQ(ExitCodeOf([] { ConsoleReadLine(); }), 255);
  EXPECT_EQ(record.captions.back(), "(Inactive T)");
}

TEST(ConsoleEnd, ProgramEndKeepsTheWindowUntilClosed) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  GetConsoleSettings().title = "C:\\NUV\\NUVRUN.EXE";
  ConsoleWriteLine("done");
  QueueText(display, "typed but never read");
  display.Queue(KeyEvent(DisplayKey::kUp, false));
  display.Queue(CloseEvent());
  // ConsoleProgramEnd keeps the window inactive and ignores typed text and keys. Only once the
  // close event comes does the program end, with the code it was given.
  EXPECT_EQ(ExitCodeOf([] { ConsoleProgramEnd(3); }), 3);
  EXPECT_EQ(record.captions.back(), "(Inactive C:\\NUV\\NUVRUN.EXE)");
  EXPECT_TRUE(record.destroyed);
}

TEST(ConsoleEnd, InactiveCaptionIsCutTo127Characters) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  GetConsoleSettings().title = std::string(79, 't');
  // 79 title characters and 60 format characters make 139, more than the 127 kept.
  GetConsoleSettings().inactive_title_format = std::string(60, 'f') + "%s";
  ConsoleOpen();
  display.Queue(CloseEvent());
  ExitCodeOf([] { ConsoleProgramEnd(0); });
  // The default format is put back because the settings are global and later tests read them.
  GetConsoleSettings().inactive_title_format = "(Inactive %s)";
  EXPECT_EQ(record.captions.back().size(), 127u);
}

// Nothing was written, so there is no window to wait on and the program ends without waiting.
TEST(ConsoleEnd, ProgramEndWithoutWindowEndsAtOnce) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  EXPECT_EQ(ExitCodeOf([] { ConsoleProgramEnd(0); }), 0);
  EXPECT_EQ(record.waits, 0);
}

TEST(ConsoleEnd, ClosingTheWindowEndsWith255AtTheNextCheck) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  ConsoleWriteLine("x");
  display.Queue(CloseEvent());
  // A close while the window is active ends the program with 255 at once, and adds no inactive
  // caption to the first one.
  EXPECT_EQ(ExitCodeOf([] { ConsoleKeyPressed(); }), 255);
  EXPECT_TRUE(record.destroyed);
  EXPECT_EQ(record.captions.size(), 1u);  // no inactive state
}

// A close seen while pending messages are served is remembered, not lost.
TEST(ConsoleEnd, CloseDuringPendingMessagesEndsAtTheNextWrite) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  ConsoleOpen();
  display.Queue(CloseEvent());
  ProcessPendingMessages();
  // The remembered close stops the write before any of its text reaches the display.
  EXPECT_EQ(ExitCodeOf([] { ConsoleWrite("more"); }), 255);
  EXPECT_EQ(record.text, "");
}

// With no events queued, a read finds its input at an end, which is treated as the window closing.
TEST(ConsoleEnd, EndOfInputWhileReadingIsTheWindowClosing) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  EXPECT_EQ(ExitCodeOf([] { ConsoleReadKey(); }), 255);
}

TEST(ConsoleEnd, DoneDestroysTheWindowAndEndsWithZero) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ConsoleWriteLine("bye");
  // ConsoleDone destroys the window and ends with 0 without waiting for a close.
  EXPECT_EQ(ExitCodeOf([] { ConsoleDone(); }), 0);
  EXPECT_TRUE(record.destroyed);
}

TEST(ConsoleState, TitleAndHourglassReachTheDisplay) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ConsoleOpen();
  // The title reaches the caption, and the wait cursor flag follows ShowWaitCursor and
  // ShowArrowCursor.
  ConsoleSetTitle("HOXNUV");
  EXPECT_EQ(record.captions.back(), "HOXNUV");
  ShowWaitCursor();
  EXPECT_TRUE(Console().screen.wait_cursor);
  ShowArrowCursor();
  EXPECT_FALSE(Console().screen.wait_cursor);
}

}  // namespace
