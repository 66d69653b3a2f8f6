#include <string>
#include <vector>

#include "commands/copy_engine.h"
#include "commands/copy_reports.h"
#include "commands/copy_search.h"
#include "commands/program_interface.h"
#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr uint8_t kProtectionAttributes = kAttrReadOnly | kAttrHidden | kAttrSystem;

bool ConfirmAllFiles(ProgramInterface& program, const std::string& pattern) {
  program.Beep();
  return program.Ask(Question::kSystemModal, "WARNING!",
                     "All files matching " + pattern + "\rwill be DELETED. Continue?");
}

}  // namespace

bool DeleteOneFile(ProgramInterface& program, DeleteRun& run, std::string_view name_in) {
  std::string name(name_in);
  const std::string caption = InQuoteMarks(name);
  if (!FileExists(name)) {
    program.Beep();
    program.ShowBox(caption, " I am unable to find the above file", BoxIcon::kExclamation);
    return false;
  }
  uint8_t attributes = 0;
  if (run.confirm && DosGetFAttr(name, attributes) == kDosOk &&
      (attributes & kProtectionAttributes) != 0 &&
      !program.Ask(Question::kYesNo, name,
                   "This file has protection attributes\rShould I DELETE it anyway?")) {
    return false;
  }
  // A link is deleted as a link: the file it points to keeps its attributes.
  // When the attributes cannot be cleared, the erase below fails and is reported.
  if (!DosIsHostLink(name)) (void)DosSetFAttr(name, kAttrArchive);
  if (DosErase(name) != kDosOk) {
    program.Beep();
    program.WarningBox(name, " I am unable to Delete the above File");
    return false;
  }
  ++run.count;
  return true;
}

uint16_t DeleteMatchingFiles(ProgramInterface& program, std::string_view pattern_in, bool confirm) {
  std::string pattern = UpperCase(Limit(pattern_in, kCommandLineMax));
  CurrentDirectoryGuard back;
  DeleteRun run{confirm, 0};

  if (!HasWildcards(pattern)) return DeleteOneFile(program, run, pattern) ? 1 : 0;
  if (confirm && FileNamePart(pattern) == "*.*" && !ConfirmAllFiles(program, pattern)) return 0;

  pattern = ExpandPath(pattern);
  const std::string directory = DirectoryPart(pattern);
  back.AlsoKeep(directory);
  // The names found are deleted from inside their directory; where it cannot be
  // entered they keep their directory so that nothing elsewhere is touched.
  const bool entered = directory.empty() || DosChDir(directory) == kDosOk;
  const std::string prefix = entered ? "" : AddBackslash(directory);
  for (const std::string& name : FindPlainFiles(pattern)) {
    if (!DeleteOneFile(program, run, prefix + name)) break;
  }
  return run.count;
}
