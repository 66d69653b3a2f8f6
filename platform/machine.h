// The emulated machine: the prefix directory and its platform.ini, read once at start.
// Both programs call LoadMachine() first; tests build a MachineConfig of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct PrinterMapping {
  std::string destination;  // "" not ready; "|command args" a process; else a host file
};

struct MachineConfig {
  std::string prefix;                      // host path of $NUV_PREFIX
  std::array<std::string, 26> drive_roots; // host root of each drive A..Z, "" none
  std::array<PrinterMapping, 5> printers;  // PRN, LPT1..LPT4
  int64_t clock_offset_seconds = 0;
  int clock_offset_hundredths = 0;         // 0..99, added to the seconds
  bool lower_case_names = true;            // [names] case=lower|upper
  uint32_t win_flags = 0x20;               // [windows] mode: enhanced 0x20, standard 0x10, real 0
  uint8_t windows_major = 3, windows_minor = 10;
  uint8_t dos_major = 6, dos_minor = 22;
  // Directory searches take each entry's type from the host's directory listing where
  // it gives one. False reads every type with a stat instead, as on a file system
  // whose listings give none (tests of that path).
  bool entry_types_from_listing = true;
};

// Creates what is missing in the prefix (never overwriting), reads platform.ini and
// sets the current drive and directory from the host working directory.
// `data_dir` is where shipped files (help files, default NUV.INI) are found; "" looks
// beside the program and in the install location.
// Returns false with `error` set when the prefix cannot be made.
bool LoadMachine(const std::string& data_dir, std::string& error);
// Installs a configuration directly (tests); resets current directories.
void SetMachine(const MachineConfig& config);
const MachineConfig& Machine();
// Stores a new clock offset in platform.ini (shared by both programs): whole
// seconds, plus hundredths (0..99) written as a decimal fraction when not 0.
bool SaveClockOffset(int64_t offset_seconds, int offset_hundredths = 0);
