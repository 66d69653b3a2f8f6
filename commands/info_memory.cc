// MEM: Windows and DOS memory figures.
#include <cstdint>
#include <string>

#include "commands/system_info.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "platform/memory_facts.h"
#include "platform/windows.h"

namespace {

// A DOS paragraph is 16 bytes, and segment values count paragraphs.
constexpr uint32_t kParagraphBytes = 16;

std::string FirstLine(const SystemFacts& facts) {
  std::string line = " Windows " + facts.windows_version_text + " running in " +
                     WindowsModeText(GetWinFlags());
  // Under Win-OS/2 the OS/2 text takes the place of the DOS version.
  if (facts.windows_name == "Win-OS/2") return line + " under IBM OS/2";
  return line + " under DOS " + facts.dos_version_text;
}

// Whole kilobytes, truncated: 1,535 bytes shows as 1K.
std::string Kilobytes(int64_t bytes) { return LongToText(bytes / 1024) + "K"; }

}  // namespace

std::string WindowsModeText(uint32_t win_flags) {
  // The bits are checked in this order, so a value with both bits set reads as Enhanced; with
  // neither bit set the mode is Real Mode.
  if ((win_flags & kWfEnhanced) != 0) return "Enhanced Mode";
  if ((win_flags & kWfStandard) != 0) return "Standard Mode";
  return "Real Mode";
}

std::string FreeResourcesText(const SystemFacts& facts) {
  if (facts.is_windows31) return LongToText(GetFreeSystemResources()) + "%";
  // Without the Windows 3.1 call, the figure comes from the GDI heap: the low 16 bits are the free
  // part and the high 16 bits the total. For example, 30,000 free of 60,000 gives (3,000,000 +
  // 30,000) / 60,000 = 50%. A zero total gives 0%.
  const uint32_t heap = GetHeapSpaces("gdi");
  const uint32_t free = heap & 0xFFFF;
  const uint32_t total = heap >> 16;
  const uint32_t percent = total == 0 ? 0 : (free * 100 + total / 2) / total;  // rounded
  return LongToText(percent) + "%";
}

void ShowMemory(ProgramInterface& program, const SystemFacts& facts) {
  const int64_t total = int64_t{1024} * DosConventionalMemoryKb();
  // Free conventional memory is everything above this program's prefix segment. For example, 640K
  // total with segment 0x2000 (8,192 paragraphs) gives 655,360 - 131,072 = 524,288 bytes, shown as
  // 512K.
  const int64_t free = total - int64_t{kParagraphBytes} * DosProgramPrefixSegment();
  // The GetFreeSpace bytes are shown in whole K, less one.
  const int64_t windows_free = static_cast<int64_t>(GetFreeSpace() / 1024) - 1;
  program.WriteLine(FirstLine(facts));
  program.WriteLine(" Free Windows System Resources = " + FreeResourcesText(facts));
  program.WriteLine(" Free Windows System Memory    = " + LongToText(windows_free) + "K");
  program.WriteLine(" Total DOS Conventional Memory = " + Kilobytes(total));
  program.WriteLine(" Free  DOS Conventional Memory = " + Kilobytes(free));
  // This figure is right-aligned in five places after the equals sign, unlike the other lines.
  program.WriteLine(" Total Extended Memory in DOS  =" +
                   PadLeft(LongToText(DosExtendedMemoryKb()), 5) + "K");
  program.WriteLine("");
}
