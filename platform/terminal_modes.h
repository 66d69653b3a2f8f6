// The terminal's modes as the program found them, put back on every way out (the
// normal end, exit() from anywhere, fatal signals). Internal to the platform layer.
#pragma once

// Remembers the modes now and puts them back at exit and on a fatal signal, for a
// display that changes only the modes (no screen control).
void InstallTerminalModesRestore();
// Puts the remembered modes back now (a program is given the terminal).
void RestoreTerminalModes();
// What a fatal signal also sends: `clear` empties the screen, for terminals whose
// full-screen display has no screen of its own to leave.
void AddScreenClearToRestore(const char* clear);
