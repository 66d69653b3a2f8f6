// Copies onto a small file system of their own: a disk that fills during the copy,
// a disk too small from the start, and a directory that cannot be written. Mounting
// needs the right to mount: the test program runs in a mount namespace of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "commands/copy_engine.h"
#include "commands/file_commands.h"
#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

constexpr size_t kKiB = 1024;

class SmallDiskTest : public CopyFixture {
 protected:
  void BeforeLoad() override {
    drive_e_ = machine_.AddDrive('E');
    if (::mount("tmpfs", drive_e_.c_str(), "tmpfs", 0, "size=1m") != 0) {
      mount_error_ = std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  void SetUp() override {
    CopyFixture::SetUp();
    if (!mounted_) GTEST_SKIP() << "cannot mount a 1 MiB tmpfs here: " << mount_error_;
    MakeDirC("WORK");
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }
  void TearDown() override {
    if (mounted_) ::umount2(drive_e_.c_str(), MNT_DETACH);
    CopyFixture::TearDown();
  }
  void MakeReadOnly() {
    ASSERT_EQ(::mount(nullptr, drive_e_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
  }

  std::string drive_e_;
  bool mounted_ = false;
  std::string mount_error_;
};

// A disk that fills during the copy: the copy stops at the first short write, the
// partial copy goes, and the transfer error is reported. The source on drive C is on
// another file system (the kernel refuses the pair and the bytes pass through the
// buffer); the source on E itself is moved by the kernel.
TEST_F(SmallDiskTest, DiskThatFillsDuringTheCopyLeavesNoPartialCopy) {
  PutC("WORK/BIG.DAT", std::string(600 * kKiB, 'b'));
  struct Case {
    const char* name;
    const char* source;
    bool boxed;
    const char* shown;
  } cases[] = {
      {"console copy through the buffer", "BIG.DAT", false,
       "Copying C:\\WORK\\BIG.DAT...\nAn error has occured. Aborting ...\n"},
      {"box copy through the buffer", "BIG.DAT", true,
       "\a.-- BOX ERROR [exclamation]\n| A disk read/write error has occured!\n'-- OK -> OK\n"},
      {"console copy in the kernel", "E:\\SRC\\BIG.DAT", false,
       "Copying E:\\SRC\\BIG.DAT...\nAn error has occured. Aborting ...\n"},
      {"box copy in the kernel", "E:\\SRC\\BIG.DAT", true,
       "\a.-- BOX ERROR [exclamation]\n| A disk read/write error has occured!\n'-- OK -> OK\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The disk holds the source (or a filler of its size) and 300 KiB more, so 600
    // KiB do not fit; the old target is a sparse file that looks larger than the
    // source while taking no room: the free-space test passes, the writes do not.
    const bool source_on_e = c.source[0] == 'E';
    WriteHostFile(drive_e_ + (source_on_e ? "/SRC/BIG.DAT" : "/FILLER.DAT"),
                  std::string(600 * kKiB, source_on_e ? 'b' : 'f'));
    WriteHostFile(drive_e_ + "/KEEP.DAT", std::string(300 * kKiB, 'k'));
    WriteHostFile(drive_e_ + "/BIG.DAT", "");
    ASSERT_EQ(::truncate((drive_e_ + "/BIG.DAT").c_str(), 2 * 1024 * kKiB), 0);

    bool result = true;
    const std::string shown = Run([&] {
      result = c.boxed ? CopyFileBoxed(TestProgram(), c.source, "E:\\") == 1
                       : CopyOneFile(TestProgram(), c.source, "E:\\", true);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(HostPathExists(drive_e_ + "/BIG.DAT"));
    EXPECT_FALSE(Exists("E:\\BIG.DAT"));
    EXPECT_TRUE(ReadHostFile(drive_e_ + "/KEEP.DAT") == std::string(300 * kKiB, 'k'));
    EXPECT_EQ(Content(c.source).size(), 600 * kKiB);
    EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
    std::filesystem::remove_all(drive_e_ + "/SRC");
    std::filesystem::remove(drive_e_ + "/FILLER.DAT");
  }
}

// The kernel moves whole blocks within one file system: a copy of several blocks and
// a short tail arrives byte for byte, with its stamp.
TEST_F(SmallDiskTest, CopyWithinOneFileSystemArrivesWhole) {
  std::string data(3 * 32 * kKiB + 123, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 4096);
  WriteHostFile(drive_e_ + "/A.DAT", data);
  ASSERT_EQ(DosChDir("E:\\"), kDosOk);
  EXPECT_EQ(Run([] { EXPECT_TRUE(CopyOneFile(TestProgram(), "A.DAT", "B.DAT", false)); }), "");
  EXPECT_TRUE(Content("E:\\B.DAT") == data);
  FileStamp a, b;
  ASSERT_EQ(DosGetFTime("E:\\A.DAT", a), kDosOk);
  ASSERT_EQ(DosGetFTime("E:\\B.DAT", b), kDosOk);
  EXPECT_EQ(a.host_seconds, b.host_seconds);
  EXPECT_EQ(a.host_nanoseconds, b.host_nanoseconds);
  ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
}

TEST_F(SmallDiskTest, FreeSpaceIsTestedBeforeAnyByteIsWritten) {
  PutC("WORK/HUGE.DAT", std::string(2 * 1024 * kKiB, 'h'));
  std::string shown = Run([] { EXPECT_FALSE(CopyOneFile(TestProgram(), "HUGE.DAT", "E:\\", true)); });
  EXPECT_EQ(shown, "\a\"HUGE.DAT\"\nInsufficent Space on Target Drive for this File!\n");
  EXPECT_FALSE(Exists("E:\\HUGE.DAT"));
}

TEST_F(SmallDiskTest, CopyCommandCountsOnlyGoodCopies) {
  PutC("WORK/A.DAT", std::string(300 * kKiB, 'a'));
  PutC("WORK/B.DAT", std::string(300 * kKiB, 'b'));
  PutC("WORK/C.DAT", std::string(300 * kKiB, 'c'));
  PutC("WORK/D.DAT", std::string(300 * kKiB, 'd'));
  std::string shown = Run([] { CopyCommand(TestProgram(), "*.DAT E:\\"); });
  EXPECT_THAT(shown, HasSubstr("Insufficent Space on Target Drive for this File!"));
  EXPECT_THAT(shown, EndsWith("3 file(s) copied.\n"));
  EXPECT_TRUE(Content("E:\\C.DAT") == std::string(300 * kKiB, 'c'));
  EXPECT_FALSE(Exists("E:\\D.DAT"));
}

TEST_F(SmallDiskTest, UnwritableDirectoryEndsWildcardCopyAndDeleteSilently) {
  PutC("WORK/A.TXT", "a");
  WriteHostFile(drive_e_ + "/OLD.TXT", "old");
  MakeReadOnly();
  EXPECT_EQ(Run([] { CopyCommand(TestProgram(), "*.TXT E:\\"); }), "");
  EXPECT_EQ(Run([] { DeleteCommand(TestProgram(), "E:\\*.TXT"); }), "");
  EXPECT_EQ(Content("E:\\OLD.TXT"), "old");
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  // A single file has no write test: the engine reports that it cannot create it.
  EXPECT_THAT(Run([] { CopyCommand(TestProgram(), "A.TXT E:\\"); }),
              HasSubstr("\aERROR\n I am unable to execute this File Copy \n"));
}

}  // namespace
