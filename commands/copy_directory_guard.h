// Puts the current drive and directory back when a command that wandered off to
// work elsewhere leaves, on every way out. Changing into a directory of another
// drive also moves that drive's own current directory; `AlsoKeep` notes it first so
// that it is put back as well.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text.h"
#include "platform/dos.h"

class CurrentDirectoryGuard {
 public:
  CurrentDirectoryGuard() : saved_(CurrentDirectory()) {}
  ~CurrentDirectoryGuard() { Restore(); }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

  const std::string& saved() const { return saved_; }

  // Notes the current directory of the drive `path` names, when that is another
  // drive than the current one.
  void AlsoKeep(std::string_view path) {
    if (path.size() < 2 || path[1] != ':' || saved_.empty()) return;
    const char letter = UpCaseChar(path[0]);
    if (letter < 'A' || letter > 'Z' || letter == UpCaseChar(saved_[0])) return;
    std::string directory;
    if (DosGetCurDir(letter - 'A' + 1, directory) == kDosOk) other_drive_ = directory;
  }

  // Changes back now; errors are ignored, as a failed change back leaves nothing
  // better to do.
  void Restore() const {
    if (!other_drive_.empty()) DosChDir(other_drive_);
    if (!saved_.empty()) DosChDir(saved_);
  }

 private:
  std::string saved_;
  std::string other_drive_;
};
