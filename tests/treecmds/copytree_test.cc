// COPYTREE: the syntax box, patterns and directories as sources, a root as source,
// and the current directory put back.
#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/treecmds/tree_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// The suite runs once for each argument line that COPYTREE must treat as incomplete.
class CopyTreeTest : public TreeCommandTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CopyTreeTest, ShowsTheSyntax) {
  // No keys are queued, because the syntax box must be shown without asking anything.
  std::string out = Run("", [] { CopyTreeCommand(TestProgram(), GetParam()); });
  EXPECT_THAT(out, HasSubstr("\"COPYTREE\""));
  EXPECT_THAT(out, HasSubstr("     COPYTREE <Filespec> <Target Dir>"));
  EXPECT_THAT(out, HasSubstr("     will be copied."));
  EXPECT_FALSE(HostPathExists(D("save")));
}

// An empty line, a line of blanks only, and a pattern with no target all lead to the syntax box.
INSTANTIATE_TEST_SUITE_P(Incomplete, CopyTreeTest, ::testing::Values("", "  ", "*.TXT"));

TEST_F(TreeCommandTest, CopiesMatchesAndCreatesTheMissingTarget) {
  ChangeTo("C:\\WORK");
  // The "y" answers the question about creating D:\SAVE. Only .BAK files below C:\WORK are copied,
  // with their subdirectory layout kept, and X.BAK in C:\OTHER is left out.
  std::string out = Run("y", [] { CopyTreeCommand(TestProgram(), "*.BAK D:\\SAVE"); });
  EXPECT_THAT(out, HasSubstr("This directory cannot be found."));
  EXPECT_EQ(ReadHostFile(D("save/old.bak")), "old");
  EXPECT_EQ(ReadHostFile(D("save/sub/deep/c.bak")), "ccc");
  EXPECT_FALSE(HostPathExists(D("save/a.txt")));
  EXPECT_FALSE(HostPathExists(D("save/x.bak")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

// D:\ALL already exists, so no key is needed. Every file below C:\WORK, SUB\B.TXT included, is
// copied from a different current directory.
TEST_F(TreeCommandTest, ADirectoryAsSourceCopiesAllItsFiles) {
  ASSERT_EQ(DosMkDir("D:\\ALL"), kDosOk);
  ChangeTo("C:\\OTHER");
  Run("", [] { CopyTreeCommand(TestProgram(), "C:\\WORK D:\\ALL"); });
  EXPECT_EQ(ReadHostFile(D("all/a.txt")), "a");
  EXPECT_EQ(ReadHostFile(D("all/sub/b.txt")), "bb");
  EXPECT_EQ(CurrentDirectory(), "C:\\OTHER");
}

// NEWDIR ends up at C:\NEWDIR, not under the current directory C:\WORK\SUB, and it receives the
// .TXT files of C:\OTHER.
TEST_F(TreeCommandTest, ARelativeTargetIsCreatedBelowTheRoot) {
  ChangeTo("C:\\WORK\\SUB");
  Run("y", [] { CopyTreeCommand(TestProgram(), "C:\\OTHER\\*.TXT NEWDIR"); });
  EXPECT_EQ(ReadHostFile(C("newdir/y.txt")), "y");
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\SUB");
}

TEST_F(TreeCommandTest, TheRootAsSourceAsksFirst) {
  ChangeTo("C:\\WORK");
  ASSERT_EQ(DosMkDir("D:\\ALL"), kDosOk);
  // The "n" answers the question asked for a root source, so nothing reaches D:\ALL.
  std::string out = Run("n", [] { CopyTreeCommand(TestProgram(), "C:\\ D:\\ALL"); });
  EXPECT_THAT(out, HasSubstr("You want to copy ALL the files on"));
  EXPECT_THAT(out, HasSubstr("The COPYTREE process has been aborted."));
  EXPECT_FALSE(HostPathExists(D("all/work")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}
}  // namespace

namespace {
TEST_F(TreeCommandTest, ATargetOnADriveThatDoesNotExist) {
  ChangeTo("C:\\WORK");
  // The "y" agrees to create the target, and the creation then fails because drive Q does not
  // exist.
  std::string out = Run("y", [] { CopyTreeCommand(TestProgram(), "*.TXT Q:\\SAVE"); });
  EXPECT_THAT(out, HasSubstr("I could not create the directory Q:\\SAVE"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(TreeCommandTest, ASourceOnADriveThatDoesNotExist) {
  ASSERT_EQ(DosMkDir("D:\\SAVE"), kDosOk);
  ChangeTo("C:\\WORK");
  // A source on a missing drive matches nothing, so the count is zero and no error box is shown.
  std::string out = Run("", [] { CopyTreeCommand(TestProgram(), "Q:\\*.TXT D:\\SAVE"); });
  EXPECT_THAT(out, HasSubstr("0 files COPIED."));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}
}  // namespace

namespace {
TEST_F(TreeCommandTest, ThePatternOfARootCopiesFlatAfterANotice) {
  ASSERT_EQ(DosMkDir("D:\\ALL"), kDosOk);
  std::string out = Run("", [] { CopyTreeCommand(TestProgram(), "C:\\*.BAK D:\\ALL"); });
  EXPECT_THAT(out, HasSubstr("Do not try to copy the tree of the ROOT directory"));
  EXPECT_EQ(ReadHostFile(D("all/old.bak")), "old");
  EXPECT_EQ(ReadHostFile(D("all/c.bak")), "ccc");
  EXPECT_EQ(ReadHostFile(D("all/x.bak")), "x");
  EXPECT_FALSE(HostPathExists(D("all/work")));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}
}  // namespace
