// Replacing a whole file at once (the desktop file): never erased first, never
// written in place.
#include <sys/stat.h>

#include "platform/dos.h"
#include "platform/dos_devices.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_entry.h"
#include "platform/host_file_replace.h"

DosResult DosReplaceFile(std::string_view path, std::string_view data) {
  if (DosIsDeviceName(path)) return kDosAccessDenied;
  DosEntryRef ref;
  int result = LocateEntry(path, ref, true);
  if (result != kDosOk) return result;
  const DirectoryWriteLock lock(ref.loc.host_dir);
  if (!lock.held()) return kDosAccessDenied;
  struct stat st;
  const bool exists = lstat(ref.host_path.c_str(), &st) == 0;
  // Only a regular file the owner may write is replaced (a read-only file stays, as
  // DOS keeps it; a link, a directory or a device is not ours to swap).
  if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0)) return kDosAccessDenied;
  if (!ReplaceHostFile(ref.host_path, ref.loc.host_dir, ref.host_name, data,
                       exists ? &st : nullptr)) {
    return kDosAccessDenied;
  }
  if (!exists) NoteEntryAdded(ref.loc.host_dir, ref.host_name, false);
  return kDosOk;
}
