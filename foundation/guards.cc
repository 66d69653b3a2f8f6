#include "foundation/guards.h"

#include "foundation/text.h"
#include "platform/dos.h"

namespace {

// The drive letter a path names with its "X:" prefix, or 0.
char DriveLetterOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  const char letter = UpCaseChar(path[0]);
  return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

}  // namespace

CurrentDirectoryGuard::CurrentDirectoryGuard(std::string_view other_path)
    : saved_(CurrentDirectory()) {
  AlsoKeep(other_path);
}

void CurrentDirectoryGuard::AlsoKeep(std::string_view path) {
  const char letter = DriveLetterOf(path);
  if (letter == 0 || saved_.empty() || !other_drive_.empty()) return;
  if (letter == UpCaseChar(saved_[0])) return;
  std::string directory;
  if (DosGetCurDir(letter - 'A' + 1, directory) == kDosOk) other_drive_ = directory;
}

void CurrentDirectoryGuard::Restore() const {
  // The other drive first: changing into it makes it current, and saved_ then makes
  // the original drive current again.
  if (!other_drive_.empty()) static_cast<void>(DosChDir(other_drive_));
  if (!saved_.empty()) static_cast<void>(DosChDir(saved_));
}
