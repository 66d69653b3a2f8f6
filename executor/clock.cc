#include "executor/clock.h"

namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string ExecutorTimeText(const DosDateTime& now) {
  return std::to_string(now.hour) + " : " + TwoDigits(now.minute) + " : " +
         TwoDigits(now.second) + "." + TwoDigits(now.hundredths);
}
