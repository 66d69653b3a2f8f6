// TYPEWRITE: every line typed at the console goes straight to the printer.
#include <string>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/text_commands.h"
#include "foundation/limits.h"
#include "platform/dos.h"

namespace {
constexpr std::string_view kLineEnd = "\r\n";

bool Send(DosFile& printer, std::string_view text) {
  size_t written = 0;
  return printer.Write(text.data(), text.size(), written) == kDosOk && written == text.size();
}
}  // namespace

void TypeToPrinter(ProgramInterface& program) {
  DosFile printer;
  if (printer.Create("PRN") != kDosOk || !Send(printer, kLineEnd)) {
    program.Report(ReportId::kPrinterNotReady);
    return;
  }
  for (;;) {
    std::string line = Limit(program.ReadLine(kTypedLineCapacity), kCommandLineMax);
    if (IsEndOfInputLine(line)) break;
    // Errors while printing the typed lines are not reported: there is no prompt to
    // report them against, and the user sees the paper.
    Send(printer, line);
    Send(printer, kLineEnd);
  }
  (void)printer.Close();  // not reported, as the lines above
}
