// NUV.DSK: the programs running when the shell (as the Windows shell) ended, started
// again at the next start. Fixed records of 80 bytes: a length byte N (0..79), N
// characters of program file name, and "  %" at the end of the text for a minimised
// program.
#pragma once

#include <string_view>

// Writes the desktop file; false when it cannot be written.
[[nodiscard]] bool SaveDesktop(std::string_view file_name);
// Starts each program listed that is not running yet; false when the file is missing
// or cannot be opened.
[[nodiscard]] bool RestoreDesktop(std::string_view file_name);
