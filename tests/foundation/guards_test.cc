// The current-directory guard: the directory and another drive's own directory come
// back on every way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/guards.h"
#include "foundation/text.h"
#include "platform/dos.h"
#include "tests/support/test_machine.h"

namespace {

// Thrown as an int so that the catch below can take it by type alone.
constexpr int kEndedEarly = 1;  // what a command that ends early throws here

// SetUp changes to D:\DATA first and C:\WORK second, so D's own directory is D:\DATA and C is the
// current drive when each test starts.
class CurrentDirectoryGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string d = machine_.AddDrive('D');
    std::filesystem::create_directories(machine_.DriveC() + "/WORK/SUB");
    std::filesystem::create_directories(d + "/DATA/DEEP");
    machine_.LoadInProcess();
    ASSERT_EQ(DosChDir("D:\\DATA"), kDosOk);
    ASSERT_EQ(DosChDir("C:\\WORK"), kDosOk);
  }

  // Reports one drive's own current directory. With 4 it reports drive D, the way the tests below
  // call it.
  static std::string DirectoryOfDrive(int drive) {
    std::string directory;
    EXPECT_EQ(DosGetCurDir(drive, directory), kDosOk);
    return directory;
  }

  TempMachine machine_;
};

struct GuardCase {
  const char* name;
  const char* other_path;     // handed to the constructor
  const char* also_keep;      // handed to AlsoKeep afterwards
  const char* d_afterwards;   // drive D's own directory once the guard has gone
};

class GuardTableTest : public CurrentDirectoryGuardTest,
                       public ::testing::WithParamInterface<GuardCase> {};

// Inside the block both drives move, and D becomes current. Afterwards C:\WORK is always back. D
// returns to D:\DATA only when a D path was given to the constructor or to AlsoKeep. A path on
// drive C, or "1:", keeps nothing more, so D stays at D:\DATA\DEEP.
TEST_P(GuardTableTest, PutsBackWhatItKept) {
  const GuardCase& c = GetParam();
  {
    CurrentDirectoryGuard guard(c.other_path);
    guard.AlsoKeep(c.also_keep);
    ASSERT_EQ(DosChDir("C:\\WORK\\SUB"), kDosOk);
    ASSERT_EQ(DosChDir("D:\\DATA\\DEEP"), kDosOk);  // D becomes the current drive
  }
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  EXPECT_EQ(DirectoryOfDrive(4), c.d_afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, GuardTableTest,
    testing::Values(GuardCase{"OnlyTheCurrentDrive", "", "", "D:\\DATA\\DEEP"},
                    GuardCase{"OtherDriveGiven", "D:\\DATA\\DEEP", "", "D:\\DATA"},
                    GuardCase{"OtherDriveKeptLater", "", "d:x.txt", "D:\\DATA"},
                    GuardCase{"SameDriveKeepsNothingElse", "C:\\WORK\\SUB", "c:\\",
                              "D:\\DATA\\DEEP"},
                    GuardCase{"NotADrive", "1:\\X", "WORK", "D:\\DATA\\DEEP"}),
    [](const testing::TestParamInfo<GuardCase>& row) { return std::string(row.param.name); });

// The guard's destructor runs while the throw unwinds, so the directory is back before the catch
// finishes.
TEST_F(CurrentDirectoryGuardTest, RestoresWhenLeftByAnException) {
  try {
    CurrentDirectoryGuard guard;
    ASSERT_EQ(DosChDir("D:\\DATA\\DEEP"), kDosOk);
    throw kEndedEarly;
  } catch (int) {
  }
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
}

// Restore goes back to the saved directory at once, and the guard still restores again when it is
// destroyed. The inner guard saves C:\WORK\SUB when it is built, so its destructor keeps SUB
// rather than going back to WORK.
TEST_F(CurrentDirectoryGuardTest, RestoreNowAndAgainAtTheEnd) {
  CurrentDirectoryGuard guard;
  ASSERT_EQ(DosChDir("SUB"), kDosOk);
  guard.Restore();
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK");
  ASSERT_EQ(DosChDir("SUB"), kDosOk);
  {
    CurrentDirectoryGuard inner;
  }
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\SUB");
}

}  // namespace
