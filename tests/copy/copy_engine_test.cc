// The console and box copy engines on a temporary machine: where a target lands,
// what each refusal says, what the copy carries over, and printing.
#include "commands/copy_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "commands/copy_target.h"
#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Counts the descriptors listed in /proc/self/fd; comparing the counts from before and after a
// copy shows whether the copy left a file open.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// Every test starts with A.TXT holding "alpha" in C:\WORK, empty DOCS and BACKUP directories, and
// WORK as the current directory.
class CopyEngineTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    MakeDirC("WORK");
    MakeDirC("DOCS");
    MakeDirC("BACKUP");
    PutC("WORK/A.TXT", "alpha");
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }
};

// The space needed is the source size minus the size of the target it replaces: 5 over 3 needs 2.
// A larger target gives 0, but equal sizes, two empty files included, still need 1. 5,000,000,000
// over 1 checks that sizes beyond 32 bits are kept.
TEST(CopyTargetRulesTest, SpaceNeeded) {
  struct Case {
    uint64_t source, target;
    int64_t needed;
  } cases[] = {
      {0, 0, 1},  {5, 5, 1}, {5, 0, 5}, {5, 3, 2}, {3, 5, 0},
      {0, 7, 0},  {5000000000ull, 1, 4999999999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpaceNeededForCopy(c.source, c.target), c.needed)
        << c.source << " over " << c.target;
  }
}

// Blanks are trimmed and case is ignored. LPT1 to LPT4 and PRN are accepted, and anything else
// gives an empty name, including a trailing colon, a path or an extension.
TEST(CopyTargetRulesTest, PrinterDevices) {
  struct Case {
    const char* target;
    const char* device;
  } cases[] = {
      {"LPT1", "LPT1"}, {"lpt2", "LPT2"}, {" LPT3 ", "LPT3"}, {"LPT4", "LPT4"},
      {"PRN", "PRN"},   {"LPT5", ""},     {"LPT1:", ""},     {"C:\\LPT1", ""},
      {"PRN.TXT", ""},  {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PrinterDeviceOf(c.target), c.device) << c.target;
}

// Each case runs the console copy with announcing on. It checks the result, part of the shown text
// and where a copy lands, that a refused copy never says "Copying", and that the source and the
// current directory are unchanged.
TEST_F(CopyEngineTest, TargetsAndReports) {
  struct Case {
    const char* source;
    const char* target;
    bool copied;
    const char* lands_at;  // checked for the content "alpha" when copied
    const char* shown;     // part of the transcript
  } cases[] = {
      {"A.TXT", "B.TXT", true, "C:\\WORK\\B.TXT", "Copying C:\\WORK\\A.TXT...\n"},
      {"A.TXT", "C:\\BACKUP", true, "C:\\BACKUP\\A.TXT", "Copying C:\\WORK\\A.TXT..."},
      {"A.TXT", "C:\\BACKUP\\", true, "C:\\BACKUP\\A.TXT", "Copying"},
      {"A.TXT", "\\BACKUP\\C.TXT", true, "C:\\BACKUP\\C.TXT", "Copying"},
      {"A.TXT", "D:", true, "D:\\A.TXT", "Copying"},
      {"A.TXT", "DOCS", true, "C:\\DOCS\\A.TXT", "Copying"},  // a directory alias
      {"C:\\WORK\\A.TXT", "..\\BACKUP\\E.TXT", true, "C:\\BACKUP\\E.TXT", "Copying"},
      {"MISSING.TXT", "B.TXT", false, "",
       "\a\"MISSING.TXT\"\n I cannot find the above file! \n"},
      {"A.TXT", "", false, "", "\aNo TARGET file name is supplied! \n"},
      {"A.TXT", "C:\\WORK\\A.TXT", false, "", "\aSame Source and Target file names! \n"},
      {"A.TXT", "A.TXT", false, "",
       "\aC:\\WORK\\A.TXT --> C:\\WORK\\A.TXT\nSame Source and Target files! I will NOT "
       "copy.\n"},
      {"A.TXT", "C:\\WORK", false, "", "Same Source and Target files! I will NOT copy."},
      {"A.TXT", "Q:", false, "",
       "\a\"A.TXT\"\nInsufficent Space on Target Drive for this File!\n"},
      {"A.TXT", "Q:\\B.TXT", false, "", "Insufficent Space on Target Drive"},
      {"A.TXT", "C:\\NOWHERE\\B.TXT", false, "",
       "\aERROR\n I am unable to execute this File Copy \n"},
  };
  // A directory target keeps the source's name, a drive alone means its root, DOCS acts as an
  // alias, and a relative path starts from WORK. The source named by its full path and the source
  // reached by its bare name or its directory are refused with two different messages. Q: reports
  // too little space, and a missing directory cannot be created.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    bool result = false;
    std::string shown = Run([&] { result = CopyOneFile(TestProgram(), c.source, c.target, true); });
    EXPECT_EQ(result, c.copied);
    EXPECT_THAT(shown, HasSubstr(c.shown));
    if (c.copied) {
      EXPECT_EQ(Content(c.lands_at), "alpha");
    } else {
      EXPECT_THAT(shown, Not(HasSubstr("Copying")));
    }
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
    EXPECT_EQ(Content("C:\\WORK\\A.TXT"), "alpha");
  }
}

