// COPY, MOVE, PRINT, REN and DEL as the dispatcher calls them: their answers, counts
// and questions, and that each leaves the current directory where it was.
#include "commands/file_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// C:\WORK holds A.TXT, B.TXT, C.DOC and SUB\S.TXT, and C:\DOCS holds NOTE.TXT and LIST.TXT. Each
// file's content is short and distinct, so every copy can be traced. The fixture's settings file
// names DOCS as an alias for C:\DOCS and GONE as an alias for C:\NOWHERE, which does not exist.
class FileCommandsTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    MakeDirC("WORK");
    MakeDirC("WORK\\SUB");
    MakeDirC("DOCS");
    PutC("WORK/A.TXT", "a");
    PutC("WORK/B.TXT", "b");
    PutC("WORK/C.DOC", "c");
    PutC("WORK/SUB/S.TXT", "s");
    PutC("DOCS/NOTE.TXT", "note");
    PutC("DOCS/LIST.TXT", "list");
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }
  // Passes `rest` as the command tail with `keys` typed. Every command must leave the current
  // directory at C:\WORK.
  std::string Command(void (*handler)(ProgramInterface&, std::string_view), const std::string& rest,
                      const std::string& keys = "") {
    std::string shown = Run([&] { handler(TestProgram(), rest); }, keys);
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK") << rest;
    return shown;
  }
};

// A missing target means a copy onto itself in C:\WORK, which is refused. "DOCS\" resolves through
// the alias to C:\DOCS and lists LIST before NOTE. GONE is an alias to a missing directory. NOPE
// is neither an alias nor a directory, and Q: is not a drive.
TEST_F(FileCommandsTest, CopyAnswers) {
  struct Case {
    const char* rest;
    const char* shown;       // exact transcript, or a part of it when `part`
    bool part;
  } cases[] = {
      {"", "\aThe file to be copied is not specified \n", false},
      {"A.TXT A.TXT", "\aSame Source and Target File!\n", false},
      {"A.TXT *.BAK", "\aDo Not use Wildcards in Target File Name!\n", false},
      {"A.TXT", "Same Source and Target files! I will NOT copy.\n0 file(s) copied.\n", true},
      {"*.TXT", "0 file(s) copied.\n", true},
      {"A.TXT D:\\", "Copying C:\\WORK\\A.TXT...\n1 file(s) copied.\n", false},
      {"*.TXT D:\\T", "Copying C:\\WORK\\A.TXT...\nCopying C:\\WORK\\B.TXT...\n", true},
      {"DOCS\\*.TXT D:\\", "Copying C:\\DOCS\\LIST.TXT...\nCopying C:\\DOCS\\NOTE.TXT...\n"
                           "2 file(s) copied.\n", false},
      {"GONE\\*.TXT D:\\", "| This ALIAS directory does not exist", true},
      {"NOPE\\*.TXT D:\\", "|  I cannot any file of the above description ", true},
      {"NOPE.TXT D:\\", ".-- BOX NOPE.TXT", true},
      {"Q:\\*.* D:\\", ".-- BOX Q:\\*.* [exclamation]\n"
                         "|  I cannot any file of the above description \n", true},
  };
  // The cases run in order against the same disk, so D:\A.TXT is already there when "*.TXT D:\T"
  // runs. That is why the later case is checked only in part.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    std::string shown = Command(CopyCommand, c.rest);
    if (c.part) {
      EXPECT_THAT(shown, HasSubstr(c.shown));
    } else {
      EXPECT_EQ(shown, c.shown);
    }
  }
  // Only the successful cases put files on D:, and their contents prove that the right sources
  // were read.
  EXPECT_EQ(Content("D:\\A.TXT"), "a");
  EXPECT_EQ(Content("D:\\NOTE.TXT"), "note");
}

