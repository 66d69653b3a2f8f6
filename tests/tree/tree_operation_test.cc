/*
 * Runs TreeOperation end to end on an in-process drive C for listings, paging, flat and recursive
 * copies, deletes and whole-tree removal, and for hard trees with hundreds of directories, paths
 * past the DOS limit or directory symlinks. Each test lays out host files, sets their DOS stamps
 * or attributes and a current directory, and runs the operation with the keys to be typed. It then
 * checks the transcript, the host files left behind, the return value and where the current
 * directory ends up. Among the shown tests, the return value is true only when ESC ends a listing
 * at its page prompt.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands/tree_engine.h"
#include "tests/tree/machine_fixture.h"
#include "tests/support/test_program.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Same overlap-counting search as in the TYPE tests, used here to check that the page prompt
// appears only once.
size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// result_ receives TreeOperation's return value from inside the lambda that Run calls.
class TreeOperationTest : public MachineTest {
 protected:
  // C:\T with A.TXT (3 bytes) and S\B.TXT (5 bytes), started from C:\T\S.
  void MakeSmallTree() {
    // Sizes of 3 and 5 bytes give the total of 8 that the listing and delete tests expect.
    MakeFile("t/a.txt", "abc");
    MakeFile("t/s/b.txt", "12345");
    // Stamped at 14:05 and 12:30, these files list as 02:05pm and 12:30am.
    Stamp("C:\\T\\A.TXT", 1993, 3, 7, 14, 5);
    Stamp("C:\\T\\S\\B.TXT", 1993, 3, 7, 12, 30);
    // The walk starts away from here, so the tests can check it returns to C:\T\S.
    Enter("C:\\T\\S");
  }
  bool result_ = false;
};

// Empty mode and argument mean a listing: each directory that has matches is headed by its path
// between blank lines, and the totals come last.
TEST_F(TreeOperationTest, ListingShowsEachDirectoryItsEntriesAndTotals) {
  MakeSmallTree();
  const std::string out =
      Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\T\\*.TXT", "", ""); });
  EXPECT_FALSE(result_);
  EXPECT_EQ(out,
            "\n"
            "C:\\T\n"
            "\n"
            "    A.TXT                  3  <A>     07/03/1993  02:05pm\n"
            "\n"
            "C:\\T\\S\n"
            "\n"
            "    B.TXT                  5  <A>     07/03/1993  12:30am\n"
            "\n"
            "    2 files, occupying 8 bytes.\n");
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\S");
}

// With *.*, S is listed as a <DIR> entry and counts in the total, so 3 = A.TXT, S and B.TXT, while
// "." and ".." are never printed.
TEST_F(TreeOperationTest, ListingShowsSubdirectoriesButNeverDots) {
  MakeSmallTree();
  const std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\T\\*.*", "", "")); });
  EXPECT_THAT(out, HasSubstr("    S                         <DIR>   "));
  EXPECT_THAT(out, Not(HasSubstr("    .   ")));
  EXPECT_THAT(out, Not(HasSubstr("    ..  ")));
  EXPECT_THAT(out, HasSubstr("    3 files, occupying "));
}

// A bare pattern starts at the root of the current drive, so C:\T is walked even though the
// current directory is inside it.
TEST_F(TreeOperationTest, PatternWithoutDirectoryWalksTheWholeDrive) {
  MakeSmallTree();
  const std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "*.TXT", "", "")); });
  EXPECT_THAT(out, HasSubstr("\nC:\\T\n"));
  EXPECT_THAT(out, HasSubstr("\nC:\\T\\S\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\S");
}

// An empty pattern writes nothing at all, not even totals.
TEST_F(TreeOperationTest, EmptyPatternDoesNothing) {
  const std::string out = Run("", [&] { result_ = TreeOperation(TestProgram(), "", "", ""); });
  EXPECT_FALSE(result_);
  EXPECT_EQ(out, "");
}

// A start directory that does not exist still ends with zero totals.
TEST_F(TreeOperationTest, MissingStartDirectoryListsNothing) {
  const std::string out = Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\NONE\\*.*", "", ""); });
  EXPECT_FALSE(result_);
  EXPECT_EQ(out, "\n    0 files, occupying 0 bytes.\n");
}

// Adds 30 one-byte files, F10 to F39, in C:\P on top of the base fixture.
class TreePagingTest : public TreeOperationTest {
 protected:
  void SetUp() override {
    TreeOperationTest::SetUp();
    for (int i = 10; i < 40; ++i) MakeFile("p/f" + std::to_string(i) + ".txt", "1");
  }
};

// "\r" answers the only prompt; the page is 3 + 1 + 1 + 16 = 21 lines, and the other 14 files fit
// after it, so no second prompt comes.
TEST_F(TreePagingTest, LongListingStopsAfter21LinesAndGoesOnWithEnter) {
  const std::string out = Run("\r", [&] { result_ = TreeOperation(TestProgram(), "C:\\P\\*.*", "", ""); });
  EXPECT_FALSE(result_);
  // The header counts 3 and the hidden "." and ".." 1 each: the 16th file fills the page.
  EXPECT_THAT(out, HasSubstr("    F25.TXT "));
  const size_t prompt = out.find("Press ENTER to continue, or ESC to finish ... ");
  ASSERT_NE(prompt, std::string::npos);
  EXPECT_LT(out.find("    F25.TXT "), prompt);
  EXPECT_GT(out.find("    F26.TXT "), prompt);
  EXPECT_EQ(Occurrences(out, "Press ENTER"), 1u);
  EXPECT_THAT(out, HasSubstr("    30 files, occupying 30 bytes.\n"));
}

// After ESC the operation returns true, prints no totals, and leaves the current directory where
// it was set, C:\P.
TEST_F(TreePagingTest, EscapeAtThePromptEndsWithoutTotals) {
  Enter("C:\\P");
  const std::string out = Run("\x1b", [&] { result_ = TreeOperation(TestProgram(), "C:\\P\\*.*", "", ""); });
  EXPECT_TRUE(result_);
  EXPECT_THAT(out, HasSubstr("    F25.TXT "));
  EXPECT_THAT(out, Not(HasSubstr("F26.TXT")));
  EXPECT_THAT(out, Not(HasSubstr("files, occupying")));
  EXPECT_EQ(CurrentDirectory(), "C:\\P");
}

// COPY with an empty argument prints the notice and then does an ordinary listing with the usual
// totals.
TEST_F(TreeOperationTest, CopyWithoutTargetOnlyLists) {
  MakeSmallTree();
  const std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\T\\*.TXT", "COPY", "")); });
  EXPECT_THAT(out, HasSubstr("No target directory has been specified.\n"
                             "I will only do a listing of matching files.\n\n"));
  EXPECT_THAT(out, HasSubstr("    2 files, occupying 8 bytes.\n"));
}

// Answering "n" to the box for the missing target ends the copy: nothing is created, the current
// directory is restored, and the result is false.
TEST_F(TreeOperationTest, MissingTargetAnsweredNoCopiesNothing) {
  MakeSmallTree();
  const std::string out =
      Run("n", [&] { result_ = TreeOperation(TestProgram(), "C:\\T\\*.TXT", "COPY", "C:\\NEWDST"); });
  EXPECT_FALSE(result_);
  EXPECT_THAT(out, HasSubstr("BOX Attention"));
  EXPECT_THAT(out, HasSubstr("| \"C:\\NEWDST\"\n| This directory cannot be found.\n"
                             "| Should I create it? If you answer\n"
                             "| \"NO\", then I will stop now.\n"));
  EXPECT_THAT(out, HasSubstr("File copy operation has been aborted.\n"));
  EXPECT_FALSE(fs::exists(Host("newdst")));
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\S");
}

// Answering "y" fails here because C:\NO does not exist, so no file is copied.
TEST_F(TreeOperationTest, MissingTargetThatCannotBeMadeStops) {
  MakeSmallTree();
  const std::string out =
      Run("y", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\T\\*.TXT", "COPY", "C:\\NO\\SUCH\\DST")); });
  EXPECT_THAT(out, HasSubstr("I could not create the directory C:\\NO\\SUCH\\DST\n"));
  EXPECT_THAT(out, Not(HasSubstr("COPIED")));
}

// A recursive copy of *.* from a root brings a warning box, and "n" stops everything before any
// file reaches DST.
TEST_F(TreeOperationTest, RecursiveCopyFromRootForEveryFileAsksAndNoStops) {
  MakeDir("dst");
  MakeSmallTree();
  const std::string out =
      Run("n", [&] { result_ = TreeOperation(TestProgram(), "C:\\*.*", "COPY", "C:\\DST /S"); });
  EXPECT_FALSE(result_);
  EXPECT_THAT(out, HasSubstr("BOX \"C:\\\""));
  EXPECT_THAT(out, HasSubstr("| You want to copy ALL the files on\n"
                             "| this drive! This WILL cause a lot\n"
                             "| of problems. Also, I will NOT create\n"
                             "| directories while copying the files.\n"
                             "| Should I go on anyway?\n"));
  EXPECT_THAT(out, HasSubstr("\nThe COPYTREE process has been aborted.\n\n"));
  EXPECT_TRUE(fs::is_empty(Host("dst")));
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\S");
}

// A recursive copy from a root with any other pattern only gives the bell warning and goes on as a
// flat copy with no key needed; no file matches .ZZZ, so 0 are copied.
TEST_F(TreeOperationTest, RecursiveCopyFromRootWithOtherPatternWarnsAndCopiesFlat) {
  MakeDir("dst");
  const std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\*.ZZZ", "COPY", "C:\\DST /S")); });
  EXPECT_THAT(out, HasSubstr("\a\n"
                             "Do not try to copy the tree of the ROOT directory\n"
                             "of a drive. I WILL copy the files, but without\n"
                             "creating any subdirectories on the target\n"
                             "drive/directory.\n"
                             "\n"
                             "Scanning directories ... \n"));
  EXPECT_THAT(out, HasSubstr("\n    0 files COPIED.\n"));
}

// Subdirectories are recreated under the target where they lead to matches: X.TXT goes to DST\A,
// and Z.TXT to DST\E\F although E has no match of its own; SKIP.DOC does not match and stays
// behind.
TEST_F(TreeOperationTest, RecursiveCopyRecreatesTheTreeBelowTheTarget) {
  MakeFile("src/top.txt", "t");
  MakeFile("src/a/x.txt", "xx");
  MakeFile("src/a/skip.doc", "no");
  MakeFile("src/e/f/z.txt", "zzz");  // E itself holds no match
  MakeDir("dst");
  Enter("C:\\SRC\\A");
  const std::string out =
      Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\SRC\\*.TXT", "COPY", "C:\\DST /S"); });
  EXPECT_FALSE(result_);
  EXPECT_EQ(ReadHostFile(Host("dst/top.txt")), "t");
  EXPECT_EQ(ReadHostFile(Host("dst/a/x.txt")), "xx");
  EXPECT_EQ(ReadHostFile(Host("dst/e/f/z.txt")), "zzz");
  EXPECT_FALSE(fs::exists(Host("dst/a/skip.doc")));
  EXPECT_THAT(out, HasSubstr("    Copying X.TXT to C:\\DST\\A ... \n"));
  EXPECT_THAT(out, HasSubstr("    Copying TOP.TXT to C:\\DST ... \n"));
  EXPECT_THAT(out, HasSubstr("\n    3 files COPIED.\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\SRC\\A");
}

// The target is 11 + 6 × 9 = 65 characters; adding "\SUBDIR01" makes 74, so that directory cannot
// be made and X.TXT is copied into the target itself.
TEST_F(TreeOperationTest, TargetSubdirectoryThatCannotBeMadeTakesTheFilesItself) {
  MakeFile("src/subdir01/x.txt", "xx");
  // C:\DST12345\DST12345\... is 60 characters; one more level passes DOS's 66.
  std::string host = "dst12345";
  std::string dos = "C:\\DST12345";
  for (int i = 0; i < 6; ++i) {
    host += "/dst12345";
    dos += "\\DST12345";
  }
  MakeDir(host);
  ASSERT_EQ(dos.size(), 65u);
  const std::string out =
      Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\SRC\\*.TXT", "COPY", dos + " /S")); });
  std::string unwrapped = out;  // the long lines wrap at the console's 80th column
  // Removing the newlines lets a message the console wrapped be matched as one string, which is
  // why the copy line follows it directly.
  std::erase(unwrapped, '\n');
  EXPECT_THAT(unwrapped, HasSubstr("Could not create " + dos + "\\SUBDIR01. Will copy to " +
                                   dos + "    Copying X.TXT to " + dos + " ... "));
  EXPECT_EQ(ReadHostFile(Host(host + "/x.txt")), "xx");
  EXPECT_THAT(out, HasSubstr("    1 files COPIED.\n"));
}

// A flat copy takes B.TXT out of subdirectory S and puts it directly in C:\FLAT.
TEST_F(TreeOperationTest, FlatCopyPutsEveryMatchIntoTheTarget) {
  MakeSmallTree();
  MakeDir("flat");
  const std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\T\\*.TXT", "COPY", "C:\\FLAT")); });
  EXPECT_EQ(ReadHostFile(Host("flat/a.txt")), "abc");
  EXPECT_EQ(ReadHostFile(Host("flat/b.txt")), "12345");
  EXPECT_THAT(out, HasSubstr("    Copying B.TXT to C:\\FLAT ... \n"));
  EXPECT_THAT(out, HasSubstr("    2 files COPIED.\n"));
}

// A plain delete removes only the matching files, leaves KEEP.DOC and directory S, and reports the
// 3 + 5 bytes freed.
TEST_F(TreeOperationTest, DeleteRemovesMatchesAndKeepsDirectories) {
  MakeSmallTree();
  MakeFile("t/keep.doc");
  const std::string out =
      Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\T\\*.TXT", "DELETE", ""); });
  EXPECT_FALSE(result_);
  EXPECT_THAT(out, HasSubstr("    Deleting C:\\T\\A.TXT ... \n"));
  EXPECT_THAT(out, HasSubstr("    Deleting C:\\T\\S\\B.TXT ... \n"));
  EXPECT_THAT(out, HasSubstr("    2 files DELETED. 8 bytes freed up.\n"));
  EXPECT_FALSE(fs::exists(Host("t/a.txt")));
  EXPECT_FALSE(fs::exists(Host("t/s/b.txt")));
  EXPECT_TRUE(fs::exists(Host("t/keep.doc")));
  EXPECT_TRUE(fs::is_directory(Host("t/s")));
  EXPECT_EQ(CurrentDirectory(), "C:\\T\\S");
}

// DELETE-TREE removes everything, including a system, hidden and read-only file and the empty
// directories; it prints a NUKEing line for each directory rather than one line per file, and
// shows no box.
TEST_F(TreeOperationTest, TreeRemovalTakesProtectedFilesAndEveryDirectory) {
  MakeFile("gone/a.txt", "abc");
  MakeFile("gone/sub/deeper/b.txt", "12345");
  MakeFile("gone/sub/c.sys", "1");
  MakeDir("gone/empty");
  Attributes("C:\\GONE\\SUB\\C.SYS", kAttrSystem | kAttrHidden | kAttrReadOnly);
  MakeDir("other");
  Enter("C:\\OTHER");
  const std::string out =
      Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\GONE\\*.*", "DELETE", "DELETE-TREE"); });
  EXPECT_FALSE(result_);
  EXPECT_FALSE(fs::exists(Host("gone")));
  EXPECT_THAT(out, HasSubstr("\nNUKEing: C:\\GONE "));
  EXPECT_THAT(out, HasSubstr("\nNUKEing: C:\\GONE\\SUB\\DEEPER "));
  EXPECT_THAT(out, Not(HasSubstr("Deleting")));
  EXPECT_THAT(out, Not(HasSubstr("BOX")));
  EXPECT_THAT(out, HasSubstr(" files DELETED. "));
  EXPECT_EQ(CurrentDirectory(), "C:\\OTHER");
}

// When the current directory lies inside the removed tree, the operation ends at the drive's root.
TEST_F(TreeOperationTest, TreeRemovalFromInsideTheTreeEndsAtTheRoot) {
  MakeFile("gone/sub/b.txt");
  Enter("C:\\GONE\\SUB");
  Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\GONE\\*.*", "DELETE", "DELETE-TREE")); });
  EXPECT_FALSE(fs::exists(Host("gone")));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

}  // namespace

namespace {

// Cases with trees that are too large, too deep or linked back onto themselves.
class TreeFaultTest : public TreeOperationTest {};

// The 900 leaf directories, 30 groups and BIG are more than the walk takes, so LAST.TXT is never
// reached, and the listing still ends with totals and returns false.
TEST_F(TreeFaultTest, NineHundredDirectoriesAreWalkedUpTo850) {
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) {
      MakeDir("big/d" + std::to_string(100 + i) + "/e" + std::to_string(100 + j));
    }
  }
  MakeFile("big/d100/e100/first.txt", "1");
  MakeFile("big/d129/e129/last.txt", "22");  // beyond the 850th directory
  Enter("C:\\BIG\\D100");
  const std::string out = Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\BIG\\*.TXT", "", ""); });
  EXPECT_FALSE(result_);
  EXPECT_THAT(out, HasSubstr("    FIRST.TXT "));
  EXPECT_THAT(out, Not(HasSubstr("LAST.TXT")));
  EXPECT_THAT(out, HasSubstr("    1 files, occupying 1 bytes.\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\BIG\\D100");
}

// The checks agree with a count of BIG (1), 27 whole groups of 31 (838), D127 (839) and E100 to
// E110 (850); that leaves E111 to E129, 19 directories, so D127 and BIG cannot be removed because
// they are not empty.
TEST_F(TreeFaultTest, RemovingNineHundredDirectoriesLeavesThoseNotWalked) {
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) {
      MakeDir("big/d" + std::to_string(100 + i) + "/e" + std::to_string(100 + j));
    }
  }
  const std::string out =
      Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\BIG\\*.*", "DELETE", "DELETE-TREE")); });
  // The first 27 groups go entirely; D127 keeps the 19 directories past the table.
  EXPECT_FALSE(fs::exists(Host("big/d100")));
  EXPECT_TRUE(fs::exists(Host("big/d127/e129")));
  EXPECT_FALSE(fs::exists(Host("big/d127/e110")));
  EXPECT_THAT(out, HasSubstr("   I could not remove directory C:\\BIG\\D127\n"));
  EXPECT_THAT(out, HasSubstr("   I could not remove directory C:\\BIG\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

// C:\DEEP with eight levels is 63 characters and a ninth makes 70, past 66, so the listing finds
// only TOP.TXT and the removal leaves BOTTOM.TXT and C:\DEEP behind.
TEST_F(TreeFaultTest, TreeDeeperThanThePathLimit) {
  std::string relative = "deep";
  for (int i = 0; i < 12; ++i) relative += "/level" + std::to_string(i);
  MakeFile(relative + "/bottom.txt", "b");
  MakeFile("deep/level0/top.txt", "t");
  MakeDir("here");
  Enter("C:\\HERE");
  std::string out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\DEEP\\*.TXT", "", "")); });
  EXPECT_THAT(out, HasSubstr("    TOP.TXT "));
  EXPECT_THAT(out, HasSubstr("    1 files, occupying 1 bytes.\n"));
  out = Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\DEEP\\*.*", "DELETE", "DELETE-TREE")); });
  EXPECT_FALSE(fs::exists(Host("deep/level0/top.txt")));
  EXPECT_TRUE(fs::exists(Host(relative + "/bottom.txt")));  // out of DOS's reach
  EXPECT_THAT(out, HasSubstr("   I could not remove directory C:\\DEEP\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\HERE");
}

// UP is a link from LOOP\REAL back to LOOP; the listing never shows it, and the removal deletes
// A.TXT without going round the loop.
TEST_F(TreeFaultTest, LoopingLinkInAWalkAndARemoval) {
  MakeFile("loop/real/a.txt", "abc");
  fs::create_directory_symlink("..", Host("loop/real/up"));
  MakeDir("here");
  Enter("C:\\HERE");
  // The walk does not go through the link, so the loop never starts.
  std::string out = Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\LOOP\\*.TXT", "", ""); });
  EXPECT_FALSE(result_);
  EXPECT_THAT(out, HasSubstr("\nC:\\LOOP\\REAL\n"));
  EXPECT_THAT(out, Not(HasSubstr("C:\\LOOP\\REAL\\UP")));
  EXPECT_THAT(out, HasSubstr(" files, occupying "));
  out = Run("", [&] { result_ = TreeOperation(TestProgram(), "C:\\LOOP\\*.*", "DELETE", "DELETE-TREE"); });
  EXPECT_FALSE(fs::exists(Host("loop/real/a.txt")));
  EXPECT_THAT(out, HasSubstr(" files DELETED. "));
  EXPECT_EQ(CurrentDirectory(), "C:\\HERE");
}

// The removal deletes TREE's own file, never prints the link's path, and leaves the file in the
// directory the link points to.
TEST_F(TreeFaultTest, RemovalNeverReachesThroughALinkedDirectory) {
  MakeFile("outside/keep.txt", "precious");
  MakeFile("tree/own.txt", "mine");
  fs::create_directory_symlink(Host("outside"), Host("tree/link"));
  MakeDir("here");
  Enter("C:\\HERE");
  const std::string out =
      Run("", [&] { EXPECT_FALSE(TreeOperation(TestProgram(), "C:\\TREE\\*.*", "DELETE", "DELETE-TREE")); });
  EXPECT_FALSE(fs::exists(Host("tree/own.txt")));
  EXPECT_EQ(ReadHostFile(Host("outside/keep.txt")), "precious");
  EXPECT_THAT(out, Not(HasSubstr("C:\\TREE\\LINK")));
  EXPECT_EQ(CurrentDirectory(), "C:\\HERE");
}

}  // namespace
