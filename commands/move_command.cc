#include "commands/copy_command.h"
#include "commands/file_commands.h"

void MoveCommand(std::string_view rest) { RunCopyCommand(rest, true); }
