// Drives, the current drive and each drive's current directory; the host working
// directory follows the current directory of the current drive.
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/dos.h"
#include "platform/dos_dirtable.h"
#include "platform/dos_paths.h"
#include "platform/dos_state.h"
#include "platform/windows.h"

namespace {

// Drive numbers run from 1 for A to 26 for Z, and 0 stands for the current drive. With
// current_drive at 3, a call for drive 0 works on drive C.
int ResolveDrive(int drive) { return drive == 0 ? Dos().current_drive : drive; }

// A drive exists only when its number is in range and it has a host root. A number such as 27, or
// a drive with an empty root, is refused before any array is indexed.
bool ValidDrive(int drive) { return drive >= 1 && drive <= 26 && !DriveRoot(drive).empty(); }

// Drive 3 is preferred when it has a root, then the lowest mapped drive. With no drive mapped it
// still returns 3, so current_drive is never left at 0.
int DefaultDrive() {
  if (ValidDrive(3)) return 3;
  for (int drive = 1; drive <= 26; ++drive) {
    if (ValidDrive(drive)) return drive;
  }
  return 3;
}

}  // namespace

DosState& Dos() {
  static DosState state;
  return state;
}

// Numbers out of range get one empty string that lives as long as the program, so callers may keep
// the reference; an empty root means the drive does not exist.
const std::string& DriveRoot(int drive) {
  static const std::string kNone;
  if (drive < 1 || drive > 26) return kNone;
  return Machine().drive_roots[drive - 1];
}

// An empty list is the root, "\". Names {"DOS","BIN"} give "\DOS\BIN", with no drive letter and no
// trailing backslash.
std::string JoinDosNames(const std::vector<std::string>& names) {
  if (names.empty()) return "\\";
  std::string path;
  for (const auto& name : names) path += "\\" + name;
  return path;
}

std::string JoinHostNames(int drive, const std::vector<std::string>& names) {
  std::string path = DriveRoot(drive);
  for (const auto& name : names) path = HostJoin(path, name);
  return path;
}

// Moves the host working directory to the current drive's current directory. It returns false when
// that drive has no root or chdir fails, and it leaves the DOS state as it is.
bool FollowWithHostDirectory() {
  DosState& state = Dos();
  if (!ValidDrive(state.current_drive)) return false;
  const DriveState& drive = state.drives[state.current_drive - 1];
  return chdir(JoinHostNames(state.current_drive, drive.host_names).c_str()) == 0;
}

// The table cache is cleared first, so no table outlives the reset. Every drive's directory then
// goes back to its root.
void DosResetDrives() {
  ClearDirTableCache();
  DosState& state = Dos();
  for (auto& drive : state.drives) drive = DriveState();
  state.current_drive = DefaultDrive();
  char buffer[PATH_MAX];
  DosLocation loc;
  // The host working directory is kept when it lies under a mapped drive and its DOS path fits the
  // directory limit; that drive then becomes current with that directory.
  if (getcwd(buffer, sizeof buffer) != nullptr && MapHostPath(buffer, loc) == kDosOk &&
      loc.DosPath().size() <= kDosDirectoryPathMax) {
    state.current_drive = loc.drive;
    state.drives[loc.drive - 1].dos_names = loc.dos_names;
    state.drives[loc.drive - 1].host_names = loc.host_names;
    return;
  }
  // Otherwise the host follows the default drive's root, and a failed chdir is ignored.
  FollowWithHostDirectory();
}

int DosCurrentDrive() { return Dos().current_drive; }

bool DosDriveExists(int drive) { return ValidDrive(ResolveDrive(drive)); }

DosResult DosGetCurDir(int drive, std::string& out) {
  drive = ResolveDrive(drive);
  if (!ValidDrive(drive)) return kDosInvalidDrive;
  std::string path(1, static_cast<char>('A' + drive - 1));
  // Gives "C:\DOS" for a subdirectory and "C:\" at the root; the OEM text is turned to ANSI only
  // after the path is built.
  path += ":" + JoinDosNames(Dos().drives[drive - 1].dos_names);
  out = OemToAnsi(path);
  return kDosOk;
}

DosResult DosChDir(std::string_view path) {
  if (path.empty()) return kDosPathNotFound;
  DosLocation loc;
  int result = LocateDirectory(path, loc);
  if (result != kDosOk) return result;
  DosState& state = Dos();
  // The host directory changes only when the drive becomes current, and before any state is
  // written, so a failed chdir leaves both the host and the DOS state unchanged.
  bool becomes_current = loc.explicit_drive || loc.drive == state.current_drive;
  if (becomes_current && chdir(loc.host_dir.c_str()) != 0) return kDosPathNotFound;
  state.drives[loc.drive - 1].dos_names = loc.dos_names;
  state.drives[loc.drive - 1].host_names = loc.host_names;
  if (becomes_current) state.current_drive = loc.drive;
  return kDosOk;
}

int64_t DosDiskFree(int drive) {
  drive = ResolveDrive(drive);
  if (!ValidDrive(drive)) return -1;
  struct statvfs fs {};
  if (statvfs(DriveRoot(drive).c_str(), &fs) != 0) return -1;
  // Counts the blocks open to unprivileged users: 1000 free blocks of 4096 bytes give 4096000. -1
  // means a bad drive or a failed statvfs.
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

int64_t DosDiskSize(int drive) {
  drive = ResolveDrive(drive);
  if (!ValidDrive(drive)) return -1;
  struct statvfs fs {};
  if (statvfs(DriveRoot(drive).c_str(), &fs) != 0) return -1;
  // Uses f_blocks, so the size includes reserved blocks that DosDiskFree leaves out.
  return static_cast<int64_t>(fs.f_blocks) * static_cast<int64_t>(fs.f_frsize);
}
