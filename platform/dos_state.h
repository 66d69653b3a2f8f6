// Process-wide state of the DOS layer: the current drive and each drive's current
// directory, kept as its chain of DOS names and the host names they map to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/machine.h"

struct DriveState {
  std::vector<std::string> dos_names;   // OEM, upper case; empty at the root
  std::vector<std::string> host_names;  // UTF-8, one per DOS name
};

struct DosState {
  int current_drive = 3;  // 1 = A
  std::array<DriveState, 26> drives;
  uint8_t file_mode = 2;  // process-wide open access mode
};

DosState& Dos();

// Resets every drive to its root and takes the current drive and directory from the
// host working directory (the drive whose root is its longest prefix); without such
// a drive, C:\ (or the first drive there is) becomes current.
void DosResetDrives();

// The machine configuration for the services that change it (the clock offset).
MachineConfig& MutableMachine();

// Host root of a drive (1 = A), "" when the drive does not exist.
const std::string& DriveRoot(int drive);

// "\" or "\DOS\UTIL": a chain of DOS names as DOS writes it (OEM).
std::string JoinDosNames(const std::vector<std::string>& names);
// The host directory of a chain of host names below a drive's root.
std::string JoinHostNames(int drive, const std::vector<std::string>& names);

// Makes the host working directory follow the current directory of the current
// drive. Returns false when the host refuses.
bool FollowWithHostDirectory();
