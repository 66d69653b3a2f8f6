// One block of a file copy moved inside the host kernel (copy_file_range), so the
// bytes never pass through the program; the read/write path takes over wherever the
// kernel cannot or will not say why it stopped.
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/dos_file_impl.h"

namespace {

// Moves up to `count` bytes between two host files at their positions and returns
// how many moved. Stops early without telling why: at the end of the source, at a
// full disk, on a pair of files the kernel cannot copy between (another file system,
// an old kernel), or on a file system that reports its files empty (/proc). The
// read/write path that follows tells these apart with the error codes of its own.
size_t KernelCopy(int from, int to, size_t count) {
  size_t moved = 0;
  while (moved < count) {
    const ssize_t n = copy_file_range(from, nullptr, to, nullptr, count - moved, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    moved += static_cast<size_t>(n);
  }
  return moved;
}

}  // namespace

DosResult DosFile::CopyBlockTo(DosFile& target, void* buffer, size_t count, size_t& got,
                               size_t& written) {
  got = 0;
  written = 0;
  if (!impl_ || !target.impl_) return kDosInvalidHandle;
  if (impl_->IsHostFile() && target.impl_->IsHostFile()) {
    got = KernelCopy(impl_->fd, target.impl_->fd, count);
    written = got;
    if (got == count) return kDosOk;
  }
  // The rest of the block goes through the buffer: a read that gives nothing is the
  // real end of the source, and a write that falls short is a real full disk.
  size_t read = 0;
  DosResult result = Read(buffer, count - got, read);
  if (result != kDosOk || read == 0) return result;
  got += read;
  size_t put = 0;
  result = target.Write(buffer, read, put);
  written += put;
  return result;
}
