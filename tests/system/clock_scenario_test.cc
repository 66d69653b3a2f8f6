// TIME, DATE, SETTIME and SETDATE typed at the shell: what they answer and what the
// DOS clock (the offset in platform.ini) shows afterwards.
#include "tests/system/system_scenario.h"

namespace system_test {
namespace {

using shell_test::Lines;

// One SETTIME or SETDATE row; the parameterised test below drives each row.
struct ClockCase {
  std::string name;
  std::string command;
  std::string answer;  // the refusal line; "" when the command is silent
  std::string shown;   // what TIME shows afterwards; "" when the clock is unchanged
};

// With this overload, gtest prints the typed command when it shows a parameter, rather than the
// raw bytes of the struct.
void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.command; }

// What TIME and DATE show before their question; kAnyText where the clock goes on.
std::string ClockShown(const std::string& date, const std::string& time) {
  // The trailing "\n" after the question is where the answer key is echoed.
  return "Current Date is " + date + "\nCurrent Time is " + time +
         "\nChange? : [T]ime   [D]ate    [N]either  : \n";
}
// kAny is a std::string so that it can join other pieces with operator+.
const std::string kAny = kAnyText;

class SetClockTest : public testing::TestWithParam<ClockCase> {};

// The command runs first, then TIME answered with "n", so the clock after the command appears in
// the same transcript.
TEST_P(SetClockTest, AnswerAndClock) {
  const ClockCase& c = GetParam();
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({c.command, "time"}) + "n");
  // An empty offset means the DOS clock was never set in this machine.
  const std::string offset = ClockOffset(machine);
  if (c.answer.empty()) {
    // Both refusal messages contain "settings", so a silent command must not produce the word at
    // all.
    EXPECT_EQ(run.output.find("settings"), std::string::npos) << run.output;
  }
  // `shown` is the start of the line that shows the change; the rest of it goes on.
  std::string time_shown = ClockShown(kAny, kAny);
  // rfind at position 0 tests for a prefix. substr(16) drops the 16 characters of "Current Time is
  // ", so "Current Time is 7:15:0" becomes "7:15:0" followed by any text, which matches
  // "7:15:04.31 am" while the seconds keep running.
  if (c.shown.rfind("Current Time is ", 0) == 0) {
    time_shown = ClockShown(kAny, c.shown.substr(16) + kAny);
  } else if (!c.shown.empty()) {
    time_shown = c.shown + "\nCurrent Time is " + kAny + "\n" +
                 "Change? : [T]ime   [D]ate    [N]either  : \n";
  }
  // A refusal starts with a bell and ends with an empty line before the next prompt, while a
  // silent command leaves only the "\n" in front of that prompt.
  ExpectBlocks(run.output, {{c.command, c.answer.empty() ? "\n" : "\a" + c.answer + "\n\n"},
                            {"time", time_shown + "\n"}});
  // The stored offset must agree with the answer: it changes only when `shown` names a new clock.
  if (c.shown.empty()) {
    EXPECT_EQ(offset, "") << "the clock was changed";
  } else {
    EXPECT_NE(offset, "") << "the clock was not changed";
  }
}

// Each message follows the argument exactly as echoed, upper-cased, with no blank between them.
const char kBadTime[] = "! - Invalid characters in TIME settings!";
const char kTimeRange[] = "! - TIME settings are out of range!";
const char kBadDate[] = "! - Invalid characters in DATE settings!";
const char kDateRange[] = "! - DATE settings are out of range!";

