// COPY CON and MOVE CON: up to 100 typed lines become a text file (or go to a printer).
#include <string>
#include <vector>

#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "commands/text_commands.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {
bool IsPrinterName(std::string_view name) { return name == "PRN" || name == "LPT1"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Collects numbered lines until an end marker or the hundredth line; the end marker
// itself is not kept.
std::vector<std::string> ReadTypedLines(ProgramInterface& program) {
  std::vector<std::string> lines;
  lines.reserve(kTypedTextLinesMax);
  while (lines.size() < kTypedTextLinesMax) {
    program.Write(PadRight(std::to_string(lines.size() + 1), 3));
    std::string line = Limit(program.ReadLine(kTypedLineCapacity), kTypedTextLineMax);
    if (IsEndOfInputLine(line)) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Writes every line with a DOS line end and closes the file; false when any byte
// could not be written or the close failed, so a full disk is reported.
bool WriteAndClose(DosFile& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  size_t written = 0;
  bool wrote = file.Write(text.data(), text.size(), written) == kDosOk && written == text.size();
  bool closed = file.Close() == kDosOk;
  return wrote && closed;
}
}  // namespace

bool IsEndOfInputLine(std::string_view line) {
  std::string upper = UpperCase(line);
  return upper == "." || upper == "END";
}

void CopyConsoleToFile(ProgramInterface& program, std::string_view target) {
  std::string name = Limit(Trim(target), kCommandLineMax);
  if (name.empty()) {
    program.ReportProblem("No file name supplied!");
    return;
  }
  if (HasWildcards(name)) {
    program.ReportProblem("Do not use Wild Cards in " + Quoted("COPY CON"));
    return;
  }
  // The question is asked whatever CONFIRM-OVERWRITES says: typing a new text over a
  // file is never what a user does by accident. FileExists turns the name into the
  // full path that the rest of the command shows.
  if (!IsPrinterName(name) && FileExists(name) &&
      !program.Confirm(ReportId::kConsoleCopyOverwriteQuestion, name)) {
    return;
  }
  const bool device = DosIsDeviceName(name);
  // Clears ReadOnly so the create succeeds; when it fails, the create reports.
  if (!device) (void)DosSetFAttr(name, kAttrArchive);
  DosFile file;
  if (file.Create(name) != kDosOk) {
    program.ReportProblem("I am unable to open " + name);
    return;
  }
  program.Report(ReportId::kConsoleCopyHeading, name);
  std::vector<std::string> lines = ReadTypedLines(program);
  if (lines.empty()) {
    // Nothing was typed: the empty file goes again, as far as it can.
    (void)file.Close();
    if (!device) (void)DosErase(name);
    return;
  }
  if (!WriteAndClose(file, lines)) {
    program.ReportProblem("Error Closing " + name + ". File may be incomplete!");
    return;
  }
  program.Report(ReportId::kConsoleCopyCreated, name, std::to_string(lines.size()));
}
