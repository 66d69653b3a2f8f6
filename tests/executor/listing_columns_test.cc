// The executor's listing columns and window.
#include "executor/listing_window.h"

#include <gtest/gtest.h>

#include "commands/dir_columns.h"
#include "platform/dos.h"

namespace executor_test {
namespace {

struct SizeCase {
  uint64_t size;
  bool directory;
  std::string column;
};

// Sizes from 1 to 2047 bytes show 1k and 2048 shows 2k, so any non-zero size under 1024 reads as
// 1k and larger sizes are cut down to whole kilobytes. A directory shows 0k whatever its size. The
// number is right-aligned in six characters; 5'000'000'000 / 1024 = 4882812 has seven digits and
// widens the column to ten characters rather than being cut.
TEST(ListingSizeColumnTest, Table) {
  const SizeCase cases[] = {
      {0, false, "     0k  "},
      {1, false, "     1k  "},
      {500, false, "     1k  "},
      {1023, false, "     1k  "},
      {1024, false, "     1k  "},
      {2047, false, "     1k  "},
      {2048, false, "     2k  "},
      {4096, true, "     0k  "},
      {5'000'000'000ULL, false, "4882812k  "},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(DirKilobyteSizeColumn(c.size, c.directory), c.column) << c.size;
  }
}

// The name, attribute and size columns plus the packed stamp are joined and cut to
// kDirShortLineMax, which drops the seconds and leaves the date as day/month/year and the time as
// hours and minutes.
TEST(ListingLineTest, CutToFortySixCharacters) {
  const uint32_t stamp = PackDosDateTime(2024, 3, 7, 14, 5, 30);
  const std::string line =
      DirListingLine(DirNameColumn("README.TXT", false), DirAttributeColumn(kAttrArchive),
                     DirKilobyteSizeColumn(2048, false), stamp, kDirShortLineMax);
  EXPECT_EQ(line, " README.TXT   <A>        2k  07/03/2024  14:05");
  EXPECT_EQ(line.size(), 46u);
}

// SSVGA, SVGA and the standard display place the window at x 250, 170 and 120, with 26, 20 and 20
// lines a page.
TEST(ListingWindowTest, PlacedByDisplayWord) {
  EXPECT_EQ(ListingWindowOf(DisplayKind::kSsvga).x, 250);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kSsvga).page_lines, 26);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kSvga).x, 170);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kSvga).page_lines, 20);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kStandard).x, 120);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kStandard).y, 20);
  EXPECT_EQ(ListingWindowOf(DisplayKind::kStandard).page_lines, 20);
}

// The result is not linear in the count: 0 gives 6, 30 gives 37 and 985 gives 1040. From 986 on it
// is a fixed 800, so it drops at that boundary.
TEST(ListingRowsTest, SizedToTheListing) {
  EXPECT_EQ(ListingRows(0), 6);
  EXPECT_EQ(ListingRows(30), 37);
  EXPECT_EQ(ListingRows(985), 985 + 49 + 6);
  EXPECT_EQ(ListingRows(986), 800);
  EXPECT_EQ(ListingRows(1'000'000), 800);
}

}  // namespace
}  // namespace executor_test
