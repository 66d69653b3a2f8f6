/*
 * Builds the shell's process-wide state at start-up and then runs the command loop.
 * InitialiseShellState fills ShellState in order: home directory and settings path, WIN.INI and
 * SYSTEM.INI values, the shell's own settings and console geometry, the version texts, and, only
 * for the first copy running as the Windows shell, the STARTUP commands and back-up switch.
 * StartShell then opens the console, runs that first copy's start-up actions, and dispatches lines
 * until ExitRequested is set.
 */
#include "shell/startup.h"

#include <cstdint>
#include <string>
#include <vector>

#include "commands/system_info.h"
#include "commands/windows_settings.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/dos.h"
#include "platform/windows.h"
#include "shell/aliases.h"
#include "shell/desktop.h"
#include "shell/reader.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"

namespace {

constexpr uint32_t kShellWindowStyle = 0x000E0000;  // system menu, sizing frame, minimise
constexpr int16_t kDefaultColumns = 75;
constexpr int16_t kDefaultRows = 300;
constexpr int16_t kFewestRows = 22;
constexpr int16_t kMostRows = 500;
constexpr int16_t kDefaultOrigin = 1;

// An absent or non-numeric setting yields default_value; the parse position is not used.
int16_t NumberSetting(std::string_view key, int16_t default_value) {
  int16_t value = 0;
  int position = 0;
  if (!TextToInt(ReadSetting(key, Shell().SettingsPath), value, position)) {
    return default_value;
  }
  return value;
}

std::string VersionText(unsigned major, unsigned minor) {
  return Limit(std::to_string(major) + "." + std::to_string(minor), kVersionTextMax);
}

void CheckWindowsMode() {
  // Only warns when neither Standard nor Enhanced mode is set; start-up carries on either way.
  if ((GetWinFlags() & (kWfEnhanced | kWfStandard)) != 0) return;
  MessageBeep(0);
  MessageBox(false, "ATTENTION!", "NUV requires Standard or Enhanced Mode Windows",
             kMbSystemModal);
}

void ReadWindowsFiles(ShellState& shell) {
  const std::string windows = Limit(GetWindowsDirectory(), kWindowsDirectoryBufferSize - 1);
  // With no Windows directory the desktop file is the bare name NUV.DSK; otherwise, for
  // C:\WINDOWS, it is C:\WINDOWS\NUV.DSK.
  shell.DesktopPath =
      Limit(windows.empty() ? "NUV.DSK" : AddBackslash(windows) + "NUV.DSK", kDesktopPathMax);
  shell.ShellName = ReadShellNameSetting();
  shell.RunList =
      Limit(GetProfileString("WINDOWS", "RUN", "", kProfileBufferSize), kCommandLineMax);
  shell.LoadList =
      Limit(GetProfileString("WINDOWS", "LOAD", "", kProfileBufferSize), kCommandLineMax);
  const std::string os2 = Limit(
      GetPrivateProfileString("BOOT", "os2gdi.exe", "", kProfileBufferSize, "SYSTEM.INI"),
      kVersionTextMax);
  shell.WindowsName = os2.empty() ? "Windows" : "Win-OS/2";
}

void ReadShellSettings(ShellState& shell) {
  shell.Prompt = ReadPromptSetting(shell.SettingsPath);
  shell.ConfirmOverwrites = ReadConfirmOverwritesSetting(shell.SettingsPath);
  shell.SaveDesktopSetting = ReadSaveDesktopSetting(shell.SettingsPath);

  ConsoleSettings& console = GetConsoleSettings();
  console.columns = NumberSetting("WINDOWLENGTH.HOX", kDefaultColumns);
  int16_t rows = NumberSetting("WINDOWHEIGHT.HOX", kDefaultRows);
  // Clamps the height to 22..500 rows: 600 becomes 500, 10 becomes 22, and a missing setting keeps
  // the default 300.
  if (rows > kMostRows) rows = kMostRows;
  if (rows < kFewestRows) rows = kFewestRows;
  console.rows = rows;
  console.origin_x = NumberSetting("LOCATION-HORIZONTAL.HOX", kDefaultOrigin);
  console.origin_y = NumberSetting("LOCATION-VERTICAL.HOX", kDefaultOrigin);
  const std::string font = ReadSetting("HOXNUV-DEFAULT-FONT", shell.SettingsPath);
  // Any value other than 1, 2 or 3, including none, leaves the console font as it was.
  if (font == "1") console.font = kAnsiFixedFont;
  else if (font == "2") console.font = kOemFixedFont;
  else if (font == "3") console.font = kDeviceDefaultFont;
}

void ReadVersions(ShellState& shell) {
  const uint32_t version = GetVersion();
  // The low byte is the major and the next byte the minor, so Windows 3.10 gives 3, 10 and the
  // text "3.10".
  const unsigned major = version & 0xFF;
  const unsigned minor = (version >> 8) & 0xFF;
  shell.WindowsVersionText = VersionText(major, minor);
  // For 3.10 this is true (3 > 2 and 10 > 5); for 3.0 the minor 0 makes it false.
  shell.IsWindows31 = major > 2 && minor > 5;
  const uint16_t dos = DosVersion();
  // Here the low byte is the major and the high byte the minor, so DOS 6.22 gives "6.22".
  shell.DosVersionText = VersionText(dos & 0xFF, dos >> 8);
}

void ReadFirstInstanceSettings(ShellState& shell) {
  for (size_t i = 0; i < shell.StartupCommands.size(); ++i) {
    const std::string key = "STARTUP" + std::to_string(i + 1);
    shell.StartupCommands[i] =
        Limit(ReadSetting(key, shell.SettingsPath), kStartupCommandMax);
  }
  shell.BackUpIniSetting =
      Limit(ReadSwitchSetting("BACK-UP-INI-FILES", shell.SettingsPath), kSwitchSettingMax);
}

// Only the first copy of the Windows shell does what Windows' own shell would do.
void RunStartupActions(ShellState& shell) {
  if (shell.BackUpIniSetting == "1") ProcessCommandLine("BACKUPTHEINIS");
  (void)RestoreDesktop(shell.DesktopPath);  // no desktop file: nothing to restore
  if (!shell.LoadList.empty()) LaunchProgramList(shell.LoadList, kSwShowMinimized);
  if (!shell.RunList.empty()) LaunchProgramList(shell.RunList, kSwShowNa);
  std::string autoexec;
  if (FindOnPath("AUTOEXEC.CBF", autoexec)) ProcessCommandLine(autoexec);
  for (const std::string& argument : shell.ProgramArguments) {
    // Empty arguments and switches beginning with '/' are skipped; every other argument is run as
    // a command line, cut to the command-line limit.
    if (argument.empty() || argument.front() == '/') continue;
    ProcessCommandLine(Limit(argument, kCommandLineMax));
  }
  // The STARTUP commands run last, in key order, skipping empty entries.
  for (const std::string& command : shell.StartupCommands) {
    if (!command.empty()) ProcessCommandLine(command);
  }
}

}  // namespace

