// The attribute commands typed at the real shell: HIDE, CONCEAL, UNHIDE, ATTRIB, LABEL.
#include <sys/xattr.h>

#include <string>

#include <gmock/gmock.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"

using ::testing::HasSubstr;

namespace {
std::string RawDosAttrib(const std::string& host_path) {
  char value[64];
  ssize_t size = ::getxattr(host_path.c_str(), "user.DOSATTRIB", value, sizeof value);
  return size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
}

using AttribScenarioTest = ShellScenarioTest;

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
  EXPECT_THAT(run.output, HasSubstr(" 2 File(s) Now Hidden "));
  EXPECT_THAT(run.output, HasSubstr("ONE.BAK\nCurrent Attributes =   Hidden;  Archive\n"));
  EXPECT_THAT(run.output, HasSubstr(" 1 File(s) now restored to normal "));
  EXPECT_THAT(run.output, HasSubstr("TWO.BAK\nNew Attributes =   Read Only;\n"));
  EXPECT_THAT(run.output, HasSubstr(" No file name supplied! Which file(s) do I hide? "));
  EXPECT_EQ(RawDosAttrib(machine.DriveC() + "/one.bak"), "0x22");
}

TEST_F(AttribScenarioTest, LabelCreatedThenRenamed) {
  TempMachine machine;
  ProgramRun run = Session(machine, "setlabel c: backup\nlabel c: second one\nsetlabel c\n");
  EXPECT_THAT(run.output, HasSubstr("New Label for drive C is BACKUP"));
  EXPECT_THAT(run.output, HasSubstr("New Label for drive C is SECOND ONE"));
  EXPECT_THAT(run.output, HasSubstr(" SETLABEL <drive> <new name>"));
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/.windows-label"), "SECOND ONE\n");
}
}  // namespace

namespace {
TEST_F(AttribScenarioTest, HideInABatchFileWritesNothing) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/one.bak", "1");
  WriteHostFile(machine.DriveC() + "/quiet.cbf", "hide *.bak\r\n");
  ProgramRun run = Session(machine, "quiet\nattrib one.bak\n");
  EXPECT_THAT(run.output, ::testing::Not(HasSubstr("File(s) Now Hidden")));
  EXPECT_THAT(run.output, HasSubstr("ONE.BAK\nCurrent Attributes =   Hidden;  Archive\n"));
}
}  // namespace