// The hour is not padded, so "0:0:0" shows as "0:00:0". "$11" is hex for 17, and "-" splits
// "-1:00" before any sign is seen. Six digits or more are refused by value, not by length.
INSTANTIATE_TEST_SUITE_P(
    SetTime, SetClockTest,
    testing::Values(
        ClockCase{"HourAndMinute", "settime 7:15", "", "Current Time is 7:15:0"},
        ClockCase{"AllThree", "settime 07:15:00", "", "Current Time is 7:15:0"},
        ClockCase{"LastSecondOfTheDay", "settime 23:59:30", "", "Current Time is 23:59:3"},
        ClockCase{"Midnight", "settime 0:0:0", "", "Current Time is 0:00:0"},
        ClockCase{"BlanksSeparate", "settime 7 15", "", "Current Time is 7:15:0"},
        ClockCase{"PlusSign", "settime +7:15", "", "Current Time is 7:15:0"},
        ClockCase{"HexDigits", "settime $11:00", "", "Current Time is 17:00:0"},
        ClockCase{"LeadingZerosBeyondFive", "settime 000007:15", "", "Current Time is 7:15:0"},
        // "-" separates fields, so the minus sign never reaches the number.
        ClockCase{"MinusIsASeparator", "settime -1:00", "", "Current Time is 1:00:0"},
        ClockCase{"HourOnly", "settime 7", std::string("7") + kBadTime, ""},
        ClockCase{"DotIsNoSeparator", "settime 7.15", std::string("7.15") + kBadTime, ""},
        ClockCase{"Letters", "settime seven:15", std::string("SEVEN:15") + kBadTime, ""},
        ClockCase{"LetterInMinute", "settime 7:1x", std::string("7:1X") + kBadTime, ""},
        ClockCase{"FourFields", "settime 7:15:00:99", std::string("7:15:00:99") + kBadTime, ""},
        ClockCase{"PmIsNoField", "settime 7:15 pm", std::string("7:15 PM") + kBadTime, ""},
        ClockCase{"Hour24", "settime 24:00:00", std::string("24:00:00") + kTimeRange, ""},
        ClockCase{"Minute60", "settime 23:60", std::string("23:60") + kTimeRange, ""},
        ClockCase{"Second60", "settime 23:59:60", std::string("23:59:60") + kTimeRange, ""},
        ClockCase{"SixteenBitsWrap", "settime 65559:00", std::string("65559:00") + kTimeRange, ""},
        ClockCase{"SixDigits", "settime 100007:00", std::string("100007:00") + kTimeRange, ""},
        ClockCase{"Huge", "settime 99999999999:00",
                  std::string("99999999999:00") + kTimeRange, ""}),
    shell_test::CaseName<ClockCase>);

// Days the month lacks, such as 29 February 1993 or 31 April, pass the parse, but the clock
// refuses them silently: no message appears and the offset stays empty.
INSTANTIATE_TEST_SUITE_P(
    SetDate, SetClockTest,
    testing::Values(
        ClockCase{"Slashes", "setdate 28/8/1992", "", "Current Date is Friday 28 August 1992"},
        ClockCase{"Dashes", "setdate 28-8-1992", "", "Current Date is Friday 28 August 1992"},
        ClockCase{"Blanks", "setdate 28 8 1992", "", "Current Date is Friday 28 August 1992"},
        ClockCase{"FirstDay", "setdate 1/1/1980", "", "Current Date is Tuesday 1 January 1980"},
        ClockCase{"LastYear", "setdate 1/1/2099", "", "Current Date is Thursday 1 January 2099"},
        ClockCase{"LeapDay", "setdate 29/2/1992", "", "Current Date is Saturday 29 February 1992"},
        ClockCase{"LeadingZeros", "setdate 01/01/001992", "",
                  "Current Date is Wednesday 1 January 1992"},
        // A day the month does not have is left unset without a word.
        ClockCase{"LeapDayOfACommonYear", "setdate 29/2/1993", "", ""},
        ClockCase{"February31", "setdate 31/2/1993", "", ""},
        ClockCase{"April31", "setdate 31/4/1993", "", ""},
        ClockCase{"YearBefore1980", "setdate 1/1/1979", std::string("1/1/1979") + kDateRange, ""},
        ClockCase{"Year2100", "setdate 1/1/2100", std::string("1/1/2100") + kDateRange, ""},
        ClockCase{"SixteenBitsWrap", "setdate 1/1/67528", std::string("1/1/67528") + kDateRange, ""},
        ClockCase{"DayZero", "setdate 0/1/1992", std::string("0/1/1992") + kDateRange, ""},
        ClockCase{"Day32", "setdate 32/1/1992", std::string("32/1/1992") + kDateRange, ""},
        ClockCase{"Month13", "setdate 1/13/1992", std::string("1/13/1992") + kDateRange, ""},
        ClockCase{"Letters", "setdate a/1/1992", std::string("A/1/1992") + kBadDate, ""},
        ClockCase{"NoYear", "setdate 1/1", std::string("1/1") + kBadDate, ""},
        ClockCase{"FourFields", "setdate 1/1/1992/5", std::string("1/1/1992/5") + kBadDate, ""},
        ClockCase{"Dots", "setdate 1.1.1992", std::string("1.1.1992") + kBadDate, ""}),
    shell_test::CaseName<ClockCase>);

// A bare command prints its usage with a bell and leaves the clock untouched.
TEST(ClockCommands, UsageLinesForAnEmptyArgument) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"settime", "setdate"}));
  ExpectBlocks(run.output,
               {{"settime", "\aUsage = SETTIME Hh:Mm:Ss\ne.g.,   SETTIME 07:15:00  for 7:15 am\n\n"},
                {"setdate",
                 "\aUsage = SETDATE Dd/Mm/Yyyy\ne.g.,   SETDATE 28/8/1992 for 28th Aug. 1992\n\n"}});
  EXPECT_EQ(ClockOffset(machine), "");
}

