#include "commands/info_commands.h"

#include "foundation/console.h"
#include "foundation/text.h"

std::string SearchPathText() { return EnvironmentValue("PATH").value_or(""); }

void PathCommand() { ConsoleWriteLine("PATH = " + SearchPathText()); }

void PwdCommand() { ConsoleWriteLine("Current Directory = " + CurrentDirectory()); }
