// The date and the time of the DOS clock as the clock commands show them.
#pragma once

#include <string>

#include "platform/dos.h"

// "Friday 28 August 1992": day name, day, month name, year; no leading zeros.
[[nodiscard]] std::string DateText(const DosDateTime& now);
// "14:05:09.07 pm": the hour on the 24-hour scale without a leading zero, minute,
// second and hundredths in two digits, then " pm" from 12 o'clock on, else " am".
[[nodiscard]] std::string TimeText(const DosDateTime& now);
// The same, for the clock's present moment.
[[nodiscard]] std::string DateText();
[[nodiscard]] std::string TimeText();
