/*
 * Tests how the host environment is turned into the DOS one by GetDOSEnvironment, and the fixed
 * Windows directory names. Each fixture test maps drive D onto a temporary tree, removes Z and H,
 * and then loads the platform in process. ScopedEnvironment sets or unsets the host variables for
 * one test only.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tests/support/test_machine.h"
#include "tests/winsvc/winsvc_test_support.h"

namespace {

namespace fs = std::filesystem;

// Collects the value of every entry that begins with "name=", keeping duplicates so the tests can
// see that a variable appears exactly once.
std::vector<std::string> EntriesNamed(const std::vector<std::string>& env, const std::string& name) {
  std::vector<std::string> found;
  for (const std::string& e : env)
    if (e.rfind(name + "=", 0) == 0) found.push_back(e.substr(name.size() + 1));
  return found;
}

// Drive D holds the host directories; Z and H are removed, so /usr/bin lies outside
// every drive.
class EnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d_ = machine_.AddDrive('D');
    machine_.AppendPlatformIni("[drives]\nZ=\nH=\n");
    fs::create_directories(d_ + "/bin");
    fs::create_directories(d_ + "/tools/sub");
    fs::create_directories(d_ + "/scratch");
    WriteHostFile(d_ + "/bin/shell.sh", "");
    // The directories and the drive settings must exist before loading, so the loaded drive table
    // already knows about D.
    machine_.LoadInProcess();
  }
  TempMachine machine_;
  ScopedWorkingDirectory cwd_;
  std::string d_;
};

TEST_F(EnvironmentTest, TranslatesTheVariablesTheSystemReads) {
  ScopedEnvironment env{{"PATH", d_ + "/bin:/usr/bin::relative/bin:" + d_ + "/tools/sub/:" +
                                     d_ + "/missing"},
                        {"TMPDIR", d_ + "/scratch"},
                        {"SHELL", d_ + "/bin/shell.sh"},
                        {"TEMP", "/elsewhere"},
                        {"COMSPEC", "/bin/sh"},
                        {"WINSVC_PLAIN", "a;b c=d"}};
  std::vector<std::string> dos = GetDOSEnvironment();
  // Only the two directories that exist on drive D survive, upper-cased and with the trailing
  // slash dropped. The empty, relative, /usr/bin and missing entries are left out.
  EXPECT_EQ(EntriesNamed(dos, "PATH"), std::vector<std::string>{"D:\\BIN;D:\\TOOLS\\SUB"});
  // TEMP and TMP both come from TMPDIR; the host's TEMP=/elsewhere is not used.
  EXPECT_EQ(EntriesNamed(dos, "TEMP"), std::vector<std::string>{"D:\\SCRATCH"});
  EXPECT_EQ(EntriesNamed(dos, "TMP"), std::vector<std::string>{"D:\\SCRATCH"});
  // COMSPEC comes from SHELL, not from the host's COMSPEC.
  EXPECT_EQ(EntriesNamed(dos, "COMSPEC"), std::vector<std::string>{"D:\\BIN\\SHELL.SH"});
  EXPECT_EQ(EntriesNamed(dos, "WINDIR"), std::vector<std::string>{"C:\\WINDOWS"});
  EXPECT_EQ(EntriesNamed(dos, "WINSVC_PLAIN"), std::vector<std::string>{"a;b c=d"});
}

TEST_F(EnvironmentTest, UnmappedPlacesAreLeftOut) {
  ScopedEnvironment env{{"PATH", "/usr/bin:/bin"}, {"TMPDIR", std::nullopt}, {"SHELL", "/bin/sh"}};
  std::vector<std::string> dos = GetDOSEnvironment();
  // PATH stays as one empty entry, while TEMP and COMSPEC disappear.
  EXPECT_EQ(EntriesNamed(dos, "PATH"), std::vector<std::string>{""});
  EXPECT_TRUE(EntriesNamed(dos, "TEMP").empty());  // /tmp lies on no drive here
  EXPECT_TRUE(EntriesNamed(dos, "COMSPEC").empty());
  EXPECT_EQ(EntriesNamed(dos, "WINDIR"), std::vector<std::string>{"C:\\WINDOWS"});
}

TEST(WindowsDirectories, FixedPlacesAndModuleName) {
  EXPECT_EQ(GetWindowsDirectory(), "C:\\WINDOWS");
  EXPECT_EQ(GetSystemDirectory(), "C:\\WINDOWS\\SYSTEM");
  std::string before = GetModuleFileName();
  SetModuleFileName("C:\\NUV\\NUVRUN.EXE");
  EXPECT_EQ(GetModuleFileName(), "C:\\NUV\\NUVRUN.EXE");
  // Restores the name so later tests see the one they started with.
  SetModuleFileName(before);
}

}  // namespace
