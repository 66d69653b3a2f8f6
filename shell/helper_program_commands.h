// Commands that start a helper program: the DOS shell, the help viewer, the editors.
#pragma once

#include "shell/verb_table.h"

void DosShellCommand(const CommandCall& call);    // SHELL, DOS
void HelpCommand(const CommandCall& call);        // HELP, H, ?
void SummaryCommand(const CommandCall& call);     // HELP2, H2, SUM, ??
void ConfigureCommand(const CommandCall& call);   // CONFIGURE, CHANGE, CHG
void EditSettingsCommand(const CommandCall& call);  // NUVINI, CHG2
