// What the file and system commands read from and change in the running program's
// process-wide state. The shell's ShellState and the executor's state are built on
// it; each program installs its record once at start.
#pragma once

#include <string>

struct CommandContext {
  bool ConfirmOverwrites = false;  // the copy engine asks before overwriting
  bool BatchRunning = false;       // a batch file is running (some reports stay silent)
  bool WideListing = false;        // DIR wide format; cleared before every command
  std::string SettingsPath;        // full DOS name of NUV.INI
};

void SetCommandContext(CommandContext* context);
CommandContext& Context();
