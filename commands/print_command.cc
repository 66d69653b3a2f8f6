#include <string>

#include "commands/copy_files.h"
#include "commands/file_commands.h"
#include "foundation/console.h"

// The whole rest is one source pattern, printed on LPT1.
void PrintCommand(std::string_view rest) {
  if (rest.empty()) {
    MessageBeep(0);
    ConsoleWriteLine("File to PRINT is not specified!");
    return;
  }
  const uint16_t printed = CopyFiles(rest, "LPT1", false);
  ConsoleWriteLine(std::to_string(printed) + " file(s) copied.");
}
