// COLOR and GETCOLORS: the console colours kept in NUV.INI. The names are written as
// given; the console reads (and checks) them at its next start.
#include <array>
#include <string>

#include "commands/program_interface.h"
#include "commands/system_limits.h"
#include "commands/windows_settings.h"
#include "foundation/text.h"
#include "foundation/words.h"
#include "platform/windows.h"

namespace {

constexpr std::array<std::string_view, 3> kColourKeys = {"TEXT-COLOR", "TEXT-BACKGROUND",
                                                         "WALLPAPER"};

std::string ReadColour(std::string_view key, std::string_view settings_path) {
  return GetPrivateProfileString("NUV", key, "", kColourReadMax + 1, settings_path);
}

}  // namespace

void ShowColours(ProgramInterface& program) {
  const std::string& settings = program.SettingsPath();
  program.ReportTwoLines("System Colors",
                         "   Text Color      = " + ReadColour(kColourKeys[0], settings) +
                             "\r   Text Background = " + ReadColour(kColourKeys[1], settings) +
                             "\r   Wallpaper       = " + ReadColour(kColourKeys[2], settings));
}

void SetColours(ProgramInterface& program, std::string_view rest) {
  if (rest.empty()) {
    program.Beep();
    program.ReportTwoLines("\"COLOR\"",
                  "   Syntax =  Color <Fore> <Back> <Wallpaper>\r   e.g.,     Color Green Gray Gray");
    return;
  }
  const WordList words = SplitWords(rest);
  for (size_t i = 0; i < kColourKeys.size(); ++i) {
    const std::string value = Limit(Trim(words.Word(i + 1)), kColourValueMax);
    if (value.empty()) continue;  // a missing colour keeps its key
    // A write that fails shows in the values read back below.
    (void)WritePrivateProfileString("nuv", kColourKeys[i], value, program.SettingsPath());
  }
  ShowColours(program);
}
