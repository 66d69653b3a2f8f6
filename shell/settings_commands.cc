#include "shell/settings_commands.h"

#include "commands/windows_settings.h"
#include "foundation/console.h"
#include "shell/closing.h"
#include "shell/desktop.h"
#include "shell/shell_state.h"

void ReloadSettings() {
  ShellState& shell = Shell();
  shell.Prompt = ReadPromptSetting(shell.SettingsPath);
  shell.ConfirmOverwrites = ReadConfirmOverwritesSetting(shell.SettingsPath);
  shell.SaveDesktopSetting = ReadSaveDesktopSetting(shell.SettingsPath);
  shell.ShellName = ReadShellNameSetting();
}

void SaveCommand() {
  ConsoleWriteLine("Saving the desktop ... ");
  SaveWindowPosition();
  // A desktop file that cannot be written leaves the old one as it was.
  (void)SaveDesktop(Shell().DesktopPath);
}
