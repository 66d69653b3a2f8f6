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

int OpenRegularFile(const char* path, int flags, mode_t mode) {
  // Refused before the open where possible: opening a device can have effects of its own.
  if (IsHostSpecialFile(path)) {
    errno = EACCES;
    return -1;
  }
  // O_NONBLOCK covers a FIFO put in its place since; it means nothing to a regular file.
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