// "..\WORK\A.TXT" reaches A.TXT by another path and is still recognised as the same file, so the
// copy is refused and A.TXT keeps its content.
TEST_F(CopyEngineTest, SameFileUnderAnotherSpellingIsRefusedAndKept) {
  std::string shown = Run([] { EXPECT_FALSE(CopyOneFile(TestProgram(), "A.TXT", "..\\WORK\\A.TXT", true)); });
  EXPECT_THAT(shown, HasSubstr("Same Source and Target files! I will NOT copy."));
  EXPECT_EQ(Content("C:\\WORK\\A.TXT"), "alpha");
}

// With announcing off, a successful copy writes nothing at all.
TEST_F(CopyEngineTest, AnnounceOffWritesNothingOnSuccess) {
  EXPECT_EQ(Run([] { EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "B.TXT", false)); }), "");
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "alpha");
}

// The copy must match the source's packed DOS stamp and also its host seconds and nanoseconds
// exactly, together with all three attributes.
TEST_F(CopyEngineTest, CarriesAttributesAndExactStamp) {
  std::string host;
  ASSERT_EQ(DosToHostPath("C:\\WORK\\A.TXT", host), kDosOk);
  // utimensat takes the access time first and the modification time second; the second is the
  // stamp the copy must carry.
  const timespec times[2] = {{1000000000, 0}, {1234567890, 123456789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrReadOnly | kAttrHidden | kAttrArchive), kDosOk);

  EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "B.TXT", false));
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "alpha");
  EXPECT_EQ(Attributes("C:\\WORK\\B.TXT"), kAttrReadOnly | kAttrHidden | kAttrArchive);
  FileStamp source_stamp, copy_stamp;
  ASSERT_EQ(DosGetFTime("C:\\WORK\\A.TXT", source_stamp), kDosOk);
  ASSERT_EQ(DosGetFTime("C:\\WORK\\B.TXT", copy_stamp), kDosOk);
  EXPECT_EQ(copy_stamp.packed, source_stamp.packed);
  EXPECT_EQ(copy_stamp.host_seconds, 1234567890);
  EXPECT_EQ(copy_stamp.host_nanoseconds, 123456789);
}

// Without ConfirmOverwrites a read-only target is replaced without a question. The copy takes the
// source's attributes, so the read-only bit is gone.
TEST_F(CopyEngineTest, ReadOnlyTargetIsOverwrittenWithoutConfirm) {
  PutC("WORK/B.TXT", "old");
  ASSERT_EQ(DosSetFAttr("B.TXT", kAttrReadOnly), kDosOk);
  EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "B.TXT", false));
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "alpha");
  EXPECT_EQ(Attributes("C:\\WORK\\B.TXT") & kAttrReadOnly, 0);
}

