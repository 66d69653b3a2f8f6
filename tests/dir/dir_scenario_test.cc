// DIR typed at the real shell's prompt, in the plain display.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class DirScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostPathExists(NUV_HOXNUV_PATH)) GTEST_SKIP() << "hoxnuv is not built";
    WriteHostFile(machine_.DriveC() + "/w/a.txt", "abc");
    WriteHostFile(machine_.DriveC() + "/w/b.doc", "12345");
    WriteHostFile(machine_.DriveC() + "/w/sub/c.txt", "1");
  }
  ProgramRun Type(const std::string& keys) {
    ProgramOptions options;
    options.input = keys;
    options.working_directory = machine_.DriveC() + "/w";
    return RunHoxnuv(machine_, options);
  }
  TempMachine machine_;
};

TEST_F(DirScenarioTest, CommandLinesAndWhatTheyShow) {
  const struct {
    const char* keys;
    std::vector<std::string> shown;
    std::vector<std::string> not_shown;
  } cases[] = {
      {"dir\r",
       {" Directory of C:\\W\\*.*\n", " A.TXT        <A>            3  ",
        " SUB          <DIR>", "     5 file(s)     8         bytes\n"},
       {}},
      {"ls *.txt\r", {" Directory of C:\\W\\*.TXT\n", " A.TXT "}, {"B.DOC"}},
      {"dir /os\r", {" A.TXT        <A>            3  "}, {}},
      {"dir/w\r", {"[SUB]          ", "A.TXT          B.DOC          "}, {" <A> "}},
      {"dir *.xyz\r", {"I cannot find *.XYZ\n"}, {"Directory of"}},
      {"dir c:\\nope\\*.*\r", {"C:\\NOPE\\*.* cannot be found\n"}, {}},
      {"dir *.txt /s\r",
       {"Directory of C:\\W\\*.TXT\nPlease wait ... \n", "\nC:\\W\\SUB\n",
        "    2 files, occupying 4 bytes.\n"},
       {}},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Type(c.keys);
    for (const std::string& text : c.shown) EXPECT_THAT(run.output, HasSubstr(text)) << c.keys;
    for (const std::string& text : c.not_shown) {
      EXPECT_THAT(run.output, Not(HasSubstr(text))) << c.keys;
    }
  }
}

TEST_F(DirScenarioTest, ListingIntoAFileThenTypingIt) {
  const ProgramRun run = Type("dir > list.txt\rtype list.txt\r");
  EXPECT_EQ(ReadHostFile(machine_.DriveC() + "/w/list.txt").substr(0, 26),
            " Directory of C:\\W\\*.*\r\n\r\n");
  EXPECT_THAT(run.output, HasSubstr(" Directory of C:\\W\\*.*"));
}

TEST_F(DirScenarioTest, EscapeAtThePagePromptEndsTheListing) {
  for (int i = 10; i < 40; ++i) {
    WriteHostFile(machine_.DriveC() + "/w/many/f" + std::to_string(i) + ".txt", "1");
  }
  const ProgramRun run = Type("dir many\r\x1b");
  EXPECT_THAT(run.output, HasSubstr("Press ENTER to continue or ESC to end ... "));
  EXPECT_THAT(run.output, Not(HasSubstr("file(s)")));
  // The next prompt shows where DIR left the shell.
  EXPECT_THAT(run.output, HasSubstr("Press ENTER to continue or ESC to end ... \n\nC:\\W>"));
}

}  // namespace
