// One named entry of a DOS path: its directory, and the host entry it maps to (or
// the host name a new entry would get).
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_paths.h"

struct DosEntryRef {
  DosLocation loc;          // the directory holding the entry
  bool exists = false;
  bool is_dir = false;
  std::string dos_name;     // the existing DOS name, or the new 8.3 name (OEM)
  std::string host_name;    // UTF-8
  std::string host_path;
  bool DotName() const { return !host_name.empty() && host_name.front() == '.'; }
};

// Finds the entry named by the last component of `ansi_path`. A missing entry is
// kDosFileNotFound unless `for_create`, which then fills in the name a new entry
// gets (kDosInvalidName when DOS would refuse it). A path that names no entry (a
// root, a trailing backslash) is kDosPathNotFound; wildcards and characters DOS
// refuses are kDosInvalidName.
DosResult LocateEntry(std::string_view ansi_path, DosEntryRef& ref, bool for_create);

// True when `host_path` is the current directory of some drive, or holds one.
bool HoldsCurrentDirectory(const std::string& host_path);
