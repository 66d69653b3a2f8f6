#include "commands/copy_transfer.h"

#include <memory>

TransferCounts TransferBlocks(const BlockReader& read, const BlockWriter& write,
                              size_t buffer_size, bool pump_before_read,
                              const std::function<void()>& pump) {
  TransferCounts counts;
  // One buffer per copy, released on every way out.
  auto buffer = std::make_unique_for_overwrite<char[]>(buffer_size);
  for (;;) {
    if (pump_before_read) pump();
    size_t got = 0;
    counts.error = read(buffer.get(), buffer_size, got);
    if (counts.error != 0) break;
    if (got == 0) break;
    counts.bytes_read += static_cast<int64_t>(got);
    pump();
    size_t written = 0;
    counts.error = write(buffer.get(), got, written);
    counts.bytes_written += static_cast<int64_t>(written);
    if (counts.error != 0) break;
    pump();
    if (got < buffer_size) break;  // a short read is the end of the source
  }
  return counts;
}
