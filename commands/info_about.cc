// ABOUT, ID, VER and WHO, YOU, ME: the version box and the credits box.
#include <string>

#include "commands/system_info.h"
#include "platform/windows.h"

std::string CreditsText() {
  return std::string(kProgramTitle) +
         "\r\rA DOS-style command line processor for Windows 3.x,"
         "\rbrought to Linux by the NUV project."
         "\r\rThanks to everyone who tried it and told us what broke.";
}

void ShowAboutBox(ProgramInterface& program, const SystemFacts& facts) {
  program.PlainBox("HOXNUV", std::string(kProgramTitle) + "\r\r" + facts.windows_name + " " +
                         facts.windows_version_text + " running in " +
                         WindowsModeText(GetWinFlags()) + "\rDOS " + facts.dos_version_text);
}

// The shell beeps and shows the plain box; the executor shows the owned one.
void ShowCredits(ProgramInterface& program) {
  program.Report(ReportId::kCredits, CreditsText());
}
