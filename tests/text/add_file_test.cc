// ADD, CAT, CONCAT: appending, the syntax lines and every refusal.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gmock/gmock.h>

#include "commands/file_commands.h"
#include "commands/text_commands.h"
#include "tests/text/text_fixture.h"
#include "tests/support/recording_program.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;

namespace {
// Each test starts with A.TXT holding "from a" and B.TXT holding "in b", both ending in CR LF, so
// the checks can compare whole file contents byte for byte.
class AddFileTest : public TextCommandTest {
 protected:
  void SetUp() override {
    Load();
    WriteHostFile(Host("a.txt"), "from a\r\n");
    WriteHostFile(Host("b.txt"), "in b\r\n");
  }
};

// The source's bytes land after the target's own, the source stays as it was, and the only output
// is "Working ... " with no closing message.
TEST_F(AddFileTest, AppendsTheFirstFileToTheSecond) {
  std::string out = Run("", [] { AddCommand(TestProgram(), "A.TXT B.TXT"); });
  EXPECT_EQ(out, "Working ... ");
  EXPECT_EQ(ReadHostFile(Host("b.txt")), "in b\r\nfrom a\r\n");
  EXPECT_EQ(ReadHostFile(Host("a.txt")), "from a\r\n");
}

// Writing the counting numbers 0,1,2,... until the text passes 100000 bytes makes every stretch of
// the file different, so a block written twice, skipped or out of order would not compare equal;
// the target is also given with a drive and backslash here.
TEST_F(AddFileTest, AppendsFilesLargerThanOneBuffer) {
  std::string big;
  for (int i = 0; big.size() < 100000; ++i) big += std::to_string(i) + ",";
  WriteHostFile(Host("big.dat"), big);
  Run("", [] { AddCommand(TestProgram(), "BIG.DAT C:\\B.TXT"); });
  EXPECT_EQ(ReadHostFile(Host("b.txt")), "in b\r\n" + big);
}

// With no arguments at all, a bell comes first and then three lines giving the command's names,
// its syntax and an example.
TEST_F(AddFileTest, EmptyRestShowsTheSyntax) {
  EXPECT_EQ(Run("", [] { AddCommand(TestProgram(), ""); }),
            "\aADD/CAT/CONCAT\nSyntax = ADD <File to Add> <File to Add To>\n"
            "e.g.     ADD MYFILE1.DOC MYFILE2.DOC\n");
}

struct AddRefusalCase {
  std::string rest;
  std::string message;
};

class AddRefusalTest : public AddFileTest, public ::testing::WithParamInterface<AddRefusalCase> {};

// Whatever the reason for refusing, the output is a bell, the message and a newline, neither
// prepared file changes, and no NEW.TXT is created.
TEST_P(AddRefusalTest, RefusesAndTouchesNothing) {
  EXPECT_EQ(Run("", [] { AddCommand(TestProgram(), GetParam().rest); }), "\a" + GetParam().message + "\n");
  EXPECT_EQ(ReadHostFile(Host("a.txt")), "from a\r\n");
  EXPECT_EQ(ReadHostFile(Host("b.txt")), "in b\r\n");
  EXPECT_FALSE(HostPathExists(Host("new.txt")));
}

// The cases cover the same file given twice, a missing source or target, wild cards in either
// name, a single argument, and a drive that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Messages, AddRefusalTest,
    ::testing::Values(AddRefusalCase{"A.TXT A.TXT", "I cannot add a file to itself!"},
                      // Two spellings of one file are one file.
                      AddRefusalCase{"A.TXT C:\\A.TXT", "I cannot add a file to itself!"},
                      AddRefusalCase{"A.TXT NEW.TXT", "I cannot find NEW.TXT"},
                      AddRefusalCase{"NEW.TXT B.TXT", "I cannot find NEW.TXT"},
                      AddRefusalCase{"*.TXT B.TXT", "Do not use Wild Cards!"},
                      AddRefusalCase{"A.TXT B.?XT", "Do not use Wild Cards!"},
                      AddRefusalCase{"A.TXT", "Insufficient number of parameters!"},
                      AddRefusalCase{"A.TXT Q:\\B.TXT", "I cannot find Q:\\B.TXT"}));

// The host file is made read-only; the message names the target with its drive, C:\B.TXT, although
// B.TXT was typed.
TEST_F(AddFileTest, AReadOnlyTargetCannotBeOpened) {
  ::chmod(Host("b.txt").c_str(), 0444);
  EXPECT_EQ(Run("", [] { AddCommand(TestProgram(), "A.TXT B.TXT"); }), "\aI cannot open C:\\B.TXT!\n");
  EXPECT_EQ(ReadHostFile(Host("b.txt")), "in b\r\n");
}

// The drive is added before the machine is loaded, and the link is made afterwards inside that
// drive's host directory; AppendFile is called directly rather than through the command, and only
// the refusal text and the unchanged source are checked.
TEST_F(AddFileTest, OneFileReachedThroughTwoDrivesIsRefused) {
  // D:\LINK.TXT is C:\A.TXT under another name: the same file is not added to itself.
  const std::string d = machine_.AddDrive('D');
  machine_.LoadInProcess();
  ASSERT_EQ(::symlink(Host("a.txt").c_str(), (d + "/link.txt").c_str()), 0);
  const std::string shown = Run("", [] { AppendFile(TestProgram(), "C:\\A.TXT", "D:\\LINK.TXT", AppendPumping::kAroundEveryBlock); });
  EXPECT_NE(shown.find("I cannot add a file to itself!"), std::string::npos) << shown;
  EXPECT_EQ(ReadHostFile(Host("a.txt")), "from a\r\n");
}
}  // namespace

namespace {
// The shell keeps the windows painted around every block; the executor's ADD does not
// process messages at all. Both append the whole file.
TEST_F(AddFileTest, ProcessesMessagesOnlyWhenAsked) {
  // Both modes run in turn, and B.TXT is rewritten at the start of each pass so the second append
  // starts from the same content as the first; the recording program counts message pumps,
  // captures text and keeps reports, which must stay empty.
  for (const AppendPumping pumping : {AppendPumping::kAroundEveryBlock, AppendPumping::kNone}) {
    const bool pumps = pumping == AppendPumping::kAroundEveryBlock;
    SCOPED_TRACE(pumps ? "pumping" : "no pumping");
    WriteHostFile(Host("big.dat"), std::string(70000, 'x'));
    WriteHostFile(Host("b.txt"), "in b\r\n");
    test_support::RecordingProgram program;
    AppendFile(program, "BIG.DAT", "B.TXT", pumping);
    EXPECT_EQ(program.pumps > 0, pumps) << program.pumps;
    EXPECT_EQ(ReadHostFile(Host("b.txt")), "in b\r\n" + std::string(70000, 'x'));
    EXPECT_EQ(program.text, "Working ... ");
    EXPECT_TRUE(program.reports.empty());
  }
}
}  // namespace
