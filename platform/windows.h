// The Windows services the system relies on, provided on Linux: profile files,
// program start, running programs, ending Windows, environment facts, character
// sets, sound and help. Texts are in the system's 8-bit ANSI set (Windows-1252).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Profile files. `file` is a DOS path; a bare name (no drive, no backslash) lives in
// the Windows directory, as on Windows. Sections and keys are matched without regard
// to case. Reads return the value cut to `size` - 1 characters (Windows buffer
// semantics), or `default_value` when the key is missing. Every write replaces the
// file atomically under an advisory lock; a missing value deletes the key, a missing
// key deletes the section; a key or value holding a line break is refused (false).

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, size_t size,
                                    std::string_view file);
[[nodiscard]] bool WritePrivateProfileString(std::string_view section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value,
                               std::string_view file);
// WIN.INI in the Windows directory.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view default_value, size_t size);
[[nodiscard]] bool WriteProfileString(std::string_view section, std::optional<std::string_view> key,
                        std::optional<std::string_view> value);
// Every "KEY=value" line of a section as it stands, in file order (the alias scanner).
std::vector<std::string> GetProfileSectionLines(std::string_view section,
                                                std::string_view file);

// ---------------------------------------------------------------------------
// Directories and environment.

std::string GetWindowsDirectory();  // "C:\WINDOWS"
std::string GetSystemDirectory();   // "C:\WINDOWS\SYSTEM"
std::string GetModuleFileName();    // "C:\NUV\HOXNUV.EXE" for the running program
void SetModuleFileName(std::string_view dos_name);  // set once by each program's main
// NAME=value entries as the system sees them (PATH in DOS form, and so on).
std::vector<std::string> GetDOSEnvironment();

// ---------------------------------------------------------------------------
// Character sets.

std::string AnsiToOem(std::string_view ansi);
std::string OemToAnsi(std::string_view oem);
// Host UTF-8 <-> the system's ANSI set (characters without a counterpart become '?').
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
std::string OemToUtf8(std::string_view oem);
std::string Utf8ToOem(std::string_view utf8);

// ---------------------------------------------------------------------------
// Programs.

inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShowMinimized = 2;
inline constexpr int kSwMinimize = 6;
inline constexpr int kSwShowNa = 8;

// Starts a program: the line is split at blanks into program and arguments, never
// handed to a shell. Returns a value of 32 or more when it started, below 32 when not
// (2 file not found, 3 path not found, 11 not an executable ...).
[[nodiscard]] int WinExec(std::string_view command_line, int show_mode);
// How many of the user's running processes have a program with this DOS name
// (GetModuleUsage(GetModuleHandle(name))); 0 when none.
int GetModuleUsage(std::string_view program_name);
// The programs this session started in the background that still run, as DOS
// module file names (the desktop walk), bottom of the stacking order first.
struct RunningProgram {
  std::string module_file_name;
  bool minimised = false;
};
std::vector<RunningProgram> ListSessionPrograms();
// Ends the emulated session (returns only when refused: false). restart = true
// starts the program afresh in the same place.
bool ExitWindows(bool restart);

// Called around a program start that takes over the terminal (normal show mode in
// the terminal display): the display suspends itself before and resumes after.
struct ForegroundHooks {
  void (*suspend)() = nullptr;
  void (*resume)() = nullptr;
  // A display without a terminal runs the program itself (true; `error` is 0 or the
  // errno of a failed start); false starts it on the terminal as usual.
  bool (*run)(const std::vector<std::string>& argv, int& error) = nullptr;
};
void SetForegroundHooks(const ForegroundHooks& hooks);

// ---------------------------------------------------------------------------
// Facts, sound, help.

inline constexpr uint32_t kWfStandard = 0x10;
inline constexpr uint32_t kWfEnhanced = 0x20;
uint32_t GetWinFlags();
uint32_t GetVersion();  // Windows major low byte, minor next byte; DOS in the high word
// Memory figures for MEM, in bytes.
uint64_t GetFreeSpace();
int GetFreeSystemResources();  // percent
// Plays a wave file asynchronously; false when it cannot be played.
[[nodiscard]] bool SndPlaySound(std::string_view dos_file);
// Shows the help file (the display's viewer). False when it cannot be shown.
[[nodiscard]] bool WinHelp(std::string_view dos_file);
// The display's help viewer: gets the help file's DOS name and its whole text (in
// the system's character set) and returns false when it cannot show it. Without a
// viewer, WinHelp pages the file with $PAGER or less in the foreground.
using HelpViewer = bool (*)(std::string_view dos_file, const std::string& text);
void SetHelpViewer(HelpViewer viewer);
