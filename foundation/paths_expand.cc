// Making paths absolute against the current directories of the drives.
#include "foundation/limits.h"
#include "foundation/text.h"
#include "platform/dos.h"

namespace {

constexpr size_t kCurrentDirectoryMax = 64;
constexpr size_t kAfterDriveMax = 100;

// The current directory of a drive (0 = current); a drive DOS cannot report on is
// taken as its root, so that the expanded path fails later with the drive's error.
std::string CurrentDirectoryOf(int drive) {
  std::string directory;
  if (DosGetCurDir(drive, directory) == kDosOk) return directory;
  int letter = drive == 0 ? DosCurrentDrive() : drive;
  if (letter < 1 || letter > 26) letter = 3;  // C
  return std::string(1, static_cast<char>('A' + letter - 1)) + ":\\";
}

}  // namespace

std::string CurrentDirectory() { return CurrentDirectoryOf(0); }

std::string ExpandPath(std::string_view path_in) {
  const std::string normal = BackslashSeparators(path_in.substr(0, kScratchMax));
  std::string_view path = normal;
  std::string result;
  const size_t colon = path.find(':');
  if (colon != std::string_view::npos) {
    if (colon + 1 < path.size() && path[colon + 1] == '\\') return std::string(path);
    const char letter = UpCaseChar(path[0]);
    const int drive = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
    result = AddBackslash(Limit(CurrentDirectoryOf(drive), kCurrentDirectoryMax)) +
             Limit(path.substr(colon + 1), kAfterDriveMax);
  } else {
    const std::string current = Limit(CurrentDirectoryOf(0), kCurrentDirectoryMax);
    if (!path.empty() && path[0] == '\\') {
      result = current.substr(0, 2) + std::string(path);
    } else {
      result = AddBackslash(current) + std::string(path);
    }
  }
  LimitInPlace(result, kScratchMax);
  return result;
}
