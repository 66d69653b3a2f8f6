/*
 * PATH and PWD each write one console line: the PATH variable (empty when unset) or the current
 * directory.
 */
#include "commands/info_commands.h"

#include "foundation/text.h"

std::string SearchPathText() { return EnvironmentValue("PATH").value_or(""); }

void PathCommand(ProgramInterface& program) { program.WriteLine("PATH = " + SearchPathText()); }

void PwdCommand(ProgramInterface& program) {
  program.WriteLine("Current Directory = " + CurrentDirectory());
}
