// Open DOS files and devices: open with the process-wide access mode, create, read,
// write, seek, stamps applied at close.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_devices.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_entry.h"
#include "platform/dos_file_impl.h"
#include "platform/dos_state.h"
#include "platform/host_open.h"

namespace {

ConsoleDeviceSink& ConsoleSink() {
  static ConsoleDeviceSink sink = nullptr;
  return sink;
}

int OpenFlags(uint8_t mode, int& flags) {
  switch (mode & 0x07) {
    case 0: flags = O_RDONLY; return kDosOk;
    case 1: flags = O_WRONLY; return kDosOk;
    case 2: flags = O_RDWR; return kDosOk;
    default: return kDosAccessDenied;
  }
}

bool OwnerMayWrite(const std::string& host_path) {
  struct stat st {};
  return stat(host_path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0;
}

}  // namespace

DosFile::DosFile() = default;
// Nobody is left to hear a failure at destruction; callers that care call Close.
DosFile::~DosFile() { (void)Close(); }
DosFile::DosFile(DosFile&&) noexcept = default;
DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    (void)Close();  // replaced like a destroyed file: callers that care close first
    impl_ = std::move(other.impl_);
  }
  return *this;
}

bool DosFile::IsOpen() const { return impl_ != nullptr; }
bool DosFile::IsDevice() const { return impl_ && impl_->device != DosDeviceKind::kNone; }

uint8_t DosGetFileMode() { return Dos().file_mode; }
void DosSetFileMode(uint8_t mode) { Dos().file_mode = mode; }
void DosSetConsoleDeviceSink(ConsoleDeviceSink sink) { ConsoleSink() = sink; }

DosResult DosFile::Open(std::string_view path) { return OpenMode(path, DosGetFileMode()); }

DosResult DosFile::OpenMode(std::string_view path, uint8_t mode) {
  (void)Close();  // a file left open is dropped; the new open is what is reported
  int flags = 0;
  int result = OpenFlags(mode, flags);
  if (result != kDosOk) return result;
  auto impl = std::make_unique<Impl>();
  int printer = -1;
  impl->device = DeviceOf(path, printer);
  if (impl->device != DosDeviceKind::kNone) {
    if (impl->device == DosDeviceKind::kPrinter) {
      if (flags == O_RDONLY) return kDosAccessDenied;
      result = OpenPrinter(printer, impl->fd, impl->printer_child);
      if (result != kDosOk) return result;
    } else if (impl->device == DosDeviceKind::kCon && flags != O_WRONLY) {
      impl->fd = fcntl(0, F_DUPFD_CLOEXEC, 3);
    }
    impl_ = std::move(impl);
    return kDosOk;
  }
  DosEntryRef ref;
  result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  if (ref.is_dir) return kDosAccessDenied;
  // ReadOnly is the owner write bit, which the host does not enforce for every user.
  if (flags != O_RDONLY && !OwnerMayWrite(ref.host_path)) return kDosAccessDenied;
  // A FIFO, a socket or a device is no file to DOS: refused, never waited on.
  impl->fd = OpenRegularFile(ref.host_path.c_str(), flags);
  if (impl->fd < 0) return DosErrorFromErrno(errno);
  impl_ = std::move(impl);
  return kDosOk;
}

