// TIME, DATE, SETTIME and SETDATE: the DOS clock shown and set. The clock is the
// machine's (both programs share it); the host's clock is never changed.
#pragma once

#include <string_view>

#include "commands/program_interface.h"

// TIME, DATE: shows the date and time and offers to change one of them.
void ShowDateAndTime(ProgramInterface& program);
// Asks for a new "TIME" or "DATE" on the console; true when a value was typed.
[[nodiscard]] bool AskNewDateOrTime(ProgramInterface& program, std::string_view what);
// Set the clock from "Hh:Mm:Ss" / "Dd/Mm/Yyyy"; a refusal is the program's problem
// report and changes nothing.
void SetTimeFromText(ProgramInterface& program, std::string_view text);
void SetDateFromText(ProgramInterface& program, std::string_view text);
// SETTIME and SETDATE as typed: the usage lines for an empty argument, else the above.
void SetTimeCommand(ProgramInterface& program, std::string_view rest);
void SetDateCommand(ProgramInterface& program, std::string_view rest);
