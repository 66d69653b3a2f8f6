// Puts the current drive and directory back when a walk or a listing ends, on every
// way out. A command that works on another drive also gets that drive's own current
// directory back, so a listing of D:\DATA started from C: leaves D: where it was.
#pragma once

#include <string>
#include <string_view>

class CurrentDirectoryGuard {
 public:
  // Remembers the current directory, and the current directory of the drive that
  // `other_path` names when that is not the current drive.
  explicit CurrentDirectoryGuard(std::string_view other_path = {});
  ~CurrentDirectoryGuard();
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

  // The directory that was current when the guard was made.
  const std::string& Home() const { return home_; }
  // Changes back now (errors ignored); the destructor does it again.
  void Restore() const;

 private:
  std::string home_;
  std::string other_;
};