// "." takes hidden and system files too, and the copy keeps their attributes. The count of 3 is
// A.TXT, B.TXT and C.DOC. SUB is a directory and is not counted.
TEST_F(FileCommandsTest, CopyDotTakesEveryFileOfTheCurrentDirectory) {
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrHidden | kAttrReadOnly), kDosOk);
  ASSERT_EQ(DosSetFAttr("C.DOC", kAttrSystem), kDosOk);
  std::string shown = Command(CopyCommand, ". D:\\");
  EXPECT_THAT(shown, EndsWith("3 file(s) copied.\n"));
  EXPECT_EQ(Content("D:\\A.TXT"), "a");
  EXPECT_EQ(Attributes("D:\\A.TXT"), kAttrHidden | kAttrReadOnly);
  EXPECT_EQ(Content("D:\\C.DOC"), "c");
}

// Run is used directly because Command would expect C:\WORK. Here the command must leave the
// current directory at C:\WORK\SUB while copying the parent's three files.
TEST_F(FileCommandsTest, CopyDotDotTakesTheParentsFiles) {
  ASSERT_EQ(DosChDir("C:\\WORK\\SUB"), kDosOk);
  std::string shown = Run([] { CopyCommand(TestProgram(), ".. D:\\"); });
  EXPECT_THAT(shown, HasSubstr("Copying C:\\WORK\\A.TXT..."));
  EXPECT_THAT(shown, EndsWith("3 file(s) copied.\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\SUB");
}

TEST_F(FileCommandsTest, WildcardCopyIntoUnwritableDirectoryIsSilent) {
  // The write test goes to the directory part of the target: Q: does not exist.
  EXPECT_EQ(Command(CopyCommand, "*.TXT Q:\\X"), "");
  // A single file has no write test and meets the engine's free-space report.
  EXPECT_THAT(Command(CopyCommand, "A.TXT Q:\\X"), HasSubstr("Insufficent Space"));
  // Neither command may leave a NUV$$$.$$$ file behind in C:\WORK.
  EXPECT_FALSE(Exists("C:\\WORK\\NUV$$$.$$$"));
}

// Each case is answered No. MOVE asks before copying anything, even for a source that does not
// exist, so no "Copying" line appears and the count is 0. A single file is warned about as "These
// files", and "*.*" as "All the files".
TEST_F(FileCommandsTest, MoveAnswers) {
  struct Case {
    const char* rest;
    const char* keys;
    const char* question;
    const char* result;
  } cases[] = {
      {"A.TXT D:\\", "n", "| These files WILL be deleted after copying!\n|  Should I continue anyway?",
       "0 file(s) copied.\n"},
      {"*.* D:\\", "n", "| All the files WILL be deleted after copying!", "0 file(s) copied.\n"},
      {"NOPE.TXT D:\\", "n", "BOX MOVE \"NOPE.TXT\" to D:\\", "0 file(s) copied.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    std::string shown = Command(MoveCommand, c.rest, c.keys);
    EXPECT_THAT(shown, HasSubstr(c.question));
    EXPECT_THAT(shown, EndsWith(c.result));
    EXPECT_THAT(shown, Not(HasSubstr("Copying")));
  }
  EXPECT_TRUE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_FALSE(Exists("D:\\A.TXT"));
}

TEST_F(FileCommandsTest, MoveDeletesOnlyTheSourcesThatWereCopied) {
  // The setting is switched on in the live settings because the fixture's settings file turns it
  // off. "y" answers the move question and "n" answers the overwrite of C:\DOCS\B.TXT.
  context_.ConfirmOverwrites = true;
  PutC("DOCS/B.TXT", "keep");
  // Yes to the move, No to overwriting C:\DOCS\B.TXT.
  std::string shown = Command(MoveCommand, "*.TXT C:\\DOCS", "yn");
  // Only A.TXT was copied, so only A.TXT is removed. B.TXT stays in WORK, and the B.TXT in DOCS
  // keeps its own text.
  EXPECT_THAT(shown, EndsWith("1 file(s) copied.\n"));
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_EQ(Content("C:\\DOCS\\A.TXT"), "a");
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "b");
  EXPECT_EQ(Content("C:\\DOCS\\B.TXT"), "keep");
}

// After a Yes, the read-only source is still deleted, and the copy keeps the read-only bit.
TEST_F(FileCommandsTest, MoveOfAReadOnlyFileDeletesTheSource) {
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrReadOnly), kDosOk);
  std::string shown = Command(MoveCommand, "A.TXT D:\\", "y");
  EXPECT_THAT(shown, EndsWith("1 file(s) copied.\n"));
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_EQ(Attributes("D:\\A.TXT") & kAttrReadOnly, kAttrReadOnly);
}

