// Undoing on every way out: the current directory a command left to work elsewhere.
// One guard for every command family and both programs (the hourglass has its own,
// WaitCursorScope, beside the program interface that shows it).
#pragma once

#include <string>
#include <string_view>

// Puts the current drive and directory back when it goes. Changing into a directory
// of another drive also moves that drive's own current directory, so the guard can
// keep that one too: a listing of D:\DATA started from C: leaves D: where it was.
class CurrentDirectoryGuard {
 public:
  // Remembers the current directory, and that of the drive `other_path` names when
  // that is not the current drive.
  explicit CurrentDirectoryGuard(std::string_view other_path = {});
  ~CurrentDirectoryGuard() { Restore(); }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

  // Also keeps the current directory of the drive `path` names, when that is another
  // drive than the remembered one and no other drive is kept yet.
  void AlsoKeep(std::string_view path);
  // Changes back now; the destructor does it again. Errors are ignored: a failed
  // change back leaves nothing better to do.
  void Restore() const;

 private:
  std::string saved_;
  std::string other_drive_;
};
