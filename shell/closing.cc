#include "shell/closing.h"

#include <string>

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"
#include "shell/desktop.h"
#include "shell/shell_limits.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

constexpr char kBell[] = "\a";

// Leaves the start-up directory current and the window position saved.
void PrepareToLeave() {
  (void)DosChDir(Shell().StartDirectory);  // leaving goes on wherever the shell is
  SaveWindowPosition();
}

// ExitWindows returned: some program refused to end. A fresh copy of the shell takes
// over and this one goes.
[[noreturn]] void HandOverToNewCopy() {
  // This copy ends either way; a new one that cannot start leaves the session as is.
  (void)WinExec(GetModuleFileName(), kSwShowNormal);
  ConsoleDone();
}

}  // namespace

void SaveWindowPosition() {
  int left = 0, top = 0, right = 0, bottom = 0;
  ConsoleWindowRect(left, top, right, bottom);
  const ShellState& shell = Shell();
  // Saved on the way out: a settings file that cannot be written keeps the old values,
  // and there is no prompt left to report it at.
  (void)WritePrivateProfileString("HOXNUV", "LOCATION-HORIZONTAL.HOX",
                                  Limit(LongToText(left), kPositionTextMax), shell.SettingsPath);
  (void)WritePrivateProfileString("HOXNUV", "LOCATION-VERTICAL.HOX",
                                  Limit(LongToText(top), kPositionTextMax), shell.SettingsPath);
  (void)WritePrivateProfileString("NUV", "NUV-PROMPT", shell.Prompt, shell.SettingsPath);
}

void ExitShell() {
  ShellState& shell = Shell();
  ConsoleWrite(kBell);
  const bool windows_shell = IsShellInstance();
  const bool yes =
      windows_shell
          ? AskYesNoModal("EXIT " + shell.WindowsName,
                          "I will now CLOSE this session! Is this what you want? ")
          : AskYesNoModal("EXIT HOXNUV", " I will now EXIT HOXNUV. Is this what you want? ");
  if (!yes) {
    ConsoleWriteLine("");
    return;
  }
  // The session ends either way; a desktop file that cannot be made is not reported.
  if (windows_shell && shell.SaveDesktopSetting == "1") (void)SaveDesktop(shell.DesktopPath);
  PrepareToLeave();
  if (!windows_shell) ConsoleDone();
  ExitWindows(false);
  HandOverToNewCopy();
}

void CloseSession() {
  ShellState& shell = Shell();
  ConsoleWrite(kBell);
  if (!AskYesNoModal("EXIT " + shell.WindowsName + "!",
                     " I will now CLOSE this session! Is this what you want? ")) {
    ConsoleWriteLine("");
    return;
  }
  shell.ExitRequested = true;
  // The session ends either way; a desktop file that cannot be made is not reported.
  if (shell.SaveDesktopSetting == "1" && IsShellInstance()) (void)SaveDesktop(shell.DesktopPath);
  PrepareToLeave();
  ExitWindows(false);
  HandOverToNewCopy();
}

void RestartWindows(std::string_view command_line) {
  if (!Shell().IsWindows31) {
    WriteTwoLines("\"" + std::string(command_line) + "\"",
                  " The above command is not valid \r   for this version of Windows. ");
    return;
  }
  ConsoleWrite(kBell);
  if (!AskYesNoModal(" Restart Windows! ",
                     " I will now shut down this Windows Session and then \n Restart "
                     "Windows again. Is this what you want? ")) {
    ConsoleWriteLine("");
    return;
  }
  PrepareToLeave();
  ExitWindows(true);  // returns only when refused; the shell goes on
}
