// Name services: full-name expansion, file search along a directory list, and the
// mapping between DOS and host paths.
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/dos.h"
#include "platform/dos_devices.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_entry.h"
#include "platform/dos_names.h"
#include "platform/dos_paths.h"
#include "platform/dos_state.h"
#include "platform/windows.h"

namespace {

// A name cut to 8 + 3 characters, upper case, as DOS keeps names it does not know.
std::string CutToShortName(std::string_view oem) {
  // Example: "readme.first.txt" becomes "README.FIR". The base stops at the first dot or at 8
  // characters (npos through min gives 8). The extension stops at a second dot and is then cut to
  // 3.
  std::string upper = DosUpper(oem);
  size_t dot = upper.find('.');
  std::string name = upper.substr(0, std::min<size_t>(dot, 8));
  if (dot != std::string::npos) {
    std::string ext = upper.substr(dot + 1);
    ext = ext.substr(0, ext.find('.'));
    name += "." + ext.substr(0, 3);
  }
  return name;
}

// True only when the entry is found and is not a directory, so a directory of the searched name
// never satisfies a search.
bool IsFile(std::string_view ansi_path) {
  DosEntryRef ref;
  return LocateEntry(ansi_path, ref, false) == kDosOk && !ref.is_dir;
}

}  // namespace

// Builds the name level by level from the drive's current directory, or from the root after a
// leading separator. Existing entries keep their DOS names and other parts are cut to 8.3, so the
// result need not exist. Returns "" for a bad or absent drive.
std::string DosFullName(std::string_view name) {
  std::string oem = AnsiToOem(name);
  int drive = DosCurrentDrive();
  std::string_view rest = oem;
  if (oem.size() >= 2 && oem[1] == ':') {
    unsigned char letter = DosUpperChar(static_cast<unsigned char>(oem[0]));
    if (letter < 'A' || letter > 'Z') return "";
    drive = letter - 'A' + 1;
    rest.remove_prefix(2);
  }
  if (!DosDriveExists(drive)) return "";
  std::vector<std::string> dos_names;
  std::vector<std::string> host_names;
  if (rest.empty() || (rest.front() != '\\' && rest.front() != '/')) {
    dos_names = Dos().drives[drive - 1].dos_names;
    host_names = Dos().drives[drive - 1].host_names;
  }
  // host_known means host_names still matches dos_names level for level. Once a part is not found,
  // lookups stop, because no host directory lies below it.
  bool host_known = true;
  size_t start = 0;
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i < rest.size() && rest[i] != '\\' && rest[i] != '/') continue;
    std::string_view part = rest.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!dos_names.empty()) dos_names.pop_back();
      // host_names may be shorter than dos_names after unresolved parts, so it is trimmed only
      // when longer. Example: dos [A,B] with host [a] gives dos [A], host [a], and lookups resume.
      if (!host_names.empty() && host_names.size() > dos_names.size()) host_names.pop_back();
      host_known = host_names.size() == dos_names.size();
      continue;
    }
    // A name that exists keeps its DOS name (a long name typed in full gets it).
    std::string dos_name;
    if (host_known && !HasWildcard(part) && !HasRefusedChar(part)) {
      std::shared_ptr<const DirTable> table;
      int index = -1;
      if (LookupInDirectory(JoinHostNames(drive, host_names), part, table, index) == kDosOk &&
          index >= 0) {
        dos_name = table->entries[index].dos_name;
        host_names.push_back(table->entries[index].host_name);
      }
    }
    // A wildcard, a refused character or a missing entry is cut to 8.3 here, and this ends lookups
    // for deeper parts.
    if (dos_name.empty()) {
      dos_name = CutToShortName(part);
      host_known = false;
    }
    dos_names.push_back(dos_name);
  }
  std::string full(1, static_cast<char>('A' + drive - 1));
  full += ":" + JoinDosNames(dos_names);
  // An over-long result is truncated, not refused.
  if (full.size() > kDosFilePathMax) full.resize(kDosFilePathMax);
  return OemToAnsi(full);
}

std::string DosFileSearch(std::string_view name, std::string_view dir_list) {
  if (name.empty()) return "";
  // A path with a separator or a drive is checked only as given; the list is not searched.
  if (name.find_first_of("\\/:") != std::string_view::npos) {
    return IsFile(name) ? DosFullName(name) : "";
  }
  // A plain name is tried in the current directory before the list.
  if (IsFile(name)) return DosFullName(name);
  size_t start = 0;
  // start <= size lets the part after the last ';' run too; start then passes the size and the
  // loop ends.
  while (start <= dir_list.size()) {
    size_t end = dir_list.find(';', start);
    if (end == std::string_view::npos) end = dir_list.size();
    std::string dir(dir_list.substr(start, end - start));
    start = end + 1;
    while (!dir.empty() && dir.back() == ' ') dir.pop_back();
    if (dir.empty()) continue;
    // Example: list "C:\DOS ;D:" and name "X.COM" try "C:\DOS\X.COM", then "D:X.COM", the latter
    // in D's current directory.
    if (dir.back() != '\\' && dir.back() != ':') dir.push_back('\\');
    std::string candidate = dir + std::string(name);
    if (IsFile(candidate)) return DosFullName(candidate);
  }
  return "";
}

DosResult DosToHostPath(std::string_view dos_path, std::string& host_path) {
  host_path.clear();
  // Device names have no host path and give access denied.
  if (DosIsDeviceName(dos_path)) return kDosAccessDenied;
  DosLocation loc;
  int result = LocateParent(dos_path, loc);
  if (result != kDosOk) return result;
  // No last name, ".", or "..": the path names a directory, and its host path is the directory
  // that Descend reaches.
  if (loc.name.empty() || loc.name == "." || loc.name == "..") {
    result = Descend(loc, loc.name);
    if (result != kDosOk) return result;
    host_path = loc.host_dir;
    return kDosOk;
  }
  DosEntryRef ref;
  result = LocateEntry(dos_path, ref, true);
  if (result != kDosOk) return result;
  host_path = ref.host_path;
  return kDosOk;
}

DosResult HostToDosPath(std::string_view host_path, std::string& dos_path) {
  dos_path.clear();
  DosLocation loc;
  int result = MapHostPath(std::string(host_path), loc);
  if (result != kDosOk) return result;
  std::string path = loc.DosPath();
  // A DOS path longer than kDosFilePathMax is reported as not found.
  if (path.size() > kDosFilePathMax) return kDosPathNotFound;
  dos_path = OemToAnsi(path);
  return kDosOk;
}
