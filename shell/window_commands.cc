/*
 * Each handler ignores its call's contents and makes one console or beep call.
 */
#include "shell/window_commands.h"

#include "foundation/console.h"

void MinimiseCommand(const CommandCall&) { ConsoleMinimise(); }
void ClearScreenCommand(const CommandCall&) { ConsoleClear(); }
void BeepCommand(const CommandCall&) { MessageBeep(0); }
