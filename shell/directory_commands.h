// Commands that change, make and remove directories.
#pragma once

#include "shell/verb_table.h"

void ChangeDirectoryCommand(const CommandCall& call);  // CD, CHDIR, CWD, GOTO
void HomeCommand(const CommandCall& call);             // HOME, GOHOME, HOMEDIR
void RemoveDirectoryCommand(const CommandCall& call);  // RD, RMDIR, RMD
void MakeDirectoryCommand(const CommandCall& call);    // MD, MKDIR, MKD
