// Copies onto a small file system of their own: a disk that fills during the copy,
// a disk too small from the start, and a directory that cannot be written. Mounting
// needs the right to mount: the test program runs in a mount namespace of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

TEST_F(SmallDiskTest, DiskThatFillsDuringTheCopyLeavesNoPartialCopy) {
  PutC("WORK/BIG.DAT", std::string(600 * kKiB, 'b'));
  // 900 KiB of the disk are taken, and the old target is a sparse file that looks
  // larger than the source while taking no room: the free-space test passes, the
  // writes do not.
  WriteHostFile(drive_e_ + "/FILLER.DAT", std::string(900 * kKiB, 'f'));
  WriteHostFile(drive_e_ + "/BIG.DAT", "");
  ASSERT_EQ(::truncate((drive_e_ + "/BIG.DAT").c_str(), 2 * 1024 * kKiB), 0);

  bool result = true;
  std::string shown = Run([&] { result = CopyOneFile(TestProgram(), "BIG.DAT", "E:\\", true); });
  EXPECT_FALSE(result);
  EXPECT_THAT(shown, HasSubstr("Copying C:\\WORK\\BIG.DAT...\n\aBIG.DAT\n"
                               "There are different sizes for the SOURCE and TARGET files.\n"
                               "The copy is inaccurate, probably due to insufficient free\n"
                               "space, and I have now DELETED it. Please try again! \n"));
  EXPECT_FALSE(Exists("E:\\BIG.DAT"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");

  // The box variant deletes its bad copy the same way.
  WriteHostFile(drive_e_ + "/BIG.DAT", "");
  ASSERT_EQ(::truncate((drive_e_ + "/BIG.DAT").c_str(), 2 * 1024 * kKiB), 0);
  shown = Run([&] { EXPECT_EQ(CopyFileBoxed(TestProgram(), "BIG.DAT", "E:\\"), 0); });
  EXPECT_THAT(shown, HasSubstr(".-- BOX BIG.DAT"));
  EXPECT_THAT(shown, HasSubstr("| There are different sizes for the SOURCE and TARGET files."));
  EXPECT_FALSE(Exists("E:\\BIG.DAT"));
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
