// PATH and PWD: the search path and the current directory.
#pragma once

#include <string>

void PathCommand();  // PATH
void PwdCommand();   // PWD

// The value of the PATH variable, "" when it is not set.
std::string SearchPathText();
