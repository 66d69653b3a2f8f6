// The copy and delete engines through a recording program: what they report, ask and
// announce, with no console involved; and the shell's wording of those reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "commands/copy_engine.h"
#include "commands/report_id.h"
#include "foundation/text.h"
#include "shell/shell_program.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/recording_program.h"

using ::testing::ElementsAre;
using test_support::RecordedReport;
using test_support::RecordingProgram;

namespace {

// Gives each test a RecordingProgram and a working directory holding two files. The console is
// switched to a transcript, so TearDown can prove that nothing reached it.
class ProgramSeamTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    MakeDirC("WORK");
    PutC("WORK/A.TXT", "alpha");
    PutC("WORK/B.TXT", "beta");
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
    // Starts an empty transcript; whatever the console writes from here on is collected for
    // TearDown.
    ConsoleUseTranscript("");
  }
  // Nothing an engine does through its program reaches the console.
  void TearDown() override {
    EXPECT_EQ(ConsoleTakeTranscript(), "");
    CopyFixture::TearDown();
  }
  // Records what the engines send through the program and hands back the answers a test queues on
  // it.
  RecordingProgram program_;
};

// Each failing copy must give exactly one report, naming its files as the engine resolved them,
// and announce nothing.
TEST_F(ProgramSeamTest, CopyReportsNameTheReportAndItsFiles) {
  struct CopyCase {
    const char* source;
    const char* target;
    RecordedReport report;
  } cases[] = {
      {"NOPE.TXT", "D:\\", {ReportId::kCopySourceNotFound, "NOPE.TXT", "D:\\"}},
      {"A.TXT", "", {ReportId::kCopyNoTarget, "C:\\WORK\\A.TXT", ""}},
      {"C:\\WORK\\A.TXT", "C:\\WORK\\A.TXT",
       {ReportId::kCopySameFilesEarly, "C:\\WORK\\A.TXT", "C:\\WORK\\A.TXT"}},
      {"A.TXT", "C:\\WORK", {ReportId::kCopySameFilesLate, "C:\\WORK\\A.TXT", "C:\\WORK\\A.TXT"}},
  };
  // The early same-files report comes when both names are given as the same full path. The late
  // one comes when the target directory C:\WORK must first be joined with the source name to give
  // that same path.
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.source + std::string(" ") + c.target);
    // A fresh program for each case keeps one case's reports out of the next.
    RecordingProgram program;
    EXPECT_FALSE(CopyOneFile(program, c.source, c.target, true));
    EXPECT_THAT(program.reports, ElementsAre(c.report));
    EXPECT_TRUE(program.announced.empty());
  }
}

TEST_F(ProgramSeamTest, ACopyIsAnnouncedAndKeepsTheWindowsPainted) {
  EXPECT_TRUE(CopyOneFile(program_, "A.TXT", "D:\\", true));
  EXPECT_THAT(program_.announced, ElementsAre("copy Copying C:\\WORK\\A.TXT..."));
  EXPECT_TRUE(program_.reports.empty());
  EXPECT_GE(program_.pumps, 2);  // before and after the one block at least
  EXPECT_EQ(Content("D:\\A.TXT"), "alpha");
}

// The question goes through the program only when its settings ask for it. The answer true
// overwrites; false keeps "old" and makes CopyOneFile return false.
TEST_F(ProgramSeamTest, OverwriteQuestionComesFromTheProgramAndOnlyYesOverwrites) {
  Put("D:\\A.TXT", "old");
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    RecordingProgram program;
    program.settings.ConfirmOverwrites = true;
    program.answers = {yes};
    EXPECT_EQ(CopyOneFile(program, "A.TXT", "D:\\", false), yes);
    EXPECT_THAT(program.reports,
                ElementsAre(RecordedReport{ReportId::kCopyOverwriteQuestion, "D:\\A.TXT", ""}));
    EXPECT_EQ(Content("D:\\A.TXT"), yes ? "alpha" : "old");
  }
  RecordingProgram unasked;  // the setting is the program's: off, no question
  EXPECT_TRUE(CopyOneFile(unasked, "B.TXT", "D:\\A.TXT", false));
  EXPECT_TRUE(unasked.reports.empty());
  EXPECT_EQ(Content("D:\\A.TXT"), "beta");
}

TEST_F(ProgramSeamTest, TheExecutorsCopyAsksButOpensTheSourceAsTheBoxedCopyDoes) {
  Put("D:\\A.TXT", "old");
  program_.settings.ConfirmOverwrites = true;
  program_.answers = {true};
  // The executor's copy asks the same overwrite question and makes the same announcement as
  // CopyOneFile.
  EXPECT_TRUE(CopyFileWithVariant(program_, kExecutorCopy, "A.TXT", "D:\\"));
  EXPECT_THAT(program_.reports,
              ElementsAre(RecordedReport{ReportId::kCopyOverwriteQuestion, "D:\\A.TXT", ""}));
  EXPECT_THAT(program_.announced, ElementsAre("copy Copying C:\\WORK\\A.TXT..."));
  EXPECT_EQ(Content("D:\\A.TXT"), "alpha");
}

