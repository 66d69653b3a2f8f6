// SEEK and LOCATE: listing, /DELETE and /COPY with their questions.
#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/treecmds/tree_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// The line ends in a space. The tests match it followed by a newline, so the space is part of the
// expected output.
constexpr std::string_view kScanning = "Scanning subdirectories. Please wait patiently ... ";

// The parameter is the verb, so SEEK and LOCATE share every check.
class SeekTest : public TreeCommandTest, public ::testing::WithParamInterface<std::string> {};

// A missing pattern gives a beeping error box instead of a search.
TEST_P(SeekTest, WithoutAPatternAsksWhatToLookFor) {
  std::string out = Run("", [] { TreeCommand(TestProgram(), GetParam(), ""); });
  EXPECT_THAT(out, HasSubstr("\a"));
  EXPECT_THAT(out, HasSubstr("ERROR"));
  EXPECT_THAT(out, HasSubstr(" What file do I look for? "));
}

TEST_P(SeekTest, ListsMatchesOfTheWholeDrive) {
  ChangeTo("C:\\WORK\\SUB");
  // The pattern is matched across the whole drive, not only below C:\WORK\SUB, which is why X.BAK
  // in C:\OTHER shows up.
  std::string out = Run(std::string(10, ' '), [] { TreeCommand(TestProgram(), GetParam(), "*.BAK"); });
  EXPECT_THAT(out, HasSubstr(std::string(kScanning) + "\n"));
  EXPECT_THAT(out, HasSubstr("OLD.BAK"));
  EXPECT_THAT(out, HasSubstr("C.BAK"));
  EXPECT_THAT(out, HasSubstr("X.BAK"));  // outside the current directory
  EXPECT_THAT(out, Not(HasSubstr("A.TXT")));
  EXPECT_THAT(out, HasSubstr(" files, occupying "));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\SUB");
  EXPECT_TRUE(HostPathExists(C("other/x.bak")));
}

TEST_P(SeekTest, DeleteWorksFromTheCurrentDirectoryDown) {
  ChangeTo("C:\\WORK");
  // OLD.BAK is made read-only, hidden and system, yet /DELETE still removes it after the single
  // "y".
  ASSERT_EQ(DosSetFAttr("C:\\WORK\\OLD.BAK", kAttrReadOnly | kAttrHidden | kAttrSystem), kDosOk);
  std::string out = Run("y", [] { TreeCommand(TestProgram(), GetParam(), "*.BAK /DELETE"); });
  // /DELETE completes the pattern with the current directory, so the search starts at C:\WORK and
  // C:\OTHER\X.BAK survives.
  EXPECT_THAT(out, HasSubstr("\"C:\\WORK\\*.BAK\""));
  EXPECT_THAT(out, HasSubstr("ALL matching files will be DELETED. Continue?"));
  EXPECT_THAT(out, HasSubstr("ALL files matching \"C:\\WORK\\*.BAK\" will be DELETED.\n" +
                             std::string(kScanning) + "\n\n"));
  EXPECT_FALSE(HostPathExists(C("work/old.bak")));
  EXPECT_FALSE(HostPathExists(C("work/sub/deep/c.bak")));
  EXPECT_TRUE(HostPathExists(C("other/x.bak")));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_P(SeekTest, DeleteAnsweredNoTouchesNothing) {
  ChangeTo("C:\\WORK");
  // Answering No stops before the scan line is printed.
  std::string out = Run("n", [] { TreeCommand(TestProgram(), GetParam(), "*.BAK /DELETE"); });
  EXPECT_THAT(out, Not(HasSubstr(kScanning)));
  EXPECT_TRUE(HostPathExists(C("work/old.bak")));
  EXPECT_TRUE(HostPathExists(C("work/sub/deep/c.bak")));
}

TEST_P(SeekTest, CopyWithoutATargetCopiesNothing) {
  ChangeTo("C:\\WORK");
  // /COPY with no target gives a message and never asks the copy question.
  std::string out = Run("", [] { TreeCommand(TestProgram(), GetParam(), "*.TXT /COPY"); });
  EXPECT_THAT(out, HasSubstr("No target directory is specified."));
  EXPECT_THAT(out, Not(HasSubstr("COPIED. Continue?")));
  EXPECT_FALSE(HostPathExists(D("a.txt")));
}

TEST_P(SeekTest, CopyFlatIntoTheTarget) {
  ChangeTo("C:\\WORK");
  // Without /S, the matches from every level land directly in D:\, so B.TXT from SUB goes to
  // D:\B.TXT and no SUB directory is made.
  std::string out = Run("y", [] { TreeCommand(TestProgram(), GetParam(), "*.TXT /COPY D:\\"); });
  EXPECT_THAT(out, HasSubstr("ALL matching files will be COPIED. Continue?"));
  EXPECT_THAT(out, HasSubstr("ALL files matching \"C:\\WORK\\*.TXT\"\nwill be Copied to D:\\\n\n" +
                             std::string(kScanning) + "\n\n"));
  EXPECT_EQ(ReadHostFile(D("a.txt")), "a");
  EXPECT_EQ(ReadHostFile(D("b.txt")), "bb");
  EXPECT_FALSE(HostPathExists(D("y.txt")));  // outside C:\WORK
  EXPECT_FALSE(HostPathExists(D("sub")));
}

TEST_P(SeekTest, CopyRecursiveRecreatesTheTree) {
  ASSERT_EQ(DosMkDir("D:\\SAVE"), kDosOk);
  ChangeTo("C:\\WORK");
  // With /S, the target gets the source layout, so B.TXT lands in D:\SAVE\SUB.
  Run("y", [] { TreeCommand(TestProgram(), GetParam(), "*.TXT /COPY D:\\SAVE /S"); });
  EXPECT_EQ(ReadHostFile(D("save/a.txt")), "a");
  EXPECT_EQ(ReadHostFile(D("save/sub/b.txt")), "bb");
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_P(SeekTest, CopyAnsweredNoCopiesNothing) {
  ChangeTo("C:\\WORK");
  Run("n", [] { TreeCommand(TestProgram(), GetParam(), "*.TXT /COPY D:\\"); });
  EXPECT_FALSE(HostPathExists(D("a.txt")));
}

// Both verbs run through every SeekTest case.
INSTANTIATE_TEST_SUITE_P(Verbs, SeekTest, ::testing::Values("SEEK", "LOCATE"));
}  // namespace