// With ConfirmOverwrites an existing target brings up a box captioned with its full name. "n"
// refuses before anything is announced and keeps "old"; "y" overwrites even though the target is
// read-only.
TEST_F(CopyEngineTest, ConfirmOverwritesAsksAndOnlyYesOverwrites) {
  context_.ConfirmOverwrites = true;
  PutC("WORK/B.TXT", "old");
  ASSERT_EQ(DosSetFAttr("B.TXT", kAttrReadOnly), kDosOk);
  bool result = true;
  std::string shown = Run([&] { result = CopyOneFile(TestProgram(), "A.TXT", "B.TXT", true); }, "n");
  EXPECT_FALSE(result);
  EXPECT_THAT(shown, HasSubstr("BOX \"C:\\WORK\\B.TXT\""));
  EXPECT_THAT(shown, HasSubstr("|  This file already exists! Should I\n"));
  EXPECT_THAT(shown, HasSubstr("|         OVERWRITE it?\n"));
  EXPECT_THAT(shown, Not(HasSubstr("Copying")));
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "old");

  shown = Run([&] { result = CopyOneFile(TestProgram(), "A.TXT", "B.TXT", true); }, "y");
  EXPECT_TRUE(result);
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "alpha");
}

// The question comes only when the target already exists.
TEST_F(CopyEngineTest, NewTargetIsNotQuestioned) {
  context_.ConfirmOverwrites = true;
  std::string shown = Run([] { EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "NEW.TXT", true)); });
  EXPECT_THAT(shown, Not(HasSubstr("BOX")));
}

// A read-only source is still copied and keeps its read-only bit on D:\.
TEST_F(CopyEngineTest, ReadOnlySourceIsCopied) {
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrReadOnly), kDosOk);
  EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "D:\\", false));
  EXPECT_EQ(Content("D:\\A.TXT"), "alpha");
  EXPECT_EQ(Attributes("D:\\A.TXT") & kAttrReadOnly, kAttrReadOnly);
  EXPECT_EQ(DosGetFileMode(), 2);  // the process-wide mode is back
}

