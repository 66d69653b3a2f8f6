// DELTREE and NUKE: refusals, the two questions, removal of the whole tree, and the
// order of questions and actions on mixed command lines.
#include <sys/stat.h>

#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "tests/treecmds/tree_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// Part of the first confirmation box; the refusal tests use it to prove that no question was
// asked.
constexpr std::string_view kFirstQuestion = "ALL files in the directory tree";
// Part of the second, final confirmation box, which appears only after a Yes to the first.
constexpr std::string_view kSecondQuestion = "THIS IS A VERY DRASTIC PROCESS!";

// The parameter is the command verb, so DELTREE and NUKE run the same checks.
class DeleteTreeTest : public TreeCommandTest, public ::testing::WithParamInterface<std::string> {
 protected:
  bool WorkIntact() const {
    return HostPathExists(C("work/a.txt")) && HostPathExists(C("work/sub/deep/c.bak"));
  }
};

// With an empty directory argument, both verbs show the syntax box, and that box names DELTREE.
TEST_P(DeleteTreeTest, WithoutADirectoryShowsTheSyntax) {
  std::string out = Run("", [] { TreeCommand(TestProgram(), GetParam(), ""); });
  EXPECT_THAT(out, HasSubstr("\"DELTREE\""));
  EXPECT_THAT(out, HasSubstr("Syntax = "));
  EXPECT_THAT(out, HasSubstr("DELTREE <directoryname> "));
}

// A directory argument paired with the refusal text it must produce.
struct RefusalCase {
  std::string directory;
  std::string message;
};

class DeleteTreeRefusalTest : public TreeCommandTest,
                              public ::testing::WithParamInterface<std::tuple<std::string, RefusalCase>> {};

