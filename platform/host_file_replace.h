// Replacing a host file as a whole, never in place: the new text goes to a temporary
// file with a unique name in the same directory (".NAME.XXXXXX"), flushed to disk and
// renamed over the old file, so a crash leaves the old file or the new one, never a
// mixture, and the old file is never erased first.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

// An exclusive lock for the writers of files in one directory that leaves nothing
// behind: it is taken on the directory itself and released when the object goes.
class DirectoryWriteLock {
 public:
  explicit DirectoryWriteLock(const std::string& dir);
  ~DirectoryWriteLock();
  DirectoryWriteLock(const DirectoryWriteLock&) = delete;
  DirectoryWriteLock& operator=(const DirectoryWriteLock&) = delete;

  // False when the directory could not be opened or locked.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Writes `text` as the whole of `path` (in `dir`, named `base`). `existing` is the old
// file's stat, or null for a new file: the new file then keeps the old one's mode,
// owner, group and DOS attributes; when the owner or group cannot be kept the write
// fails rather than hand the file to someone else. Temporary files that a killed
// writer of this file left behind are removed first (call it under the directory's
// write lock). The temporary file is removed on every failure.
[[nodiscard]] bool ReplaceHostFile(const std::string& path, const std::string& dir, const std::string& base,
                     std::string_view text, const struct stat* existing);
