// The executor's time text.
#include "executor/clock.h"

#include <gtest/gtest.h>

namespace executor_test {
namespace {

// Builds a time with only the time-of-day fields set; the date fields keep whatever DosDateTime
// gives by default.
DosDateTime At(int hour, int minute, int second, int hundredths) {
  DosDateTime now;
  now.hour = hour;
  now.minute = minute;
  now.second = second;
  now.hundredths = hundredths;
  return now;
}

// The hour is written without padding, while minutes, seconds and hundredths always take two
// digits ("9 : 05 : 03.27").
TEST(ExecutorTimeTextTest, Table) {
  EXPECT_EQ(ExecutorTimeText(At(14, 5, 9, 7)), "14 : 05 : 09.07");
  EXPECT_EQ(ExecutorTimeText(At(9, 5, 3, 27)), "9 : 05 : 03.27");
  EXPECT_EQ(ExecutorTimeText(At(0, 0, 0, 0)), "0 : 00 : 00.00");
  EXPECT_EQ(ExecutorTimeText(At(23, 59, 59, 99)), "23 : 59 : 59.99");
}

}  // namespace
}  // namespace executor_test
