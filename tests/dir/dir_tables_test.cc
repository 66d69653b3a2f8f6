// The listing's tables hold entries as found; the two formats make the lines from
// them: the shell's sizes in bytes on lines of 49, the executor's kilobytes on 46.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/dir_format.h"
#include "commands/dir_tables.h"
#include "platform/dos.h"
#include "tests/tree/machine_fixture.h"

namespace {

using ::testing::ElementsAre;

// All four attribute bits, which the listing shows as "<HRSA>".
constexpr uint8_t kAllFour = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

// Every file is stamped 1 June at 10:00 of the given year and carries only the archive bit unless
// told otherwise.
ListedEntry File(const char* name, uint64_t size, int year, uint8_t attr = kAttrArchive) {
  return {name, size, PackDosDateTime(year, 6, 1, 10, 0, 0), attr};
}
// Directories have size 0 and the stamp shown as "02/01/1999  03:04".
ListedEntry Directory(const char* name) {
  return {name, 0, PackDosDateTime(1999, 1, 2, 3, 4, 0), kAttrDirectory};
}

// A directory of two subdirectories and the files the order tests use, in the order
// a search found them.
DirTables OrderTables() {
  DirTables tables;
  // Stored out of name order, so the tests can see directories being sorted.
  tables.directories = {Directory("SUB"), Directory(".."), Directory(".")};
  tables.files = {File("ZETA.A", 99999, 1995), File("ALL.SYS", 1234, 2001, kAllFour),
                  File("SMALL.TXT", 7, 1982),  File("BIG.TXT", 12345, 2008),
                  File("MAKEFILE", 1000, 1999), File("EMPTY.B", 0, 1990)};
  return tables;
}

// The name of each line ("" for a line too short to hold one).
std::vector<std::string> NamesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  // Takes the characters from position 1 up to the next blank. For example " ALL.SYS
  // <HRSA>..." gives "ALL.SYS".
  for (const std::string& line : lines) names.push_back(line.substr(1, line.find(' ', 1) - 1));
  return names;
}

// Sets at most one key switch. "name" sets none, so name order is what an empty DirSwitches gives.
DirSwitches Order(const char* order) {
  DirSwitches switches;
  switches.by_size = order == std::string("size");
  switches.by_date = order == std::string("date");
  switches.by_extension = order == std::string("extension");
  return switches;
}

struct FormatOrderCase {
  const char* order;
  std::vector<std::string> shell;
  std::vector<std::string> executor;  // the size key compares kilobytes
};

// By date, SMALL.TXT (1982) is expected between ALL.SYS (2001) and BIG.TXT (2008). By extension,
// MAKEFILE with none comes first, then .A, .B, .SYS, and the two .TXT files by name.
TEST(DirFormatTables, EveryOrderInBothFormats) {
  const FormatOrderCase cases[] = {
      {"name",
       {"ALL.SYS", "BIG.TXT", "EMPTY.B", "MAKEFILE", "SMALL.TXT", "ZETA.A"},
       {"ALL.SYS", "BIG.TXT", "EMPTY.B", "MAKEFILE", "SMALL.TXT", "ZETA.A"}},
      // Bytes: an empty size column first, and " <HRSA>" sorts ten times higher.
      // Kilobytes compared as text: 0k, the two files of 1k by name, 12k, then the
      // full attribute set's 1k (one blank shorter, so read as "1k" against "12k"),
      // and 97k.
      {"size",
       {"EMPTY.B", "SMALL.TXT", "MAKEFILE", "ALL.SYS", "BIG.TXT", "ZETA.A"},
       {"EMPTY.B", "MAKEFILE", "SMALL.TXT", "BIG.TXT", "ALL.SYS", "ZETA.A"}},
      {"date",
       {"EMPTY.B", "ZETA.A", "MAKEFILE", "ALL.SYS", "SMALL.TXT", "BIG.TXT"},
       {"EMPTY.B", "ZETA.A", "MAKEFILE", "ALL.SYS", "SMALL.TXT", "BIG.TXT"}},
      {"extension",
       {"MAKEFILE", "ZETA.A", "EMPTY.B", "ALL.SYS", "BIG.TXT", "SMALL.TXT"},
       {"MAKEFILE", "ZETA.A", "EMPTY.B", "ALL.SYS", "BIG.TXT", "SMALL.TXT"}},
  };
  const DirTables tables = OrderTables();
  // Each case formats the same tables in both formats with the same switches.
  for (const FormatOrderCase& c : cases) {
    const DirLines shell = FormatDirTables(tables, kShellDirFormat, Order(c.order));
    const DirLines executor = FormatDirTables(tables, kExecutorDirFormat, Order(c.order));
    EXPECT_EQ(NamesOf(shell.files), c.shell) << c.order;
    EXPECT_EQ(NamesOf(executor.files), c.executor) << c.order;
    // Directories by name whatever the order: "." and ".." before the rest.
    EXPECT_THAT(NamesOf(shell.directories), ElementsAre(".", "..", "SUB")) << c.order;
    EXPECT_THAT(NamesOf(executor.directories), ElementsAre(".", "..", "SUB")) << c.order;
    // Whatever the key, the lines are the listing lines.
    EXPECT_THAT(shell.files, ::testing::Contains(
                                 " ALL.SYS      <HRSA>      1234  01/06/2001  10:00"));
    EXPECT_THAT(executor.files,
                ::testing::Contains(" ALL.SYS      <HRSA>     1k  01/06/2001  10:00"));
    EXPECT_THAT(shell.files, ::testing::Contains(" EMPTY.B      <A>               01/06/1990  10:00"));
    EXPECT_THAT(executor.files, ::testing::Contains(" EMPTY.B      <A>        0k  01/06/1990  10:00"));
  }
}

