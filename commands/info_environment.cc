// SET, ENV: the DOS environment and the settings in force.
#include <string>

#include "commands/program_interface.h"
#include "commands/system_limits.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/windows.h"

namespace {

// An unset variable shows as an empty value after its equals sign; the line itself is still
// written.
std::string Variable(std::string_view name) { return EnvironmentValue(name).value_or(""); }

// A switch as start-up reads it: on when its first character is "1".
std::string YesNo(std::string_view key, std::string_view settings_path) {
  // The whole returned text is compared with "1"; any other result, a missing key included, shows
  // NO.
  return ReadSwitchSetting(key, settings_path) == "1" ? "YES" : "NO";
}

}  // namespace

void ShowEnvironment(ProgramInterface& program, std::string_view prompt,
                     std::string_view home_directory) {
  // One path is read from the program, and all three switch lookups below use it.
  const std::string& settings = program.SettingsPath();
  const std::string confirm = YesNo("CONFIRM-OVERWRITES", settings);
  const std::string save_desktop = YesNo("SAVE-DESKTOP", settings);
  const std::string back_up = YesNo("BACK-UP-INI-FILES", settings);
  // The SHELL entry of the BOOT section of SYSTEM.INI, empty when the entry is missing.
  const std::string shell =
      GetPrivateProfileString("BOOT", "SHELL", "", kProfileBufferSize, "SYSTEM.INI");

  // Every value is read before the first line is written, so the listing lines follow one another
  // with no lookups between them.
  program.WriteLine("  DOS ENVIRONMENT SETTINGS");
  program.WriteLine("  ------------------------");
  program.WriteLine("  PROMPT  = " + Variable("PROMPT"));
  program.WriteLine("  TEMP    = " + Variable("TEMP"));
  program.WriteLine("  COMSPEC = " + Variable("COMSPEC"));
  program.WriteLine("  DIRCMD  = " + Variable("DIRCMD"));
  program.WriteLine("  PATH    = " + Variable("PATH"));
  program.WriteLine("");
  program.WriteLine("  NUV/WINDOWS ENVIRONMENT SETTINGS");
  program.WriteLine("  --------------------------------");
  program.WriteLine("  CONFIRM-OVERWRITES = " + confirm);
  program.WriteLine("  SAVE-DESKTOP       = " + save_desktop);
  program.WriteLine("  BACK UP INI FILES  = " + back_up);
  // Only the prompt is cut, to kShownPromptMax characters; every other value is written in full.
  program.WriteLine("  NUV-PROMPT         = " + Limit(prompt, kShownPromptMax));
  program.WriteLine("  NUV DIRECTORY      = " + std::string(home_directory));
  program.WriteLine("  WINDOWS DIRECTORY  = " + Variable("WINDIR"));
  program.WriteLine("  SYSTEM DIRECTORY   = " + SystemDirectory());
  program.WriteLine("  WINDOWS SHELL      = " + shell);
  // Two blank lines close the listing.
  program.WriteLine("");
  program.WriteLine("");
}
