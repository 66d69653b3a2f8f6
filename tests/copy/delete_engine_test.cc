// DeleteMatchingFiles and DeleteOneFile: the questions, the counts and the way back
// to the starting directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "commands/copy_engine.h"
#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// C:\WORK and C:\WORK\SUB each hold A.TXT, B.TXT, C.TXT and D.DOC, and each file's content is its
// own name. All relative patterns start from C:\WORK.
class DeleteEngineTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    MakeDirC("WORK");
    MakeDirC("WORK\\SUB");
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.DOC"}) {
      PutC(std::string("WORK/") + name, name);
      PutC(std::string("WORK/SUB/") + name, name);
    }
    // A known starting directory lets every test check that the delete returns to it.
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }
};

// The cases share one set of files and run in order. The two No answers delete nothing. Without
// confirmation, "*.*" silently removes WORK's four files, and then Yes removes SUB's four. The
// question shows the pattern upper-cased, so "sub\*.*" appears as "SUB\*.*".
TEST_F(DeleteEngineTest, AllFilesQuestion) {
  struct Case {
    const char* pattern;
    bool confirm;
    const char* keys;
    uint16_t deleted;
    bool asked;
  } cases[] = {
      {"*.*", true, "n", 0, true},
      {"sub\\*.*", true, "n", 0, true},
      {"*.*", false, "", 4, false},
      {"SUB\\*.*", true, "y", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // 99 keeps a result that was never assigned from passing as 0.
    uint16_t deleted = 99;
    std::string shown =
        Run([&] { deleted = DeleteMatchingFiles(TestProgram(), c.pattern, c.confirm); }, c.keys);
    EXPECT_EQ(deleted, c.deleted);
    if (c.asked) {
      EXPECT_THAT(shown, HasSubstr("\a"));
      EXPECT_THAT(shown, HasSubstr(".-- BOX WARNING!"));
      EXPECT_THAT(shown, HasSubstr("| All files matching " + UpperCase(c.pattern) + "\n"));
      EXPECT_THAT(shown, HasSubstr("| will be DELETED. Continue?\n"));
    } else {
      EXPECT_EQ(shown, "");
    }
    // The current directory is back at C:\WORK after every case, even when the pattern pointed
    // into SUB.
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  }
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_FALSE(Exists("C:\\WORK\\SUB\\A.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\SUB"));  // directories are never deleted
}

TEST_F(DeleteEngineTest, RelativePatternDeletesInItsDirectoryAndComesBack) {
  // 3 counts A.TXT, B.TXT and C.TXT in SUB. D.DOC there and every file in WORK stay.
  EXPECT_EQ(DeleteMatchingFiles(TestProgram(), "SUB\\*.TXT", true), 3);
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  EXPECT_TRUE(Exists("C:\\WORK\\SUB\\D.DOC"));
  EXPECT_TRUE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_FALSE(Exists("C:\\WORK\\SUB\\B.TXT"));
}

// B.TXT is hidden, so it raises the protection question, and No ends the whole run. A.TXT, met
// before it, is already gone and counted as 1, while C.TXT after it is never reached.
TEST_F(DeleteEngineTest, NoToAProtectedFileEndsTheRunAndCountsWhatWentBefore) {
  ASSERT_EQ(DosSetFAttr("B.TXT", kAttrHidden | kAttrArchive), kDosOk);
  uint16_t deleted = 99;
  std::string shown = Run([&] { deleted = DeleteMatchingFiles(TestProgram(), "*.TXT", true); }, "n");
  EXPECT_EQ(deleted, 1);
  EXPECT_THAT(shown, HasSubstr("BOX C:\\WORK\\B.TXT"));
  EXPECT_THAT(shown, HasSubstr("| This file has protection attributes\n"
                               "| Should I DELETE it anyway?\n"));
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\B.TXT"));
  EXPECT_TRUE(Exists("C:\\WORK\\C.TXT"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

// Read-only, hidden and system each raise the question. Archive alone or no attribute does not,
// and without confirmation even read-only does not. "y" is typed every time, so the file is
// deleted and counted as 1 in all cases. The trace is attributes times 10 plus confirm: read-only
// with confirm gives 11.
TEST_F(DeleteEngineTest, ProtectionQuestionPerAttribute) {
  struct Case {
    uint8_t attributes;
    bool confirm;
    bool asked;
  } cases[] = {
      {kAttrReadOnly, true, true},  {kAttrHidden, true, true}, {kAttrSystem, true, true},
      {kAttrArchive, true, false},  {0, true, false},          {kAttrReadOnly, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.attributes) * 10 + c.confirm);
    // P.TXT is recreated each round because the previous round deleted it.
    PutC("WORK/P.TXT", "p");
    ASSERT_EQ(DosSetFAttr("P.TXT", c.attributes), kDosOk);
    uint16_t deleted = 99;
    std::string shown = Run([&] { deleted = DeleteMatchingFiles(TestProgram(), "P.TXT", c.confirm); }, "y");
    EXPECT_EQ(shown.find("protection attributes") != std::string::npos, c.asked);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(Exists("C:\\WORK\\P.TXT"));
  }
}

// A plain name that matches nothing is quoted upper-cased in a beeping box, and the count stays 0.
TEST_F(DeleteEngineTest, MissingSingleFile) {
  uint16_t deleted = 99;
  std::string shown = Run([&] { deleted = DeleteMatchingFiles(TestProgram(), "nope.txt", true); });
  EXPECT_EQ(deleted, 0);
  EXPECT_THAT(shown, HasSubstr("\a"));
  EXPECT_THAT(shown, HasSubstr(".-- BOX \"NOPE.TXT\""));
  EXPECT_THAT(shown, HasSubstr("|  I am unable to find the above file\n"));
}

// A default DeleteRun never asks, so the read-only A.TXT is deleted without a word and the run's
// count rises from 0 to 1.
TEST_F(DeleteEngineTest, DeleteOneFileOutsideARunNeverAsks) {
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrReadOnly), kDosOk);
  DeleteRun unconfirmed;
  std::string shown = Run([&] { EXPECT_TRUE(DeleteOneFile(TestProgram(), unconfirmed, "A.TXT")); });
  EXPECT_EQ(unconfirmed.count, 1);
  EXPECT_EQ(shown, "");
  EXPECT_FALSE(Exists("C:\\WORK\\A.TXT"));
}

}  // namespace
