// The field splitter and the checks behind SETTIME and SETDATE, on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/clock_fields.h"
#include "commands/clock_text.h"

namespace {

// One splitter row: the input, the fields expected in order, and whether the input had more fields
// than are kept.
struct SplitCase {
  std::string text;
  std::vector<std::string> fields;
  bool too_many = false;
};

// ':', '/', '-', blanks, tabs and NUL all separate fields, and a run of them gives no empty field.
// Each field is trimmed and upper-cased, and leading zeros are kept. "1:2:3:4" keeps three fields
// and sets too_many.
TEST(SplitDateTimeFields, Table) {
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"7:15", {"7", "15"}},
      {"07:15:00", {"07", "15", "00"}},
      {"28-8-1992", {"28", "8", "1992"}},
      {"28 8 1992", {"28", "8", "1992"}},
      {"28//8  -1992", {"28", "8", "1992"}},  // consecutive separators give no field
      {"-1:00", {"1", "00"}},                 // "-" separates, it is no sign
      {"7.15", {"7.15"}},                     // the dot is no separator
      {"ab:cd", {"AB", "CD"}},                // upper-cased
      {"000007:15", {"000007", "15"}},        // kept whole, not cut to 5
      {"1/1/67528", {"1", "1", "67528"}},
      {"1:2:3:4", {"1", "2", "3"}, true},
      {std::string("1\0" "2", 3), {"1", "2"}},  // NUL separates
      {"\t7\t:15", {"7", "15"}},              // fields are trimmed
  };
  for (const SplitCase& c : cases) {
    const DateTimeFields split = SplitDateTimeFields(c.text);
    // ASSERT stops the whole test at the first row whose count differs, so the field loops below
    // never compare misaligned entries.
    ASSERT_EQ(split.count, c.fields.size()) << c.text;
    for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(split.fields[i], c.fields[i]) << c.text;
    // Slots past the field count must hold empty strings, so no text from the input is left in an
    // unused slot.
    for (size_t i = c.fields.size(); i < kClockFieldCount; ++i) EXPECT_EQ(split.fields[i], "");
    EXPECT_EQ(split.too_many, c.too_many) << c.text;
  }
}

// The input is 80 characters: 78 ones, ':' at index 78 and '2' at index 79. Only indexes 0 to 78
// are read, so the '2' is never seen and one field of 78 characters remains.
TEST(SplitDateTimeFields, LooksOnlyAtTheFirst79Characters) {
  const std::string text = std::string(78, '1') + ":2";
  const DateTimeFields split = SplitDateTimeFields(text);
  ASSERT_EQ(split.count, 1u);
  EXPECT_EQ(split.fields[0].size(), 78u);
}

// `time` is used only for kOk rows and stays zeroed otherwise.
struct TimeCase {
  std::string text;
  ClockCheck check;
  ClockTime time = {};
};

// Two or three fields are needed. A leading '+' is accepted, and '$' reads hex digits, as
// "$17:$3B" giving 23:59 shows. A bare '$' or '+' is invalid, and the character check comes before
// the range check. Values that would wrap to a valid hour in 16 or 32 bits are still out of range.
TEST(ParseTimeText, Table) {
  const TimeCase cases[] = {
      {"7:15", ClockCheck::kOk, {7, 15, 0}},
      {"07:15:00", ClockCheck::kOk, {7, 15, 0}},
      {"23:59:59", ClockCheck::kOk, {23, 59, 59}},
      {"0 0 0", ClockCheck::kOk, {0, 0, 0}},
      {"+7:15", ClockCheck::kOk, {7, 15, 0}},
      {"$17:$3B", ClockCheck::kOk, {23, 59, 0}},
      {"000007:15", ClockCheck::kOk, {7, 15, 0}},
      {"-1:00", ClockCheck::kOk, {1, 0, 0}},
      {"7", ClockCheck::kInvalidCharacters},
      {"7.15", ClockCheck::kInvalidCharacters},
      {"SEVEN:15", ClockCheck::kInvalidCharacters},
      {"7:1X", ClockCheck::kInvalidCharacters},
      {"7:15:00:99", ClockCheck::kInvalidCharacters},
      {"$:15", ClockCheck::kInvalidCharacters},
      {"+:15", ClockCheck::kInvalidCharacters},
      {"99:AB", ClockCheck::kInvalidCharacters},  // letters win over a range
      {"24:00:00", ClockCheck::kOutOfRange},
      {"23:60", ClockCheck::kOutOfRange},
      {"23:59:60", ClockCheck::kOutOfRange},
      {"65559:00", ClockCheck::kOutOfRange},  // 65559 is 23 in 16 bits
      {"65536:00", ClockCheck::kOutOfRange},
      {"99999999999:00", ClockCheck::kOutOfRange},
      {"4294967319:00", ClockCheck::kOutOfRange},  // 23 in 32 bits
  };
  for (const TimeCase& c : cases) {
    // Starting from 99s means a kOk result that leaves any member unwritten fails the comparison
    // below.
    ClockTime time{99, 99, 99};
    EXPECT_EQ(ParseTimeText(c.text, time), c.check) << c.text;
    // After a refusal the contents of `time` are not checked.
    if (c.check != ClockCheck::kOk) continue;
    EXPECT_EQ(time.hour, c.time.hour) << c.text;
    EXPECT_EQ(time.minute, c.time.minute) << c.text;
    EXPECT_EQ(time.second, c.time.second) << c.text;
  }
}

