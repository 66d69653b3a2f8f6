// The shell's process-wide record: everything the start-up sequence reads from the
// settings and Windows files, and what the reader, dispatcher and handlers share.
// It lives from start-up to the end of the program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "commands/program_interface.h"
#include "shell/shell_limits.h"

inline constexpr size_t kStartupCommandCount = 4;

// The console window; the shell has exactly one.
using WindowHandle = int;

// ConfirmOverwrites, BatchRunning and WideListing come from the base: the switches
// the shell hands its commands.
struct ShellState : CommandSettings {
  std::string SettingsPath;        // full DOS name of NUV.INI
  std::string Prompt;              // at most 79; "$p$g" by default
  std::string HomeDirectory;       // directory of the shell's own program file
  std::string StartDirectory;      // current directory at start-up
  std::string DesktopPath;         // Windows directory + "\NUV.DSK", at most 160
  std::string ShellName;           // SYSTEM.INI [boot] shell=, upper case, at most 60
  std::string WindowsName = "Windows";  // or "Win-OS/2"
  std::string WindowsVersionText;  // "3.10"
  std::string DosVersionText;      // "6.22"
  bool IsWindows31 = false;
  std::string LoadList;            // WIN.INI [windows] load=
  std::string RunList;             // WIN.INI [windows] run=
  std::array<std::string, kStartupCommandCount> StartupCommands;  // STARTUP1..4
  std::string SaveDesktopSetting = "0";
  std::string BackUpIniSetting = "0";
  WindowHandle MainWindow = 0;
  bool ExitRequested = false;
  std::string RawLine;             // last line given to or typed at the reader
  std::array<std::string, kHistorySize> HistoryList;  // entry 1 (index 0) the newest, as typed
  std::vector<std::string> CommandAliasTable;         // NAME=COMMAND, at most 30

  // The line now being dispatched in the case in which it was typed (or read from a
  // batch file). Started host programs receive their arguments from it, since Linux
  // programs are case-sensitive.
  std::string TypedLine;
  // The shell's own program arguments, kept for the start-up actions.
  std::vector<std::string> ProgramArguments;
};

// The one record of the running shell.
ShellState& Shell();
