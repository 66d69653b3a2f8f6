// The block loop of the copy engine, apart from the files it moves bytes between so
// that a full disk or a failing source can be shown without a real one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/dos.h"

// Each returns kDosOk or a DOS error code; `done` is the byte count moved. A read
// brings back fewer bytes than asked only at the end of the source; a write brings
// back fewer only when the disk is full.
using BlockReader = std::function<DosResult(void* buffer, size_t count, size_t& done)>;
using BlockWriter = std::function<DosResult(const void* buffer, size_t count, size_t& done)>;

struct TransferCounts {
  int64_t bytes_read = 0;
  int64_t bytes_written = 0;
  int error = 0;  // the first DOS error of the loop, which ends it; 0 when none
};

// Copies until the source ends or a call fails. A short write does not end the loop:
// the caller compares the two counters afterwards. `pump` runs after each read and
// after each write, and also before each read when `pump_before_read`.
[[nodiscard]] TransferCounts TransferBlocks(const BlockReader& read, const BlockWriter& write,
                              size_t buffer_size, bool pump_before_read,
                              const std::function<void()>& pump);
