#include "shell/helper_program_commands.h"

#include <optional>

#include "foundation/console.h"
#include "foundation/text.h"
#include "platform/windows.h"
#include "shell/shell_state.h"

namespace {

// Where a file named without a path is opened: like Windows' own file search, the
// current directory, the Windows and system directories, the shell's own directory
// and then PATH. The name itself when it is nowhere.
std::string LocateFile(std::string_view name) {
  std::string here(name);
  if (FileExists(here)) return here;
  for (const std::string& directory :
       {WindowsDirectory(), SystemDirectory(), Shell().HomeDirectory}) {
    std::string candidate = AddBackslash(directory) + std::string(name);
    if (FileExists(candidate)) return candidate;
  }
  std::string found;
  if (FindOnPath(name, found)) return found;
  return std::string(name);
}

void Edit(std::string_view file) {
  (void)WinExec("NOTEPAD.EXE " + std::string(file), kSwShowNormal);  // results are ignored
}

}  // namespace

void DosShellCommand(const CommandCall& call) {
  ShowWaitCursor();
  const std::optional<std::string> comspec = EnvironmentValue("COMSPEC");
  if (!comspec || Trim(*comspec).empty()) {
    MessageBeep(0);
    WriteTwoLines("\"" + call.verb + "\"", "COMSPEC names no command interpreter.");
    return;
  }
  (void)WinExec(Trim(*comspec), kSwShowNormal);  // its result is ignored
}

void HelpCommand(const CommandCall&) {
  ShowWaitCursor();
  (void)WinHelp(LocateFile("NUV.HLP"));  // a help file that cannot be shown is not reported
}

void SummaryCommand(const CommandCall&) {
  ShowWaitCursor();
  (void)WinExec("WRITE.EXE " + LocateFile("NUV.TXT"), kSwShowNormal);  // not reported
}

void ConfigureCommand(const CommandCall&) {
  ShowWaitCursor();
  Edit(LocateFile("WIN.INI"));
  Edit(LocateFile("SYSTEM.INI"));
  Edit(Shell().SettingsPath);
}

void EditSettingsCommand(const CommandCall&) {
  ShowWaitCursor();
  Edit(Shell().SettingsPath);
}
