/*
 * Tests ScanDirectoryTree and MakeDirectoryPath on a MachineTest machine, where a host directory
 * such as "t/a" appears on drive C as "C:\T\A". Each scan test builds a host tree, may set the
 * current directory with Enter, and compares DirectoryPaths of the returned table with the
 * expected DOS paths. The scan tests cover the order of the entries, which attributes are kept,
 * the table's capacity, the path-length limit, and directory links. Most of them also check that
 * the current directory is the same after the scan. The MakeDirectoryPath tests check on the host
 * which levels the call created.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/tree_engine.h"
#include "platform/machine.h"
#include "tests/tree/machine_fixture.h"

namespace {

using ScanDirectoryTreeTest = MachineTest;

// The table is a pre-order walk with siblings in name order: C:\T comes first, then A and all of
// A's subtree (X, Y, Y\Z), and only then B. Plain files such as FILE.TXT and TOP.TXT never appear
// in it.
TEST_F(ScanDirectoryTreeTest, DepthFirstEachDirectoryBeforeItsSubtree) {
  MakeDir("t/a/x");
  MakeDir("t/a/y/z");
  MakeDir("t/b");
  MakeFile("t/a/file.txt");
  MakeFile("t/top.txt");
  // Starting inside the scanned tree shows that the scan puts the current directory back when it
  // finishes.
  Enter("C:\\T\\A");
  const std::vector<std::string> expected = {"C:\\T",     "C:\\T\\A",        "C:\\T\\A\\X",
                                             "C:\\T\\A\\Y", "C:\\T\\A\\Y\\Z", "C:\\T\\B"};
  EXPECT_EQ(DirectoryPaths(ScanDirectoryTree("C:\\T")), expected);
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\A");
}

TEST_F(ScanDirectoryTreeTest, RelativeStartHiddenDirectoriesAndNoSystemOnes) {
  MakeDir("t/seen");
  MakeDir("t/hid");
  MakeDir("t/sys");
  Attributes("C:\\T\\HID", kAttrDirectory | kAttrHidden);
  Attributes("C:\\T\\SYS", kAttrDirectory | kAttrSystem);
  const std::vector<std::string> expected = {"C:\\T", "C:\\T\\HID", "C:\\T\\SEEN"};
  EXPECT_EQ(DirectoryPaths(ScanDirectoryTree("T")), expected);
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(ScanDirectoryTreeTest, MissingStartGivesAnEmptyTable) {
  // The empty start string does not fall back to the current directory; it gives an empty table,
  // just as a missing path does.
  EXPECT_TRUE(ScanDirectoryTree("C:\\NOWHERE").empty());
  EXPECT_TRUE(ScanDirectoryTree("").empty());
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

// The tree holds 1 + 30 + 900 = 931 directories, more than the table can hold, so the scan keeps
// the first kDirectoryTableCapacity of them in walk order.
TEST_F(ScanDirectoryTreeTest, NineHundredDirectoriesStopAtTheFirst850) {
  // 30 directories of 30 each: 1 + 30 + 900 entries in all.
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) MakeDir("big/d" + std::to_string(100 + i) + "/e" + std::to_string(100 + j));
  }
  Enter("C:\\BIG\\D105");
  const std::vector<std::string> table = DirectoryPaths(ScanDirectoryTree("C:\\BIG"));
  ASSERT_EQ(table.size(), kDirectoryTableCapacity);
  EXPECT_EQ(table[0], "C:\\BIG");
  EXPECT_EQ(table[1], "C:\\BIG\\D100");
  EXPECT_EQ(table[2], "C:\\BIG\\D100\\E100");
  // Each D1xx is followed by its 30 E children, so each group takes 31 slots: D100 is at index 1
  // and D101 is at 1 + 31 = 32.
  EXPECT_EQ(table[32], "C:\\BIG\\D101");
  // 27 whole groups of 31 after the start, then D127 and 11 below it.
  EXPECT_EQ(table[849], "C:\\BIG\\D127\\E110");
  EXPECT_EQ(CurrentDirectory(), "C:\\BIG\\D105");
}

// "C:\DEEP" has 7 characters and each "\LEVELn" adds 7 more, so eight levels reach 63 characters.
// A ninth level would make 70, which is over the 66-character limit.
TEST_F(ScanDirectoryTreeTest, TreeDeeperThanThePathLimitStopsAtTheLimit) {
  std::string relative = "deep";
  for (int i = 0; i < 12; ++i) relative += "/level" + std::to_string(i);  // far past 66
  MakeDir(relative);
  const std::vector<std::string> table = DirectoryPaths(ScanDirectoryTree("C:\\DEEP"));
  ASSERT_FALSE(table.empty());
  for (const std::string& entry : table) EXPECT_LE(entry.size(), kDosDirectoryPathMax) << entry;
  EXPECT_EQ(table.size(), 9u);  // "C:\DEEP" and 8 levels of "\LEVELn" fit in 66
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

// "up" points back to LOOP and "self" points to LOOP itself. The test asserts only that the walk
// ends, that the table stays within its entry and path-length bounds, and that the current
// directory is put back.
TEST_F(ScanDirectoryTreeTest, LoopingLinkEndsWithoutHangingOrCrashing) {
  MakeDir("loop/real");
  std::filesystem::create_directory_symlink("..", Host("loop/real/up"));
  std::filesystem::create_directory_symlink(".", Host("loop/self"));
  Enter("C:\\LOOP\\REAL");
  const std::vector<std::string> table = DirectoryPaths(ScanDirectoryTree("C:\\LOOP"));
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0], "C:\\LOOP");
  EXPECT_LE(table.size(), kDirectoryTableCapacity);
  for (const std::string& entry : table) EXPECT_LE(entry.size(), kDirectoryTablePathMax);
  EXPECT_EQ(CurrentDirectory(), "C:\\LOOP\\REAL");
}

// The scan asks only for directories: plain files are passed over, linked directories
// are not entered, hidden ones are and system ones are not, whether the host's listing
// gives each entry's type or a stat must.
TEST_F(ScanDirectoryTreeTest, SameTableWithAndWithoutTypesInTheListing) {
  MakeDir("mix/alpha/inner");
  MakeDir("mix/hid/deep");
  MakeDir("mix/sys");
  MakeDir("mix/zeta");
  MakeFile("mix/alpha.txt");
  MakeFile("mix/alpha/inner/file.dat");
  MakeFile("mix/beta");
  std::filesystem::create_directory_symlink("alpha", Host("mix/linked"));
  std::filesystem::create_symlink("nowhere", Host("mix/dangling"));
  Attributes("C:\\MIX\\HID", kAttrDirectory | kAttrHidden);
  Attributes("C:\\MIX\\SYS", kAttrDirectory | kAttrSystem);
  const std::vector<std::string> expected = {"C:\\MIX", "C:\\MIX\\ALPHA", "C:\\MIX\\ALPHA\\INNER",
                                             "C:\\MIX\\HID", "C:\\MIX\\HID\\DEEP",
                                             "C:\\MIX\\ZETA"};
  // Each listing mode is scanned twice. The second scan must give the same table as the first, and
  // the current directory must be unchanged between the two.
  for (const bool typed : {true, false}) {
    MachineConfig config = Machine();
    config.entry_types_from_listing = typed;
    SetMachine(config);
    Enter("C:\\MIX\\ZETA");
    EXPECT_EQ(DirectoryPaths(ScanDirectoryTree("C:\\MIX")), expected)
        << (typed ? "typed" : "untyped");
    EXPECT_EQ(CurrentDirectory(), "C:\\MIX\\ZETA");
    EXPECT_EQ(DirectoryPaths(ScanDirectoryTree("C:\\MIX")), expected)
        << "again, from cached tables";
  }
}

using MakeDirectoryPathTest = MachineTest;

// The cases cover backslashes, forward slashes with a trailing separator, a path relative to
// C:\WORK, a path rooted at the drive, and a path whose upper levels already exist.
TEST_F(MakeDirectoryPathTest, CreatesEveryMissingLevel) {
  MakeDir("work");
  Enter("C:\\WORK");
  const struct {
    const char* path;
    const char* host;  // the deepest directory that must exist afterwards
  } cases[] = {
      {"C:\\BACK\\SUB\\DEEP", "back/sub/deep"},
      {"C:/FWD/SUB/", "fwd/sub"},
      {"REL\\SUB", "work/rel/sub"},
      {"\\ROOTED\\SUB", "rooted/sub"},
      {"C:\\BACK\\SUB\\MORE\\", "back/sub/more"},
  };
  for (const auto& c : cases) {
    MakeDirectoryPath(c.path);
    EXPECT_TRUE(std::filesystem::is_directory(Host(c.host))) << c.path;
  }
  // A rooted path is not made below the current directory.
  EXPECT_FALSE(std::filesystem::exists(Host("work/rooted")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

// A name with no separator at all leaves the host unchanged.
TEST_F(MakeDirectoryPathTest, PathWithoutSeparatorCreatesNothing) {
  MakeDirectoryPath("LONELY");
  EXPECT_FALSE(std::filesystem::exists(Host("lonely")));
}

}  // namespace
