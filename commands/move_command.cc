/*
 * MOVE runs the shared copy command with its final flag set to true.
 */
#include "commands/copy_command.h"
#include "commands/file_commands.h"

void MoveCommand(ProgramInterface& program, std::string_view rest) {
  RunCopyCommand(program, rest, true);
}
