// The texts of FREE and MEM that do not depend on the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/system_info.h"
#include "platform/memory_facts.h"

namespace {

TEST(FreeSpaceLine, Table) {
  struct Case {
    int64_t bytes;
    std::string line;
  };
  const Case cases[] = {
      {3932160, "3932160 Bytes (3.75Mb) Free on Drive C"},
      {1048576, "1048576 Bytes (1.00Mb) Free on Drive C"},
      {1048575, "1048575 Bytes (1024.00Kb) Free on Drive C"},
      {0, "0 Bytes (0.00Kb) Free on Drive C"},
      {512, "512 Bytes (0.50Kb) Free on Drive C"},
      {-1, "-1 Bytes (-0.00Kb) Free on Drive C"},
      {1536, "1536 Bytes (1.50Kb) Free on Drive C"},
      {5, "5 Bytes (0.00Kb) Free on Drive C"},
      {1048571, "1048571 Bytes (1024.00Kb) Free on Drive C"},  // 1023.995 rounds up
      // Sizes are 64-bit and never wrap.
      {int64_t{5} << 40, "5497558138880 Bytes (5242880.00Mb) Free on Drive C"},
  };
  for (const Case& c : cases) EXPECT_EQ(FreeSpaceLine(c.bytes, 'C'), c.line) << c.bytes;
}

TEST(WindowsModeText, Flags) {
  EXPECT_EQ(WindowsModeText(0x20), "Enhanced Mode");
  EXPECT_EQ(WindowsModeText(0x30), "Enhanced Mode");
  EXPECT_EQ(WindowsModeText(0x10), "Standard Mode");
  EXPECT_EQ(WindowsModeText(0), "Real Mode");
}

}  // namespace

namespace {

// The two figures the machine adds for MEM.
TEST(MemoryFacts, PrefixSegmentAndGdiHeap) {
  EXPECT_EQ(DosProgramPrefixSegment(), 0x0F00);
  const uint32_t heap = GetHeapSpaces("gdi");
  EXPECT_EQ(heap >> 16, 0xFFFFu);
  EXPECT_LE(heap & 0xFFFF, heap >> 16);
}

}  // namespace
