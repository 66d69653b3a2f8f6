// DIR through a recording program: the listing goes to the program it runs in, in the
// normal and in the wide format, and its problems are reports of that program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "commands/file_commands.h"
#include "foundation/console.h"
#include "tests/support/recording_program.h"
#include "tests/tree/machine_fixture.h"

namespace {

using ::testing::ElementsAre;
using test_support::RecordedReport;
using test_support::RecordingProgram;

class DirProgramTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    MakeDir("w/sub");
    MakeFile("w/readme.txt", std::string(1234, 'r'));
    MakeFile("w/b.dat", "bb");
    Stamp("C:\\W\\README.TXT", 1993, 3, 7, 14, 5, 8);
    Stamp("C:\\W\\B.DAT", 2001, 12, 31, 0, 0);
    Attributes("C:\\W\\B.DAT", kAttrArchive);
    Attributes("C:\\W\\README.TXT", kAttrArchive);
    Stamp("C:\\W\\SUB", 1999, 1, 2, 3, 4);
    Enter("C:\\");
    ConsoleUseTranscript("");
  }
  void TearDown() override { EXPECT_EQ(ConsoleTakeTranscript(), ""); }
  RecordingProgram program_;
};

TEST_F(DirProgramTest, NormalListingGoesToTheProgram) {
  ListDirectory(program_, "C:\\W");
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 9u) << program_.text;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Directory of C:\\W\\*.*");
  EXPECT_EQ(lines[4], " SUB          <DIR>             02/01/1999  03:04");
  EXPECT_EQ(lines[5], " B.DAT        <A>            2  31/12/2001  00:00");
  EXPECT_EQ(lines[6], " README.TXT   <A>         1234  07/03/1993  14:05");
  EXPECT_EQ(lines[7], "     5 file(s)     1236      bytes");
  EXPECT_TRUE(program_.reports.empty());
  EXPECT_EQ(program_.wait_cursor_depth, 0);
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DirProgramTest, WideListingUsesTheProgramsSwitch) {
  program_.settings.WideListing = true;
  ListDirectory(program_, "C:\\W");
  // Wide items are written one after another (the console wraps them), in name order
  // ("[..]" before "[.]" byte by byte), and the last row is ended.
  const std::vector<std::string> lines = Lines(program_.text);
  ASSERT_EQ(lines.size(), 5u) << program_.text;
  EXPECT_EQ(lines[2], "[..]           [.]            [SUB]          B.DAT          README.TXT     ");
  EXPECT_EQ(lines[3], "     5 file(s)     1236      bytes");
}

TEST_F(DirProgramTest, ProblemsAreReportsOfTheProgram) {
  ListDirectory(program_, "C:\\NOWHERE\\*.TXT");
  ListDirectory(program_, "NOTHING.XYZ");
  EXPECT_THAT(program_.reports,
              ElementsAre(RecordedReport{ReportId::kDirCannotBeFound, "C:\\NOWHERE\\*.TXT", ""},
                          RecordedReport{ReportId::kDirCannotFind, "NOTHING.XYZ", ""}));
  EXPECT_EQ(program_.text, "");
}

}  // namespace
