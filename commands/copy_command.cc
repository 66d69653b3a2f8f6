/*
 * Parses COPY and MOVE arguments into a source and a target, and hands a CON source to typed-text
 * entry. It widens "." and ".." to every file of a directory and fills a blank target with the
 * current directory. It then hands off to CopyFiles and reports the count.
 */
#include "commands/copy_command.h"

#include <string>

#include "commands/copy_files.h"
#include "commands/copy_write_check.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

// "." is every file of the current directory, ".." every file of its parent.
std::string ExpandDirectoryShortcut(const std::string& source) {
  const std::string trimmed = Trim(source);
  // For example, "." in C:\WORK becomes C:\WORK\*.*.
  if (trimmed == ".") return AddBackslash(CurrentDirectory()) + "*.*";
  if (trimmed == "..") {
    std::string parent = "..";
    // When no parent directory exists, the source falls through unchanged and untrimmed.
    if (DirectoryExists(parent)) return AddBackslash(parent) + "*.*";
  }
  return source;
}

}  // namespace

void RunCopyCommand(ProgramInterface& program, std::string_view rest, bool move) {
  if (rest.empty()) {
    program.Report(ReportId::kCopyNothingNamed);
    return;
  }
  std::string source, target;
  SplitVerb(rest, source, target);
  // Compared before trimming or expansion, so only identical spellings are caught.
  if (source == target) {
    program.Report(ReportId::kCopySameSourceAndTarget);
    return;
  }
  if (source == "CON") {
    CopyConsoleToFile(program, target);
    return;
  }
  source = ExpandDirectoryShortcut(source);
  // A source already equal to the current directory keeps its blank target.
  if (Trim(target).empty() && source != CurrentDirectory()) target = CurrentDirectory();
  if (HasWildcards(target)) {
    program.Report(ReportId::kCopyWildcardTarget);
    return;
  }
  // A directory that cannot be written ends a wildcard copy without a word.
  if (HasWildcards(source) && !PassesWriteTest(target)) return;
  const uint16_t copied = CopyFiles(program, source, target, move);
  program.Report(ReportId::kCopyCount, std::to_string(copied));
}

void CopyCommand(ProgramInterface& program, std::string_view rest) {
  RunCopyCommand(program, rest, false);
}