// A printer target sends the source to the printer file. It announces "Printing" even with
// announcing off, and asks nothing even with ConfirmOverwrites set.
TEST_F(CopyEngineTest, PrintGoesToThePrinterAndIsAlwaysAnnounced) {
  context_.ConfirmOverwrites = true;
  std::string shown = Run([] { EXPECT_TRUE(CopyOneFile(TestProgram(), "A.TXT", "lpt1", false)); });
  EXPECT_EQ(shown, "Printing C:\\WORK\\A.TXT...\n");
  EXPECT_EQ(ReadHostFile(printer_file_), "alpha");
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(CopyEngineTest, PrinterThatIsNotReadyCannotBeCreated) {
  // Only LPT1 is mapped in this machine.
  std::string shown = Run([] { EXPECT_FALSE(CopyOneFile(TestProgram(), "A.TXT", "LPT3", false)); });
  // An unmapped printer fails like any other target that cannot be created.
  EXPECT_THAT(shown, HasSubstr("I am unable to execute this File Copy"));
}

TEST_F(CopyEngineTest, ReadErrorEndsTheCopyAndClosesEveryFile) {
  // A source whose first read fails: the memory of this very process at address 0.
  std::string host;
  // The link is made in the host directory behind C:\WORK, so DOS sees it as MEM.DAT.
  ASSERT_EQ(DosToHostPath("C:\\WORK", host), kDosOk);
  ASSERT_EQ(::symlink("/proc/self/mem", (host + "/MEM.DAT").c_str()), 0);
  // Counted before either copy, so both the console and the boxed variant must close source and
  // target when the read fails.
  const int descriptors = OpenDescriptors();
  bool result = true;
  std::string shown = Run([&] { result = CopyOneFile(TestProgram(), "MEM.DAT", "D:\\", true); });
  EXPECT_FALSE(result);
  EXPECT_THAT(shown, HasSubstr("Copying C:\\WORK\\MEM.DAT...\nAn error has occured. "
                               "Aborting ...\n"));
  EXPECT_THAT(shown, Not(HasSubstr("\aAn error")));  // no beep for this one
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_TRUE(Exists("D:\\MEM.DAT"));  // the partial target stays

  // The boxed variant reports the same failure as an error box and counts no copy.
  shown = Run([&] { EXPECT_EQ(CopyFileBoxed(TestProgram(), "MEM.DAT", "D:\\"), 0); });
  EXPECT_THAT(shown, HasSubstr("BOX ERROR"));
  EXPECT_THAT(shown, HasSubstr("| A disk read/write error has occured!"));
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(CopyEngineTest, FileTheKernelCallsEmptyIsCopiedWhole) {
  // /proc files show size 0 and the kernel's own copy moves nothing from them: the
  // copy must still read what they hold.
  std::string host;
  ASSERT_EQ(DosToHostPath("C:\\WORK", host), kDosOk);
  ASSERT_EQ(::symlink("/proc/version", (host + "/VERSION.TXT").c_str()), 0);
  // The expected text must not be empty, or an empty copy would pass as well.
  const std::string expected = ReadHostFile("/proc/version");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Run([] { EXPECT_TRUE(CopyOneFile(TestProgram(), "VERSION.TXT", "D:\\", false)); }),
            "");
  EXPECT_EQ(Content("D:\\VERSION.TXT"), expected);
}

// CopyFileBoxed returns 1 for a copy and 0 for a refusal. It shows nothing on success, and every
// refusal beeps. It also refuses wild cards in the target.
TEST_F(CopyEngineTest, BoxedVariant) {
  struct Case {
    const char* target;
    uint16_t copied;
    const char* lands_at;
    const char* shown;
  } cases[] = {
      {"C:\\BACKUP", 1, "C:\\BACKUP\\A.TXT", ""},
      {"D:\\X.TXT", 1, "D:\\X.TXT", ""},
      {"*.BAK", 0, "", "| Wild cards are not allowed in TARGET file name!"},
      {"A.TXT", 0, "", "| Same Source and Target files!\n| I will NOT copy."},
      {"", 0, "", "| No TARGET filename is supplied!"},
      {"DOCS", 1, "C:\\WORK\\DOCS", ""},  // no alias lookup: a plain file name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Starts at 9 so that a call which never sets the result cannot pass as 0 or 1.
    uint16_t result = 9;
    std::string shown = Run([&] { result = CopyFileBoxed(TestProgram(), "A.TXT", c.target); });
    EXPECT_EQ(result, c.copied);
    if (c.copied == 1) {
      EXPECT_EQ(shown, "");
      EXPECT_EQ(Content(c.lands_at), "alpha");
    } else {
      EXPECT_THAT(shown, HasSubstr(c.shown));
      EXPECT_THAT(shown, HasSubstr("\a"));
    }
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  }
}

// A missing source is named in quotes in the box caption and explained in the box text.
TEST_F(CopyEngineTest, BoxedMissingSource) {
  std::string shown = Run([] { EXPECT_EQ(CopyFileBoxed(TestProgram(), "NONE.TXT", "D:\\"), 0); });
  EXPECT_THAT(shown, HasSubstr("BOX \"NONE.TXT\""));
  EXPECT_THAT(shown, HasSubstr("|  I cannot find the above file!\n"));
}

}  // namespace

namespace {

// Unlike the console copy, the boxed copy replaces a read-only, hidden target without asking, even
// with ConfirmOverwrites set.
TEST_F(CopyEngineTest, BoxedVariantOverwritesAReadOnlyTargetWithoutAsking) {
  context_.ConfirmOverwrites = true;
  PutC("BACKUP/A.TXT", "old");
  ASSERT_EQ(DosSetFAttr("C:\\BACKUP\\A.TXT", kAttrReadOnly | kAttrHidden), kDosOk);
  EXPECT_EQ(Run([] { EXPECT_EQ(CopyFileBoxed(TestProgram(), "A.TXT", "C:\\BACKUP"), 1); }), "");
  EXPECT_EQ(Content("C:\\BACKUP\\A.TXT"), "alpha");
}

// The boxed copy also reads a read-only source and leaves the process-wide file mode at 2
// afterwards.
TEST_F(CopyEngineTest, BoxedVariantOpensAReadOnlySourceReadOnly) {
  ASSERT_EQ(DosSetFAttr("A.TXT", kAttrReadOnly), kDosOk);
  EXPECT_EQ(CopyFileBoxed(TestProgram(), "A.TXT", "D:\\"), 1);
  EXPECT_EQ(Content("D:\\A.TXT"), "alpha");
  EXPECT_EQ(DosGetFileMode(), 2);
}

}  // namespace
