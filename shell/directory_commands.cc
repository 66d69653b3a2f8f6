/*
 * Carries out CD, HOME, MD and RD on a CommandCall's argument through the DOS directory calls.
 * Failures beep, and CD also reports them in a two-line message.
 */
#include "shell/directory_commands.h"

#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/settings.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "shell/shell_state.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void ChangeDirectoryCommand(const CommandCall& call) {
  if (call.rest.empty()) {
    MessageBeep(0);
    WriteTwoLines(Quoted(call.line), "No Directory Path is Specified!");
    return;
  }
  // Success returns at once, so the settings file is only read for a name that is not a directory.
  if (DosChDir(call.rest) == kDosOk) return;
  // Not a directory: perhaps a directory alias, found in any section of NUV.INI.
  const std::string target =
      Limit(Trim(ReadSetting(call.rest, Shell().SettingsPath)), kCommandLineMax);
  // A value that is blank after trimming counts as no alias, and the message names what was typed.
  if (target.empty()) {
    MessageBeep(0);
    WriteTwoLines(Quoted(call.rest), "The above directory cannot be found!");
    return;
  }
  // This message names the alias value rather than the typed name, so it shows where the alias
  // points.
  if (DosChDir(target) != kDosOk) {
    MessageBeep(0);
    WriteTwoLines(Quoted(target), "Directory Path cannot be found!");
  }
}

// A home directory that cannot be entered is not reported.
void HomeCommand(const CommandCall&) { (void)DosChDir(Shell().HomeDirectory); }

void RemoveDirectoryCommand(const CommandCall& call) {
  if (DosRmDir(call.rest) != kDosOk) MessageBeep(0);
}

void MakeDirectoryCommand(const CommandCall& call) {
  if (DosMkDir(call.rest) != kDosOk) MessageBeep(0);
}
