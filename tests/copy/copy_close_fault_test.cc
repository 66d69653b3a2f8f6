// A copy whose target fails to close: the stamp and the last writes reach the disk
// at close, so a failed close is a failed copy in every variant, never a "copied" one.
// The failure is made by standing in for the host call that applies the stamp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "commands/copy_engine.h"
#include "foundation/text.h"
#include "tests/copy/copy_fixture.h"
#include "tests/support/test_program.h"

namespace {

bool close_fault_stamps_fail = false;  // set only inside CloseFaultTest

}  // namespace

// Every futimens of this test program comes here; only CloseFaultTest makes it fail.
extern "C" int futimens(int fd, const struct timespec times[2]) noexcept {
  if (close_fault_stamps_fail) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_utimensat, fd, nullptr, times, 0));
}

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CloseFaultTest : public CopyFixture {
 protected:
  void SetUp() override {
    CopyFixture::SetUp();
    MakeDirC("WORK");
    PutC("WORK/A.TXT", "alpha");
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
    close_fault_stamps_fail = true;
  }
  void TearDown() override {
    close_fault_stamps_fail = false;
    CopyFixture::TearDown();
  }
};

TEST_F(CloseFaultTest, ConsoleCopyReportsTheErrorAndIsNotCounted) {
  bool result = true;
  const std::string shown =
      Run([&] { result = CopyOneFile(TestProgram(), "A.TXT", "B.TXT", true); });
  EXPECT_FALSE(result);
  EXPECT_THAT(shown, HasSubstr("Copying C:\\WORK\\A.TXT...\nAn error has occured. "
                               "Aborting ...\n"));
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

TEST_F(CloseFaultTest, BoxedCopyReportsTheErrorAndCountsNothing) {
  const std::string shown =
      Run([&] { EXPECT_EQ(CopyFileBoxed(TestProgram(), "A.TXT", "D:\\"), 0); });
  EXPECT_THAT(shown, HasSubstr("BOX ERROR"));
  EXPECT_THAT(shown, HasSubstr("| A disk read/write error has occured!"));
}

TEST_F(CloseFaultTest, CopiesAgainOnceTheCloseSucceeds) {
  close_fault_stamps_fail = false;
  bool result = false;
  const std::string shown =
      Run([&] { result = CopyOneFile(TestProgram(), "A.TXT", "B.TXT", true); });
  EXPECT_TRUE(result);
  EXPECT_THAT(shown, Not(HasSubstr("An error")));
  EXPECT_EQ(Content("C:\\WORK\\B.TXT"), "alpha");
}

}  // namespace
