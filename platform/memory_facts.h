// The memory figures of the emulated machine that MEM shows besides those of dos.h
// and windows.h: the running program's prefix segment and a module's local heap.
#pragma once

#include <cstdint>
#include <string_view>

// The segment of the running program's prefix (PSP): everything below it is taken
// by DOS, drivers and resident programs.
[[nodiscard]] uint16_t DosProgramPrefixSegment();
// The local heap of a system module ("gdi", "user"): free bytes in the low word,
// total bytes in the high word, as Windows 3.0 reports them.
[[nodiscard]] uint32_t GetHeapSpaces(std::string_view module);
