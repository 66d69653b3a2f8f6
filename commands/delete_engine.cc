#include <string>
#include <vector>

#include "commands/copy_directory_guard.h"
#include "commands/copy_engine.h"
#include "commands/copy_reports.h"
#include "commands/copy_search.h"
#include "foundation/console.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// The state of one DeleteMatchingFiles run, read and counted by DeleteOneFile.
struct DeleteRun {
  bool confirm = false;
  uint16_t count = 0;
};

DeleteRun outside_any_run;
DeleteRun* current_run = &outside_any_run;

// Makes `run` the current one for its lifetime; a run started inside another (the
// removal of a bad copy) leaves the outer one as it was.
class DeleteRunScope {
 public:
  explicit DeleteRunScope(DeleteRun& run) : outer_(current_run) { current_run = &run; }
  ~DeleteRunScope() { current_run = outer_; }
  DeleteRunScope(const DeleteRunScope&) = delete;
  DeleteRunScope& operator=(const DeleteRunScope&) = delete;

 private:
  DeleteRun* outer_;
};

constexpr uint8_t kProtectionAttributes = kAttrReadOnly | kAttrHidden | kAttrSystem;

bool ConfirmAllFiles(const std::string& pattern) {
  MessageBeep(0);
  return AskYesNoModal("WARNING!",
                       "All files matching " + pattern + "\rwill be DELETED. Continue?");
}

}  // namespace

bool DeleteOneFile(std::string_view name_in) {
  std::string name(name_in);
  const std::string caption = InQuoteMarks(name);
  if (!FileExists(name)) {
    MessageBeep(0);
    ShowBox(caption, " I am unable to find the above file", kMbIconExclamation);
    return false;
  }
  uint8_t attributes = 0;
  if (current_run->confirm && DosGetFAttr(name, attributes) == kDosOk &&
      (attributes & kProtectionAttributes) != 0 &&
      !AskYesNo(name, "This file has protection attributes\rShould I DELETE it anyway?")) {
    return false;
  }
  DosSetFAttr(name, kAttrArchive);
  if (DosErase(name) != kDosOk) {
    MessageBeep(0);
    WarningBox(name, " I am unable to Delete the above File");
    return false;
  }
  ++current_run->count;
  return true;
}

uint16_t DeleteMatchingFiles(std::string_view pattern_in, bool confirm) {
  std::string pattern = UpperCase(Limit(pattern_in, kCommandLineMax));
  CurrentDirectoryGuard back;
  DeleteRun run{confirm, 0};
  DeleteRunScope scope(run);

  if (!HasWildcards(pattern)) return DeleteOneFile(pattern) ? 1 : 0;
  if (confirm && FileNamePart(pattern) == "*.*" && !ConfirmAllFiles(pattern)) return 0;

  pattern = ExpandPath(pattern);
  const std::string directory = DirectoryPart(pattern);
  back.AlsoKeep(directory);
  // The names found are deleted from inside their directory; where it cannot be
  // entered they keep their directory so that nothing elsewhere is touched.
  const bool entered = directory.empty() || DosChDir(directory) == kDosOk;
  const std::string prefix = entered ? "" : AddBackslash(directory);
  for (const std::string& name : FindPlainFiles(pattern)) {
    if (!DeleteOneFile(prefix + name)) break;
  }
  return run.count;
}
