/*
 * Writes PATH (empty when unset) or the current directory as one console line.
 */
#include "shell/info_commands.h"

#include "foundation/console.h"
#include "foundation/text.h"

void PathCommand(const CommandCall&) {
  ConsoleWriteLine("PATH = " + EnvironmentValue("PATH").value_or(""));
}

void PwdCommand(const CommandCall&) {
  ConsoleWriteLine("Current Directory = " + CurrentDirectory());
}
