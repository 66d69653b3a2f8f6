// HIDE and REVEAL: counts, the stored extended attribute, batch silence.
#include <string>

#include <gmock/gmock.h>

#include "tests/support/test_program.h"
#include "commands/file_commands.h"
#include "tests/attrib/attrib_fixture.h"

namespace {

// Runs HideFiles and RevealFiles on a drive C that SetUp fills with three .BAK files and a
// KEEP.TXT that no pattern here matches; ONE.BAK is also made Read-Only and System. Each test
// reads the result in up to three ways: the printed count line, Attributes through the DOS calls,
// and RawDosAttrib, the raw value stored with the host file. TearDown puts BatchRunning back to
// false, because it is a global setting that one test turns on.
class HideFilesTest : public AttribTest {
 protected:
  void SetUp() override {
    AttribTest::SetUp();
    for (const char* name : {"one.bak", "two.bak", "three.bak"}) WriteHostFile(Host(name), "x");
    WriteHostFile(Host("keep.txt"), "x");
    ASSERT_EQ(DosSetFAttr("C:\\ONE.BAK", R | S | A), kDosOk);
  }
  void TearDown() override { TestProgramSettings().BatchRunning = false; }
};

// Hiding replaces the whole attribute set with Hidden and Archive. ONE.BAK therefore loses
// Read-Only and System and becomes writable on the host again, and each file stores 0x22.
TEST_F(HideFilesTest, HidesEveryMatchAndCountsThem) {
  EXPECT_EQ(Run("", [] { HideFiles(TestProgram(), "*.BAK"); }), " 3 File(s) Now Hidden \n");
  for (const char* name : {"one.bak", "two.bak", "three.bak"}) {
    EXPECT_EQ(RawDosAttrib(Host(name)), "0x22") << name;
    EXPECT_TRUE(HostWritable(Host(name))) << name;  // ReadOnly cleared
  }
  EXPECT_EQ(Attributes("C:\\ONE.BAK"), H | A);
  EXPECT_EQ(Attributes("C:\\KEEP.TXT"), A);
}

// Reveal also sets the whole attribute set rather than only clearing Hidden, leaving Archive
// alone, stored as 0x20.
TEST_F(HideFilesTest, RevealGivesArchiveAlone) {
  Run("", [] { HideFiles(TestProgram(), "*.BAK"); });
  EXPECT_EQ(Run("", [] { RevealFiles(TestProgram(), "*.BAK"); }), " 3 File(s) now restored to normal \n");
  EXPECT_EQ(RawDosAttrib(Host("two.bak")), "0x20");
  EXPECT_EQ(Attributes("C:\\ONE.BAK"), A);
}

// A host name that starts with a dot shows up as Hidden in a directory search. The loop keeps the
// DOS name of the last hidden entry found, and revealing it by that name stores 0x20.
TEST_F(HideFilesTest, RevealMakesADotFileVisible) {
  WriteHostFile(Host(".profile"), "x");
  std::string name;
  SearchRec rec;
  ASSERT_EQ(DosFindFirst("C:\\*.*", kAttrAnyFile, rec), kDosOk);
  do {
    if (rec.attr & H) name = rec.name;
  } while (DosFindNext(rec) == kDosOk);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(Run("", [&] { RevealFiles(TestProgram(), name); }), " 1 File(s) now restored to normal \n");
  EXPECT_EQ(RawDosAttrib(Host(".profile")), "0x20");
}

// A pattern that matches nothing still prints the count line, with 0.
TEST_F(HideFilesTest, NothingFoundCountsNothing) {
  EXPECT_EQ(Run("", [] { HideFiles(TestProgram(), "*.ZZZ"); }), " 0 File(s) Now Hidden \n");
}

// The . and .. entries of SUB match *.* and are counted with the two files, giving 4. Yet SUB does
// not get Hidden, and the root of C has no stored attribute at all.
TEST_F(HideFilesTest, DotEntriesCountButTheDirectoriesStayVisible) {
  ASSERT_EQ(DosMkDir("C:\\SUB"), kDosOk);
  WriteHostFile(Host("sub/a.txt"), "x");
  WriteHostFile(Host("sub/b.txt"), "x");
  EXPECT_EQ(Run("", [] { HideFiles(TestProgram(), "C:\\SUB\\*.*"); }), " 4 File(s) Now Hidden \n");
  EXPECT_EQ(Attributes("C:\\SUB\\A.TXT"), H | A);
  EXPECT_EQ(Attributes("C:\\SUB") & H, 0);
  EXPECT_EQ(RawDosAttrib(machine_.DriveC()), "");
}

// While a batch file runs the count line is left out, but the attributes still change.
TEST_F(HideFilesTest, SilentWhileABatchFileRuns) {
  TestProgramSettings().BatchRunning = true;
  EXPECT_EQ(Run("", [] { HideFiles(TestProgram(), "*.BAK"); }), "");
  EXPECT_EQ(RawDosAttrib(Host("two.bak")), "0x22");
  EXPECT_EQ(Run("", [] { RevealFiles(TestProgram(), "*.BAK"); }), "");
  EXPECT_EQ(RawDosAttrib(Host("two.bak")), "0x20");
}

// A command under test and the message it prints for an empty file name, so one test covers both
// HIDE and REVEAL.
struct EmptyCase {
  void (*command)(ProgramInterface&, std::string_view);
  std::string output;
};

class HideEmptyTest : public HideFilesTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(HideEmptyTest, AsksWhichFiles) {
  EXPECT_EQ(Run("", [] { GetParam().command(TestProgram(), ""); }), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, HideEmptyTest,
    ::testing::Values(
        EmptyCase{HideFiles, "\aHIDE FILE ERROR\n No file name supplied! Which file(s) do I hide? \n"},
        EmptyCase{RevealFiles,
                  "\aREVEAL FILE ERROR\n No file name supplied! Which file(s) do I restore? \n"}));
}  // namespace

namespace {
// Naming a directory on its own, with no wildcard, does hide it and counts one. The directory bit
// stays when Hidden is set and after Reveal.
TEST_F(HideFilesTest, ANamedDirectoryIsHiddenAndRevealed) {
  ASSERT_EQ(DosMkDir("C:\\SUB"), kDosOk);
  EXPECT_EQ(Run("", [] { HideFiles(TestProgram(), "SUB"); }), " 1 File(s) Now Hidden \n");
  EXPECT_EQ(Attributes("C:\\SUB"), kAttrDirectory | H | A);
  EXPECT_EQ(Run("", [] { RevealFiles(TestProgram(), "SUB"); }), " 1 File(s) now restored to normal \n");
  EXPECT_EQ(Attributes("C:\\SUB") & H, 0);
  EXPECT_NE(Attributes("C:\\SUB") & kAttrDirectory, 0);
}
}  // namespace
