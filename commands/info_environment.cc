// SET, ENV: the DOS environment and the settings in force.
#include <string>

#include "commands/program_interface.h"
#include "commands/system_limits.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

std::string Variable(std::string_view name) { return EnvironmentValue(name).value_or(""); }

// A switch as start-up reads it: on when its first character is "1".
std::string YesNo(std::string_view key, std::string_view settings_path) {
  return ReadSwitchSetting(key, settings_path) == "1" ? "YES" : "NO";
}

}  // namespace

void ShowEnvironment(ProgramInterface& program, std::string_view prompt,
                     std::string_view home_directory) {
  const std::string& settings = program.SettingsPath();
  const std::string confirm = YesNo("CONFIRM-OVERWRITES", settings);
  const std::string save_desktop = YesNo("SAVE-DESKTOP", settings);
  const std::string back_up = YesNo("BACK-UP-INI-FILES", settings);
  const std::string shell =
      GetPrivateProfileString("BOOT", "SHELL", "", kProfileBufferSize, "SYSTEM.INI");

  ConsoleWriteLine("  DOS ENVIRONMENT SETTINGS");
  ConsoleWriteLine("  ------------------------");
  ConsoleWriteLine("  PROMPT  = " + Variable("PROMPT"));
  ConsoleWriteLine("  TEMP    = " + Variable("TEMP"));
  ConsoleWriteLine("  COMSPEC = " + Variable("COMSPEC"));
  ConsoleWriteLine("  DIRCMD  = " + Variable("DIRCMD"));
  ConsoleWriteLine("  PATH    = " + Variable("PATH"));
  ConsoleWriteLine("");
  ConsoleWriteLine("  NUV/WINDOWS ENVIRONMENT SETTINGS");
  ConsoleWriteLine("  --------------------------------");
  ConsoleWriteLine("  CONFIRM-OVERWRITES = " + confirm);
  ConsoleWriteLine("  SAVE-DESKTOP       = " + save_desktop);
  ConsoleWriteLine("  BACK UP INI FILES  = " + back_up);
  ConsoleWriteLine("  NUV-PROMPT         = " + Limit(prompt, kShownPromptMax));
  ConsoleWriteLine("  NUV DIRECTORY      = " + std::string(home_directory));
  ConsoleWriteLine("  WINDOWS DIRECTORY  = " + Variable("WINDIR"));
  ConsoleWriteLine("  SYSTEM DIRECTORY   = " + SystemDirectory());
  ConsoleWriteLine("  WINDOWS SHELL      = " + shell);
  ConsoleWriteLine("");
  ConsoleWriteLine("");
}
