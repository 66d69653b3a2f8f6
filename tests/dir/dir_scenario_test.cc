// DIR typed at the real shell's prompt, in the plain display.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"
#include "tests/support/transcript.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Skips when the hoxnuv program is not built. Otherwise it puts A.TXT (3 bytes), B.DOC (5 bytes)
// and SUB\C.TXT (1 byte) under C:\W.
class DirScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    WriteHostFile(machine_.DriveC() + "/w/a.txt", "abc");
    WriteHostFile(machine_.DriveC() + "/w/b.doc", "12345");
    WriteHostFile(machine_.DriveC() + "/w/sub/c.txt", "1");
  }
  // Each call is a separate run of the program in C:\W, fed the keys as its input.
  ProgramRun Type(const std::string& keys) {
    ProgramOptions options;
    options.input = keys;
    options.working_directory = machine_.DriveC() + "/w";
    return RunHoxnuv(machine_, options);
  }
  TempMachine machine_;
};

// Each command line typed alone, and its whole output.
TEST_F(DirScenarioTest, CommandLinesAndWhatTheyShow) {
  // "ls" lists like "dir". "/os" gives the name order here too, because the sizes 3 and 5 already
  // follow it. "/w" works without a blank before it. Errors start with a bell. "/s" uses its own
  // format: no leading blank on the header, a directory line before each group, and a total of 3 +
  // 1 = 4 bytes.
  const ExpectedBlock cases[] = {
      {"dir",
       "\n"
       " Directory of C:\\W\\*.*\n"
       " .            <DIR>             <...>\n"
       " ..           <DIR>             <...>\n"
       " SUB          <DIR>             <...>\n"
       " A.TXT        <A>            3  <...>\n"
       " B.DOC        <A>            5  <...>\n"
       "     5 file(s)     8         bytes\n"
       "                   <...> bytes free\n"
       "\n"},
      {"ls *.txt",
       "\n"
       " Directory of C:\\W\\*.TXT\n"
       " A.TXT        <A>            3  <...>\n"
       "     1 file(s)     3         bytes\n"
       "                   <...> bytes free\n"
       "\n"},
      {"dir /os",
       "\n"
       " Directory of C:\\W\\*.*\n"
       " .            <DIR>             <...>\n"
       " ..           <DIR>             <...>\n"
       " SUB          <DIR>             <...>\n"
       " A.TXT        <A>            3  <...>\n"
       " B.DOC        <A>            5  <...>\n"
       "     5 file(s)     8         bytes\n"
       "                   <...> bytes free\n"
       "\n"},
      {"dir/w",
       "\n"
       " Directory of C:\\W\\*.*\n"
       "[..]           [.]            [SUB]          A.TXT          B.DOC          \n"
       "\n"
       "     5 file(s)     8         bytes\n"
       "                   <...> bytes free\n"
       "\n"},
      {"dir *.xyz", "\aI cannot find *.XYZ\n\n"},
      {"dir c:\\nope\\*.*", "\aC:\\NOPE\\*.* cannot be found\n\n"},
      {"dir *.txt /s",
       "Directory of C:\\W\\*.TXT\n"
       "Please wait ... \n"
       "C:\\W\n"
       "\n"
       "    A.TXT                  3  <A>     <...>\n"
       "\n"
       "C:\\W\\SUB\n"
       "\n"
       "    C.TXT                  1  <A>     <...>\n"
       "\n"
       "    2 files, occupying 4 bytes.\n"
       "\n"},
  };
  for (const ExpectedBlock& c : cases) {
    // "\r" ends each line as the Enter key.
    const ProgramRun run = Type(c.typed + "\r");
    ExpectBlocks(run.output, {c});
  }
}

TEST_F(DirScenarioTest, ListingIntoAFileThenTypingIt) {
  // The first 26 characters are the 22-character header " Directory of C:\W\*.*" followed by two
  // CR LF pairs, so the file starts with the header and a blank line.
  const ProgramRun run = Type("dir > list.txt\rtype list.txt\r");
  EXPECT_EQ(ReadHostFile(machine_.DriveC() + "/w/list.txt").substr(0, 26),
            " Directory of C:\\W\\*.*\r\n\r\n");
  // At the prompt the redirected command shows only a newline. The file's text, shown by "type",
  // has blank lines after the header and before the summary that the screen listing lacks.
  ExpectBlocks(run.output,
               {{"dir > list.txt", "\n"},
                {"type list.txt",
                 " Directory of C:\\W\\*.*\n"
                 "\n"
                 " .            <DIR>             <...>\n"
                 " ..           <DIR>             <...>\n"
                 " SUB          <DIR>             <...>\n"
                 " A.TXT        <A>            3  <...>\n"
                 " B.DOC        <A>            5  <...>\n"
                 "\n"
                 "     5 file(s)     8         bytes\n"
                 "                   <...> bytes free\n"
                 "\n"}});
}

TEST_F(DirScenarioTest, EscapeAtThePagePromptEndsTheListing) {
  // Thirty files, F10 to F39, so one page cannot hold them all.
  for (int i = 10; i < 40; ++i) {
    WriteHostFile(machine_.DriveC() + "/w/many/f" + std::to_string(i) + ".txt", "1");
  }
  // Enter runs the command and ESC answers the page prompt.
  const ProgramRun run = Type("dir many\r\x1b");
  // Twenty lines, the page prompt, and no summary; the next prompt shows where DIR left
  // the shell.
  std::string page =
      "\n Directory of C:\\W\\MANY\\*.*\n"
      " .            <DIR>             <...>\n"
      " ..           <DIR>             <...>\n";
  // "." and ".." plus F10 to F27 make the twenty lines before the prompt.
  for (int i = 10; i < 28; ++i) page += " F" + std::to_string(i) + ".TXT      <A>            1  <...>\n";
  ExpectBlocks(run.output, {{"dir many", page + "Press ENTER to continue or ESC to end ... \n\n"}});
  EXPECT_THAT(run.output, Not(HasSubstr("file(s)")));
  // The shell prompt comes right after the page prompt and still shows C:\W.
  EXPECT_THAT(run.output, HasSubstr("Press ENTER to continue or ESC to end ... \n\nC:\\W>"));
}

}  // namespace
