// The tree commands typed at the real shell.
#include <string>

#include <gmock/gmock.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"

using ::testing::HasSubstr;

namespace {
using TreeScenarioTest = ShellScenarioTest;

TEST_F(TreeScenarioTest, CopyFindAndRemoveATree) {
  TempMachine machine;
  const std::string d = machine.AddDrive('D');
  WriteHostFile(machine.DriveC() + "/work/a.doc", "a");
  WriteHostFile(machine.DriveC() + "/work/sub/b.doc", "b");
  WriteHostFile(machine.DriveC() + "/work/sub/c.txt", "c");
  ProgramRun run = Session(machine,
                           "cd work\n"
                           "copytree *.doc d:\\save\ny"
                           "locate *.doc\n"
                           "nuke c:\\\n"
                           "cd \\\n"
                           "deltree c:\\work\nyy"
                           "seek\n");
  EXPECT_EQ(ReadHostFile(d + "/save/a.doc"), "a");
  EXPECT_EQ(ReadHostFile(d + "/save/sub/b.doc"), "b");
  EXPECT_FALSE(HostPathExists(d + "/save/sub/c.txt"));
  EXPECT_THAT(run.output, HasSubstr("Scanning subdirectories. Please wait patiently ... "));
  EXPECT_THAT(run.output, HasSubstr(" files, occupying "));
  EXPECT_THAT(run.output, HasSubstr("I will NEVER nuke a ROOT directory."));
  EXPECT_THAT(run.output, HasSubstr(" What file do I look for? "));
  EXPECT_FALSE(HostPathExists(machine.DriveC() + "/work"));
}
}  // namespace
