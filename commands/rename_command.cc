#include <string>

#include "commands/file_commands.h"
#include "foundation/console.h"
#include "foundation/words.h"
#include "platform/dos.h"

// A rename (or a move within one drive) through DOS; a failure is a beep alone.
void RenameCommand(std::string_view rest) {
  std::string old_name, new_name;
  SplitVerb(rest, old_name, new_name);
  if (DosRename(old_name, new_name) != kDosOk) MessageBeep(0);
}
