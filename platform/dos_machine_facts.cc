// The DOS version and the memory figures of the emulated machine.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/memory_facts.h"

namespace {

// Conventional memory as BIOS interrupt 12h reports it on every PC of the era.
constexpr uint32_t kConventionalMemoryKb = 640;
// Where a program's prefix lies on a DOS 6 machine with HIMEM, a mouse driver and
// SMARTDRV loaded: 60 KB of the conventional memory are taken below it.
constexpr uint16_t kProgramPrefixSegment = 0x0F00;
// Extended memory starts above the first megabyte.
constexpr uint64_t kFirstMegabyteKb = 1024;

}  // namespace

uint16_t DosVersion() {
  return static_cast<uint16_t>(Machine().dos_major | Machine().dos_minor << 8);
}

uint32_t DosConventionalMemoryKb() { return kConventionalMemoryKb; }

uint16_t DosProgramPrefixSegment() { return kProgramPrefixSegment; }

uint32_t DosExtendedMemoryKb() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  uint64_t value = 0;
  std::string unit;
  while (in >> key >> value) {
    std::getline(in, unit);
    if (key == "MemTotal:") {
      if (value <= kFirstMegabyteKb) return 0;
      uint64_t extended = value - kFirstMegabyteKb;
      return extended > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(extended);
    }
  }
  return 0;
}
