// The shell's start: the state from the settings and Windows files, the console, the
// start-up actions of the Windows shell, and the command loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Start-up up to the opening of the console window: the shell state from the
// settings and Windows files, the console geometry, font, style and title, and the
// command aliases. `arguments` are the program's arguments after its name.
void InitialiseShellState(const std::vector<std::string>& arguments);

// The program's entry after the console is initialised; it does not return.
[[noreturn]] void StartShell(int argc, char** argv);

// SYSTEM.INI names this program as the Windows shell.
bool IsShellInstance();
// ... and no other copy of it is running.
bool IsFirstShellInstance();

// Starts each program of a WIN.INI load= or run= list that is not running yet.
void LaunchProgramList(std::string_view list, int show_mode);
