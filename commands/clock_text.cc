/*
 * Formats one clock reading as the date with day and month names, and as the time with am or pm,
 * as TIME and DATE show them. Each name in the tables ends in a blank, so the pieces join without
 * added separators. The forms with no argument each take a fresh reading, so a caller that needs
 * both values from one moment must pass the same DosDateTime to both.
 */
#include "commands/clock_text.h"

#include <array>
#include <span>
#include <string_view>

#include "foundation/limits.h"
#include "foundation/text.h"

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {
    "Sunday ", "Monday ", "Tuesday ", "Wednesday ", "Thursday ", "Friday ", "Saturday "};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",   "September ", "October ", "November ", "December "};

std::string TwoDigits(int value) { return PadLeft(LongToText(value), '0', 2); }

// An entry of a name table, or "" for a value the clock never gives.
std::string_view NameOf(std::span<const std::string_view> names, int index) {
  // An index outside the table gives an empty name; for example, month 13 becomes index 12 and so
  // gives "".
  return index >= 0 && static_cast<size_t>(index) < names.size() ? names[index] : "";
}

}  // namespace

std::string DateText(const DosDateTime& now) {
  return Limit(std::string(NameOf(kDayNames, now.day_of_week)) + LongToText(now.day) + " " +
                   std::string(NameOf(kMonthNames, now.month - 1)) + LongToText(now.year),
               kCommandLineMax);
}

std::string TimeText(const DosDateTime& now) {
  // At hour 0 the text is "0:05:09.07 am", because the hour is never converted to a 12-hour scale.
  return Limit(LongToText(now.hour) + ":" + TwoDigits(now.minute) + ":" +
                   TwoDigits(now.second) + "." + TwoDigits(now.hundredths) +
                   (now.hour > 11 ? " pm" : " am"),
               kCommandLineMax);
}

std::string DateText() { return DateText(DosGetDateTime()); }
std::string TimeText() { return TimeText(DosGetDateTime()); }
