#include "platform/host_file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host_fd.h"

namespace {

// The temporary file, removed again unless it was renamed into place.
struct TempFile {
  std::string path;
  bool keep = false;
  ~TempFile() {
    if (!path.empty() && !keep) unlink(path.c_str());
  }
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;  // a full disk: no progress
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// True for the name of a temporary file of `base`: "." + base + "." + six characters
// as mkstemp makes them.
bool IsTemporaryOf(std::string_view name, const std::string& base) {
  const std::string stem = "." + base + ".";
  if (name.size() != stem.size() + 6 || name.substr(0, stem.size()) != stem) return false;
  for (char c : name.substr(stem.size())) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!plain) return false;
  }
  return true;
}

// A writer killed between creating and renaming its temporary file leaves it behind;
// under the lock no other writer of this file is at work, so every one is stale. Also
// the lock files that earlier versions kept beside the file.
void RemoveStaleTemporaries(const std::string& dir, const std::string& base) {
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  const std::string old_lock = "." + base + ".lock";
  const int dir_fd = dirfd(listing);
  while (dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!IsTemporaryOf(name, base) && name != old_lock) continue;
    struct stat st;
    if (fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    unlinkat(dir_fd, entry->d_name, 0);
  }
  closedir(listing);
}

// The old file's owner, group, mode and DOS attributes on the new one.
bool KeepIdentity(int fd, const std::string& path, const struct stat& existing) {
  if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    struct stat now;
    if (fstat(fd, &now) != 0 || now.st_uid != existing.st_uid ||
        now.st_gid != existing.st_gid) {
      return false;
    }
  }
  // After fchown, which may clear the set-id bits.
  if (fchmod(fd, existing.st_mode & 07777) != 0) return false;
  // Hidden, system and archive live in an extended attribute.
  char attr[64];
  ssize_t n = getxattr(path.c_str(), "user.DOSATTRIB", attr, sizeof attr);
  if (n > 0) fsetxattr(fd, "user.DOSATTRIB", attr, static_cast<size_t>(n), 0);
  return true;
}

}  // namespace

DirectoryWriteLock::DirectoryWriteLock(const std::string& dir) {
  fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  while (flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    close(fd_);
    fd_ = -1;
    return;
  }
}

DirectoryWriteLock::~DirectoryWriteLock() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

bool ReplaceHostFile(const std::string& path, const std::string& dir, const std::string& base,
                     std::string_view text, const struct stat* existing) {
  RemoveStaleTemporaries(dir, base);
  TempFile temp;
  std::string pattern = dir + "/." + base + ".XXXXXX";
  int raw = mkostemp(pattern.data(), O_CLOEXEC);
  if (raw < 0) return false;
  HostFd fd(raw);
  temp.path = pattern;

  if (existing ? !KeepIdentity(fd.get(), path, *existing)
               : fchmod(fd.get(), NewFileMode()) != 0) {
    return false;
  }
  if (!WriteAll(fd.get(), text) || fsync(fd.get()) != 0) return false;
  fd.Reset();
  if (rename(temp.path.c_str(), path.c_str()) != 0) return false;
  temp.keep = true;

  HostFd dir_fd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_fd.get() >= 0) fsync(dir_fd.get());  // make the rename itself durable
  return true;
}
