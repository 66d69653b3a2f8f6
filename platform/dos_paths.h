// DOS paths to host paths: drive letters, current directories, ".." that never
// climbs above a root, and the DOS length limits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

struct DosLocation {
  int drive = 0;                         // 1 = A
  bool explicit_drive = false;           // the path named its drive
  std::vector<std::string> dos_names;    // directory chain below the root (OEM)
  std::vector<std::string> host_names;   // the host names of that chain
  std::string host_dir;                  // host path of the directory
  std::string name;                      // last component as typed (OEM); "" for none

  std::string DosDir() const;            // "\" or "\DOS"
  // "C:\DOS" (OEM) and "C:\DOS\NAME" with `last` appended.
  std::string DosPath() const;
  std::string DosPathWith(std::string_view last) const;
  bool AtRoot() const { return dos_names.empty(); }
};

// Parses an ANSI DOS path and resolves every directory on the way to its last
// component, which is left in `name` for the caller. Errors: kDosInvalidDrive,
// kDosPathNotFound (a missing directory, wildcards in a directory, a path past the
// DOS limits), kDosInvalidName (characters DOS refuses).
DosResult LocateParent(std::string_view ansi_path, DosLocation& loc);
// Resolves the whole path as a directory (the last component included).
DosResult LocateDirectory(std::string_view ansi_path, DosLocation& loc);
// Steps into the existing directory `oem_name` below `loc` ("." and ".." included).
DosResult Descend(DosLocation& loc, std::string_view oem_name);

// Maps a host path to its drive and chains of names; kDosPathNotFound when no drive
// holds it or a directory on the way does not exist, kDosFileNotFound when only the
// last name is missing.
DosResult MapHostPath(const std::string& host_path, DosLocation& loc);
