// Writing into the screen buffer: wrapping, control characters, the circular buffer
// and the cursor.
#include <gtest/gtest.h>

#include "tests/console/console_test_util.h"

namespace {

// One write case on a 10 by 5 buffer: the text, the expected leading rows, the 1-based cursor
// afterwards, and what a stream display is sent.
struct WriteCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // the first view rows afterwards
  int where_x, where_y;
  std::string stream;             // what a stream display receives
};

class ConsoleWriteTest : public testing::TestWithParam<WriteCase> {};

// Buffer and view are both 10 columns by 5 rows, so none of these short writes scrolls.
TEST_P(ConsoleWriteTest, LeavesBufferCursorAndStream) {
  const WriteCase& c = GetParam();
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 5);
  ConsoleWrite(c.text);
  // Rows are compared without trailing blanks, so a blanked cell at the end of a row disappears,
  // as in BackspaceBlanks.
  for (size_t y = 0; y < c.rows.size(); ++y) EXPECT_EQ(ScreenRow(static_cast<int>(y)), c.rows[y]) << y;
  EXPECT_EQ(ConsoleWhereX(), c.where_x);
  EXPECT_EQ(ConsoleWhereY(), c.where_y);
  EXPECT_EQ(record.text, c.stream);
}

// Backspace blanks the cell it backs onto, so "ABC\b" leaves "AB" with the cursor on column 3. In
// column 1 it does nothing and never climbs to the row above, and then it is not sent to the
// stream either. A lone LF, tab, escape and 0x1A are dropped both on screen and in the stream.
// Bytes 0xE9 and 0xFF are stored unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleWriteTest,
    testing::Values(
        // The wrap happens as the last column is filled, so a CR then gives an empty line.
        WriteCase{"WrapAtLastColumn", "ABCDEFGHIJ\r", {"ABCDEFGHIJ", "", ""}, 1, 3,
                  "ABCDEFGHIJ\n\n"},
        WriteCase{"BackspaceInColumnZero", "\bX", {"X"}, 2, 1, "X"},
        WriteCase{"BackspaceNeverJoinsRows", "AB\r\b\bC", {"AB", "C"}, 2, 2, "AB\nC"},
        WriteCase{"BackspaceBlanks", "ABC\b", {"AB"}, 3, 1, "ABC\b"},
        WriteCase{"LineFeedAloneIgnored", "A\nB", {"AB"}, 3, 1, "AB"},
        WriteCase{"CrLfIsOneNewLine", "A\r\nB", {"A", "B"}, 2, 2, "A\nB"},
        WriteCase{"OtherControlsIgnored", "A\tB\x1b" "C\x1a", {"ABC"}, 4, 1, "ABC"},
        WriteCase{"EightBitStored", "\xe9\xff", {"\xe9\xff"}, 3, 1, "\xe9\xff"}),
    [](const testing::TestParamInfo<WriteCase>& p) { return p.param.name; });

// The bell reaches the display as one beep and takes no cell, so B lands right after A.
TEST(ConsoleWrite, BellBeepsWithoutMovingTheCursor) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 5);
  ConsoleWrite("A\aB");
  EXPECT_EQ(record.beeps, 1);
  EXPECT_EQ(ScreenRow(0), "AB");
}

// Six lines and the cursor's empty row need 7 rows in a 5-row buffer, so 2 rows scroll off, each
// reported once. The cursor ends on row 5. The view is 3 rows high, so its origin is 5 minus 3,
// which is 2, keeping the cursor row as its last.
TEST(ConsoleWrite, RowsPlusOneLinesDropTheFirstAndShowTheLast) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 3);
  for (int i = 1; i <= 6; ++i) ConsoleWriteLine("L" + std::to_string(i));
  // Six lines and the cursor's empty row: L1 and L2 have fallen off the top.
  EXPECT_EQ(ScreenRow(0), "L3");
  EXPECT_EQ(ScreenRow(3), "L6");
  EXPECT_EQ(ScreenRow(4), "");
  EXPECT_EQ(record.scrolled_up, 2);
  EXPECT_EQ(ConsoleWhereY(), 5);
  // The view follows the cursor to the last rows.
  EXPECT_EQ(Console().screen.origin_y, 2);
}

// With 4 columns, each "abcdefg\r" wraps after "abcd" and uses two rows. After 1000 writes the
// 3-row buffer holds the last pair and the cursor's empty row below them.
TEST(ConsoleWrite, ScrollingPastRowsNeverLosesTheCursorRow) {
  ConsoleRecord record;
  UseRecordingConsole(record, 4, 3, 4, 3);
  for (int i = 0; i < 1000; ++i) ConsoleWrite("abcdefg\r");
  EXPECT_EQ(ScreenRow(0), "abcd");
  EXPECT_EQ(ScreenRow(1), "efg");
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ConsoleWhereY(), 3);
}