TEST_P(DeleteTreeRefusalTest, RefusesBeforeAnyQuestion) {
  const auto& [verb, c] = GetParam();
  ChangeTo("C:\\WORK\\SUB");
  std::string out = Run("", [&] { TreeCommand(TestProgram(), verb, c.directory); });
  EXPECT_THAT(out, HasSubstr(c.message));
  EXPECT_THAT(out, Not(HasSubstr(kFirstQuestion)));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
  EXPECT_TRUE(HostPathExists(C("other/x.bak")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\SUB");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DeleteTreeRefusalTest,
    ::testing::Combine(
        ::testing::Values("DELTREE", "NUKE"),
        ::testing::Values(RefusalCase{"C:\\", "I will NEVER nuke a ROOT directory."},
                          RefusalCase{"\\", "I will NEVER nuke a ROOT directory."},
                          RefusalCase{"..\\..", "I will NEVER nuke a ROOT directory."},
                          RefusalCase{"C:\\NOPE", "This is an invalid directory."},
                          RefusalCase{"C:\\WORK\\A.TXT", "This is an invalid directory."},
                          RefusalCase{"Q:\\TEMP", "This is an invalid directory."})));

// The keys queued for the two questions, whether the second question must appear, and whether
// C:\WORK must be gone afterwards.
struct AnswerCase {
  std::string keys;
  bool second_asked;
  bool removed;
};

class DeleteTreeAnswerTest : public TreeCommandTest,
                             public ::testing::WithParamInterface<std::tuple<std::string, AnswerCase>> {};

TEST_P(DeleteTreeAnswerTest, TwoQuestionsThenTheWholeTree) {
  const auto& [verb, c] = GetParam();
  ::chmod(C("work/sub/b.txt").c_str(), 0444);  // protected files go without a question
  // With "n" the second question never appears. With "yn" it is asked and declined. Only "yy"
  // removes the tree, and C:\OTHER survives in every case.
  std::string out = Run(c.keys, [&] { TreeCommand(TestProgram(), verb, "C:\\WORK"); });
  EXPECT_THAT(out, HasSubstr(kFirstQuestion));
  EXPECT_THAT(out, HasSubstr("system-modal"));
  EXPECT_EQ(out.find(kSecondQuestion) != std::string::npos, c.second_asked);
  EXPECT_EQ(HostPathExists(C("work")), !c.removed);
  if (!c.removed) {
    EXPECT_TRUE(HostPathExists(C("work/sub/deep/c.bak")));
    EXPECT_TRUE(HostPathExists(C("work/sub/b.txt")));
  } else {
    EXPECT_THAT(out, HasSubstr("ALL files matching \"C:\\WORK\\*.*\" will be DELETED.\n"));
    EXPECT_THAT(out, HasSubstr("NUKEing: "));
  }
  EXPECT_TRUE(HostPathExists(C("other/x.bak")));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteTreeAnswerTest,
    ::testing::Combine(::testing::Values("DELTREE", "NUKE"),
                       ::testing::Values(AnswerCase{"n", false, false},
                                         AnswerCase{"yn", true, false},
                                         AnswerCase{"yy", true, true})));

TEST_F(TreeCommandTest, DeleteTreeOfARelativeDirectory) {
  ChangeTo("C:\\WORK");
  // SUB is resolved against C:\WORK, so only that subtree goes and A.TXT stays.
  Run("yy", [] { TreeCommand(TestProgram(), "DELTREE", "SUB"); });
  EXPECT_FALSE(HostPathExists(C("work/sub")));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(TreeCommandTest, DeleteTreeWithCopyAsksToDeleteAndThenCopies) {
  ASSERT_EQ(DosMkDir("D:\\KEEP"), kDosOk);
  // The two deletion questions are asked, then /COPY turns the action into a copy to D:\KEEP with
  // no copy question of its own, and the source stays in place.
  std::string out = Run("yy", [] { TreeCommand(TestProgram(), "DELTREE", "C:\\WORK /COPY D:\\KEEP"); });
  EXPECT_THAT(out, HasSubstr(kFirstQuestion));
  EXPECT_THAT(out, HasSubstr(kSecondQuestion));
  EXPECT_THAT(out, Not(HasSubstr("COPIED. Continue?")));
  EXPECT_THAT(out, HasSubstr("will be Copied to D:\\KEEP"));
  EXPECT_EQ(ReadHostFile(D("keep/a.txt")), "a");
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));  // copied, not deleted
}

TEST_F(TreeCommandTest, SeekWithTheNukeFlagRemovesTheTree) {
  // With NUKE-IT among its arguments, SEEK removes the whole C:\OTHER tree after "yy".
  Run("yy", [] { TreeCommand(TestProgram(), "SEEK", "C:\\OTHER X Y NUKE-IT"); });
  EXPECT_FALSE(HostPathExists(C("other")));
  EXPECT_TRUE(HostPathExists(C("work/a.txt")));
}

INSTANTIATE_TEST_SUITE_P(Verbs, DeleteTreeTest, ::testing::Values("DELTREE", "NUKE"));
}  // namespace

namespace {
// A host tree that goes deeper than a DOS directory path may reach (66 characters):
// the levels beyond it cannot be entered, so they and the directories above them stay,
// each reported, and nothing else breaks.
TEST_F(TreeCommandTest, ATreeDeeperThanThePathLimit) {
  // The test asserts that the levels past the limit survive with the file below them, and that at
  // least one directory reports it could not be removed. SUB and A.TXT still go, and the current
  // directory ends at C:\.
  std::string deep = "work/deep";
  for (int i = 0; i < 12; ++i) deep += "/level" + std::to_string(i);
  WriteHostFile(C(deep + "/hidden.txt"), "far down");
  std::string out = Run("yy", [] { TreeCommand(TestProgram(), "DELTREE", "C:\\WORK"); });
  EXPECT_THAT(out, HasSubstr("I could not remove directory"));
  EXPECT_FALSE(HostPathExists(C("work/sub")));
  EXPECT_FALSE(HostPathExists(C("work/a.txt")));
  EXPECT_TRUE(HostPathExists(C(deep + "/hidden.txt")));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(TreeCommandTest, SeekOnADriveThatDoesNotExistFindsNothing) {
  // A missing drive gives an empty listing with zero totals, not an error box.
  std::string out = Run("", [] { TreeCommand(TestProgram(), "SEEK", "Q:\\*.BAK"); });
  EXPECT_THAT(out, HasSubstr("0 files, occupying 0 bytes."));
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}
}  // namespace
