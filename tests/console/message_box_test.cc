// The shared message operations: each one's owner, icon, buttons, modality and the
// Yes test, and the two console reports.
#include <gtest/gtest.h>

#include <functional>

#include "tests/console/console_test_util.h"

namespace {

// One message operation: the call, and what its box must carry: the icon, whether it has Yes/No
// buttons, whether it is system-modal, and whether the console window owns it.
struct BoxOperationCase {
  const char* name;
  std::function<bool()> call;  // returns the operation's answer (false where none)
  BoxIcon icon;
  bool yes_no;
  bool system_modal;
  bool owned;
};

class MessageBoxOperationTest : public testing::TestWithParam<BoxOperationCase> {};

// The console is opened first so that it has a window. Each operation must then give the display
// exactly one box, with caption "CAP" and the single line "text", and ring no bell.
TEST_P(MessageBoxOperationTest, HasItsOwnerIconButtonsAndModality) {
  const BoxOperationCase& c = GetParam();
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ConsoleOpen();  // the console window has the focus
  c.call();
  ASSERT_EQ(record.boxes.size(), 1u);
  const DisplayBox& box = record.boxes[0];
  EXPECT_EQ(box.caption, "CAP");
  EXPECT_EQ(box.lines, std::vector<std::string>({"text"}));
  EXPECT_EQ(box.icon, c.icon);
  EXPECT_EQ(box.yes_no, c.yes_no);
  EXPECT_EQ(box.system_modal, c.system_modal);
  EXPECT_EQ(box.owned, c.owned);
  EXPECT_EQ(record.beeps, 0);  // boxes never beep by themselves
}

// The three yes/no questions carry the stop icon and are not owned, and of these only
// AskYesNoModal is system-modal. ShowBox takes its icon from the flag, with 0 giving none. Of the
// one-button boxes only PlainBox is unowned.
INSTANTIATE_TEST_SUITE_P(
    Operations, MessageBoxOperationTest,
    testing::Values(
        BoxOperationCase{"AskYesNo", [] { return AskYesNo("CAP", "text"); }, BoxIcon::kStop,
                         true, false, false},
        BoxOperationCase{"AskYesNoModal", [] { return AskYesNoModal("CAP", "text"); },
                         BoxIcon::kStop, true, true, false},
        BoxOperationCase{"ShowBoxPlain", [] { ShowBox("CAP", "text", 0); return false; },
                         BoxIcon::kNone, false, false, true},
        BoxOperationCase{"ShowBoxExclamation",
                         [] { ShowBox("CAP", "text", kMbIconExclamation); return false; },
                         BoxIcon::kExclamation, false, false, true},
        BoxOperationCase{"ShowBoxInformation",
                         [] { ShowBox("CAP", "text", kMbIconAsterisk); return false; },
                         BoxIcon::kInformation, false, false, true},
        BoxOperationCase{"ShowError", [] { ShowError("CAP", "text"); return false; },
                         BoxIcon::kStop, false, false, true},
        BoxOperationCase{"PlainBox", [] { PlainBox("CAP", "text"); return false; },
                         BoxIcon::kNone, false, false, false},
        BoxOperationCase{"WarningBox", [] { WarningBox("CAP", "text"); return false; },
                         BoxIcon::kExclamation, false, false, true},
        BoxOperationCase{"AskYesNoPlain", [] { return AskYesNoPlain("CAP", "text"); },
                         BoxIcon::kStop, true, false, false}),
    [](const testing::TestParamInfo<BoxOperationCase>& p) { return p.param.name; });

// The raw button code the display returns, and whether the yes/no operations must count it as
// consent.
struct YesTestCase {
  int answer;
  bool consent;
};

class MessageBoxYesTest : public testing::TestWithParam<YesTestCase> {};

// box_answer is what the recording display returns for a yes/no box, and all three questions must
// read it the same way.
TEST_P(MessageBoxYesTest, OnlyYesCountsAsConsent) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  display.box_answer = GetParam().answer;
  EXPECT_EQ(AskYesNo("C", "T"), GetParam().consent);
  EXPECT_EQ(AskYesNoModal("C", "T"), GetParam().consent);
  EXPECT_EQ(AskYesNoPlain("C", "T"), GetParam().consent);
}