// A requested 1-based position, and the position reported after clamping to the 10 by 5 buffer.
struct GotoCase {
  int column, row, x, y;
};

class ConsoleGotoTest : public testing::TestWithParam<GotoCase> {};

TEST_P(ConsoleGotoTest, ClampsToTheBuffer) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 5);
  ConsoleGotoXY(GetParam().column, GetParam().row);
  EXPECT_EQ(ConsoleWhereX(), GetParam().x);
  EXPECT_EQ(ConsoleWhereY(), GetParam().y);
}

// Each coordinate is clamped on its own: 0 and -5 become 1, 1000 becomes 10 columns or 5 rows, and
// row 7 becomes 5.
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleGotoTest,
                         testing::Values(GotoCase{0, 0, 1, 1}, GotoCase{1000, 1000, 10, 5},
                                         GotoCase{3, 2, 3, 2}, GotoCase{-5, 7, 1, 5}));

// Column 2 of row 1 is the E, so the next write replaces only that cell.
TEST(ConsoleWrite, GotoThenWriteOverwrites) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 5);
  ConsoleWrite("HELLO");
  ConsoleGotoXY(2, 1);
  ConsoleWrite("A");
  EXPECT_EQ(ScreenRow(0), "HALLO");
}

// Clearing from column 3 removes "LLO" and leaves the cursor where it was.
TEST(ConsoleWrite, ClearToEolKeepsTheCursor) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 5);
  ConsoleWrite("HELLO");
  ConsoleGotoXY(3, 1);
  ConsoleClearToEol();
  EXPECT_EQ(ScreenRow(0), "HE");
  EXPECT_EQ(ConsoleWhereX(), 3);
}

// Eight lines in a 2-row view have moved the view down. Clearing blanks every row, puts the cursor
// at 1,1 and sets the view origin back to 0.
TEST(ConsoleWrite, ClearEmptiesBufferAndHomesCursor) {
  ConsoleRecord record;
  UseRecordingConsole(record, 10, 5, 10, 2);
  for (int i = 0; i < 8; ++i) ConsoleWriteLine("X");
  ConsoleClear();
  for (int y = 0; y < 5; ++y) EXPECT_EQ(ScreenRow(y), "");
  EXPECT_EQ(ConsoleWhereX(), 1);
  EXPECT_EQ(ConsoleWhereY(), 1);
  EXPECT_EQ(Console().screen.origin_y, 0);
}

// Output is written in pieces of at most 128 characters, each followed by one check
// for pending actions.
TEST(ConsoleWrite, EachFlushOfAtMost128CharactersServesMessagesOnce) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  // 300 characters go out as 128, 128 and 44, so the display sees three quick polls.
  ConsoleWrite(std::string(300, 'x'));
  EXPECT_EQ(record.quick_polls, 3);
}

// The requested buffer size, and the size the console settles on when it opens.
struct SizeCase {
  int columns, rows, expected_columns, expected_rows;
};

class ConsoleSizeTest : public testing::TestWithParam<SizeCase> {};

// Buffers above 65,535 cells keep their rows and lose columns.
TEST_P(ConsoleSizeTest, BufferNeverExceeds65535Cells) {
  const SizeCase& c = GetParam();
  ConsoleRecord record;
  UseRecordingConsole(record, c.columns, c.rows, 80, 25);
  ConsoleOpen();
  EXPECT_EQ(Console().screen.columns, c.expected_columns);
  EXPECT_EQ(Console().screen.rows, c.expected_rows);
  // The goto clamps to the last cell, so writing there checks that the cell storage reaches it.
  ConsoleGotoXY(10000, 10000);
  ConsoleWrite("Z");  // the last cell is writable
  EXPECT_LE(static_cast<long>(Console().cells.size()), 65535L);
}

// 200 by 500 is 100,000 cells, so the columns drop to 65,535 / 500 = 131. 32,767 rows leave 65,535
// / 32,767 = 2 columns. 75 by 300 fits unchanged. Zero and negative sizes become 1.
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleSizeTest,
                         testing::Values(SizeCase{75, 300, 75, 300}, SizeCase{200, 500, 131, 500},
                                         SizeCase{32767, 32767, 2, 32767},
                                         SizeCase{0, -3, 1, 1}, SizeCase{-10, 500, 1, 500}));

}  // namespace
