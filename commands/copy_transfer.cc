#include "commands/copy_transfer.h"

#include <memory>

#include "platform/dos.h"

TransferCounts TransferBlocks(const BlockStep& step, size_t buffer_size, bool pump_before_read,
                              const std::function<void()>& pump) {
  TransferCounts counts;
  // One buffer per copy, released on every way out.
  auto buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
  for (;;) {
    if (pump_before_read) pump();
    size_t got = 0;
    size_t written = 0;
    counts.error = step(buffer.get(), buffer_size, got, written);
    counts.bytes_read += static_cast<int64_t>(got);
    counts.bytes_written += static_cast<int64_t>(written);
    if (got > 0) pump();  // the block is read
    if (counts.error != 0 || got == 0) break;
    pump();  // the block is written
    if (written < got) {
      // A full disk: going on would leave a gap in the copy, or spin on a disk that
      // takes nothing more.
      counts.error = kDosDiskFull;
      counts.short_write = true;
      break;
    }
    if (got < buffer_size) break;  // a short read is the end of the source
  }
  return counts;
}

TransferCounts TransferBlocks(const BlockReader& read, const BlockWriter& write,
                              size_t buffer_size, bool pump_before_read,
                              const std::function<void()>& pump) {
  const BlockStep step = [&](void* buffer, size_t count, size_t& got, size_t& written) {
    const DosResult error = read(buffer, count, got);
    if (error != kDosOk) {
      got = 0;  // a failed read gives the copy nothing
      return error;
    }
    return got == 0 ? kDosOk : write(buffer, got, written);
  };
  return TransferBlocks(step, buffer_size, pump_before_read, pump);
}