// Printed files land in the host file mapped to LPT1. A.TXT, then A.TXT and B.TXT from "*.TXT",
// give "aab". The count line still says "copied".
TEST_F(FileCommandsTest, Print) {
  EXPECT_EQ(Command(PrintCommand, ""), "\aFile to PRINT is not specified!\n");
  EXPECT_EQ(Command(PrintCommand, "A.TXT"),
            "Printing C:\\WORK\\A.TXT...\n1 file(s) copied.\n");
  EXPECT_THAT(Command(PrintCommand, "*.TXT"), EndsWith("2 file(s) copied.\n"));
  EXPECT_EQ(ReadHostFile(printer_file_), "aab");
}

// The cases run in order. The second moves NEW.TXT into SUB on the same drive. The failing cases
// print only a beep and leave B.TXT where it was.
TEST_F(FileCommandsTest, Rename) {
  struct Case {
    const char* rest;
    const char* shown;
    const char* gone;
    const char* now;
  } cases[] = {
      {"A.TXT NEW.TXT", "", "C:\\WORK\\A.TXT", "C:\\WORK\\NEW.TXT"},
      {"NEW.TXT SUB\\NEW.TXT", "", "C:\\WORK\\NEW.TXT", "C:\\WORK\\SUB\\NEW.TXT"},
      {"NOPE.TXT X.TXT", "\a", "", ""},
      {"B.TXT D:\\B.TXT", "\a", "", "C:\\WORK\\B.TXT"},  // never across drives
      {"*.TXT *.BAK", "\a", "", "C:\\WORK\\B.TXT"},      // no wildcards
      {"B.TXT", "\a", "", "C:\\WORK\\B.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    EXPECT_EQ(Command(RenameCommand, c.rest), c.shown);
    // An empty name means there is nothing to check for that case.
    if (*c.gone) {
      EXPECT_FALSE(Exists(c.gone));
    }
    if (*c.now) {
      EXPECT_TRUE(Exists(c.now));
    }
  }
}

// The cases run in order. "Q:\*.*" on a missing drive reads as no match. "S*.*" matches only the
// directory SUB, which is never deleted, so the count is 0. "SUB" alone expands to every file in
// it, and Yes deletes S.TXT. B.TXT is never matched and stays.
TEST_F(FileCommandsTest, DeleteQuestionsAndCounts) {
  struct Case {
    const char* rest;
    const char* keys;
    const char* shown;  // a part of the transcript
    const char* count;  // the last line
  } cases[] = {
      {"", "", "\aERROR\nYou did not specify the file to delete!\n", ""},
      {"NOPE.*", "", "ERROR\nNo matching file was found!\n", ""},
      {"Q:\\*.*", "", "ERROR\nNo matching file was found!\n", ""},
      {"*.*", "n", "Delete file(s): \"*.*\"\n", "0 file(s) deleted.\n"},
      {"S*.*", "", "Delete file(s): \"S*.*\"\n", "0 file(s) deleted.\n"},  // only SUB
      {"*.DOC", "", "Delete file(s): \"*.DOC\"\n", "1 file(s) deleted.\n"},
      {"SUB", "y", "Delete file(s): \"C:\\WORK\\SUB\\*.*\"\n", "1 file(s) deleted.\n"},
      {"A.TXT", "", "Delete file(s): \"A.TXT\"\n", "1 file(s) deleted.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    std::string shown = Command(DeleteCommand, c.rest, c.keys);
    EXPECT_THAT(shown, HasSubstr(c.shown));
    // An empty count means that the error text itself must close the transcript, with no count
    // line after it.
    EXPECT_THAT(shown, EndsWith(*c.count ? c.count : c.shown));
  }
  EXPECT_TRUE(Exists("C:\\WORK\\SUB"));
  EXPECT_TRUE(Exists("C:\\WORK\\B.TXT"));
  // No NUV$$$.$$$ file may be left behind in WORK or in SUB.
  EXPECT_FALSE(Exists("C:\\WORK\\NUV$$$.$$$"));
  EXPECT_FALSE(Exists("C:\\WORK\\SUB\\NUV$$$.$$$"));
}

TEST_F(FileCommandsTest, DeleteNoMatchHasNoBeep) {
  EXPECT_EQ(Command(DeleteCommand, "NOPE.*"), "ERROR\nNo matching file was found!\n");
}

// DeleteCommand turns the batch flag off even though the delete itself succeeds.
TEST_F(FileCommandsTest, DeleteClearsTheBatchFlag) {
  context_.BatchRunning = true;
  Command(DeleteCommand, "*.DOC");
  EXPECT_FALSE(context_.BatchRunning);
}

// D: is left inside the directory being emptied while the current drive is C:. Drive 4 is D: in
// DOS numbering, where 1 is A:. Afterwards D:'s current directory is the parent, D:\OLD.
TEST_F(FileCommandsTest, DeleteDirectoryOnAnotherDriveLeavesThatDriveAtItsParent) {
  ASSERT_EQ(DosMkDir("D:\\OLD"), kDosOk);
  ASSERT_EQ(DosMkDir("D:\\OLD\\DEEP"), kDosOk);
  Put("D:\\OLD\\DEEP\\X.TXT", "x");
  ASSERT_EQ(DosChDir("D:\\OLD\\DEEP"), kDosOk);
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  std::string shown = Command(DeleteCommand, "D:\\OLD\\DEEP", "y");
  EXPECT_THAT(shown, HasSubstr("Delete file(s): \"D:\\OLD\\DEEP\\*.*\""));
  EXPECT_THAT(shown, EndsWith("1 file(s) deleted.\n"));
  std::string d_current;
  ASSERT_EQ(DosGetCurDir(4, d_current), kDosOk);
  EXPECT_EQ(d_current, "D:\\OLD");
}

// No to the read-only B.TXT stops the run after A.TXT. The count of 1 is the file deleted before
// the question.
TEST_F(FileCommandsTest, DeleteProtectedFileAnsweredNo) {
  ASSERT_EQ(DosSetFAttr("B.TXT", kAttrReadOnly), kDosOk);
  std::string shown = Command(DeleteCommand, "*.TXT", "n");
  EXPECT_THAT(shown, HasSubstr("| This file has protection attributes"));
  EXPECT_THAT(shown, EndsWith("1 file(s) deleted.\n"));
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\B.TXT"));
}

}  // namespace

namespace {

// CON as the source takes typed lines until the line "end", which is not written, so two lines go
// into the file. The MOVE from CON asks no move question.
TEST_F(FileCommandsTest, CopyConAndMoveConTakeTypedLines) {
  struct Case {
    void (*handler)(ProgramInterface&, std::string_view);
    const char* rest;
    const char* file;
  } cases[] = {{CopyCommand, "CON NOTE.TXT", "C:\\WORK\\NOTE.TXT"},
               {MoveCommand, "CON MEMO.TXT", "C:\\WORK\\MEMO.TXT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    std::string shown = Command(c.handler, c.rest, "first line\nsecond line\nend\n");
    EXPECT_THAT(shown, HasSubstr(" created, with 2 lines of text"));
    EXPECT_THAT(shown, Not(HasSubstr("BOX MOVE")));
    const std::string content = Content(c.file);
    EXPECT_THAT(content, HasSubstr("first line"));
    EXPECT_THAT(content, HasSubstr("second line"));
    EXPECT_THAT(content, Not(HasSubstr("end")));
  }
}

}  // namespace
