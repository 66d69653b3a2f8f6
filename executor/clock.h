// The executor's clock commands: TIME and DATE in one box, SETTIME and SETDATE with
// their refusals in error boxes. The clock is the machine's, shared with the shell.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos.h"

// "14 : 05 : 09.07": hour without a leading zero, minute and second in two digits,
// hundredths in two digits; no am or pm.
std::string ExecutorTimeText(const DosDateTime& now);

// TIME, DATE, and the end of SETTIME and SETDATE: the date and time in one box; then
// the program ends.
[[noreturn]] void ExecutorShowDateAndTime();
// SETTIME and SETDATE with a text (upper case, at most 79 characters): a refusal is an
// error box; either way the program ends.
[[noreturn]] void ExecutorSetTime(std::string_view text);
[[noreturn]] void ExecutorSetDate(std::string_view text);
