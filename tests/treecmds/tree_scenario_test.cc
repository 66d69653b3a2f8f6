// The tree commands typed at the real shell.
#include <string>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

namespace {
using TreeScenarioTest = ShellScenarioTest;

TEST_F(TreeScenarioTest, CopyFindAndRemoveATree) {
  // A fresh machine with an empty drive D, so COPYTREE must ask before it creates D:\SAVE.
  TempMachine machine;
  const std::string d = machine.AddDrive('D');
  WriteHostFile(machine.DriveC() + "/work/a.doc", "a");
  WriteHostFile(machine.DriveC() + "/work/sub/b.doc", "b");
  WriteHostFile(machine.DriveC() + "/work/sub/c.txt", "c");
  // Each command line is typed in turn, and any keys that follow a line ("y", "yy") answer that
  // command's boxes.
  ProgramRun run = Session(machine,
                           "cd work\n"
                           "copytree *.doc d:\\save\ny"
                           "locate *.doc\n"
                           "nuke c:\\\n"
                           "cd \\\n"
                           "deltree c:\\work\nyy"
                           "seek\n");
  // Only the .DOC files are copied, and B.DOC keeps its SUB level below D:\SAVE.
  EXPECT_EQ(ReadHostFile(d + "/save/a.doc"), "a");
  EXPECT_EQ(ReadHostFile(d + "/save/sub/b.doc"), "b");
  EXPECT_FALSE(HostPathExists(d + "/save/sub/c.txt"));
  // Each block pairs a typed command with its exact output. "<...>" stands where the listing shows
  // each file's date and time.
  ExpectBlocks(run.output,
               {{"cd work", "\n"},
                {"copytree *.doc d:\\save",
                 "\n"
                 ".-- BOX Attention [stop]\n"
                 "| \"D:\\SAVE\"\n"
                 "| This directory cannot be found.\n"
                 "| Should I create it? If you answer\n"
                 "| \"NO\", then I will stop now.\n"
                 "'-- Yes/No -> Yes\n"
                 "\n"
                 "C:\\WORK\n"
                 "\n"
                 "    Copying A.DOC to D:\\SAVE ... \n"
                 "\n"
                 "C:\\WORK\\SUB\n"
                 "\n"
                 "    Copying B.DOC to D:\\SAVE\\SUB ... \n"
                 "\n"
                 "    2 files COPIED.\n"
                 "\n"},
                {"locate *.doc",
                 "Scanning subdirectories. Please wait patiently ... \n"
                 "\n"
                 "C:\\WORK\n"
                 "\n"
                 "    A.DOC                  1  <A>     <...>\n"
                 "\n"
                 "C:\\WORK\\SUB\n"
                 "\n"
                 "    B.DOC                  1  <A>     <...>\n"
                 "\n"
                 "    2 files, occupying 2 bytes.\n"
                 "\n"},
                {"nuke c:\\",
                 "\a.-- BOX C:\\ [stop]\n"
                 "| I will NEVER nuke a ROOT directory.\n"
                 "'-- OK -> OK\n"
                 "\n"},
                {"cd \\", "\n"},
                {"deltree c:\\work",
                 "\a.-- BOX C:\\WORK [stop] system-modal\n"
                 "| ALL files in the directory tree\n"
                 "| will be DELETED!!! Continue?\n"
                 "'-- Yes/No -> Yes\n"
                 "\a.-- BOX C:\\WORK [stop]\n"
                 "| Are you sure you want to delete\n"
                 "| ALL files in this directory?\n"
                 "| THIS IS A VERY DRASTIC PROCESS!\n"
                 "'-- Yes/No -> Yes\n"
                 "ALL files matching \"C:\\WORK\\*.*\" will be DELETED.\n"
                 "Scanning subdirectories. Please wait patiently ... \n"
                 "\n"
                 "\n"
                 "NUKEing: C:\\WORK \n"
                 "NUKEing: C:\\WORK\\SUB \n"
                 "    4 files DELETED. 3 bytes freed up.\n"
                 "\n"},
                {"seek",
                 "\a.-- BOX ERROR [exclamation]\n"
                 "|  What file do I look for? \n"
                 "'-- OK -> OK\n"
                 "\n"}});
  // After "yy" the whole WORK tree is gone from the host, including C.TXT, which was never copied.
  EXPECT_FALSE(HostPathExists(machine.DriveC() + "/work"));
}
}  // namespace
