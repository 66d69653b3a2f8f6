// PATH and PWD: the search path and the current directory.
#pragma once

#include <string>

#include "commands/program_interface.h"

void PathCommand(ProgramInterface& program);  // PATH
void PwdCommand(ProgramInterface& program);   // PWD

// The value of the PATH variable, "" when it is not set.
std::string SearchPathText();