// As with TimeCase, `date` matters only for kOk rows.
struct DateCase {
  std::string text;
  ClockCheck check;
  ClockDate date = {};
};

// Exactly three fields are needed. The year must lie in 1980 to 2099, the day in 1 to 31 and the
// month in 1 to 12. A day is not checked against its month's length.
TEST(ParseDateText, Table) {
  const DateCase cases[] = {
      {"28/8/1992", ClockCheck::kOk, {28, 8, 1992}},
      {"28-8-1992", ClockCheck::kOk, {28, 8, 1992}},
      {"28 8 1992", ClockCheck::kOk, {28, 8, 1992}},
      {"1/1/1980", ClockCheck::kOk, {1, 1, 1980}},
      {"1/1/2099", ClockCheck::kOk, {1, 1, 2099}},
      {"31/2/1993", ClockCheck::kOk, {31, 2, 1993}},  // the clock refuses it later
      {"1/1/001992", ClockCheck::kOk, {1, 1, 1992}},
      {"1/1/1979", ClockCheck::kOutOfRange},
      {"1/1/2100", ClockCheck::kOutOfRange},
      {"1/1/67528", ClockCheck::kOutOfRange},  // 1992 in 16 bits
      {"0/1/1992", ClockCheck::kOutOfRange},
      {"32/1/1992", ClockCheck::kOutOfRange},
      {"1/0/1992", ClockCheck::kOutOfRange},
      {"1/13/1992", ClockCheck::kOutOfRange},
      {"A/1/1992", ClockCheck::kInvalidCharacters},
      {"1/1", ClockCheck::kInvalidCharacters},
      {"", ClockCheck::kInvalidCharacters},
      {"1/1/1992/5", ClockCheck::kInvalidCharacters},
      {"1.1.1992", ClockCheck::kInvalidCharacters},
  };
  for (const DateCase& c : cases) {
    // `date` is left uninitialised because it is read only when the parse returns kOk.
    ClockDate date;
    EXPECT_EQ(ParseDateText(c.text, date), c.check) << c.text;
    if (c.check != ClockCheck::kOk) continue;
    EXPECT_EQ(date.day, c.date.day) << c.text;
    EXPECT_EQ(date.month, c.date.month) << c.text;
    EXPECT_EQ(date.year, c.date.year) << c.text;
  }
}

// day_of_week 5 prints as Friday and 0 as Sunday. The hour stays in 24-hour form with an am or pm
// suffix, so 12 is pm and 0 is am. The hour has no padding, while minutes, seconds and hundredths
// always have two digits.
TEST(ClockText, DateAndTimeTexts) {
  DosDateTime moment;
  moment.year = 1992;
  moment.month = 8;
  moment.day = 28;
  moment.day_of_week = 5;
  moment.hour = 14;
  moment.minute = 5;
  moment.second = 9;
  moment.hundredths = 7;
  EXPECT_EQ(DateText(moment), "Friday 28 August 1992");
  EXPECT_EQ(TimeText(moment), "14:05:09.07 pm");
  moment.hour = 9;
  EXPECT_EQ(TimeText(moment), "9:05:09.07 am");
  moment.hour = 12;
  EXPECT_EQ(TimeText(moment), "12:05:09.07 pm");
  moment.hour = 0;
  moment.day_of_week = 0;
  moment.month = 12;
  moment.day = 1;
  EXPECT_EQ(TimeText(moment), "0:05:09.07 am");
  EXPECT_EQ(DateText(moment), "Sunday 1 December 1992");
}

}  // namespace