DosResult DosFile::Create(std::string_view path) {
  (void)Close();  // a file left open is dropped; the new create is what is reported
  auto impl = std::make_unique<Impl>();
  int printer = -1;
  impl->device = DeviceOf(path, printer);
  if (impl->device != DosDeviceKind::kNone) {
    if (impl->device == DosDeviceKind::kPrinter) {
      int result = OpenPrinter(printer, impl->fd, impl->printer_child);
      if (result != kDosOk) return result;
    }
    impl_ = std::move(impl);
    return kDosOk;
  }
  DosEntryRef ref;
  int result = LocateEntry(path, ref, true);
  if (result != kDosOk) return result;
  if (ref.exists && (ref.is_dir || !OwnerMayWrite(ref.host_path))) return kDosAccessDenied;
  impl->fd = OpenRegularFile(ref.host_path.c_str(), O_RDWR | O_CREAT | O_TRUNC);
  if (impl->fd < 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  if (!ref.exists) NoteEntryAdded(ref.loc.host_dir, ref.host_name, false);
  impl_ = std::move(impl);
  return kDosOk;
}

DosResult DosFile::Read(void* buffer, size_t count, size_t& got) {
  got = 0;
  if (!impl_) return kDosInvalidHandle;
  if (impl_->fd < 0) return kDosOk;  // NUL, a printer, CON without a keyboard: at the end
  char* out = static_cast<char*>(buffer);
  while (got < count) {
    ssize_t n = read(impl_->fd, out + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kDosReadFault;
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (impl_->device == DosDeviceKind::kCon) break;  // one line at a time
  }
  return kDosOk;
}

DosResult DosFile::Write(const void* buffer, size_t count, size_t& written) {
  written = 0;
  if (!impl_) return kDosInvalidHandle;
  const char* data = static_cast<const char*>(buffer);
  switch (impl_->device) {
    case DosDeviceKind::kNul:
      written = count;
      return kDosOk;
    case DosDeviceKind::kCon:
      if (ConsoleSink() != nullptr) ConsoleSink()(data, count);
      written = count;
      return kDosOk;
    default:
      break;
  }
  while (written < count) {
    ssize_t n = impl_->device == DosDeviceKind::kPrinter && impl_->printer_child > 0
                    ? WriteToPrinter(impl_->fd, data + written, count - written)
                    : write(impl_->fd, data + written, count - written);
    if (n < 0 && errno == EINTR) continue;
    // A full disk, and a host that takes nothing without saying why, end the write
    // short as DOS reports a full disk; asking again would spin.
    if (n == 0 || (n < 0 && (errno == ENOSPC || errno == EDQUOT))) return kDosOk;
    if (n < 0 && errno == EBADF) return kDosAccessDenied;  // opened for reading only
    if (n < 0) return kDosWriteFault;
    written += static_cast<size_t>(n);
  }
  return kDosOk;
}

DosResult DosFile::Seek(uint64_t position) {
  if (!impl_) return kDosInvalidHandle;
  if (impl_->device != DosDeviceKind::kNone) return kDosOk;
  if (lseek(impl_->fd, static_cast<off_t>(position), SEEK_SET) < 0) return kDosInvalidFunction;
  return kDosOk;
}

DosResult DosFile::Size(uint64_t& size) {
  size = 0;
  if (!impl_) return kDosInvalidHandle;
  if (impl_->device != DosDeviceKind::kNone) return kDosOk;
  struct stat st {};
  if (fstat(impl_->fd, &st) != 0) return DosErrorFromErrno(errno);
  size = static_cast<uint64_t>(st.st_size);
  return kDosOk;
}

DosResult DosFile::GetStamp(FileStamp& stamp) {
  if (!impl_) return kDosInvalidHandle;
  if (impl_->device != DosDeviceKind::kNone) {
    stamp = FileStamp();
    stamp.packed = DosNowPacked();
    return kDosOk;
  }
  if (impl_->stamp_pending) {
    stamp = impl_->stamp;
    return kDosOk;
  }
  struct stat st {};
  if (fstat(impl_->fd, &st) != 0) return DosErrorFromErrno(errno);
  stamp.packed = PackedFromHostTime(st.st_mtim.tv_sec);
  stamp.host_seconds = st.st_mtim.tv_sec;
  stamp.host_nanoseconds = static_cast<int32_t>(st.st_mtim.tv_nsec);
  stamp.has_host = true;
  return kDosOk;
}

DosResult DosFile::SetStamp(const FileStamp& stamp) {
  if (!impl_) return kDosInvalidHandle;
  if (impl_->device != DosDeviceKind::kNone) return kDosOk;
  impl_->stamp = stamp;
  impl_->stamp_pending = true;
  return kDosOk;
}

DosResult DosFile::Close() {
  if (!impl_) return kDosInvalidHandle;
  std::unique_ptr<Impl> impl = std::move(impl_);
  int result = kDosOk;
  if (impl->stamp_pending && impl->fd >= 0) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    if (impl->stamp.has_host) {
      times[1].tv_sec = static_cast<time_t>(impl->stamp.host_seconds);
      times[1].tv_nsec = impl->stamp.host_nanoseconds;
    } else {
      times[1].tv_sec = static_cast<time_t>(HostTimeFromPacked(impl->stamp.packed));
      times[1].tv_nsec = 0;
    }
    if (futimens(impl->fd, times) != 0) result = DosErrorFromErrno(errno);
  }
  if (impl->fd >= 0 && close(impl->fd) != 0 && result == kDosOk) result = kDosWriteFault;
  FinishPrinter(impl->printer_child);
  return result;
}