TEST(ClockCommands, TimeAsksAndSetsTheTime) {
  ShellMachine machine;
  // The input is typed in order: TIME, the key "t", the new time, DATE, and "n" to leave DATE
  // without a change.
  const ProgramRun run = machine.Run(Lines({"time"}) + "t" + Lines({"13:45", "date"}) + "n");
  ExpectBlocks(run.output,
               {{"time", ClockShown(kAny, kAny) +
                             "\nSyntax for time setting = hh:mm:ss\nNEW TIME : 13:45\n\n\n"},
                {"date", ClockShown(kAny, "13:45:0" + kAny) + "\n"}});
  EXPECT_NE(ClockOffset(machine), "");
}

TEST(ClockCommands, DateAsksAndSetsTheDate) {
  ShellMachine machine;
  // As in the TIME test: DATE, "d", the date, and then TIME answered with "n".
  const ProgramRun run = machine.Run(Lines({"date"}) + "d" + Lines({"28/8/1992", "time"}) + "n");
  ExpectBlocks(run.output,
               {{"date", ClockShown(kAny, kAny) +
                             "\nSyntax for date setting = dd/mm/yyyy\nNEW DATE : 28/8/1992\n\n\n"},
                {"time", ClockShown("Friday 28 August 1992", kAny) + "\n"}});
}

TEST(ClockCommands, AWrongTypedDateIsRefusedWithTheMessage) {
  ShellMachine machine;
  // A date typed at DATE's own question is refused with the same message SETDATE gives, bell
  // included.
  const ProgramRun run = machine.Run(Lines({"date"}) + "d" + Lines({"1/1/1979"}));
  ExpectBlocks(run.output, {{"date", ClockShown(kAny, kAny) +
                                        "\nSyntax for date setting = dd/mm/yyyy\n"
                                        "NEW DATE : 1/1/1979\n"
                                        "\a1/1/1979! - DATE settings are out of range!\n\n\n"}});
  EXPECT_EQ(ClockOffset(machine), "");
}

TEST(ClockCommands, NothingTypedOrAnotherKeyChangesNothing) {
  ShellMachine machine;
  // TIME is answered twice: once with "t" and a line of blanks, once with the key "x". Neither
  // changes the clock, and the session goes on to PWD.
  const ProgramRun run =
      machine.Run(Lines({"time"}) + "t" + Lines({"   "}) + Lines({"time"}) + "x" + Lines({"pwd"}));
  ExpectBlocks(run.output,
               {{"time",
                 ClockShown(kAny, kAny) + "\nSyntax for time setting = hh:mm:ss\nNEW TIME :    \n\n\n"},
                {"time", ClockShown(kAny, kAny) + "\n\n", 2},
                {"pwd", "Current Directory = C:\\WORK\n\n"}});
  EXPECT_EQ(ClockOffset(machine), "");
}

TEST(ClockCommands, NeitherWritesNoEmptyLine) {
  ShellMachine machine;
  const ProgramRun run = machine.Run(Lines({"time"}) + "n" + Lines({"pwd"}));
  // Between the echoed "n" and the next prompt there is only the newline that comes before every
  // prompt.
  EXPECT_NE(run.output.find("[N]either  : \n\nC:\\WORK>pwd"), std::string::npos) << run.output;
  ExpectBlocks(run.output, {{"time", ClockShown(kAny, kAny) + "\n"},
                            {"pwd", "Current Directory = C:\\WORK\n\n"}});
}

// The offset lives in the machine prefix: the next program started sees the clock set.
TEST(ClockCommands, TheNextProgramSeesTheClockSet) {
  // Two Run calls on one machine: the second program starts after the first has ended.
  ShellMachine machine;
  (void)machine.Run(Lines({"setdate 28/8/1992"}));
  const ProgramRun run = machine.Run(Lines({"time"}) + "n");
  ExpectBlocks(run.output, {{"time", ClockShown("Friday 28 August 1992", kAny) + "\n"}});
}

// An offset stored in platform.ini is the clock both programs start with.
TEST(ClockCommands, TheStoredOffsetIsTheClock) {
  ShellMachine machine;
  (void)machine.Run(Lines({"setdate 1/1/2099"}));
  const std::string offset = ClockOffset(machine);
  ASSERT_NE(offset, "");
  // A fresh machine given only this offset must show the same date, so the offset alone carries
  // the clock.
  ShellMachine other;
  other.machine().AppendPlatformIni("[clock]\noffset=" + offset + "\n");
  const ProgramRun run = other.Run(Lines({"time"}) + "n");
  ExpectBlocks(run.output, {{"time", ClockShown("Thursday 1 January 2099", kAny) + "\n"}});
}

}  // namespace
}  // namespace system_test
