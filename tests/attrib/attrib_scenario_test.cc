// The attribute commands typed at the real shell: HIDE, CONCEAL, UNHIDE, ATTRIB, LABEL.
#include <sys/xattr.h>

#include <string>

#include <gmock/gmock.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

using ::testing::HasSubstr;

namespace {
// Reads the user.DOSATTRIB extended attribute of a host file, returning an empty string when it is
// absent, empty or unreadable.
std::string RawDosAttrib(const std::string& host_path) {
  char value[64];
  ssize_t size = ::getxattr(host_path.c_str(), "user.DOSATTRIB", value, sizeof value);
  return size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
}

using AttribScenarioTest = ShellScenarioTest;

// Types a session of five commands: CONCEAL hides both files, ATTRIB reports one, UNHIDE restores
// the other, ATTRIB with operators changes it, and HIDE with no name beeps an error.
TEST_F(AttribScenarioTest, HideShowReveal) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/one.bak", "1");
  WriteHostFile(machine.DriveC() + "/two.bak", "2");
  ProgramRun run = Session(machine,
                           "conceal *.bak\n"
                           "attrib one.bak\n"
                           "unhide two.bak\n"
                           "attrib +r -a two.bak\n"
                           "hide\n");
  ExpectBlocks(run.output,
               {{"conceal *.bak", " 2 File(s) Now Hidden \n\n"},
                {"attrib one.bak", "ONE.BAK\nCurrent Attributes =   Hidden;  Archive\n\n"},
                {"unhide two.bak", " 1 File(s) now restored to normal \n\n"},
                {"attrib +r -a two.bak", "TWO.BAK\nNew Attributes =   Read Only;\n\n"},
                {"hide",
                 "\aHIDE FILE ERROR\n"
                 " No file name supplied! Which file(s) do I hide? \n"
                 "\n"}});
  // The stored value for one.bak holds the Hidden and Archive bits that ATTRIB reported above.
  EXPECT_EQ(RawDosAttrib(machine.DriveC() + "/one.bak"), "0x22");
}

TEST_F(AttribScenarioTest, LabelCreatedThenRenamed) {
  TempMachine machine;
  // LABEL is a synonym for SETLABEL, a label may hold blanks, and a drive given without a label
  // gets the syntax box.
  ProgramRun run = Session(machine, "setlabel c: backup\nlabel c: second one\nsetlabel c\n");
  ExpectBlocks(run.output,
               {{"setlabel c: backup",
                 ".-- BOX Success! [exclamation]\n"
                 "| New Label for drive C is BACKUP\n"
                 "'-- OK -> OK\n"
                 "\n"},
                {"label c: second one",
                 ".-- BOX Success! [exclamation]\n"
                 "| New Label for drive C is SECOND ONE\n"
                 "'-- OK -> OK\n"
                 "\n"},
                {"setlabel c",
                 "\a.-- BOX SETLABEL [exclamation]\n"
                 "| Syntax = \n"
                 "|  SETLABEL <drive> <new name>\n"
                 "'-- OK -> OK\n"
                 "\n"}});
  // The volume label lives in a host file on drive C, in upper case and ending in a newline.
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/.windows-label"), "SECOND ONE\n");
}
}  // namespace

namespace {
// Run from a batch file, HIDE still hides the file, as the later ATTRIB shows, but prints no
// count.
TEST_F(AttribScenarioTest, HideInABatchFileWritesNothing) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/one.bak", "1");
  WriteHostFile(machine.DriveC() + "/quiet.cbf", "hide *.bak\r\n");
  // Typing quiet runs quiet.cbf; its block holds only the blank line after it.
  ProgramRun run = Session(machine, "quiet\nattrib one.bak\n");
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("File(s) Now Hidden")));
  ExpectBlocks(run.output,
               {{"quiet", "\n"},
                {"attrib one.bak", "ONE.BAK\nCurrent Attributes =   Hidden;  Archive\n\n"}});
}
}  // namespace