bool IsShellInstance() { return FileNamePart(Shell().ShellName) == "HOXNUV.EXE"; }

bool IsFirstShellInstance() {
  // Module usage below 2 means this is the only copy loaded; always false when SYSTEM.INI names
  // another shell.
  return IsShellInstance() && GetModuleUsage("HOXNUV.EXE") < 2;
}

void LaunchProgramList(std::string_view list, int show_mode) {
  const WordList programs = SplitWords(list);
  for (const std::string& program : programs.words) {
    // Programs whose module is already loaded are skipped, so nothing is started twice.
    if (GetModuleUsage(program) < 1) (void)WinExec(program, show_mode);  // failures are silent
  }
}

void InitialiseShellState(const std::vector<std::string>& arguments) {
  ShellState& shell = Shell();
  shell.ProgramArguments = arguments;

  shell.HomeDirectory = Limit(DirectoryPart(GetModuleFileName()), kCommandLineMax);
  shell.SettingsPath = Limit(FindShellSettingsFile(), kCommandLineMax);
  CheckWindowsMode();
  ReadWindowsFiles(shell);
  ReadShellSettings(shell);
  shell.StartDirectory = Limit(CurrentDirectory(), kCommandLineMax);
  ReadVersions(shell);
  // Must follow ReadWindowsFiles, which sets the ShellName that IsShellInstance tests, and the
  // SettingsPath the STARTUP keys are read from.
  if (IsFirstShellInstance()) ReadFirstInstanceSettings(shell);

  ConsoleSettings& console = GetConsoleSettings();
  console.title = std::string(kProgramTitle);
  LoadCommandAliases();
  console.style = kShellWindowStyle;
}

void StartShell(int argc, char** argv) {
  std::vector<std::string> arguments;
  // argv[0], the program name, is skipped, and each argument is converted from UTF-8 to the ANSI
  // text the shell works in.
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToAnsi(argv[i]));
  InitialiseShellState(arguments);

  ShellState& shell = Shell();
  ConsoleOpen();
  shell.MainWindow = 1;

  if (IsFirstShellInstance()) RunStartupActions(shell);

  shell.ExitRequested = false;
  while (!shell.ExitRequested) ProcessCommandLine("");
  ConsoleProgramEnd(0);
}
