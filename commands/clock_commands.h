// TIME, DATE, SETTIME and SETDATE: the DOS clock shown and set. The clock is the
// machine's (both programs share it); the host's clock is never changed.
#pragma once

#include <string_view>

// TIME, DATE: shows the date and time and offers to change one of them.
void ShowDateAndTime();
// Asks for a new "TIME" or "DATE" on the console; true when a value was typed.
[[nodiscard]] bool AskNewDateOrTime(std::string_view what);
// Set the clock from "Hh:Mm:Ss" / "Dd/Mm/Yyyy"; a refusal is a console line and
// changes nothing.
void SetTimeFromText(std::string_view text);
void SetDateFromText(std::string_view text);
// SETTIME and SETDATE as typed: the usage lines for an empty argument, else the above.
void SetTimeCommand(std::string_view rest);
void SetDateCommand(std::string_view rest);
