// The block loop on its own: fake sources and targets stand in for a full disk and
// for a source that fails part-way.
#include "commands/copy_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace {

// A source of `size` bytes that fails with `error` once `fail_after` bytes are read.
struct FakeSource {
  explicit FakeSource(size_t bytes, size_t fail_at = SIZE_MAX, int fail_with = kDosReadFault)
      : size(bytes), fail_after(fail_at), error(fail_with) {}
  size_t size = 0;
  size_t fail_after = SIZE_MAX;
  int error = kDosReadFault;
  size_t position = 0;
  std::vector<size_t> asked;

  int Read(void* buffer, size_t count, size_t& done) {
    asked.push_back(count);
    done = 0;
    if (position >= fail_after) return error;
    done = std::min(count, size - position);
    std::memset(buffer, 'x', done);
    position += done;
    return kDosOk;
  }
};

// A target that takes at most `room` bytes in all, as a disk that fills; further
// writes come back short without an error code.
struct FakeTarget {
  explicit FakeTarget(size_t capacity = SIZE_MAX) : room(capacity) {}
  size_t room = SIZE_MAX;
  std::string data;

  int Write(const void* buffer, size_t count, size_t& done) {
    done = std::min(count, room - data.size());
    data.append(static_cast<const char*>(buffer), done);
    return kDosOk;
  }
};

TransferCounts Transfer(FakeSource& source, FakeTarget& target, size_t buffer, bool before,
                        int* pumps = nullptr) {
  int unused = 0;
  int& count = pumps != nullptr ? *pumps : unused;
  return TransferBlocks(
      [&](void* b, size_t n, size_t& d) { return source.Read(b, n, d); },
      [&](const void* b, size_t n, size_t& d) { return target.Write(b, n, d); }, buffer,
      before, [&] { ++count; });
}

TEST(CopyTransferTest, CopiesInWholeBufferBlocks) {
  struct Case {
    size_t size, buffer;
    size_t reads;  // calls the source sees
  } cases[] = {
      {0, 32768, 1},         {1, 32768, 1},         {32767, 32768, 1},
      {32768, 32768, 2},     {100000, 32768, 4},    {100000, 16384, 7},
      {16384 * 3, 16384, 4},
  };
  for (const Case& c : cases) {
    FakeSource source(c.size);
    FakeTarget target;
    TransferCounts counts = Transfer(source, target, c.buffer, true);
    SCOPED_TRACE(std::to_string(c.size) + " bytes, buffer " + std::to_string(c.buffer));
    EXPECT_EQ(counts.error, 0);
    EXPECT_EQ(counts.bytes_read, static_cast<int64_t>(c.size));
    EXPECT_EQ(counts.bytes_written, static_cast<int64_t>(c.size));
    EXPECT_EQ(target.data.size(), c.size);
    EXPECT_EQ(source.asked.size(), c.reads);
    for (size_t asked : source.asked) EXPECT_EQ(asked, c.buffer);
  }
}

TEST(CopyTransferTest, FirstShortWriteEndsTheLoopAsAFullDisk) {
  struct Case {
    size_t room;        // what the disk takes in all
    size_t reads;       // calls the source sees
    int64_t read, written;
  } cases[] = {
      {40000, 2, 65536, 40000},  // the second block fills the disk part-way
      {32768, 2, 65536, 32768},  // the first block fills it exactly: the second takes nothing
      {0, 1, 32768, 0},          // a disk that takes nothing at all ends at once, no spinning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room));
    FakeSource source(100000);
    FakeTarget target(c.room);
    int pumps = 0;
    const TransferCounts counts = Transfer(source, target, 32768, true, &pumps);
    EXPECT_EQ(counts.error, kDosDiskFull);
    EXPECT_TRUE(counts.short_write);
    EXPECT_EQ(counts.bytes_read, c.read);
    EXPECT_EQ(counts.bytes_written, c.written);
    EXPECT_EQ(source.asked.size(), c.reads);  // nothing read after the short write
    EXPECT_EQ(target.data.size(), c.room);
    EXPECT_EQ(pumps, static_cast<int>(3 * c.reads));  // each block still pumps in full
  }
}

TEST(CopyTransferTest, SourceFailingPartWayEndsTheLoopWithItsError) {
  FakeSource source(100000, 32768, kDosReadFault);
  FakeTarget target;
  TransferCounts counts = Transfer(source, target, 32768, true);
  EXPECT_EQ(counts.error, kDosReadFault);
  EXPECT_EQ(counts.bytes_read, 32768);
  EXPECT_EQ(counts.bytes_written, 32768);
  EXPECT_EQ(source.asked.size(), 2u);  // no read after the failing one
}

TEST(CopyTransferTest, WriteErrorEndsTheLoop) {
  FakeSource source(100000);
  int writes = 0;
  TransferCounts counts = TransferBlocks(
      [&](void* b, size_t n, size_t& d) { return source.Read(b, n, d); },
      [&](const void*, size_t, size_t& d) {
        d = 0;
        ++writes;
        return kDosWriteFault;
      },
      16384, false, [] {});
  EXPECT_EQ(counts.error, kDosWriteFault);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(counts.bytes_read, 16384);
  EXPECT_EQ(counts.bytes_written, 0);
}

TEST(CopyTransferTest, MessagesArePumpedAsEachVariantAsks) {
  // Two full blocks and a short last one: three reads and three writes.
  struct Case {
    bool before_read;
    int pumps;
  } cases[] = {{true, 9}, {false, 6}};
  for (const Case& c : cases) {
    FakeSource source(2 * 16384 + 10);
    FakeTarget target;
    int pumps = 0;
    Transfer(source, target, 16384, c.before_read, &pumps);
    EXPECT_EQ(pumps, c.pumps) << "before_read " << c.before_read;
  }
}

}  // namespace
