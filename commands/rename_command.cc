#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "foundation/words.h"
#include "platform/dos.h"

// A rename (or a move within one drive) through DOS; a failure is a beep alone.
void RenameCommand(ProgramInterface& program, std::string_view rest) {
  std::string old_name, new_name;
  SplitVerb(rest, old_name, new_name);
  if (DosRename(old_name, new_name) != kDosOk) program.Beep();
}