// The shell's size column is wide enough for "1234", while the executor's holds "1k". This gives
// lines of 49 and 46 characters.
TEST(DirFormatTables, LinesAreCutToEachFormatsLength) {
  DirTables tables;
  tables.directories = {Directory("SUB")};
  tables.files = {File("README.TXT", 1234, 1993)};
  const DirLines shell = FormatDirTables(tables, kShellDirFormat, DirSwitches{});
  const DirLines executor = FormatDirTables(tables, kExecutorDirFormat, DirSwitches{});
  EXPECT_THAT(shell.directories, ElementsAre(" SUB          <DIR>             02/01/1999  03:04"));
  EXPECT_THAT(shell.files, ElementsAre(" README.TXT   <A>         1234  01/06/1993  10:00"));
  EXPECT_THAT(executor.directories, ElementsAre(" SUB          <DIR>      0k  02/01/1999  03:04"));
  EXPECT_THAT(executor.files, ElementsAre(" README.TXT   <A>        1k  01/06/1993  10:00"));
  EXPECT_EQ(shell.files[0].size(), 49u);
  EXPECT_EQ(executor.files[0].size(), 46u);
}

// Sizes below 1024, except 0, show as 1k. From 1024 on, the size is divided by 1024 and truncated:
// 2047 gives 1k, 2048 gives 2k, 1048575 gives 1023k.
TEST(DirFormatTables, KilobytesRoundUpOnlyBelowOneKilobyte) {
  const struct {
    uint64_t size;
    const char* column;
  } cases[] = {{0, "     0k  "},    {1, "     1k  "},    {500, "     1k  "},
               {1023, "     1k  "}, {1024, "     1k  "}, {2047, "     1k  "},
               {2048, "     2k  "}, {1048575, "  1023k  "}, {1048576, "  1024k  "}};
  for (const auto& c : cases) {
    DirTables tables;
    tables.files = {File("F.DAT", c.size, 2000)};
    const DirLines lines = FormatDirTables(tables, kExecutorDirFormat, DirSwitches{});
    ASSERT_EQ(lines.files.size(), 1u);
    // The nine characters from position 20 are the number, right-aligned in six places, then "k"
    // and two blanks.
    EXPECT_EQ(lines.files[0].substr(20, 9), c.column) << c.size;
  }
}

TEST(DirFormatTables, LowerCaseAndWideItems) {
  DirTables tables;
  tables.directories = {Directory("SUB"), Directory(".")};
  tables.files = {File("B.TXT", 2, 2000), File("A.TXT", 1, 2000)};
  DirSwitches lower;
  lower.lower = true;
  // Lower case applies to both files and directories, and their order is kept: "." before "sub".
  const DirLines executor = FormatDirTables(tables, kExecutorDirFormat, lower);
  EXPECT_THAT(NamesOf(executor.files), ElementsAre("a.txt", "b.txt"));
  EXPECT_THAT(NamesOf(executor.directories), ElementsAre(".", "sub"));
  DirSwitches wide;
  wide.wide = true;
  wide.lower = true;  // wide items keep the name as found
  const DirLines shell = FormatDirTables(tables, kShellDirFormat, wide);
  // Wide items are 15 characters, directories in brackets, sorted with "[.]" before "[SUB]".
  EXPECT_THAT(shell.directories, ElementsAre("[.]            ", "[SUB]          "));
  EXPECT_THAT(shell.files, ElementsAre("A.TXT          ", "B.TXT          "));
}

