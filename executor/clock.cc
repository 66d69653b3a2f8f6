#include "executor/clock.h"

#include <string>

#include "commands/clock_fields.h"
#include "commands/clock_text.h"
#include "executor/endings.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

constexpr int kSetHundredths = 50;

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The refusal of SETTIME or SETDATE, when `check` is one.
void RefuseUnlessOk(ClockCheck check, std::string_view command, std::string_view text,
                    std::string_view what) {
  const std::string head = std::string(command) + " " + std::string(text) + "!\r";
  if (check == ClockCheck::kInvalidCharacters) {
    ReportErrorAndQuit(head + "Invalid characters in " + std::string(what) + " settings!");
  }
  if (check == ClockCheck::kOutOfRange) {
    ReportErrorAndQuit(head + std::string(what) + " settings are out of range!");
  }
}

}  // namespace

std::string ExecutorTimeText(const DosDateTime& now) {
  return std::to_string(now.hour) + " : " + TwoDigits(now.minute) + " : " +
         TwoDigits(now.second) + "." + TwoDigits(now.hundredths);
}

void ExecutorShowDateAndTime() {
  const DosDateTime now = DosGetDateTime();  // one reading for both lines
  ShowBox(" Current Date and Time",
          "Date :  " + DateText(now) + "\r\rTime :  " + ExecutorTimeText(now), kMbIconAsterisk);
  ConsoleDone();
}

void ExecutorSetTime(std::string_view text) {
  const std::string shown = Limit(text, kCommandLineMax);
  ClockTime time;
  RefuseUnlessOk(ParseTimeText(shown, time), "SETTIME", shown, "TIME");
  // The values were checked above, so the clock takes them.
  static_cast<void>(DosSetTime(static_cast<int>(time.hour), static_cast<int>(time.minute),
                               static_cast<int>(time.second), kSetHundredths));
  ExecutorShowDateAndTime();
}

void ExecutorSetDate(std::string_view text) {
  const std::string shown = Limit(text, kCommandLineMax);
  ClockDate date;
  RefuseUnlessOk(ParseDateText(shown, date), "SETDATE", shown, "DATE");
  // A day the month does not have (31/2) is refused by the clock and left unset.
  static_cast<void>(DosSetDate(static_cast<int>(date.year), static_cast<int>(date.month),
                               static_cast<int>(date.day)));
  ExecutorShowDateAndTime();
}
