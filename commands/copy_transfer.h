// The block loop of the copy engine, apart from the files it moves bytes between so
// that a full disk or a failing source can be shown without a real one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/dos.h"

// Moves one block of at most `count` bytes from the source to the target, through
// `buffer` or without it (the kernel may move the bytes itself). Returns kDosOk or a
// DOS error code. `got` is what the source gave, fewer than asked only at its end;
// `written` is what the target took, fewer than `got` only when its disk is full.
using BlockStep =
    std::function<DosResult(void* buffer, size_t count, size_t& got, size_t& written)>;

// The two halves of a step done apart: each returns kDosOk or a DOS error code, with
// `done` the byte count moved.
using BlockReader = std::function<DosResult(void* buffer, size_t count, size_t& done)>;
using BlockWriter = std::function<DosResult(const void* buffer, size_t count, size_t& done)>;

struct TransferCounts {
  int64_t bytes_read = 0;
  int64_t bytes_written = 0;
  int error = 0;             // the first DOS error of the loop, which ends it; 0 when none
  bool short_write = false;  // the target took less than a block (a full disk): error is set
};

// Copies until the source ends, a step fails or a write comes back short; a short
// write ends the loop at once with kDosDiskFull, so nothing is written after the gap.
// `pump` runs after each block's read and again after its write, and also before each
// read when `pump_before_read`.
[[nodiscard]] TransferCounts TransferBlocks(const BlockStep& step, size_t buffer_size,
                                            bool pump_before_read,
                                            const std::function<void()>& pump);
// The same loop over a separate reader and writer.
[[nodiscard]] TransferCounts TransferBlocks(const BlockReader& read, const BlockWriter& write,
                                            size_t buffer_size, bool pump_before_read,
                                            const std::function<void()>& pump);
