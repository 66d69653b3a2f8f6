// The settings the shell reads at start and again on UPDATE, each by one rule.
#include <string>

#include "commands/system_limits.h"
#include "commands/windows_settings.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/windows.h"

std::string ReadPromptSetting(std::string_view settings_path) {
  // The stored prompt itself is not trimmed; only a blank one gives the default.
  std::string prompt = Limit(
      GetPrivateProfileString("NUV", "NUV-PROMPT", "", kProfileBufferSize, settings_path),
      kCommandLineMax);
  if (Trim(prompt).empty()) prompt = "$p$g";
  return prompt;
}

bool ReadConfirmOverwritesSetting(std::string_view settings_path) {
  return ReadSwitchSetting("CONFIRM-OVERWRITES", settings_path) == "1";
}

std::string ReadSaveDesktopSetting(std::string_view settings_path) {
  return Limit(ReadSwitchSetting("SAVE-DESKTOP", settings_path), kSwitchSettingMax);
}

std::string ReadShellNameSetting() {
  return Limit(UpperCase(Trim(GetPrivateProfileString("BOOT", "SHELL", "", kProfileBufferSize,
                                                      "SYSTEM.INI"))),
               kShellNameMax);
}
