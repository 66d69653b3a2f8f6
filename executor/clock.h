// The executor's clock commands: TIME and DATE in one box, SETTIME and SETDATE with
// their refusals in error boxes.
#pragma once

#include <string>

#include "platform/dos.h"

// "14 : 05 : 09.07": hour without a leading zero, minute and second in two digits,
// hundredths in two digits; no am or pm.
std::string ExecutorTimeText(const DosDateTime& now);
