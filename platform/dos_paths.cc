// Resolving DOS paths against drives and current directories.
#include "platform/dos_paths.h"

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_names.h"
#include "platform/dos_state.h"
#include "platform/windows.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
// In a host path only "/" separates names; a "\\" is part of a host name.
bool IsHostSeparator(char c) { return c == '/'; }

// Empty parts are kept: "DOS\" gives {"DOS", ""} and an empty input gives one empty part, so a
// trailing separator leaves an empty last name.
std::vector<std::string_view> SplitComponents(std::string_view rest,
                                              bool (*is_separator)(char) = IsSeparator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || is_separator(rest[i])) {
      parts.push_back(rest.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The drive letter is upper-cased with the DOS table, and a drive with no host root is refused.
// "C:" alone leaves rest empty.
int DriveOf(std::string_view oem, DosLocation& loc, std::string_view& rest) {
  if (oem.size() >= 2 && oem[1] == ':') {
    unsigned char letter = DosUpperChar(static_cast<unsigned char>(oem[0]));
    if (letter < 'A' || letter > 'Z') return kDosInvalidDrive;
    loc.drive = letter - 'A' + 1;
    loc.explicit_drive = true;
    rest = oem.substr(2);
  } else {
    loc.drive = Dos().current_drive;
    rest = oem;
  }
  if (DriveRoot(loc.drive).empty()) return kDosInvalidDrive;
  return kDosOk;
}

// Sets up `loc` at the starting directory of `rest` and returns its components.
int Start(std::string_view ansi_path, DosLocation& loc, std::vector<std::string_view>& parts,
          std::string& oem) {
  oem = AnsiToOem(ansi_path);
  std::string_view rest;
  int result = DriveOf(oem, loc, rest);
  if (result != kDosOk) return result;
  // A leading separator starts at the root. Only one separator is removed; any further ones become
  // empty parts that Descend skips. Otherwise the drive's current directory chains are copied.
  if (!rest.empty() && IsSeparator(rest.front())) {
    loc.dos_names.clear();
    loc.host_names.clear();
    rest.remove_prefix(1);
  } else {
    const DriveState& drive = Dos().drives[loc.drive - 1];
    loc.dos_names = drive.dos_names;
    loc.host_names = drive.host_names;
  }
  loc.host_dir = JoinHostNames(loc.drive, loc.host_names);
  parts = SplitComponents(rest);
  return kDosOk;
}

// Removes "." and resolves ".." in a host path.
std::string NormaliseHostPath(const std::string& path) {
  // Textual only, with no links followed: "/a/./b/../c" gives "/a/c". A ".." at the top is
  // dropped, and an empty result is "/".
  std::vector<std::string_view> kept;
  for (std::string_view part : SplitComponents(path, IsHostSeparator)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string out;
  for (auto part : kept) {
    out.push_back('/');
    out.append(part);
  }
  return out.empty() ? "/" : out;
}

// The drive whose root is the longest prefix of `path`; the rest of the path after it.
int DriveHolding(const std::string& path, bool resolve_roots, std::string_view& rest) {
  int best = 0;
  size_t best_length = 0;
  for (int drive = 1; drive <= 26; ++drive) {
    std::string root = DriveRoot(drive);
    if (root.empty()) continue;
    // With resolve_roots, each root is matched in its realpath form, and a root that does not
    // resolve is skipped.
    if (resolve_roots) {
      char buffer[PATH_MAX];
      if (realpath(root.c_str(), buffer) == nullptr) continue;
      root = buffer;
    }
    root = NormaliseHostPath(root);
    // A root of "/" has length 0 and so matches every path.
    size_t length = root == "/" ? 0 : root.size();
    if (path.compare(0, length, root, 0, length) != 0) continue;
    // The match must end at a separator, so root "/data" does not hold "/data2".
    if (path.size() > length && path[length] != '/') continue;
    // The longest root wins; on a tie the lower drive stays.
    if (best == 0 || length > best_length) {
      best = drive;
      best_length = length;
    }
  }
  // rest is either empty or begins with '/'.
  if (best != 0) rest = std::string_view(path).substr(best_length);
  return best;
}

}  // namespace

std::string DosLocation::DosDir() const { return JoinDosNames(dos_names); }

std::string DosLocation::DosPath() const {
  std::string path(1, static_cast<char>('A' + drive - 1));
  path += ":" + DosDir();
  return path;
}

std::string DosLocation::DosPathWith(std::string_view last) const {
  std::string path = DosPath();
  // At the root DosPath already ends in '\', and this check avoids a doubled separator.
  if (path.back() != '\\') path.push_back('\\');
  path.append(last);
  return path;
}

DosResult Descend(DosLocation& loc, std::string_view oem_name) {
  if (oem_name.empty() || oem_name == ".") return kDosOk;
  if (oem_name == "..") {
    // ".." at the root stays at the root. Otherwise both chains lose their last level together and
    // host_dir is rebuilt.
    if (!loc.dos_names.empty()) {
      loc.dos_names.pop_back();
      loc.host_names.pop_back();
      loc.host_dir = JoinHostNames(loc.drive, loc.host_names);
    }
    return kDosOk;
  }
  // A wildcard in a directory part is reported as path not found, before the refused-character
  // check runs.
  if (HasWildcard(oem_name)) return kDosPathNotFound;
  if (HasRefusedChar(oem_name)) return kDosInvalidName;
  std::shared_ptr<const DirTable> table;
  int index = -1;
  int result = LookupInDirectory(loc.host_dir, oem_name, table, index);
  // Any lookup failure reads as path not found, and so does a file where a directory is needed.
  if (result != kDosOk) return kDosPathNotFound;
  if (index < 0 || !table->entries[index].is_dir) return kDosPathNotFound;
  const DirEntry& entry = table->entries[index];
  // "C:" + "\NAME" for each level must stay within the DOS directory limit.
  size_t length = 2;
  for (const auto& name : loc.dos_names) length += 1 + name.size();
  length += 1 + entry.dos_name.size();
  if (length > kDosDirectoryPathMax) return kDosPathNotFound;
  loc.dos_names.push_back(entry.dos_name);
  loc.host_names.push_back(entry.host_name);
  loc.host_dir = HostJoin(loc.host_dir, entry.host_name);
  return kDosOk;
}

DosResult LocateParent(std::string_view ansi_path, DosLocation& loc) {
  std::vector<std::string_view> parts;
  std::string oem;
  int result = Start(ansi_path, loc, parts, oem);
  if (result != kDosOk) return result;
  // Every part but the last is descended. The last is left unresolved in name: "" after a trailing
  // separator or a bare drive.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    result = Descend(loc, parts[i]);
    if (result != kDosOk) return result;
  }
  loc.name = parts.empty() ? std::string() : std::string(parts.back());
  return kDosOk;
}

DosResult LocateDirectory(std::string_view ansi_path, DosLocation& loc) {
  int result = LocateParent(ansi_path, loc);
  if (result != kDosOk) return result;
  // The last part is descended too; name is then cleared, so the location is the directory itself.
  result = Descend(loc, loc.name);
  loc.name.clear();
  return result;
}

DosResult MapHostPath(const std::string& host_path, DosLocation& loc) {
  // Relative host paths are refused.
  if (host_path.empty() || host_path.front() != '/') return kDosPathNotFound;
  std::string path = NormaliseHostPath(host_path);
  std::string_view rest;
  // The path is first matched as text against the roots as configured. Only when none holds it is
  // it resolved with realpath, which needs the path to exist, and matched against the resolved
  // roots.
  loc.drive = DriveHolding(path, false, rest);
  std::string real;
  if (loc.drive == 0) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr) return kDosPathNotFound;
    real = buffer;
    loc.drive = DriveHolding(real, true, rest);
    if (loc.drive == 0) return kDosPathNotFound;
  }
  loc.explicit_drive = true;
  loc.dos_names.clear();
  loc.host_names.clear();
  loc.host_dir = JoinHostNames(loc.drive, loc.host_names);
  // Empty parts from repeated '/' are dropped before the walk.
  std::vector<std::string_view> parts = SplitComponents(rest, IsHostSeparator);
  std::vector<std::string_view> names;
  for (auto part : parts) {
    if (!part.empty()) names.push_back(part);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    std::shared_ptr<const DirTable> table;
    int index = -1;
    // Each level is found by its host name, which gives its DOS name for the chain.
    if (LookupHostName(loc.host_dir, names[i], table, index) != kDosOk) return kDosPathNotFound;
    // A missing last name gives file not found; a missing directory before it gives path not
    // found.
    if (index < 0) return i + 1 == names.size() ? kDosFileNotFound : kDosPathNotFound;
    const DirEntry& entry = table->entries[index];
    loc.dos_names.push_back(entry.dos_name);
    loc.host_names.push_back(entry.host_name);
    loc.host_dir = HostJoin(loc.host_dir, entry.host_name);
  }
  return kDosOk;
}
