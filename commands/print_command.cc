#include <string>

#include "commands/copy_files.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"

// The whole rest is one source pattern, printed on LPT1.
void PrintCommand(ProgramInterface& program, std::string_view rest) {
  if (rest.empty()) {
    program.Beep();
    program.WriteLine("File to PRINT is not specified!");
    return;
  }
  const uint16_t printed = CopyFiles(program, rest, "LPT1", false);
  program.Report(ReportId::kCopyCount, std::to_string(printed));
}
