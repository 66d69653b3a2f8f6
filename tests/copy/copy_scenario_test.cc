// The file commands typed at the real shell in the plain display: lower-case lines
// go through the dispatcher, questions read their answers from the keys that follow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Each test types a whole session into the built shell and checks what it printed and what it left
// on disk. C:\WORK starts with a.txt, b.txt and c.doc, so "*.txt" matches two files and "*.doc"
// matches one.
class CopyScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the built shell binary there is nothing to run, so the test is skipped rather than
    // failed.
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    drive_d_ = machine_.AddDrive('D');
    // The host directory that the machine shows as C:\WORK. The files are written in lower case,
    // and the shell reports them in upper case.
    work_ = machine_.DriveC() + "/work";
    WriteHostFile(work_ + "/a.txt", "alpha\n");
    WriteHostFile(work_ + "/b.txt", "beta\n");
    WriteHostFile(work_ + "/c.doc", "gamma\n");
  }
  // Feeds the whole key sequence as input and starts in C:\WORK, so every relative name in the
  // typed lines resolves there.
  ProgramRun Type(const std::string& keys) {
    ProgramOptions options;
    options.input = keys;
    options.working_directory = work_;
    return RunHoxnuv(machine_, options);
  }

  TempMachine machine_;
  std::string drive_d_;
  std::string work_;
};

// Only the move and "del *.*" ask a question, so each is followed by an "n" line that answers it.
// The rename and single-pattern lines are answered by nothing.
TEST_F(CopyScenarioTest, CopyMoveDeleteAndRenameAtThePrompt) {
  ProgramRun run = Type(
      "copy a.txt d:\\\n"
      "copy *.txt\n"
      "move *.* d:\\\n"
      "n\n"
      "ren b.txt bee.txt\n"
      "ren nothing.txt x.txt\n"
      "del *.doc\n"
      "del *.*\n"
      "n\n");
  const std::string& out = run.output;
  // With no target, "copy *.txt" copies each file onto itself: each one is refused with a beep,
  // and the count is 0. The failing rename prints only a beep. Because the move is answered No,
  // nothing is copied.
  ExpectBlocks(run.output,
               {{"copy a.txt d:\\", "Copying C:\\WORK\\A.TXT...\n1 file(s) copied.\n\n"},
                {"copy *.txt",
                 "\aC:\\WORK\\A.TXT --> C:\\WORK\\A.TXT\n"
                 "Same Source and Target files! I will NOT copy.\n"
                 "\aC:\\WORK\\B.TXT --> C:\\WORK\\B.TXT\n"
                 "Same Source and Target files! I will NOT copy.\n"
                 "0 file(s) copied.\n"
                 "\n"},
                {"move *.* d:\\",
                 "\a.-- BOX MOVE \"*.*\" to D:\\ [stop] system-modal\n"
                 "| All the files WILL be deleted after copying!\n"
                 "|  Should I continue anyway?\n"
                 "'-- Yes/No -> No\n"
                 "0 file(s) copied.\n"
                 "\n"},
                {"ren b.txt bee.txt", "\n"},
                {"ren nothing.txt x.txt", "\a\n"},
                {"del *.doc", "Delete file(s): \"*.DOC\"\n1 file(s) deleted.\n\n"},
                {"del *.*",
                 "Delete file(s): \"*.*\"\n"
                 "\a.-- BOX WARNING! [stop] system-modal\n"
                 "| All files matching *.*\n"
                 "| will be DELETED. Continue?\n"
                 "'-- Yes/No -> No\n"
                 "0 file(s) deleted.\n"
                 "\n"}});
  EXPECT_THAT(out, Not(HasSubstr("not available")));
  // The first copy reached D:, the declined move left a.txt in place, and the rename produced
  // bee.txt. Only "del *.doc" deleted anything, since "del *.*" was answered No.
  EXPECT_EQ(ReadHostFile(drive_d_ + "/a.txt"), "alpha\n");
  EXPECT_TRUE(HostPathExists(work_ + "/a.txt"));  // the move was answered No
  EXPECT_TRUE(HostPathExists(work_ + "/bee.txt"));
  EXPECT_FALSE(HostPathExists(work_ + "/c.doc"));
}

// The settings file is rewritten before Type, so the shell starts with overwrite confirmation on.
// The first copy is answered No and the second Yes.
TEST_F(CopyScenarioTest, ConfirmOverwritesFromTheSettingsFile) {
  WriteHostFile(machine_.DriveC() + "/NUV/NUV.INI", "[NUV]\nCONFIRM-OVERWRITES=1\n");
  ProgramRun run = Type("copy a.txt b.txt\nn\ncopy a.txt b.txt\ny\n");
  // The same command line is typed twice, and the second block is marked 2.
  ExpectBlocks(run.output,
               {{"copy a.txt b.txt",
                 "\a.-- BOX \"C:\\WORK\\B.TXT\" [stop]\n"
                 "|  This file already exists! Should I\n"
                 "|         OVERWRITE it?\n"
                 "'-- Yes/No -> No\n"
                 "0 file(s) copied.\n"
                 "\n"},
                {"copy a.txt b.txt",
                 "\a.-- BOX \"C:\\WORK\\B.TXT\" [stop]\n"
                 "|  This file already exists! Should I\n"
                 "|         OVERWRITE it?\n"
                 "'-- Yes/No -> Yes\n"
                 "Copying C:\\WORK\\A.TXT...\n"
                 "1 file(s) copied.\n"
                 "\n", 2}});
  // b.txt holds a.txt's text only because of the Yes answer.
  EXPECT_EQ(ReadHostFile(work_ + "/b.txt"), "alpha\n");
}

}  // namespace
