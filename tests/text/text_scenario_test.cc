// The text commands typed at the real shell: COPY CON, TYPE, ADD and their synonyms.
#include <string>

#include "tests/support/shell_scenario.h"
#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

namespace {
using TextScenarioTest = ShellScenarioTest;

// One shell session runs all the commands in order, and each one depends on the files the earlier
// ones left behind.
TEST_F(TextScenarioTest, WriteShowAndAppend) {
  TempMachine machine;
  // "end" finishes the text like "." but is not saved, so NOTE.TXT reports 2 lines although 3 were
  // numbered; for EXTRA.TXT, "." alone on its line ends the text after 1 line.
  ProgramRun run = Session(machine,
                           "copy con note.txt\nhello\nworld\nend\n"
                           "more note.txt\n"
                           "move con extra.txt\nmore\n.\n"
                           "cat extra.txt note.txt\n"
                           "type note.txt\n"
                           "concat note.txt note.txt\n"
                           "add\n");
  // Each pair is a typed command line and the output expected for it; CAT and CONCAT behave as
  // ADD, and giving the same file twice or no arguments at all brings the bell messages.
  ExpectBlocks(run.output,
               {{"copy con note.txt",
                 "Enter the text for file: NOTE.TXT\n"
                 "Type a DOT (\".\") on an empty line to finish.\n"
                 "-----------------------\n"
                 "\n"
                 "1  hello\n"
                 "2  world\n"
                 "3  end\n"
                 "NOTE.TXT created, with 2 lines of text\n"
                 "\n"},
                {"more note.txt", "hello\nworld\n\n"},
                {"move con extra.txt",
                 "Enter the text for file: EXTRA.TXT\n"
                 "Type a DOT (\".\") on an empty line to finish.\n"
                 "-----------------------\n"
                 "\n"
                 "1  more\n"
                 "2  .\n"
                 "EXTRA.TXT created, with 1 lines of text\n"
                 "\n"},
                {"cat extra.txt note.txt", "Working ... \n"},
                {"type note.txt", "hello\nworld\nmore\n\n"},
                {"concat note.txt note.txt", "\aI cannot add a file to itself!\n\n"},
                {"add",
                 "\aADD/CAT/CONCAT\n"
                 "Syntax = ADD <File to Add> <File to Add To>\n"
                 "e.g.     ADD MYFILE1.DOC MYFILE2.DOC\n"
                 "\n"}});
  // Saved lines end in CR LF, and "cat extra.txt note.txt" appended EXTRA.TXT's "more" to
  // NOTE.TXT, so the first argument is the file added and the second the one it is added to.
  EXPECT_EQ(ReadHostFile(machine.DriveC() + "/note.txt"), "hello\r\nworld\r\nmore\r\n");
}

// Typed at the shell, TYPE gives the same three refusals as the in-process tests: an existing EXE
// is declined, a missing one is not found, and no name is reported as missing.
TEST_F(TextScenarioTest, TypeRefusesPrograms) {
  TempMachine machine;
  WriteHostFile(machine.DriveC() + "/prog.exe", "MZ");
  ProgramRun run = Session(machine, "type prog.exe\ntype nothere.exe\ntype\n");
  ExpectBlocks(run.output,
               {{"type prog.exe", "\aI decline to process files with the extension EXE\n\n"},
                {"type nothere.exe", "\aI cannot find NOTHERE.EXE\n\n"},
                {"type", "\aNo file name is supplied! \n\n"}});
}
}  // namespace
