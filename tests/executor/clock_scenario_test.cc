// TIME, DATE, SETTIME, SETDATE, FREE and WHO in the real nuvrun: one box each, and the
// machine's clock (the offset in platform.ini) afterwards.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/executor_scenario.h"
#include "tests/support/transcript.h"

namespace executor_test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The clock counts as set once platform.ini has a line beginning "offset="; the search includes
// the line break before it, so the key is never matched on the file's first line.
bool ClockWasSet(const TempMachine& machine) {
  return ReadHostFile(machine.prefix() + "/platform.ini").find("\noffset=") !=
         std::string::npos;
}

// One SETTIME or SETDATE run: its arguments, and either the text of the refusal box or the start
// of the time line shown after success.
struct SetCase {
  std::string name;
  std::vector<std::string> args;
  std::string expected;  // the refusal box's text, or the start of the time line
  bool refused;
};

void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

class SetClockScenarioTest : public ExecutorScenarioTest,
                             public testing::WithParamInterface<SetCase> {};

// A refusal must be the whole output, a bell followed by the stop box, with no offset written; a
// success need only start with the information box and contain the time line, and must write the
// offset.
TEST_P(SetClockScenarioTest, BoxAndClock) {
  const SetCase& c = GetParam();
  TempMachine machine;
  const ProgramRun run = Run(machine, c.args);
  EXPECT_EQ(run.exit_code, 0);
  if (c.refused) {
    EXPECT_EQ(run.output, "\a.-- BOX ERROR [stop]\n" + c.expected + "'-- OK -> OK\n");
    EXPECT_FALSE(ClockWasSet(machine));
  } else {
    EXPECT_THAT(run.output,
                StartsWith(".-- BOX  Current Date and Time [information]\n| Date :  "));
    // The expected time text stops after the first digit of the seconds, leaving room for seconds
    // that pass between setting the clock and showing it.
    EXPECT_THAT(run.output, HasSubstr("\n| \n| Time :  " + c.expected));
    EXPECT_TRUE(ClockWasSet(machine));
  }
}

// Verbs are upper-cased in the refusal text ("settime seven:15" is echoed as "SETTIME SEVEN:15");
// the Date row expects "" so only the presence of the time line is checked.
INSTANTIATE_TEST_SUITE_P(
    Table, SetClockScenarioTest,
    testing::Values(
        SetCase{"HourAndMinute", {"SETTIME", "7:15", "0", "X"}, "7 : 15 : 0", false},
        SetCase{"AllThree", {"SETTIME", "23:59:30", "0", "X"}, "23 : 59 : 3", false},
        SetCase{"HourOnly",
                {"SETTIME", "7", "0", "X"},
                "| SETTIME 7!\n| Invalid characters in TIME settings!\n",
                true},
        SetCase{"OutOfRange",
                {"SETTIME", "24:00:00", "0", "X"},
                "| SETTIME 24:00:00!\n| TIME settings are out of range!\n",
                true},
        // The whole number counts: 65543 is no hour 7.
        SetCase{"BeyondSixteenBits",
                {"SETTIME", "65543:00", "0", "X"},
                "| SETTIME 65543:00!\n| TIME settings are out of range!\n",
                true},
        SetCase{"Letters",
                {"settime", "seven:15", "0", "X"},
                "| SETTIME SEVEN:15!\n| Invalid characters in TIME settings!\n",
                true},
        // A line break separates arguments as a blank does.
        SetCase{"LineBreakInside", {"SETTIME", "7:1\n5", "0", "X"}, "7 : 01 : 0", false},
        SetCase{"Date", {"SETDATE", "28/8/1992", "0", "X"}, "", false},
        SetCase{"DateOutOfRange",
                {"SETDATE", "1/1/2100", "0", "X"},
                "| SETDATE 1/1/2100!\n| DATE settings are out of range!\n",
                true},
        SetCase{"DateLetters",
                {"SETDATE", "1/JAN/2000", "0", "X"},
                "| SETDATE 1/JAN/2000!\n| Invalid characters in DATE settings!\n",
                true}),
    [](const testing::TestParamInfo<SetCase>& p) { return p.param.name; });

