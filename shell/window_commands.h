// Commands on the console window itself.
#pragma once

#include "shell/verb_table.h"

void MinimiseCommand(const CommandCall& call);  // MIN, ICON
void ClearScreenCommand(const CommandCall& call);  // CLS
void BeepCommand(const CommandCall& call);      // BEEP
