// PATH and PWD.
#pragma once

#include "shell/verb_table.h"

void PathCommand(const CommandCall& call);  // PATH
void PwdCommand(const CommandCall& call);   // PWD
