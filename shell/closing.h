// The ways a run of the shell ends: EXIT, HALT and WIN.
#pragma once

#include <string_view>

// EXIT, QUIT, ESC: ends the shell (and Windows, when the shell is the Windows shell).
void ExitShell();
// HALT, CLOSE: ends the Windows session.
void CloseSession();
// WIN, RESTART: ends and restarts Windows; `command_line` is named when the Windows
// version cannot do it.
void RestartWindows(std::string_view command_line);
// Stores the window position and the prompt in the settings file.
void SaveWindowPosition();
