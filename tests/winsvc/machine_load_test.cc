/*
 * Runs LoadMachine inside the test process against a TempMachine prefix. It checks the layout it
 * creates, the drive roots, the DOS current directory derived from the host working directory, and
 * that SaveClockOffset keeps the rest of platform.ini. A last test checks where the prefix comes
 * from when NUV_PREFIX is unset. The fixture's members are built in declaration order, so env can
 * read machine.prefix().
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/profile_text.h"
#include "tests/support/test_machine.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

// LoadMachine in this process, with the host working directory chosen first.
class LoadMachineTest : public ::testing::Test {
 protected:
  // The host directory is set before loading because LoadMachine derives the DOS current directory
  // from it.
  void Load(const std::string& host_cwd) {
    ASSERT_EQ(chdir(host_cwd.c_str()), 0);
    std::string error;
    ASSERT_TRUE(LoadMachine(NUV_DATA_DIR, error)) << error;
  }
  std::string CurrentDos() {
    std::string dir;
    EXPECT_EQ(DosGetCurDir(0, dir), kDosOk);
    return dir;
  }
  TempMachine machine;
  ScopedEnvironment env{{"NUV_PREFIX", machine.prefix()}};
  ScopedWorkingDirectory cwd;
};

TEST_F(LoadMachineTest, FirstStartLayoutAndDrives) {
  Load(machine.prefix());
  std::string c = machine.DriveC();
  EXPECT_TRUE(fs::exists(c + "/WINDOWS/WIN.INI"));
  EXPECT_TRUE(fs::exists(c + "/WINDOWS/SYSTEM.INI"));
  EXPECT_TRUE(fs::is_directory(c + "/WINDOWS/SYSTEM"));
  EXPECT_TRUE(fs::exists(c + "/NUV/NUV.INI"));
  EXPECT_EQ(Machine().drive_roots[2], Resolved(c));
  EXPECT_EQ(Machine().drive_roots[25], "/");
  EXPECT_EQ(Machine().prefix, Resolved(machine.prefix()));
}

TEST_F(LoadMachineTest, CurrentDirectoryFromHostWorkingDirectory) {
  std::string d = machine.AddDrive('D');
  fs::create_directories(d + "/WORK/SUB");
  Load(d + "/WORK/SUB");
  EXPECT_EQ(CurrentDos(), "D:\\WORK\\SUB");
}

// The host directory lies under drive_c, which is itself under the prefix and under Z: at /, so
// the deepest containing root, C:, must win.
TEST_F(LoadMachineTest, LongestRootWins) {
  std::string d = machine.AddDrive('D');
  fs::create_directories(machine.DriveC() + "/NUV");
  Load(machine.DriveC() + "/NUV");  // also below Z: and maybe H:
  EXPECT_EQ(CurrentDos(), "C:\\NUV");
}

TEST_F(LoadMachineTest, OutsideEveryDriveGivesRootOfC) {
  // Removing Z: and H: leaves no drive containing the scratch directory, so the current directory
  // falls back to the root of C:.
  machine.AppendPlatformIni("[drives]\nZ=\nH=\n");
  ScratchDirectory outside;
  Load(outside.path());
  EXPECT_EQ(CurrentDos(), "C:\\");
}

// The comment line and the names section written beforehand must survive the save, and loading
// again must read the saved offset back.
TEST_F(LoadMachineTest, SaveClockOffsetKeepsTheRest) {
  machine.AppendPlatformIni("; mine\n[names]\ncase=upper\n");
  Load(machine.prefix());
  ASSERT_TRUE(SaveClockOffset(-7200));
  std::string text = ReadHostFile(machine.prefix() + "/platform.ini");
  EXPECT_EQ(ProfileFindValue(text, "clock", "offset"), "-7200");
  EXPECT_EQ(ProfileFindValue(text, "names", "case"), "upper");
  EXPECT_NE(text.find("; mine"), std::string::npos);
  Load(machine.prefix());
  EXPECT_EQ(Machine().clock_offset_seconds, -7200);
}

// Each block sets and unsets variables for its own scope. Without NUV_PREFIX the prefix is
// XDG_DATA_HOME/nuv, then HOME/.local/share/nuv; with neither set, LoadMachine fails and says why.
TEST(LoadMachinePrefix, DefaultsToXdgDataHomeThenHome) {
  ScratchDirectory scratch;
  ScopedWorkingDirectory cwd;
  std::string error;
  {
    ScopedEnvironment env{{"NUV_PREFIX", std::nullopt}, {"XDG_DATA_HOME", scratch.path() + "/xdg"}};
    ASSERT_TRUE(LoadMachine(NUV_DATA_DIR, error)) << error;
    EXPECT_TRUE(fs::exists(scratch.path() + "/xdg/nuv/drive_c/WINDOWS/WIN.INI"));
  }
  {
    ScopedEnvironment env{{"NUV_PREFIX", std::nullopt}, {"XDG_DATA_HOME", std::nullopt},
                          {"HOME", scratch.path() + "/home"}};
    ASSERT_TRUE(LoadMachine(NUV_DATA_DIR, error)) << error;
    EXPECT_TRUE(fs::exists(scratch.path() + "/home/.local/share/nuv/drive_c/NUV/NUV.INI"));
  }
  {
    ScopedEnvironment env{{"NUV_PREFIX", std::nullopt}, {"XDG_DATA_HOME", std::nullopt},
                          {"HOME", std::nullopt}};
    EXPECT_FALSE(LoadMachine(NUV_DATA_DIR, error));
    EXPECT_NE(error, "");
  }
}

}  // namespace
