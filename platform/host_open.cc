// Opening host files without blocking on FIFOs and devices.
#include "platform/host_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsSpecial(const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode); }

}  // namespace

bool IsHostSpecialFile(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && IsSpecial(st);
}

namespace {

// Opens without blocking on a FIFO put in place since the check; the descriptor is
// kept only when it is a regular file, and then made blocking as usual.
int OpenChecked(const char* path, int flags, mode_t mode) {
  // O_NONBLOCK means nothing to a regular file.
  int fd = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    return -1;
  }
  int status = fcntl(fd, F_GETFL);
  if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

bool IsSymbolicLink(const char* path) {
  struct stat st {};
  return lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
}

// An existing file is opened as it is (through a link to it as well); a missing one
// is created only where nothing stands under that name, so a link that leads nowhere
// never creates a file at its destination, which may lie outside every drive.
int OpenOrCreate(const char* path, int flags, mode_t mode) {
  if ((flags & O_EXCL) != 0) return OpenChecked(path, flags, mode);  // follows no link
  // Another program may create or remove the name between the two opens: a few tries.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = OpenChecked(path, flags & ~O_CREAT, mode);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = OpenChecked(path, flags | O_EXCL, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (IsSymbolicLink(path)) break;  // a link that leads nowhere
  }
  errno = EACCES;
  return -1;
}

}  // namespace

int OpenRegularFile(const char* path, int flags, mode_t mode) {
  // Refused before the open where possible: opening a device can have effects of its own.
  if (IsHostSpecialFile(path)) {
    errno = EACCES;
    return -1;
  }
  if ((flags & O_CREAT) != 0) return OpenOrCreate(path, flags, mode);
  return OpenChecked(path, flags, mode);
}
