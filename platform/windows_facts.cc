// Mode, version and memory figures of the emulated Windows.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/memory_facts.h"
#include "platform/profile_store.h"
#include "platform/windows.h"

namespace {

// A /proc/meminfo figure in bytes ("MemAvailable:  123456 kB"), nothing when absent.
std::optional<uint64_t> MemInfoBytes(const std::string& text, std::string_view field) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (line.size() > field.size() && line.substr(0, field.size()) == field &&
        line[field.size()] == ':') {
      uint64_t kb = 0;
      for (char c : line.substr(field.size() + 1))
        if (c >= '0' && c <= '9') kb = kb * 10 + static_cast<uint64_t>(c - '0');
      return kb * 1024;
    }
    pos = end + 1;
  }
  return std::nullopt;
}

std::string MemInfo() {
  std::optional<std::string> text = ReadProfileFile("/proc/meminfo");
  return text ? *text : std::string();
}

uint64_t AvailableBytes(const std::string& info) {
  if (auto available = MemInfoBytes(info, "MemAvailable")) return *available;
  return MemInfoBytes(info, "MemFree").value_or(0);
}

}  // namespace

uint32_t GetWinFlags() { return Machine().win_flags; }

uint32_t GetVersion() {
  const MachineConfig& m = Machine();
  // Windows: major in the low byte, minor above it; DOS in the high word with the
  // major version in its high byte, as DOS reports it to Windows programs.
  return static_cast<uint32_t>(m.windows_major) | (static_cast<uint32_t>(m.windows_minor) << 8) |
         (static_cast<uint32_t>(m.dos_minor) << 16) | (static_cast<uint32_t>(m.dos_major) << 24);
}

uint64_t GetFreeSpace() { return AvailableBytes(MemInfo()); }

int GetFreeSystemResources() {
  std::string info = MemInfo();
  uint64_t total = MemInfoBytes(info, "MemTotal").value_or(0);
  if (total == 0) return 0;
  uint64_t percent = AvailableBytes(info) * 100 / total;
  return static_cast<int>(percent > 100 ? 100 : percent);
}

uint32_t GetHeapSpaces(std::string_view) {
  // A 64 KB heap whose free share is the host's available share of its memory.
  constexpr uint64_t kHeapBytes = 0xFFFF;
  std::string info = MemInfo();
  uint64_t total = MemInfoBytes(info, "MemTotal").value_or(0);
  uint64_t available = AvailableBytes(info);
  uint64_t free = total == 0 ? 0 : (available > total ? total : available) * kHeapBytes / total;
  return static_cast<uint32_t>(free) | static_cast<uint32_t>(kHeapBytes << 16);
}
