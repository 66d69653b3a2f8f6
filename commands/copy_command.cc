#include "commands/copy_command.h"

#include <string>

#include "commands/copy_files.h"
#include "commands/copy_write_check.h"
#include "commands/file_commands.h"
#include "foundation/console.h"
#include "foundation/text.h"
#include "foundation/words.h"

namespace {

void ReportProblem(std::string_view line) {
  MessageBeep(0);
  ConsoleWriteLine(line);
}

// "." is every file of the current directory, ".." every file of its parent.
std::string ExpandDirectoryShortcut(const std::string& source) {
  const std::string trimmed = Trim(source);
  if (trimmed == ".") return AddBackslash(CurrentDirectory()) + "*.*";
  if (trimmed == "..") {
    std::string parent = "..";
    if (DirectoryExists(parent)) return AddBackslash(parent) + "*.*";
  }
  return source;
}

}  // namespace

void RunCopyCommand(std::string_view rest, bool move) {
  if (rest.empty()) {
    ReportProblem("The file to be copied is not specified ");
    return;
  }
  std::string source, target;
  SplitVerb(rest, source, target);
  if (source == target) {
    ReportProblem("Same Source and Target File!");
    return;
  }
  if (source == "CON") {
    CopyConsoleToFile(target);
    return;
  }
  source = ExpandDirectoryShortcut(source);
  if (Trim(target).empty() && source != CurrentDirectory()) target = CurrentDirectory();
  if (HasWildcards(target)) {
    ReportProblem("Do Not use Wildcards in Target File Name!");
    return;
  }
  // A directory that cannot be written ends a wildcard copy without a word.
  if (HasWildcards(source) && !PassesWriteTest(target)) return;
  const uint16_t copied = CopyFiles(source, target, move);
  ConsoleWriteLine(std::to_string(copied) + " file(s) copied.");
}

void CopyCommand(std::string_view rest) { RunCopyCommand(rest, false); }
