// Questions about files and directories, answered through the DOS services.
#include <limits>

#include "foundation/guards.h"
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/windows.h"

namespace {

constexpr uint8_t kFileExistsMask = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

}  // namespace

bool DirectoryExists(std::string& path) {
  std::string wanted = Trim(path);
  if (wanted.empty()) return false;
  // Looking at a directory is not moving into it, on this drive or the one named.
  const CurrentDirectoryGuard kept(wanted);
  int result = DosChDir(wanted);
  if (result != kDosOk && wanted.size() > 2 && wanted[1] == ':' && wanted[2] != '\\') {
    wanted.insert(2, 1, '\\');  // "C:DOS" is tried as "C:\DOS"
    result = DosChDir(wanted);
  }
  if (result != kDosOk) return false;
  std::string reached;
  if (DosGetCurDir(0, reached) != kDosOk) return false;
  path = Limit(reached, kCommandLineMax);
  return true;
}

bool FileExists(std::string& name) {
  if (name.empty()) return false;
  SearchRec rec;
  if (DosFindFirst(name, kFileExistsMask, rec) != kDosOk) return false;
  name = ExpandPath(name);  // a pattern stays a pattern
  return true;
}

uint32_t FileSizeOf(std::string_view name) {
  std::string expanded(name);
  if (!FileExists(expanded)) return 0;
  SearchRec rec;
  if (DosFindFirst(expanded, kAttrAnyFile, rec) != kDosOk) return 0;
  // A file past 4 GiB reports the largest size this result can hold, never a wrapped one.
  constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(rec.size > kMax ? kMax : rec.size);
}

bool FindOnPath(std::string_view name, std::string& result) {
  result = Limit(name, kCommandLineMax);
  if (result.empty()) return false;
  std::string expanded = result;
  if (FileExists(expanded)) {
    result = DosFullName(expanded);
    return true;
  }
  const std::string found = DosFileSearch(result, EnvironmentValue("PATH").value_or(""));
  if (found.empty()) return false;
  result = Limit(found, kCommandLineMax);
  return true;
}

std::string VolumeLabel(char drive) {
  char letter = drive == ' ' || drive == '\0' ? static_cast<char>('A' + DosCurrentDrive() - 1)
                                              : UpCaseChar(drive);
  SearchRec rec;
  int status = DosFindFirst(std::string(1, letter) + ":\\*.*", kAttrVolumeId, rec);
  // Only the label entry counts, whatever else the search returns.
  while (status == kDosOk && (rec.attr & kAttrVolumeId) == 0) status = DosFindNext(rec);
  if (status != kDosOk) return "";
  std::string label = rec.name;
  const size_t dot = label.find('.');  // kept as 8 + "." + 3 characters
  if (dot != std::string::npos) label.erase(dot, 1);
  return label;
}
