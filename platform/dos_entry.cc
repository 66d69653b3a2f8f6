// Locating the entry a DOS path names.
#include "platform/dos_entry.h"

#include <memory>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_names.h"
#include "platform/dos_state.h"

// The parent is resolved first, then the final name is looked up in that directory's cached table.
// A hit takes the table's names; a miss under for_create makes a new short name and the host name
// for it. host_path is set in both cases.
DosResult LocateEntry(std::string_view ansi_path, DosEntryRef& ref, bool for_create) {
  int result = LocateParent(ansi_path, ref.loc);
  if (result != kDosOk) return result;
  const std::string& name = ref.loc.name;
  // "." and ".." name no entry of their own here.
  if (name.empty() || name == "." || name == "..") return kDosPathNotFound;
  if (HasRefusedChar(name)) return kDosInvalidName;
  std::shared_ptr<const DirTable> table;
  int index = -1;
  result = LookupInDirectory(ref.loc.host_dir, name, table, index);
  if (result != kDosOk) return result;
  if (index >= 0) {
    const DirEntry& entry = table->entries[index];
    ref.exists = true;
    ref.is_dir = entry.is_dir;
    ref.dos_name = entry.dos_name;
    ref.host_name = entry.host_name;
  } else {
    if (!for_create) return kDosFileNotFound;
    result = NewShortName(name, ref.dos_name);
    if (result != kDosOk) return result;
    ref.host_name = HostNameForNew(ref.dos_name);
  }
  ref.host_path = HostJoin(ref.loc.host_dir, ref.host_name);
  return kDosOk;
}

// Compares every mapped drive's current host path with `host_path`: equal, or a prefix that ends
// at a '/'. So "/a/b" holds "/a/b/c" but not "/a/bc".
bool HoldsCurrentDirectory(const std::string& host_path) {
  for (int drive = 1; drive <= 26; ++drive) {
    if (DriveRoot(drive).empty()) continue;
    std::string current = JoinHostNames(drive, Dos().drives[drive - 1].host_names);
    if (current == host_path) return true;
    if (current.size() > host_path.size() && current.compare(0, host_path.size(), host_path) == 0 &&
        current[host_path.size()] == '/') {
      return true;
    }
  }
  return false;
}
