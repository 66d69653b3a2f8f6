#include <string>

#include "commands/copy_engine.h"
#include "commands/copy_reports.h"
#include "commands/copy_write_check.h"
#include "commands/file_commands.h"
#include "commands/program_interface.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

bool AnythingMatches(const std::string& pattern) {
  SearchRec rec;
  return DosFindFirst(pattern, kAttrAnyFile, rec) == kDosOk;
}

}  // namespace

void DeleteCommand(ProgramInterface& program, std::string_view rest_in) {
  std::string rest = Trim(rest_in);
  if (rest.empty()) {
    program.Beep();
    program.ReportTwoLines("ERROR", "You did not specify the file to delete!");
    return;
  }
  const std::string start = CurrentDirectory();
  if (!AnythingMatches(rest)) {
    program.ReportTwoLines("ERROR", "No matching file was found!");
    return;
  }
  program.Settings().BatchRunning = false;

  // A directory named alone means every file in it.
  if (DosChDir(rest) == kDosOk) {
    rest = AddBackslash(CurrentDirectory()) + "*.*";
    if (!start.empty() && UpCaseChar(rest.front()) != UpCaseChar(start.front())) {
      (void)DosChDir("..");  // leaves that drive where it was; nothing to report
    }
    (void)DosChDir(start);  // current a moment ago
  }
  const bool writable = PassesWriteTest(rest);
  (void)DosChDir(start);  // current a moment ago
  if (!writable) return;  // a directory that cannot be written: nothing is said
  program.ShowWaitCursor();
  program.WriteLine("Delete file(s): " + InQuoteMarks(rest));
  const uint16_t deleted = DeleteMatchingFiles(program, rest, true);
  program.WriteLine(std::to_string(deleted) + " file(s) deleted.");
}