TEST_F(ProgramSeamTest, TheBoxedCopyShowsItsOwnBoxesWhateverTheProgram) {
  // The boxed copy shows its errors as "title|text" boxes with one beep each and sends no report.
  // Both refused copies return 0.
  EXPECT_EQ(CopyFileBoxed(program_, "A.TXT", "D:\\*.TXT"), 0);
  EXPECT_EQ(CopyFileBoxed(program_, "NOPE.TXT", "D:\\"), 0);
  EXPECT_THAT(program_.boxes,
              ElementsAre("ERROR|Wild cards are not allowed in TARGET file name!",
                          "\"NOPE.TXT\"| I cannot find the above file!"));
  EXPECT_EQ(program_.beeps, 2);
  EXPECT_TRUE(program_.reports.empty());
}

TEST_F(ProgramSeamTest, DeleteQuestionsAreAskedThroughTheProgram) {
  ASSERT_EQ(DosSetFAttr("B.TXT", kAttrReadOnly), kDosOk);
  program_.answers = {true, false};  // all files: yes; the read-only one: no
  // Returns the count deleted: A.TXT goes, and read-only B.TXT stays because the second answer was
  // no.
  EXPECT_EQ(DeleteMatchingFiles(program_, "*.*", true), 1);
  EXPECT_THAT(program_.questions,
              ElementsAre("modal|WARNING!|All files matching *.*\rwill be DELETED. Continue?",
                          "owned|C:\\WORK\\B.TXT|This file has protection attributes\r"
                          "Should I DELETE it anyway?"));
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\B.TXT"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(ProgramSeamTest, NoToTheAllFilesQuestionDeletesNothing) {
  // No answers are queued, and the test expects that to act as no to the all-files question: one
  // question asked, nothing deleted.
  EXPECT_EQ(DeleteMatchingFiles(program_, "*.*", true), 0);
  EXPECT_EQ(program_.questions.size(), 1u);
  EXPECT_TRUE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\B.TXT"));
}

// The shell's table turns each report into the console lines the shell has always
// written.
TEST(ShellReportsTest, WordingOfCopyReports) {
  struct WordingCase {
    ReportId id;
    const char* first;
    const char* second;
    ReportForm form;
    const char* line;
    const char* second_line;
  } cases[] = {
      {ReportId::kCopySourceNotFound, "X.TXT", "", ReportForm::kTwoLines, "\"X.TXT\"",
       " I cannot find the above file! "},
      {ReportId::kCopySameFilesLate, "C:\\A.TXT", "C:\\A.TXT", ReportForm::kTwoLines,
       "C:\\A.TXT --> C:\\A.TXT", "Same Source and Target files! I will NOT copy."},
      {ReportId::kCopyNoSpace, "C:\\DIR\\BIG.DAT", "A:\\BIG.DAT", ReportForm::kTwoLines,
       "\"BIG.DAT\"", "Insufficent Space on Target Drive for this File!"},
      {ReportId::kCopyTransferError, "", "", ReportForm::kLine,
       "An error has occured. Aborting ...", ""},
      {ReportId::kCopyCount, "3", "", ReportForm::kLine, "3 file(s) copied.", ""},
      {ReportId::kDirCannotFind, "WORK", "", ReportForm::kLine, "I cannot find WORK", ""},
  };
  for (const WordingCase& c : cases) {
    // Each row gives a form and two templates, and both templates are expanded with the report's
    // two arguments.
    const ReportText& row = ShellReportText(c.id);
    SCOPED_TRACE(row.first);
    EXPECT_EQ(row.form, c.form);
    EXPECT_EQ(ExpandReportText(row.first, c.first, c.second), c.line);
    EXPECT_EQ(ExpandReportText(row.second, c.first, c.second), c.second_line);
  }
}

TEST(ShellReportsTest, ExpandReportText) {
  EXPECT_EQ(ExpandReportText("%1 --> %2", "A", "B"), "A --> B");
  // %1 and %2 insert an argument whole, while %n1 and %n2 insert only the part after its last
  // backslash.
  EXPECT_EQ(ExpandReportText("\"%n1\" %n2", "C:\\X\\A.TXT", "D:\\B.TXT"), "\"A.TXT\" B.TXT");
  // Any other % text, such as %3 or a lone %, is kept as written.
  EXPECT_EQ(ExpandReportText("100% sure %3 %", "A", "B"), "100% sure %3 %");
}

}  // namespace
