#include "commands/tree_directory_guard.h"

#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// The drive number (1 = A) a path names with its "X:" prefix, or 0.
int DriveOfPath(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  const char letter = UpCaseChar(path[0]);
  if (letter < 'A' || letter > 'Z') return 0;
  return letter - 'A' + 1;
}

}  // namespace

CurrentDirectoryGuard::CurrentDirectoryGuard(std::string_view other_path)
    : home_(CurrentDirectory()) {
  const int drive = DriveOfPath(other_path);
  if (drive != 0 && drive != DosCurrentDrive()) {
    std::string directory;
    if (DosGetCurDir(drive, directory) == kDosOk) other_ = directory;
  }
}

CurrentDirectoryGuard::~CurrentDirectoryGuard() { Restore(); }

void CurrentDirectoryGuard::Restore() const {
  // The other drive first: changing into it makes it current, and home_ then makes
  // the original drive current again.
  if (!other_.empty()) DosChDir(other_);
  if (!home_.empty()) DosChDir(home_);
}
