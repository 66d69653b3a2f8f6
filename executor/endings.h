// The ways NUVRUN's one command ends: an error box, or a closing prompt that waits
// for a key. Both destroy the console window (if a command opened it) and end the
// program with exit code 0; the window closing while a key is wanted ends it with 255.
#pragma once

#include <string_view>

// Beep, the "ERROR" box with `message`, and the end of the program.
[[noreturn]] void ReportErrorAndQuit(std::string_view message);

// Writes `prompt` without a line end, waits for any key, and ends the program.
[[noreturn]] void CloseAfterKey(std::string_view prompt);
