// Reading platform.ini into a MachineConfig. Kept apart from the file system so the
// rules can be checked with any text and any host facts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"

// The host facts the defaults depend on.
struct PlatformDefaults {
  std::string home;          // $HOME: drive H ("" no drive H)
  bool lp_available = false; // `lp` on the host PATH: PRN and LPT1 print through it
};

// The configuration of the machine in `prefix` from the text of its platform.ini.
// Drive roots are made absolute ("~" is the home directory, a relative directory
// lies in the prefix) and resolved; a drive whose directory does not exist, or whose
// value is empty, does not exist.
MachineConfig ParsePlatformConfig(const std::string& prefix, std::string_view ini_text,
                                  const PlatformDefaults& defaults);

// The clock offset as platform.ini holds it: "-7200", or "-3600.50" for an offset
// with hundredths. `seconds` is the whole part rounded down, `hundredths` 0..99.
std::string ClockOffsetText(int64_t seconds, int hundredths);
// Reads such a text; false for anything else (the offset then stays 0).
bool ParseClockOffset(const std::string& text, int64_t& seconds, int& hundredths);
