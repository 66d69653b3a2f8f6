// Any verb that is no command of the executor names a program to start. The executor
// ends after the start, so it does not change back to its directory.
#include <string>

#include "commands/program_launch.h"
#include "executor/handlers.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"

void ProgramStartRow(ExecutorState&, const ExecutorCall& call) {
  const std::string quoted_verb = "\"" + call.verb + "\"";
  const std::string program = FindProgram(call.verb, IsCommandVerb);
  if (program.empty()) {
    MessageBeep(0);
    ShowBox(quoted_verb, "This command cannot be found", kMbIconExclamation);
    return;
  }
  const ProgramStart start = PrepareProgramStart(program, call.rest, call.typed_rest);
  if (!start.directory.empty()) static_cast<void>(DosChDir(start.directory));
  if (start.command.size() > kProgramCommandMax) {
    // Cutting it would hand the program a different argument.
    MessageBeep(0);
    ShowBox(quoted_verb, "The command line is too long.", kMbIconExclamation);
    return;
  }
  ShowWaitCursor();
  if (WinExec(start.command, kSwShowNormal) >= 32) return;
  MessageBeep(0);
  std::string still_there = program;
  if (FileExists(still_there)) {
    ShowBox(program, kCannotRunProgramText, kMbOk);
  } else {
    ShowBox(call.verb, "This command cannot be found.", kMbIconExclamation);
  }
}
