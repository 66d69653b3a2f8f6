/*
 * Checks the three formatters behind each line of a tree listing: the date and time text made from
 * a packed DOS stamp, the attribute text, and the full line with its columns. Dates print as
 * day/month/year. The hour uses a 12-hour clock with an am/pm suffix, where hours 13 to 23 become
 * 01 to 11pm, 12 stays 12am and 0 prints as 00am.
 */
#include "commands/tree_listing_line.h"

#include <gtest/gtest.h>

#include "commands/tree_engine.h"
#include "platform/dos.h"

namespace {

// A date and time, together with the text FileDateTimeText must make from its packed stamp.
struct StampCase {
  int year, month, day, hour, minute;
  const char* text;
};

// The cases include 1980 and 2107, the first and last years the packed date covers.
TEST(FileDateTimeText, AfternoonHoursCountFromOneAndNoonStaysAm) {
  const StampCase cases[] = {
      {1993, 3, 7, 14, 5, "07/03/1993  02:05pm"},
      {1993, 3, 7, 12, 30, "07/03/1993  12:30am"},
      {1993, 3, 7, 13, 5, "07/03/1993  01:05pm"},
      {2001, 12, 31, 0, 0, "31/12/2001  00:00am"},
      {2024, 1, 1, 23, 59, "01/01/2024  11:59pm"},
      {1980, 1, 1, 9, 7, "01/01/1980  09:07am"},
      {2107, 12, 31, 11, 0, "31/12/2107  11:00am"},
  };
  for (const StampCase& c : cases) {
    const uint32_t stamp = PackDosDateTime(c.year, c.month, c.day, c.hour, c.minute, 0);
    EXPECT_EQ(FileDateTimeText(stamp), c.text) << c.text;
  }
}

// Letters come out in H, R, S, A order whatever the order of the bits; no bits at all gives <N/A>,
// and the directory or volume bit replaces every letter.
TEST(TreeAttributeText, LettersInHrsaOrderAndTheSpecialWords) {
  const struct {
    uint8_t attr;
    const char* text;
  } cases[] = {
      {kAttrHidden | kAttrReadOnly | kAttrArchive, "<HRA>"},
      {kAttrArchive, "<A>"},
      {kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive, "<HRSA>"},
      {0, "<N/A>"},
      {kAttrDirectory, "<DIR>"},
      {kAttrDirectory | kAttrHidden, "<DIR>"},
      {kAttrVolumeId, "<Label>"},
      {kAttrVolumeId | kAttrArchive, "<Label>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TreeAttributeText(c.attr), c.text) << c.text;
}

// After four spaces, the name and the right-aligned size fill 24 columns, as in "README.TXT" plus
// 10 spaces plus "1234"; the attribute field is 8 wide; a directory shows no size even when it has
// one, and a size of 0 still prints as 0.
TEST(TreeListingLine, ColumnsOfFileAndDirectory) {
  SearchRec file;
  file.name = "README.TXT";
  file.attr = kAttrArchive;
  file.size = 1234;
  file.time = PackDosDateTime(1993, 3, 7, 14, 5, 0);
  EXPECT_EQ(TreeListingLine(file),
            "    README.TXT          1234  <A>     07/03/1993  02:05pm");

  SearchRec directory = file;
  directory.name = "SUB";
  directory.attr = kAttrDirectory;
  directory.size = 4096;
  EXPECT_EQ(TreeListingLine(directory),
            "    SUB                       <DIR>   07/03/1993  02:05pm");

  SearchRec empty = file;
  empty.name = "E";
  empty.attr = 0;
  empty.size = 0;
  EXPECT_EQ(TreeListingLine(empty), "    E                      0  <N/A>   07/03/1993  02:05pm");
}

}  // namespace