// Only kBoxYes gives true; No, OK and an arbitrary 2 all give false.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxYesTest,
                         testing::Values(YesTestCase{kBoxYes, true}, YesTestCase{kBoxNo, false},
                                         YesTestCase{kBoxOk, false}, YesTestCase{2, false}));

// In the caption a CR becomes a space. In the text each CR ends a line, an LF right after a CR
// adds nothing, and a trailing CR leaves an empty last line, so "one\r\ntwo\r" gives "one", "two"
// and "".
TEST(MessageBox, CrSplitsLinesAndLfIsNotShown) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ShowBox("A\rB", "one\r\ntwo\r", 0);
  ASSERT_EQ(record.boxes.size(), 1u);
  EXPECT_EQ(record.boxes[0].caption, "A B");
  EXPECT_EQ(record.boxes[0].lines, std::vector<std::string>({"one", "two", ""}));
}

// A lone LF ends a line just as a CR does, but only CR followed by LF counts as one break. So
// "\n\r" after "two" gives an empty line, and "\r\n\n" after "three" gives another.
TEST(MessageBox, LfAloneSplitsLinesAsCrDoes) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  ShowBox("A", "one\ntwo\n\rthree\r\n\nfour", 0);
  ASSERT_EQ(record.boxes.size(), 1u);
  EXPECT_EQ(record.boxes[0].lines,
            std::vector<std::string>({"one", "two", "", "three", "", "four"}));
}

// The raw call returns a button identifier: kIdNo for the No answer of a yes/no box, and kIdOk for
// an OK box whatever box_answer holds.
TEST(MessageBox, RawBoxReturnsTheButtonCode) {
  ConsoleRecord record;
  RecordingDisplay& display = UseRecordingConsole(record, 80, 25, 80, 25);
  display.box_answer = kBoxNo;
  EXPECT_EQ(MessageBox(false, "C", "T", kMbYesNo), kIdNo);
  EXPECT_EQ(MessageBox(false, "C", "T", kMbOk), kIdOk);
}

// The two lines passed to WriteTwoLines, and the exact text the stream display must receive.
struct TwoLinesCase {
  const char* name;
  std::string first, second, stream;
};

class WriteTwoLinesTest : public testing::TestWithParam<TwoLinesCase> {};

TEST_P(WriteTwoLinesTest, WritesTheFirstOnlyWhenNotEmpty) {
  ConsoleRecord record;
  UseRecordingConsole(record, 80, 25, 80, 25);
  WriteTwoLines(GetParam().first, GetParam().second);
  EXPECT_EQ(record.text, GetParam().stream);
  EXPECT_EQ(record.beeps, 0);
}

// An empty first line is skipped, but an empty second line still writes its line end. A CR inside
// the first line starts a new line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTwoLinesTest,
    testing::Values(TwoLinesCase{"Both", "Memory Error", "Not enough memory",
                                 "Memory Error\nNot enough memory\n"},
                    TwoLinesCase{"EmptyFirstWritesOneLine", "", "only", "only\n"},
                    TwoLinesCase{"EmptySecondStillALine", "first", "", "first\n\n"},
                    TwoLinesCase{"CrInsideStartsALine", "a\rb", "c", "a\nb\nc\n"}),
    [](const testing::TestParamInfo<TwoLinesCase>& p) { return p.param.name; });

// The client is 200 columns wide, so the cut at 79 characters comes from ReportLine and not from
// wrapping. The bell comes first, and the 4-character tail is dropped.
TEST(ReportLine, BeepsThenWritesAtMost79Characters) {
  ConsoleRecord record;
  UseRecordingConsole(record, 200, 25, 200, 25);
  ReportLine(std::string(79, 'a') + "TAIL");
  EXPECT_EQ(record.beeps, 1);
  EXPECT_EQ(record.text, std::string(79, 'a') + "\n");
}

}  // namespace