// Dashes separate the date as slashes do; the box names the weekday, and the time line is left
// open with "<...>" for BlockMatches.
TEST_F(ExecutorScenarioTest, SetDateShowsTheNewDate) {
  TempMachine machine;
  const ProgramRun run = Run(machine, {"SETDATE", "28-8-1992", "0", "X"});
  EXPECT_THAT(run.output, HasSubstr("| Date :  Friday 28 August 1992\n"));
  EXPECT_TRUE(BlockMatches(PlainDisplayBox(" Current Date and Time", "information",
                                           {"Date :  Friday 28 August 1992", "", "Time :  <...>"}),
                           run.output))
      << run.output;
}

// TIME and DATE give the same read-only box: the regex requires an unpadded hour, two-digit
// minutes and seconds, and hundredths, and no offset may be written.
TEST_F(ExecutorScenarioTest, TimeShowsOneBoxAndChangesNothing) {
  TempMachine machine;
  for (const char* verb : {"TIME", "DATE"}) {
    const ProgramRun run = Run(machine, {verb, "0", "X"});
    EXPECT_THAT(run.output,
                StartsWith(".-- BOX  Current Date and Time [information]\n| Date :  "));
    EXPECT_THAT(run.output, testing::ContainsRegex("\n\\| \n\\| Time :  [0-9]+ : [0-9][0-9] : "
                                                   "[0-9][0-9]\\.[0-9][0-9]\n'-- OK -> OK\n$"));
    EXPECT_FALSE(ClockWasSet(machine));
  }
}

// A drive letter with no drive behind it still gets the information box, reporting -1 bytes and
// -0.00Kb.
TEST_F(ExecutorScenarioTest, FreeOfADriveThatDoesNotExist) {
  TempMachine machine;
  const ProgramRun run = Run(machine, {"FREE", "Q", "0", "X"});
  EXPECT_EQ(run.output, PlainDisplayBox("Free Disk Space ", "information",
                                        {"-1 Bytes (-0.00Kb) Free on Drive Q"}));
}

// Only the title line and the closing OK line of the credits box are checked, not the credits
// text.
TEST_F(ExecutorScenarioTest, WhoShowsTheCreditsWithoutAWindow) {
  TempMachine machine;
  const ProgramRun run = Run(machine, {"WHO", "0", "X"});
  EXPECT_THAT(run.output,
              StartsWith(".-- BOX Windows/Win-OS2 Command Line Processor [exclamation]\n"));
  EXPECT_THAT(run.output, testing::EndsWith("'-- OK -> OK\n"));
}

// 300 characters of command words: the dispatcher keeps 80 of the command, so the
// argument SETTIME reports is what fits in its first 79.
TEST_F(ExecutorScenarioTest, LongCommandIsCut) {
  // SETTIME receives the words as its time and refuses them for their letters, so the refusal box
  // shows how much of the command was kept.
  TempMachine machine;
  std::vector<std::string> args = {"SETTIME"};
  for (int i = 0; i < 30; ++i) args.push_back("ABCDEFGH.TXT");
  args.push_back("0");
  args.push_back("X");
  const ProgramRun run = Run(machine, args);
  std::string kept;
  for (int i = 0; i < 30; ++i) kept += (i ? " " : "") + std::string("ABCDEFGH.TXT");
  // The 30 words join to 389 characters; the first 8 of the 79 kept characters are "SETTIME ", so
  // 71 of them remain.
  kept = kept.substr(0, 79 - 8);
  EXPECT_EQ(run.output, "\a" + PlainDisplayBox("ERROR", "stop",
                                               {"SETTIME " + kept + "!",
                                                "Invalid characters in TIME settings!"}));
  EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
}  // namespace executor_test
