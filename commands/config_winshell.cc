// WINSHELL: the Windows shell named in SYSTEM.INI [boot] shell=.
#include <string>

#include "commands/system_limits.h"
#include "commands/windows_settings.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/windows.h"

void WinShellCommand(ProgramInterface& program, std::string_view rest, std::string& shell_name) {
  if (rest.empty()) {
    program.ReportTwoLines("Windows Shell = " + shell_name,
                  "To change the Windows Shell, type\rWINSHELL <NewShellName>");
    return;
  }
  // The program holds at most 60 characters of the name; a longer one would leave
  // SYSTEM.INI and what EXIT decides on disagreeing.
  if (rest.size() > kShellNameMax) {
    program.Beep();
    program.ReportTwoLines("Windows Shell = " + shell_name,
                  "The new shell name is longer than " + LongToText(kShellNameMax) +
                      " characters! Nothing was changed.");
    return;
  }
  if (!WritePrivateProfileString("BOOT", "SHELL", rest, "SYSTEM.INI")) {
    program.Beep();
    program.ReportTwoLines("Windows Shell = " + shell_name,
                  "I cannot write SYSTEM.INI! Nothing was changed.");
    return;
  }
  program.ReportTwoLines("Old Shell = " + shell_name, "New Windows Shell = " + std::string(rest));
  shell_name = Limit(rest, kShellNameMax);
}
