// Operations on named entries: erase, rename, make and remove directory, attributes
// and stamps.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos.h"
#include "platform/dos_attributes.h"
#include "platform/dos_devices.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_entry.h"
#include "platform/dos_state.h"
#include "platform/host_open.h"

namespace {

// A path that cannot be stat'ed counts as writable, so the host call that follows reports the real
// error; otherwise read-only means the owner write bit is clear.
bool OwnerMayWrite(const std::string& host_path) {
  struct stat st {};
  return stat(host_path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0;
}

// lstat examines the link itself rather than its target; a missing path is not a link.
bool IsSymbolicLink(const std::string& host_path) {
  struct stat st {};
  return lstat(host_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// True for a path that names a drive's root with no final name, such as "C:\"; `loc` is filled as
// a side effect.
bool IsRootPath(std::string_view ansi_path, DosLocation& loc) {
  return LocateParent(ansi_path, loc) == kDosOk && loc.AtRoot() && loc.name.empty();
}

// Renames without replacing an existing entry.
int RenameNoReplace(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE makes the host itself refuse an existing target, in the same call that
  // renames.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return kDosOk;
  // Only EINVAL and ENOSYS, the flag or the call being unsupported, fall back to plain rename; any
  // other error is mapped and returned.
  if (errno != EINVAL && errno != ENOSYS) return DosErrorFromErrno(errno);
  struct stat st {};
  // The fallback tests the target with lstat, so even a dangling link counts as existing and the
  // rename is refused.
  if (lstat(to.c_str(), &st) == 0) return kDosAccessDenied;
  if (rename(from.c_str(), to.c_str()) != 0) return DosErrorFromErrno(errno);
  return kDosOk;
}

}  // namespace

DosResult DosErase(std::string_view path) {
  if (DosIsDeviceName(path)) return kDosAccessDenied;
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  if (ref.is_dir) return kDosAccessDenied;
  // Deleting a link removes the link alone: the read-only bit it shows is its target's.
  if (!IsSymbolicLink(ref.host_path) && !OwnerMayWrite(ref.host_path)) return kDosAccessDenied;
  if (unlink(ref.host_path.c_str()) != 0) return DosErrorFromErrno(errno);
  // The cached directory table drops the name, so later lookups in that directory do not find it.
  NoteEntryRemoved(ref.loc.host_dir, ref.host_name);
  return kDosOk;
}

DosResult DosRename(std::string_view from, std::string_view to) {
  if (DosIsDeviceName(from) || DosIsDeviceName(to)) return kDosAccessDenied;
  DosEntryRef source;
  int result = LocateEntry(from, source, false);
  if (result != kDosOk) return result;
  DosEntryRef target;
  result = LocateParent(to, target.loc);
  if (result != kDosOk) return result;
  // The drives are compared before the target name is checked, so a rename across drives reports
  // kDosNotSameDevice even when the target name is invalid.
  if (target.loc.drive != source.loc.drive) return kDosNotSameDevice;
  result = LocateEntry(to, target, true);
  if (result != kDosOk) return result;
  // A rename never overwrites: an existing target is refused here, and RenameNoReplace refuses one
  // that appears later.
  if (target.exists) return kDosAccessDenied;
  // A directory that is, or holds, some drive's current directory keeps its name, since that
  // drive's stored host names would otherwise lead nowhere.
  if (source.is_dir && HoldsCurrentDirectory(source.host_path)) return kDosCurrentDirectory;
  result = RenameNoReplace(source.host_path, target.host_path);
  if (result != kDosOk) return result;
  NoteEntryRemoved(source.loc.host_dir, source.host_name);
  NoteEntryAdded(target.loc.host_dir, target.host_name, source.is_dir);
  // Tables below a renamed directory are filed under its old host path.
  if (source.is_dir) ClearDirTableCache();
  return kDosOk;
}

DosResult DosMkDir(std::string_view path) {
  DosEntryRef ref;
  int result = LocateEntry(path, ref, true);
  if (result != kDosOk) return result;
  if (ref.exists) return kDosAccessDenied;
  // The whole DOS path the new directory would have must fit kDosDirectoryPathMax, the same limit
  // DosResetDrives applies to the host working directory.
  if (ref.loc.DosPathWith(ref.dos_name).size() > kDosDirectoryPathMax) return kDosPathNotFound;
  // Mode 0777 is narrowed by the process umask.
  if (mkdir(ref.host_path.c_str(), 0777) != 0) return DosErrorFromErrno(errno, kDosPathNotFound);
  NoteEntryAdded(ref.loc.host_dir, ref.host_name, true);
  return kDosOk;
}

DosResult DosRmDir(std::string_view path) {
  DosLocation root;
  // The root is refused before LocateEntry, which would report a root as kDosPathNotFound.
  if (IsRootPath(path, root)) return kDosAccessDenied;
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  // A missing directory is reported as a path not found, not as a file not found.
  if (result == kDosFileNotFound) return kDosPathNotFound;
  if (result != kDosOk) return result;
  if (!ref.is_dir) return kDosPathNotFound;
  if (HoldsCurrentDirectory(ref.host_path)) return kDosCurrentDirectory;
  // A link to a directory is removed as a link; the directory it leads to stays.
  const bool link = IsSymbolicLink(ref.host_path);
  if ((link ? unlink(ref.host_path.c_str()) : rmdir(ref.host_path.c_str())) != 0) {
    return DosErrorFromErrno(errno, kDosPathNotFound);
  }
  NoteEntryRemoved(ref.loc.host_dir, ref.host_name);
  return kDosOk;
}

DosResult DosGetFAttr(std::string_view path, uint8_t& attr) {
  attr = 0;
  DosLocation root;
  if (IsRootPath(path, root)) {
    // A root has no entry to stat and is reported as a directory with no other attribute.
    attr = kAttrDirectory;
    return kDosOk;
  }
  if (DosIsDeviceName(path)) return kDosFileNotFound;
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  struct stat st {};
  // stat follows links; the lstat fallback still gives a dangling link attributes, taken from the
  // link itself.
  if (stat(ref.host_path.c_str(), &st) != 0 && lstat(ref.host_path.c_str(), &st) != 0) {
    return DosErrorFromErrno(errno);
  }
  attr = HostAttributes(st, ref.host_path.c_str(), ref.DotName());
  return kDosOk;
}

bool DosIsHostLink(std::string_view path) {
  DosLocation root;
  if (IsRootPath(path, root) || DosIsDeviceName(path)) return false;
  DosEntryRef ref;
  if (LocateEntry(path, ref, false) != kDosOk) return false;
  return IsSymbolicLink(ref.host_path);
}

bool DosSameFile(std::string_view first, std::string_view second) {
  if (DosIsDeviceName(first) || DosIsDeviceName(second)) return false;
  DosEntryRef a, b;
  if (LocateEntry(first, a, false) != kDosOk || LocateEntry(second, b, false) != kDosOk) {
    return false;
  }
  struct stat sa {}, sb {};
  // Two names are the same file when both stat to one device and inode, as hard links or a link
  // and its target do; any failed lookup or stat gives false.
  return stat(a.host_path.c_str(), &sa) == 0 && stat(b.host_path.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

DosResult DosSetFAttr(std::string_view path, uint8_t attr) {
  if (DosIsDeviceName(path)) return kDosAccessDenied;
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  // Only files and directories have DOS attributes to set.
  if (!ref.is_dir && IsHostSpecialFile(ref.host_path.c_str())) return kDosAccessDenied;
  // The directory bit is dropped for directories, so attributes read by DosGetFAttr can be written
  // back; on a file the bit is refused below.
  if (ref.is_dir) attr &= static_cast<uint8_t>(~kAttrDirectory);
  // The volume bit and any bit outside kAttrAnyFile are refused.
  if ((attr & (kAttrDirectory | kAttrVolumeId)) != 0 || (attr & ~kAttrAnyFile) != 0) {
    return kDosAccessDenied;
  }
  return SetHostAttributes(ref.host_path, ref.DotName(), attr);
}

DosResult DosGetFTime(std::string_view path, FileStamp& stamp) {
  stamp = FileStamp();
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  struct stat st {};
  if (stat(ref.host_path.c_str(), &st) != 0) return DosErrorFromErrno(errno);
  // Both the packed DOS time and the full host time are kept, so DosSetFTime can restore exact
  // nanoseconds when has_host is set.
  stamp.packed = PackedFromHostTime(st.st_mtim.tv_sec);
  stamp.host_seconds = st.st_mtim.tv_sec;
  stamp.host_nanoseconds = static_cast<int32_t>(st.st_mtim.tv_nsec);
  stamp.has_host = true;
  return kDosOk;
}

DosResult DosSetFTime(std::string_view path, const FileStamp& stamp) {
  DosEntryRef ref;
  int result = LocateEntry(path, ref, false);
  if (result != kDosOk) return result;
  struct timespec times[2];
  times[0].tv_sec = 0;
  // UTIME_OMIT leaves the access time alone; only the modification time is set.
  times[0].tv_nsec = UTIME_OMIT;
  if (stamp.has_host) {
    times[1].tv_sec = static_cast<time_t>(stamp.host_seconds);
    times[1].tv_nsec = stamp.host_nanoseconds;
  } else {
    // A packed stamp carries no fraction of a second, so the nanoseconds are zero.
    times[1].tv_sec = static_cast<time_t>(HostTimeFromPacked(stamp.packed));
    times[1].tv_nsec = 0;
  }
  // Flag 0 follows links, so a link's target gets the new time.
  if (utimensat(AT_FDCWD, ref.host_path.c_str(), times, 0) != 0) return DosErrorFromErrno(errno);
  return kDosOk;
}
