// The text commands typed at the real shell: COPY CON, TYPE, ADD and their synonyms.
#include <string>

#include <gmock/gmock.h>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"

using ::testing::HasSubstr;

namespace {
using TextScenarioTest = ShellScenarioTest;

TEST_F(TextScenarioTest, WriteShowAndAppend) {
  TempMachine machine;
  ProgramRun run = Session(machine,
                           "copy con note.txt\nhello\nworld\nend\n"
                           "more note.txt\n"
                           "move con extra.txt\nmore\n.\n"
                           "cat extra.txt note.txt\n"
                           "type note.txt\n"
                           "concat note.txt note.txt\n"
                           "add\n");
  EXPECT_THAT(run.output, HasSubstr("NOTE.TXT created, with 2 lines of text"));
  EXPECT_THAT(run.output, HasSubstr("EXTRA.TXT created, with 1 lines of text"));
  EXPECT_THAT(run.output, HasSubstr("hello\nworld\n"));
  EXPECT_THAT(run.output, HasSubstr("Working ... "));
  EXPECT_THAT(run.output, HasSubstr("I cannot add a file to itself!"));
  EXPECT_THAT(run.output, HasSubstr("Syntax = ADD <File to Add> <File to Add To>"));
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/note.txt"), "hello\r\nworld\r\nmore\r\n");
}

TEST_F(TextScenarioTest, TypeRefusesPrograms) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/prog.exe", "MZ");
  ProgramRun run = Session(machine, "type prog.exe\ntype nothere.exe\ntype\n");
  EXPECT_THAT(run.output, HasSubstr("I decline to process files with the extension EXE"));
  EXPECT_THAT(run.output, HasSubstr("I cannot find NOTHERE.EXE"));
  EXPECT_THAT(run.output, HasSubstr("No file name is supplied! "));
}
}  // namespace