TEST(DirFormatTables, EntriesBeyondTheSortedOnesFollowInTheOrderFound) {
  DirTables tables;
  tables.files = {File("D", 1, 2000), File("C", 1, 2000), File("B", 1, 2000),
                  File("A", 1, 2000), File("E", 1, 2000)};
  DirFormat format = kExecutorDirFormat;
  // Only the first three files found (D, C and B) are sorted, giving B, C, D. A and E follow in
  // the order found.
  format.sorted = {512, 3};
  const DirLines lines = FormatDirTables(tables, format, DirSwitches{});
  EXPECT_THAT(NamesOf(lines.files), ElementsAre("B", "C", "D", "A", "E"));
}

// C:\T holds SUB and three files of 1500, 2 and 0 bytes. ONE.TXT has a stamp with seconds and the
// read-only and archive bits.
class DirTablesTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    MakeDir("t/sub");
    MakeFile("t/one.txt", std::string(1500, '1'));
    MakeFile("t/two.txt", "22");
    MakeFile("t/three.txt", "");
    Stamp("C:\\T\\ONE.TXT", 2004, 5, 6, 7, 8, 10);
    Attributes("C:\\T\\ONE.TXT", kAttrReadOnly | kAttrArchive);
  }
};

TEST_F(DirTablesTest, EntriesAreKeptAsFound) {
  DirTables tables;
  // Room for 1300 files is far more than the three present, so every entry is stored.
  ASSERT_TRUE(TakeDirTables(tables, {512, 1300}));
  FillDirTables(tables, "C:\\T\\*.*");
  EXPECT_EQ(tables.found.directories, 3u);  // ".", ".." and SUB
  EXPECT_EQ(tables.found.files, 3u);
  EXPECT_EQ(tables.Entries(), 6u);
  // 1500 + 2 + 0 bytes of the three files.
  EXPECT_EQ(tables.total_size, 1502);
  ASSERT_EQ(tables.files.size(), 3u);
  const ListedEntry& one = tables.files[0];
  EXPECT_EQ(one.name, "ONE.TXT");
  EXPECT_EQ(one.size, 1500u);
  // The stamp, including its 10 seconds, is kept exactly as the search found it.
  EXPECT_EQ(one.stamp, PackDosDateTime(2004, 5, 6, 7, 8, 10));
  EXPECT_EQ(one.attr, kAttrReadOnly | kAttrArchive);
  for (const ListedEntry& directory : tables.directories) {
    EXPECT_TRUE(directory.IsDirectory()) << directory.name;
    EXPECT_EQ(directory.size, 0u) << directory.name;
  }
}

TEST_F(DirTablesTest, TheCountingPassSizesTheTablesAndLaterEntriesAreOnlyCounted) {
  const DirCounts counts = CountDirEntries("C:\\T\\*.*");
  EXPECT_EQ(counts.directories, 3u);
  EXPECT_EQ(counts.files, 3u);
  DirTables tables;
  ASSERT_TRUE(TakeDirTables(tables, counts));
  // This file is made after the counts were taken, so the tables have no room for it.
  MakeFile("t/four.txt", "4444");  // made between the two passes
  FillDirTables(tables, "C:\\T\\*.*");
  EXPECT_EQ(tables.files.size(), 3u);
  EXPECT_EQ(tables.found.files, 4u);
  // The unstored file still counts: 1502 + 4 = 1506 bytes, and 4 files found against room for 3.
  EXPECT_EQ(tables.total_size, 1506);
  EXPECT_TRUE(tables.MoreThan(counts));
  // Four files are not more than the executor's sorting limits, so only the room taken from the
  // counts is exceeded.
  EXPECT_FALSE(tables.MoreThan(kExecutorDirFormat.sorted));
}

TEST_F(DirTablesTest, NothingMatchedFillsNothing) {
  EXPECT_EQ(CountDirEntries("C:\\T\\*.XYZ").Total(), 0u);
  // A directory that does not exist counts as nothing, just like a pattern with no match.
  EXPECT_EQ(CountDirEntries("C:\\NOWHERE\\*.*").Total(), 0u);
  DirTables tables;
  // Room for two directories and no files is still taken successfully.
  ASSERT_TRUE(TakeDirTables(tables, {2, 0}));
  FillDirTables(tables, "C:\\T\\*.XYZ");
  EXPECT_EQ(tables.Entries(), 0u);
  // Even with room for two directories, nothing is stored when nothing matches.
  EXPECT_TRUE(tables.directories.empty());
}

}  // namespace
